#pragma once

#include <QStringList>

namespace platform {
class Platform;
}

namespace evaluation {

// The fields of an evaluated entry, in the order of its list text.
enum EvaluatedField : int
{
    CategoryName = 0,
    Start,
    Stop,
    Minutes,
    BillingFlag,
    Cost,
    Count,
    Amount,
    Text,
    EvaluatedFieldCount
};

// Turns the lines of an entry section ("start=stop,category,flag,cost,count,
// text…") in place into evaluated entries (list text of the fields above):
// sorted by start, the category letter replaced by its name from the
// category selector's items ("", then "A: Name" …), the duration rounded up
// to the billing unit per entry, the amount of a cost, the text lines joined
// with line feeds. With `group`, ordered by category name, then start.
// A category letter that is not configured gives an empty name and one
// warning through the platform's decision dialog for the whole list.
// A cost or count that is no number is kept as stored and counts as 1 for
// the amount; one more warning says so, so no amount changes unnoticed.
// A unit below 1 counts as 1.
void evaluateentries(QStringList &list, int unit, bool group, const QStringList &categoryItems,
                     platform::Platform &platform);

} // namespace evaluation
