#pragma once

#include "commandsession.h"

namespace app {

// `expenses NAME [options]`: sets the tab "Berichte" as the options say and
// presses "&Auslagen"; prints the saved report's full path. --document
// selects a stored invoice of the document list, else "Neue" with the date
// limit of --until. The running-recording question is answered
// "&Fortsetzen" with --yes (else the run ends there). Opens no viewer.
int runExpenses(CommandSession &session);

} // namespace app
