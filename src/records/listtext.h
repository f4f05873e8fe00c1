#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace records {

// The comma list encoding of every multi-item value in the INI files: items
// joined with ","; an item holding a double quote, a comma or a character
// U+0000..U+0020 is put in double quotes with inner quotes doubled (NUL too,
// since the reader would split an unquoted item there); a list of one empty
// item is written as "" and an empty list as nothing. The reader skips
// blanks and control characters around items, lets an unquoted blank split
// an item, runs an unterminated quote to the end and adds a final empty item
// for a "," that ends the text.
QString encodeListText(const QStringList &items);
// Appends one item to a list text as encodeListText writes it, the "," before
// it included unless it is the first; for a list of several items built
// without a list in between.
void appendListItem(QString &text, QStringView item, bool first);
QStringList decodeListText(const QString &text);

} // namespace records
