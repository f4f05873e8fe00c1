#pragma once

#include "commandsession.h"

namespace app {

// `status NAME`: shows the tab "Status" of the stored project and prints its
// fields, one "label: text" line each in the tab's order, then the budget
// line, the meter's colour and percentage and the overrun when they show.
int runStatus(CommandSession &session);

} // namespace app
