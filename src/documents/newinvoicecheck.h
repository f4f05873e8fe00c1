#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QDateTime>

namespace documents {

// The check a new invoice makes before anything is drawn or written, with
// the `now` that the draw will use: the title that the next number gives
// must be new in the project (invoicetitleused) and must be able to name a
// file, and the counter must be able to rise. Otherwise the user is told
// which title and what to check in the configuration, and the result is
// false: the counter stays where it is.
bool checknewinvoice(const records::IniFile &project, const records::IniFile &config, const QDateTime &now,
                     forms::ProjektContext &ctx);

} // namespace documents
