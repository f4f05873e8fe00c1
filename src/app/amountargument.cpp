/*
 * Sorts a typed amount into a usable number, no amount at all, or a number whose only dot can be
 * read two ways. The characters are checked first (digits, dots, at most one comma); then the
 * comma and the count of dots decide what the dots mean. A clear reading is rewritten without
 * thousands dots and goes through amount(), where records::moneytext has the last word.
 */
#include "amountargument.h"

#include "records/moneytext.h"

#include <QStringList>

namespace app {

namespace {

// True for an empty text as well, so both callers check the length themselves.
bool digitsOnly(QStringView text)
{
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    return true;
}

// The first group of a number with thousands separators: one to three
// digits, without a leading zero.
bool leadingGroup(QStringView group)
{
    return !group.isEmpty() && group.size() <= 3 && digitsOnly(group) && group.at(0) != QLatin1Char('0');
}

// "1.234.567": the dots stand every three digits.
bool groupedThousands(const QString &whole)
{
    const QStringList groups = whole.split(QLatin1Char('.'));
    if (!leadingGroup(groups.first()))
        return false;
    // Later groups may begin with zero but need exactly three digits: "1.000.234" passes,
    // "1.23.456" and "1..234" do not.
    for (qsizetype i = 1; i < groups.size(); ++i) {
        if (groups.at(i).size() != 3 || !digitsOnly(groups.at(i)))
            return false;
    }
    return true;
}

AmountArgument amount(const QString &typed)
{
    // what the field's exit makes of it decides, as in the window
    if (!records::moneytext(typed).ok)
        return {};
    AmountArgument result;
    result.reading = AmountArgument::Reading::Amount;
    result.typed = typed;
    return result;
}

QString withoutDots(QString text)
{
    return text.remove(QLatin1Char('.'));
}

} // namespace

AmountArgument readAmountArgument(const QString &text)
{
    if (text.isEmpty())
        return {};
    for (QChar ch : text) {
        if (!(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) && ch != QLatin1Char('.') && ch != QLatin1Char(','))
            return {};
    }
    if (text.count(QLatin1Char(',')) > 1)
        return {};

    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma >= 0) {
        // with a comma every dot separates thousands
        const QString whole = text.left(comma);
        const QString decimals = text.mid(comma + 1);
        if (decimals.contains(QLatin1Char('.')))
            return {};
        // "1.234,50" goes on as "1234,50", while "12.34,5" ends here.
        if (whole.contains(QLatin1Char('.')) && !groupedThousands(whole))
            return {};
        return amount(withoutDots(whole) + QLatin1Char(',') + decimals);
    }

    const qsizetype dots = text.count(QLatin1Char('.'));
    if (dots == 0)
        return amount(text);
    if (dots > 1)
        return groupedThousands(text) ? amount(withoutDots(text)) : AmountArgument{};

    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    const QString whole = text.left(dot);
    const QString decimals = text.mid(dot + 1);
    const AmountArgument asDecimal = amount(whole + QLatin1Char(',') + decimals);
    // Both readings fit only with three digits after the dot and one to three before it, the first
    // not zero: "5.000" is ambiguous, while "0.500", "1234.500" and "12.50" stay decimals.
    if (decimals.size() != 3 || !leadingGroup(whole))
        return asDecimal;
    AmountArgument ambiguous;
    ambiguous.reading = AmountArgument::Reading::Ambiguous;
    ambiguous.asThousands = records::moneytext(whole + decimals).text;
    ambiguous.asDecimal = records::moneytext(asDecimal.typed).text;
    return ambiguous;
}

} // namespace app
