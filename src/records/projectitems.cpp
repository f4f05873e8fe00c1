/*
 * Sorts project items with one shared German collator, built on first use, and an exact comparison
 * behind it.
 */
#include "projectitems.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace records {

namespace {

const QCollator &collator()
{
    static const QCollator instance = [] {
        QCollator c{QLocale(QLocale::German, QLocale::Germany)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return instance;
}

} // namespace

bool projectItemLess(const QString &a, const QString &b)
{
    const int order = collator().compare(a, b);
    if (order != 0)
        return order < 0;
    // Reached when the collator sees a tie, as for "abc" and "ABC"; code units then put "ABC"
    // first.
    return a < b;
}

void sortProjectItems(QStringList &items)
{
    std::stable_sort(items.begin(), items.end(), projectItemLess);
}

} // namespace records
