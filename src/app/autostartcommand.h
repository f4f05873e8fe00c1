#pragma once

#include "commandsession.h"

namespace app {

// `autostart [--on | --off]`: says whether the desktop's autostart entry
// exists, or sets (--on) or removes (--off) it through the button
// "&Mit dem System starten"; an entry already as asked stays untouched.
int runAutostart(CommandSession &session);

} // namespace app
