#pragma once

#include "commandsession.h"

namespace app {

// `resume NAME [--merge | --take-text]`: the button "&Wiederaufnahme" on the
// stored project. With a running recording one of the options answers the
// button's question ("&Fortsetzen" or "Über&nehmen"); without one the last
// entry with text is loaded and started again as Start does after
// "&Fortsetzen". Prints what it did in one line.
int runResume(CommandSession &session);

} // namespace app
