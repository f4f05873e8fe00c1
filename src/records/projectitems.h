#pragma once

#include <QString>
#include <QStringList>

namespace records {

// Orders project selector items as the sorted list control does:
// alphabetically without regard to case (German collation, so "Ä" sorts
// with "A"), ties broken by the exact text.
void sortProjectItems(QStringList &items);
bool projectItemLess(const QString &a, const QString &b);

} // namespace records
