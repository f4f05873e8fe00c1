#include "entrysort.h"

#include <algorithm>

namespace evaluation {

// The lines share long prefixes (a start stamp differs from the next one
// only in its last digits), so the equal run is skipped with a plain
// comparison and only the rest is compared without regard to case.
bool entryLineLess(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < common && a.at(i) == b.at(i))
        ++i;
    // never start between the halves of a surrogate pair
    if (i > 0 && a.at(i - 1).isHighSurrogate())
        --i;
    const int order = a.sliced(i).compare(b.sliced(i), Qt::CaseInsensitive);
    if (order != 0)
        return order < 0;
    return a < b;
}

void sortEntryLines(QStringList &lines)
{
    // files are normally written in start order: nothing to do then
    const auto less = [](const QString &a, const QString &b) { return entryLineLess(a, b); };
    if (std::is_sorted(lines.cbegin(), lines.cend(), less))
        return;
    std::sort(lines.begin(), lines.end(), less);
}

} // namespace evaluation
