#include "entryselection.h"

namespace evaluation {

void applydatelimit(QStringList &lines, const QDate &limit)
{
    const QString last = limit.toString(QStringLiteral("yyyyMMdd"));
    lines.removeIf([&last](const QString &line) { return line.left(8) > last; });
}

} // namespace evaluation
