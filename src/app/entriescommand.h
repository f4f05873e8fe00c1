#pragma once

#include "commandsession.h"

namespace app {

// `entries NAME`: the open entries of the project in file order, one line
// each: start (dd.mm.yyyy, hh:nn:ss), duration ("1:05 h", empty for an
// entry without time), category letter, cost and the text with its
// paragraphs joined by " / ", separated by tabs. The running recording's
// buffer is no entry yet and is left out. Changes no file.
int runEntries(CommandSession &session);

} // namespace app
