#pragma once

#include <QString>

// The names of the project file's sections and of the keys that more than
// one part of the program reads or writes.
namespace records::keys {

inline const QString projektdaten = QStringLiteral("Projektdaten");
inline const QString status = QStringLiteral("Status");
inline const QString erfasst = QStringLiteral("Erfasst");
inline const QString active = QStringLiteral("Active");
inline const QString last = QStringLiteral("last");
inline const QString projektname = QStringLiteral("Projektname");

} // namespace records::keys
