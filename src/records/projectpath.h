#pragma once

#include "datafolder.h"

#include <QString>

namespace records {

// The mark before a project's name in the project selector while it has a
// running recording: "#" and a no-break space, so that it survives the
// blank-to-underscore replacement of the file name.
inline const QString runningmark = QStringLiteral("#\u00A0");

// A selector item without its running mark(s).
QString withoutrunningmark(const QString &item);

// True when `name` yields a file inside the projects folder: not empty, no
// path separator, no drive colon, no control character.
bool issafeprojectname(const QString &name);

// The project file of a project given by name: every blank becomes "_",
// ".ini" is appended. Empty when the name could lead out of the folder; such a
// path opens as an empty file and cannot be written.
QString namefilepath(const DataFolder &folder, const QString &name);

// The project file of the selected selector item (running mark removed).
QString projectfilepath(const DataFolder &folder, const QString &selectedItem);

} // namespace records
