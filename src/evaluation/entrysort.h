#pragma once

#include <QStringList>
#include <QStringView>

namespace evaluation {

// Orders the "start=value" lines of an entry section by their text without
// regard to case, which puts them in the order of their start stamps
// whatever their order in the file; ties fall back to the exact text.
void sortEntryLines(QStringList &lines);
// The order of that sort: true when line a comes before line b.
bool entryLineLess(QStringView a, QStringView b);

} // namespace evaluation
