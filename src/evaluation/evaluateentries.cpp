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
void appendnumber(QString &text, qint64 number)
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

    sortentrylines(list);

    EntryEvaluator evaluator(unit, categoryItems, platform.now());
    // built here and copied into the line at its size: the buffer keeps its
    // memory from one entry to the next
    QString evaluated;
    QString text;
    for (QString &line : list) {
        evaluator.read(line);
        const QString *name = evaluator.categoryName();

        evaluated.resize(0);
        records::appendlistitem(evaluated, name ? QStringView(*name) : QStringView(), true);
        records::appendlistitem(evaluated, evaluator.start(), false);
        records::appendlistitem(evaluated, evaluator.stop(), false);
        evaluated += u',';
        appendnumber(evaluated, evaluator.minutes());
        records::appendlistitem(evaluated, evaluator.flag(), false);
        records::appendlistitem(evaluated, evaluator.cost(), false);
        records::appendlistitem(evaluated, evaluator.count(), false);
        if (evaluator.hasCost())
            records::appendlistitem(evaluated, records::plaindecimal(evaluator.product()), false);
        else
            records::appendlistitem(evaluated, u"0,00", false);

        // the text lines joined with line feeds; leading empty lines vanish
        text.resize(0);
        QStringView textLine;
        while (evaluator.nextTextLine(textLine)) {
            if (!text.isEmpty())
                text += u'\n';
            text += textLine;
        }
        records::appendlistitem(evaluated, text, false);
        line = QStringView(evaluated).toString();
    }

    // the line begins with the category name, so this gathers the groups and
    // keeps the start order inside each
    if (group)
        std::sort(list.begin(), list.end(), records::projectitemless);

    warnevaluation(platform, evaluator.categoryMissing(), evaluator.numberUnreadable());
}

} // namespace evaluation
