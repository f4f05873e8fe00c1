#pragma once

#include "commandsession.h"

namespace app {

// `export NAME [options]`: sets the report tab's boxes as the options say
// and presses "&Export"; prints the written file's full path. The
// running-recording question is answered "&Fortsetzen" with --yes, else
// the run ends there. Opens no spreadsheet program.
int runExport(CommandSession &session);

} // namespace app
