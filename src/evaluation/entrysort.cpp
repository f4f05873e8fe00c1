#include "entrysort.h"

#include <algorithm>

namespace evaluation {

void sortentrylines(QStringList &lines)
{
    std::sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        if (order != 0)
            return order < 0;
        return a < b;
    });
}

} // namespace evaluation
