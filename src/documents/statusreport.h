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

// Lays the status report of `plan` out twice on canvases of `canvases`.
ReportDocument buildStatusReport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config,
                                 CanvasMaker &canvases);

} // namespace documents
