#pragma once

#include "framesettings.h"
#include "pagewriter.h"
#include "records/projectfile.h"

#include <QString>

namespace documents {

// The address block of the reports: the address lines, the e-mail address
// and the phone number as the project data tab shows them, one per line.
QString addressBlock(const records::ProjectMasterData &shown);

// The first page's head of the reports, drawn after the fold marks: the
// owner line (14 pt bold, its parts on lines of their own) at the left, the
// title at the right; 2 mm below the title the address block (9 pt
// regular). Returns the address block's lower edge; the font stays 9 pt
// regular.
int reportHead(PageWriter &writer, const FrameSettings &frame, const QString &title, const QString &address);

} // namespace documents
