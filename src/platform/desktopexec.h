#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The value of a desktop entry's "Exec" key that runs `program` with
// `arguments`: each word quoted where the desktop entry rules require it
// (inside quotes '"', '`', '$' and '\' are escaped), '%' doubled, and the
// result escaped as a string value of the entry file, so that no path or
// argument can add a word or a field code of its own.
QString desktopExec(const QString &program, const QStringList &arguments);

} // namespace platform
