/*
 * Converts between German decimal text and double, whatever the locale. Reading checks the text
 * character by character while copying it into C form and leaves only the arithmetic to Qt;
 * writing formats in C form and swaps the point for a comma.
 */
#include "decimal.h"

#include <cmath>
#include <QByteArrayView>
#include <QVarLengthArray>

namespace records {

double readDecimal(QStringView text, bool *ok)
{
    *ok = false;
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    // the number in the C form ("." and "e"), built on the stack: no
    // allocation for the amounts of long entry lists
    QVarLengthArray<char, 64> normal;
    const auto isAsciiDigit = [&t](qsizetype at) { return t.at(at) >= u'0' && t.at(at) <= u'9'; };
    if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
        normal.append(char(t.at(i++).unicode()));
    qsizetype digits = 0;
    while (i < n && isAsciiDigit(i)) {
        normal.append(char(t.at(i++).unicode()));
        ++digits;
    }
    if (i < n && t.at(i) == u',') {
        normal.append('.');
        ++i;
        while (i < n && isAsciiDigit(i)) {
            normal.append(char(t.at(i++).unicode()));
            ++digits;
        }
    }
    // Digits on one side of the comma are enough: ",5" and "5," pass, a lone "-" or "," fails.
    if (digits == 0)
        return 0;
    if (i < n && (t.at(i) == u'e' || t.at(i) == u'E')) {
        normal.append('e');
        ++i;
        if (i < n && (t.at(i) == u'+' || t.at(i) == u'-'))
            normal.append(char(t.at(i++).unicode()));
        qsizetype expDigits = 0;
        while (i < n && isAsciiDigit(i)) {
            normal.append(char(t.at(i++).unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return 0;
    }
    // Any remainder rejects the whole text: "1.234,5" stops at the point.
    if (i != n)
        return 0;
    bool converted = false;
    const double value = QByteArrayView(normal.constData(), normal.size()).toDouble(&converted);
    // "1e999" has the right form but fits no double, so it fails here.
    if (!converted || !std::isfinite(value))
        return 0;
    *ok = true;
    return value;
}

QString plainDecimal(double number)
{
    // 15 significant digits hide binary rounding: 0.1 + 0.2 gives "0,3". From 1e15 on an exponent
    // appears, which readDecimal accepts.
    QString text = QString::number(number, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace records
