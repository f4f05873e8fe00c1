#pragma once

#include "commandsession.h"

namespace app {

// `project NAME [--rename NEW] [master data options]`: creates the project,
// changes its master data or renames it, through the save of the tab
// "Projektdaten". Options not given keep the stored values.
int runProject(CommandSession &session);

} // namespace app
