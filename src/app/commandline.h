#pragma once

#include "records/datafolder.h"

#include <QStringList>

namespace app {

// Runs one action of the command line headless through the window's
// handlers: `args` is what follows the optional "--data DIR" (command first).
// Messages the window would show go to stderr; returns the exit status
// (0 done, 1 the action ended at a message, 2 wrong usage).
int runcommandline(const records::DataFolder &folder, const QStringList &args);

} // namespace app
