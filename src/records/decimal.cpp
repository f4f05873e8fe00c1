#include "decimal.h"

#include <cmath>

namespace records {

double readdecimal(const QString &text, bool *ok)
{
    *ok = false;
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    QString normal;
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
        normal += t.at(i++);
    qsizetype digits = 0;
    while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 0x80) {
        normal += t.at(i++);
        ++digits;
    }
    if (i < n && t.at(i) == QLatin1Char(',')) {
        normal += QLatin1Char('.');
        ++i;
        while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 0x80) {
            normal += t.at(i++);
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        normal += QLatin1Char('e');
        ++i;
        if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-')))
            normal += t.at(i++);
        qsizetype expDigits = 0;
        while (i < n && t.at(i).isDigit() && t.at(i).unicode() < 0x80) {
            normal += t.at(i++);
            ++expDigits;
        }
        if (expDigits == 0)
            return 0;
    }
    if (i != n)
        return 0;
    bool converted = false;
    const double value = normal.toDouble(&converted);
    if (!converted || !std::isfinite(value))
        return 0;
    *ok = true;
    return value;
}

QString plaindecimal(double number)
{
    QString text = QString::number(number, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace records
