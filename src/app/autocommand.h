#pragma once

#include "commandsession.h"

namespace app {

// `auto [--on | --off] [--project NAME] [--text TEXT] [--uninterrupted |
// --interrupted]`: prints the four settings of the automatic recording, or
// changes those given and stores all four through "Änderungen &speichern".
// A project name must name a listed project.
int runAuto(CommandSession &session);

} // namespace app
