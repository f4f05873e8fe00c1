#pragma once

#include <QString>

namespace records {

// True when a file exists at `path` and cannot be opened for exclusive
// reading and writing (held open and locked by another program, write
// protected, no rights). A missing file is not in use.
bool fileinuse(const QString &path);

} // namespace records
