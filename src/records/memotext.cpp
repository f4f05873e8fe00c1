/*
 * Converts between field text and its paragraphs; a round trip turns breaks into line feeds and
 * drops one final break.
 */
#include "memotext.h"

namespace records {

QStringList splitMemoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QString normal = text;
    // Pairs go first, or each would count twice.
    normal.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normal.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = normal.split(QLatin1Char('\n'));
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString joinMemoLines(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n'));
}

} // namespace records
