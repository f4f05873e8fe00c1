#include "evaluateentries.h"

#include "entryevaluator.h"
#include "entrysort.h"
#include "platform/platform.h"
#include "records/decimal.h"
#include "records/listtext.h"
#include "records/projectitems.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace evaluation {

namespace {

// Appends a whole number without a temporary text.
void appendNumber(QString &text, qint64 number)
{
    char digits[24];
    const std::to_chars_result written = std::to_chars(std::begin(digits), std::end(digits), number);
    text += QLatin1String(digits, written.ptr - digits);
}

} // namespace

void evaluateentries(QStringList &list, int unit, bool group, const QStringList &categoryItems,
                     platform::Platform &platform)
{
    if (list.isEmpty())
        return;

    sortEntryLines(list);

    EntryEvaluator evaluator(unit, categoryItems, platform.now());
    // built here and copied into the line at its size: the buffer keeps its
    // memory from one entry to the next
    QString evaluated;
    QString text;
    for (QString &line : list) {
        evaluator.read(line);
        const QString *name = evaluator.categoryName();

        evaluated.resize(0);
        records::appendListItem(evaluated, name ? QStringView(*name) : QStringView(), true);
        records::appendListItem(evaluated, evaluator.start(), false);
        records::appendListItem(evaluated, evaluator.stop(), false);
        evaluated += u',';
        appendNumber(evaluated, evaluator.minutes());
        records::appendListItem(evaluated, evaluator.flag(), false);
        records::appendListItem(evaluated, evaluator.cost(), false);
        records::appendListItem(evaluated, evaluator.count(), false);
        if (evaluator.hasCost())
            records::appendListItem(evaluated, records::plainDecimal(evaluator.product()), false);
        else
            records::appendListItem(evaluated, u"0,00", false);

        // the text lines joined with line feeds; leading empty lines vanish
        text.resize(0);
        QStringView textLine;
        while (evaluator.nextTextLine(textLine)) {
            if (!text.isEmpty())
                text += u'\n';
            text += textLine;
        }
        records::appendListItem(evaluated, text, false);
        line = QStringView(evaluated).toString();
    }

    // the line begins with the category name, so this gathers the groups and
    // keeps the start order inside each
    if (group)
        std::sort(list.begin(), list.end(), records::projectItemLess);

    warnEvaluation(platform, evaluator.categoryMissing(), evaluator.numberUnreadable());
}

} // namespace evaluation
