/*
 * Turns a list of strings into one comma-separated text and back, so that decoding an encoded list
 * gives the same items. Encoding appends item by item and quotes those the decoder would otherwise
 * split, trim or unquote. Decoding walks the text once with a single position that moves only
 * forward.
 */
#include "listtext.h"

namespace records {

namespace {

bool needsQuotes(QStringView item)
{
    for (QChar ch : item) {
        const char16_t u = ch.unicode();
        if (u <= 0x20 || u == u'"' || u == u',')
            return true;
    }
    return false;
}

bool isBlankOrControl(QChar ch)
{
    return ch.unicode() <= 0x20;
}

} // namespace

QString encodeListText(const QStringList &items)
{
    // Unquoted, this list would give empty text, which decodes to no items. In longer lists the
    // commas already mark an empty item.
    if (items.size() == 1 && items.first().isEmpty())
        return QStringLiteral("\"\"");
    QString text;
    for (qsizetype i = 0; i < items.size(); ++i)
        appendListItem(text, items.at(i), i == 0);
    return text;
}

void appendListItem(QString &text, QStringView item, bool first)
{
    if (!first)
        text += u',';
    if (!needsQuotes(item)) {
        text += item;
        return;
    }
    text += u'"';
    // inner quotes doubled: each run up to and with a quote, then one more
    qsizetype from = 0;
    for (qsizetype i = 0; i < item.size(); ++i) {
        if (item.at(i) == u'"') {
            // For a"b the run a" is copied at i = 1, a second quote follows, and b comes after the
            // loop: "a""b".
            text += item.sliced(from, i + 1 - from);
            text += u'"';
            from = i + 1;
        }
    }
    text += item.sliced(from);
    text += u'"';
}

QStringList decodeListText(const QString &text)
{
    QStringList items;
    const qsizetype n = text.size();
    qsizetype p = 0;
    while (p < n && isBlankOrControl(text.at(p)))
        ++p;
    while (p < n) {
        QString item;
        if (text.at(p) == QLatin1Char('"')) {
            ++p;
            while (p < n) {
                if (text.at(p) == QLatin1Char('"')) {
                    if (p + 1 < n && text.at(p + 1) == QLatin1Char('"')) {
                        item += QLatin1Char('"');
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                item += text.at(p++);
            }
        } else {
            // The item is empty only when a comma stands here; the comma step below then moves p,
            // so the loop still ends.
            const qsizetype begin = p;
            while (p < n && !isBlankOrControl(text.at(p)) && text.at(p) != QLatin1Char(','))
                ++p;
            item = text.mid(begin, p - begin);
        }
        items.append(item);
        while (p < n && isBlankOrControl(text.at(p)))
            ++p;
        if (p < n && text.at(p) == QLatin1Char(',')) {
            // Only a comma as the very last character adds an item: "a," gives two, but "a, "
            // gives one.
            if (p + 1 == n)
                items.append(QString());
            ++p;
            while (p < n && isBlankOrControl(text.at(p)))
                ++p;
        }
    }
    return items;
}

} // namespace records
