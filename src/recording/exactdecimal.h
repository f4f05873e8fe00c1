#pragma once

#include <optional>
#include <QString>
#include <QtGlobal>

namespace recording {

// A decimal number held exactly: mantissa / 10^scale. The cost calculators
// work on these, so that 119,00 at 19 % gives 100,00 and not 99,99.
struct ExactDecimal final
{
    qint64 mantissa = 0;
    int scale = 0;
};

// Reads a decimal in the German form: optional sign, digits, "," before the
// decimals, an optional exponent ("1,5E3"), blanks around it. The integer
// digits may be grouped by "." in threes (1.234,50), as the cost field shows
// an amount; any other "." makes the text no number. Empty when the text is
// no number or holds more digits than an exact calculation can carry.
std::optional<ExactDecimal> readExactDecimal(const QString &text);

// numerator / denominator rounded half away from zero; empty for a zero
// denominator.
std::optional<qint64> divideRound(qint64 numerator, qint64 denominator);

// 10^exponent; empty when it does not fit.
std::optional<qint64> powerOf10(int exponent);

// An amount of whole cents as a money text rounded to `digits` significant
// digits: "." every three integer digits, "," and two decimals (1.234,50).
QString centsMoneyText(qint64 cents, int digits = 8);

} // namespace recording
