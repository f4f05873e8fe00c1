#pragma once

#include <QString>

namespace platform {

// Makes a new folder that only the user can enter (mode 0700) with a name
// nobody can guess, inside `base`; returns its path, or an empty text when it
// could not be made.
QString createPrivateFolder(const QString &base);

// The user's own folder for short-lived files: the runtime folder of the
// session when there is one, else the user's cache folder.
QString userRunFolder();

} // namespace platform
