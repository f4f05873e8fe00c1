#pragma once

#include "commandsession.h"

namespace app {

// `report NAME [options]`: sets the status report's options of the tab
// "Berichte" as the options say and presses "&Statusbericht"; prints the
// saved document's full path. The running-recording question is answered
// "&Fortsetzen" with --yes, else the run ends there. Opens no viewer.
int runReport(CommandSession &session);

} // namespace app
