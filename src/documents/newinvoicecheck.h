#pragma once

#include "notice.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "reportrequest.h"

#include <optional>
#include <QDateTime>

namespace documents {

// The check a new invoice makes before anything is drawn or written, with
// the `now` that the draw will use: the title that the next number gives
// must be new in the project (invoiceTitleUsed, with the tab's document
// list) and must be able to name a file, and the counter must be able to
// rise. Otherwise the result is the notice that names the title and what to
// check in the configuration: the counter stays where it is.
std::optional<Notice> checkNewInvoice(const records::ProjectFile &project, const records::IniFile &config,
                                      const QDateTime &now, const ReportChoice &choice);

} // namespace documents
