#pragma once

#include "commandsession.h"

namespace app {

// `products`: lists the product catalogue in the order of the text field's
// menu, one product a line: name, category, price, count and the text lines
// joined by " / ", separated by tabs. An empty catalogue says so in one line.
int runProducts(CommandSession &session);

} // namespace app
