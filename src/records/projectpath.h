#pragma once

#include "datafolder.h"

#include <QString>

namespace records {

// The mark before a project's name in the project selector while it has a
// running recording: "#" and a no-break space, so that it survives the
// blank-to-underscore replacement of the file name.
inline const QString runningmark = QStringLiteral("#\u00A0");

// A selector item without its running mark(s).
QString withoutRunningMark(const QString &item);

// True when `text` (a project name, a document title) can stand in a file
// name without changing where the file goes: not empty, no path separator,
// no colon (a drive or, on some systems, a stream of another file), no
// control character.
bool isFileNamePart(const QString &text);

// The project file of a project given by name: every blank becomes "_",
// ".ini" is appended. Empty when the name could lead out of the folder; such a
// path opens as an empty file and cannot be written.
QString namefilepath(const DataFolder &folder, const QString &name);

// The project file of the selected selector item (running mark removed).
QString projectfilepath(const DataFolder &folder, const QString &selectedItem);

} // namespace records
