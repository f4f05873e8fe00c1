#pragma once

#include "canvas.h"
#include "documentfailure.h"
#include "documentinput.h"
#include "documentpages.h"
#include "records/inifile.h"
#include "reportcheck.h"
#include "reportdocument.h"
#include "twopasses.h"

#include <memory>
#include <optional>
#include <QString>

namespace documents {

// One pass of the status report on its pages: the first page's head, the
// head data ("m&it Kopfdaten"), the entries with their times, costs and
// texts, the category headings and section sums when grouped, and the
// summary. The last footer is the frame's.
void layoutstatusreport(DocumentPages &pages, const DocumentInput &input, const ReportPlan &plan,
                        const records::IniFile &config);

// Lays the status report of `plan` out twice on canvases of `canvases`.
ReportDocument buildstatusreport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config,
                                 CanvasMaker &canvases);

} // namespace documents
