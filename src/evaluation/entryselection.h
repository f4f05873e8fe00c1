#pragma once

#include <QDate>
#include <QStringList>

namespace evaluation {

// Drops every entry line whose start date (its first eight characters,
// yyyymmdd) is later, compared as text, than `limit`; entries of the day
// itself stay, whatever their time.
void applydatelimit(QStringList &lines, const QDate &limit);

} // namespace evaluation
