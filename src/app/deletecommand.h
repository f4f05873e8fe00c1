#pragma once

#include "commandsession.h"

namespace app {

// `delete NAME STAMP [--yes]`: deletes the open entry with that start as the
// entry review's "&Löschen" does, without leaving a marker entry. The
// question is answered only by --yes; without it nothing changes.
int runDelete(CommandSession &session);

} // namespace app
