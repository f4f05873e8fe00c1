#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

namespace recording {

// Writes a project or configuration file back as a whole. When that fails
// (write-protected folder, full disk, a file that could not be read), the
// file on disk stays as it was and the user is told which file and why, in
// German (records::fileFailureReason); the caller then must not act as if
// the data were stored.
bool writeBack(const records::IniFile &file, forms::ProjektContext &ctx);

} // namespace recording
