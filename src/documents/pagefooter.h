#pragma once

#include "framesettings.h"
#include "pagewriter.h"

namespace documents {

// The footer of the current page, 9 pt regular: "Seite n von N" right-aligned
// at 280 mm and the owner line on one line at the left.
void pageFooter(PageWriter &writer, const FrameSettings &frame, int pageNumber, int pageTotal);

} // namespace documents
