/*
 * Reads German number texts into integers with a decimal scale, divides with a single rounding and
 * writes cents back as money text. Amounts stay in qint64 throughout, so no binary fraction can
 * shift a cent; only amounts the grouped form can't hold go through double to the money routines.
 * Whatever would leave the range of qint64 while reading or dividing yields an empty result
 * instead of a wrapped one, and callers have to test for it.
 */
#include "exactdecimal.h"

#include "records/moneytext.h"

#include <limits>
#include <QList>
#include <QStringView>
#include <QtNumeric>

namespace recording {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The integer digits, without their separators; empty when a "." stands
// anywhere but before a full group of three.
std::optional<QString> integerDigits(QStringView text)
{
    // Without a point any length is fine, even none, so that ",5" can be read.
    if (!text.contains(QLatin1Char('.')))
        return text.toString();
    const QList<QStringView> groups = text.split(QLatin1Char('.'));
    // "1.234" splits into "1" and "234" and passes; "1234.567" fails on its first group, ".500" on
    // an empty one.
    if (groups.first().isEmpty() || groups.first().size() > 3)
        return std::nullopt;
    QString digits;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (i > 0 && groups.at(i).size() != 3)
            return std::nullopt;
        digits += groups.at(i);
    }
    return digits;
}

} // namespace

std::optional<qint64> powerOf10(int exponent)
{
    // 10^18 is the largest power of ten that qint64 holds.
    if (exponent < 0 || exponent > 18)
        return std::nullopt;
    qint64 power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

std::optional<ExactDecimal> readExactDecimal(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype pos = 0;
    bool negative = false;
    if (pos < trimmed.size() && (trimmed.at(pos) == QLatin1Char('-') || trimmed.at(pos) == QLatin1Char('+'))) {
        negative = trimmed.at(pos) == QLatin1Char('-');
        ++pos;
    }

    // integer part, decimals, exponent
    qsizetype end = pos;
    while (end < trimmed.size() && (isDigit(trimmed.at(end)) || trimmed.at(end) == QLatin1Char('.')))
        ++end;
    const std::optional<QString> whole = integerDigits(QStringView(trimmed).mid(pos, end - pos));
    if (!whole)
        return std::nullopt;
    pos = end;
    QString decimals;
    if (pos < trimmed.size() && trimmed.at(pos) == QLatin1Char(',')) {
        ++pos;
        while (pos < trimmed.size() && isDigit(trimmed.at(pos)))
            decimals += trimmed.at(pos++);
    }
    // Refuses a lone sign or comma; "5," and ",5" each have a digit and pass.
    if (whole->isEmpty() && decimals.isEmpty())
        return std::nullopt;
    int exponent = 0;
    if (pos < trimmed.size() && (trimmed.at(pos) == QLatin1Char('e') || trimmed.at(pos) == QLatin1Char('E'))) {
        ++pos;
        bool expNegative = false;
        if (pos < trimmed.size() && (trimmed.at(pos) == QLatin1Char('-') || trimmed.at(pos) == QLatin1Char('+')))
            expNegative = trimmed.at(pos++) == QLatin1Char('-');
        const qsizetype start = pos;
        // Four digits at most keep the int from overflowing; a fifth stays unread and fails the
        // check for the end of the text.
        while (pos < trimmed.size() && isDigit(trimmed.at(pos)) && pos - start < 4)
            exponent = exponent * 10 + trimmed.at(pos++).digitValue();
        if (pos == start)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (pos != trimmed.size())
        return std::nullopt;

    // mantissa of all digits without leading and trailing zeros
    QString digits = *whole + decimals;
    // "1,5E3" gives the digits 15 and scale 1 - 3 = -2, which becomes mantissa 1500 with scale 0
    // further down.
    int scale = int(decimals.size()) - exponent;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    // Each zero dropped lowers the scale by one, so the value stays: "119,00" goes from 11900 with
    // scale 2 to 119 with scale 0.
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0'))) {
        digits.chop(1);
        --scale;
    }
    // Zero leaves before the range checks, as its exponent means nothing: "0E99" is a plain 0.
    if (digits == QLatin1String("0"))
        return ExactDecimal{0, 0};
    // Counted after the outer zeros are gone, so padding doesn't use up the limit; 17 digits fit
    // qint64.
    if (digits.size() > 17)
        return std::nullopt;
    qint64 mantissa = digits.toLongLong();
    if (scale < 0) {
        // A negative scale is multiplied into the mantissa, so a result never has a scale below 0.
        // "1E30" fails here for want of a power, "99E17" in the multiplication.
        const std::optional<qint64> factor = powerOf10(-scale);
        if (!factor || qMulOverflow(mantissa, *factor, &mantissa))
            return std::nullopt;
        scale = 0;
    }
    if (scale > 18)
        return std::nullopt;
    return ExactDecimal{negative ? -mantissa : mantissa, scale};
}

std::optional<qint64> divideRound(qint64 numerator, qint64 denominator)
{
    if (denominator == 0)
        return std::nullopt;
    // The sign moves to the numerator, so the rounding below can rely on a positive denominator.
    // The smallest qint64 has no positive counterpart and can't be negated.
    if (denominator < 0) {
        if (numerator == std::numeric_limits<qint64>::min() || denominator == std::numeric_limits<qint64>::min())
            return std::nullopt;
        numerator = -numerator;
        denominator = -denominator;
    }
    // Division cuts towards zero and the remainder takes the numerator's sign: -7 / 2 gives -3 and
    // remainder -1. Its size 1 reaches 2 - 1, so the quotient becomes -4.
    qint64 quotient = numerator / denominator;
    const qint64 remainder = numerator % denominator;
    const qint64 rest = remainder < 0 ? -remainder : remainder;
    // half away from zero, without doubling the remainder
    if (rest >= denominator - rest)
        quotient += numerator < 0 ? -1 : 1;
    return quotient;
}

QString centsMoneyText(qint64 cents, int digits)
{
    // This one value can't be negated for the magnitude below.
    if (cents == std::numeric_limits<qint64>::min())
        return records::formatMoney(double(cents) / 100, digits);
    qint64 magnitude = cents < 0 ? -cents : cents;
    int count = 1;
    for (qint64 rest = magnitude; rest >= 10; rest /= 10)
        ++count;
    // With 8 digits, 123456789 cents have one too many: divided by 10, rounded and multiplied back
    // they are 123456790, shown as 1.234.567,90.
    if (count > digits) {
        const qint64 factor = *powerOf10(count - digits);
        magnitude = *divideRound(magnitude, factor) * factor;
    }
    // a value of more than `digits` integer digits in the exponent form
    // that the money routines write and read back
    const std::optional<qint64> limit = powerOf10(digits + 2);
    // Tested after rounding, which can carry into one more digit. With 8 digits the limit is 10^10
    // cents, so 100.000.000,00 is the first amount to take the other form.
    if (!limit || magnitude >= *limit)
        return records::formatMoney(double(cents) / 100, digits);

    const QString whole = QString::number(magnitude / 100);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // A point goes before a digit when the digits left, itself included, are a multiple of
        // three: in "1234" before the 2.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole.at(i);
    }
    const qint64 fraction = magnitude % 100;
    QString text = grouped + QLatin1Char(',') + QString::number(fraction).rightJustified(2, QLatin1Char('0'));
    if (cents < 0 && magnitude != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace recording
