#pragma once

#include <QString>

namespace platform {

// Opens a file in the desktop's program for plain text rather than the one
// registered for its own extension (an .ini file may have none, or one that
// only shows it). Every program is started with an argument list.
void launchTextEditor(const QString &path);

} // namespace platform
