#pragma once

#include <QString>
#include <QStringList>

namespace records {

// The comma list encoding of every multi-item value in the INI files: items
// joined with ","; an item holding a double quote, a comma or a character
// U+0001..U+0020 is put in double quotes with inner quotes doubled; a list of
// one empty item is written as "" and an empty list as nothing.
QString encodelisttext(const QStringList &items);
QStringList decodelisttext(const QString &text);

} // namespace records
