#pragma once

#include "commandsession.h"

namespace app {

// `start NAME [--at STAMP]`: starts a recording as the button "S&tart" does,
// but never stops one that runs.
int runStart(CommandSession &session);
// `stop NAME --text … [--at STAMP]`: stops the running recording and saves it
// as the save button does.
int runStop(CommandSession &session);
// `note NAME --text …`: saves an entry without time; beside a running
// recording this is the manual extra entry, which leaves it untouched.
int runNote(CommandSession &session);

} // namespace app
