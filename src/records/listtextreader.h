#pragma once

#include <QString>
#include <QStringView>

namespace records {

// Reads a list text item by item exactly as decodeListText does, without
// building a list: an item is a view into the text, or into the reader's own
// buffer when doubled quotes had to be undone. Every item of a text stays
// valid until the reader is reset, and the buffer's memory is kept from one
// text to the next, so reading many lines allocates next to nothing.
class ListTextReader final
{
public:
    // Starts reading `text`, which must outlive the items read from it.
    void reset(QStringView text);
    // The next item; false after the last one.
    bool next(QStringView &item);

private:
    void skipBlanks();

    QStringView m_text;
    qsizetype m_pos = 0;
    // a "," that ends the text gives one more, empty item
    bool m_finalEmpty = false;
    QString m_unquoted;
};

} // namespace records
