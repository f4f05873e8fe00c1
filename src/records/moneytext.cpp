/*
 * Converts between German amount texts and doubles. moneytext chains the two directions: readMoney
 * parses the typed text, then formatMoney builds the display form and also decides whether the
 * value can be shown at all. An empty string from formatMoney is its failure signal, which
 * moneytext turns into the fallback of 1 and "1,00".
 */
#include "moneytext.h"

#include "decimal.h"

#include <algorithm>
#include <cmath>
#include <QVarLengthArray>

namespace records {

namespace {

// Rounds half away from zero at `decimals`, working on the shortest decimal
// form of the double so that a typed 0,125 rounds to 0,13 and not down.
double roundDecimal(double number, int decimals)
{
    const double scaled = number * std::pow(10.0, decimals);
    // The multiplication leaves binary noise, which fifteen digits remove: 1.005 * 100 gives
    // 100.49999999999999, reads back as 100.5 and rounds to 101, so the result is 1.01.
    const double cleaned = QString::number(scaled, 'g', 15).toDouble();
    return std::round(cleaned) / std::pow(10.0, decimals);
}

QString exponentForm(double number, int digits)
{
    // 1.234567890e+10 -> 1,23456789E10
    QString text = QString::number(number, 'e', digits - 1);
    // Near the largest double the rounded mantissa can name a number beyond
    // it (1,797693135E308): no reader could take that text back.
    if (!std::isfinite(text.toDouble()))
        return QString();
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    if (mantissa.contains(QLatin1Char('.'))) {
        while (mantissa.endsWith(QLatin1Char('0')))
            mantissa.chop(1);
        if (mantissa.endsWith(QLatin1Char('.')))
            mantissa.chop(1);
    }
    mantissa.replace(QLatin1Char('.'), QLatin1Char(','));
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

} // namespace

QString formatMoney(double number, int digits)
{
    if (!std::isfinite(number))
        return QString();
    const double magnitude = std::fabs(number);
    const double limit = std::pow(10.0, digits);
    if (magnitude >= limit)
        return exponentForm(number, digits);

    const int integerDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    // The decimals share the digit budget: 123456789,55 has nine integer digits, so one of ten is
    // left and the text becomes 123.456.789,60.
    const int decimals = std::min(2, std::max(0, digits - integerDigits));
    double rounded = roundDecimal(number, decimals);
    if (std::fabs(rounded) >= limit)
        return exponentForm(rounded, digits); // 9.999.999.999,5 rounds up to eleven digits
    if (rounded == 0)
        rounded = 0; // no "-0,00"

    // Uses the absolute value so that the grouping below does not count a minus sign as a digit.
    const QString plain = QString::number(std::fabs(rounded), 'f', 2);
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    const QString whole = plain.left(dot);
    QString grouped;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        // 1234567 has seven digits, so dots go in before index 1 and index 4.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            grouped += QLatin1Char('.');
        grouped += whole.at(i);
    }
    QString text = grouped + QLatin1Char(',') + plain.mid(dot + 1);
    if (rounded < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

double readMoney(QStringView text, bool *ok)
{
    QVarLengthArray<char16_t, 64> plain;
    for (const QChar ch : text) {
        // Dots are dropped wherever they stand, so "1.5" reads as 15.
        if (ch != u'.')
            plain.append(ch.unicode());
    }
    return readDecimal(QStringView(plain.constData(), plain.size()), ok);
}

Money moneytext(const QString &text, double number)
{
    Money result;
    double value = number;
    if (!text.isEmpty()) {
        bool ok = false;
        value = readMoney(text, &ok);
        if (!ok)
            return Money{1, QStringLiteral("1,00"), false};
    }
    const QString formatted = formatMoney(value);
    if (formatted.isEmpty())
        return Money{1, QStringLiteral("1,00"), false};
    // The number stays unrounded: "0,125" returns 0.125 beside the text "0,13".
    return Money{value, formatted, true};
}

} // namespace records
