#pragma once

#include <QString>
#include <QStringView>

namespace records {

struct Money final
{
    double number = 1;
    QString text = QStringLiteral("1,00");
    // False when the text was no amount (or could not be formatted): the
    // routine then gives 1 and "1,00", and the caller beeps.
    bool ok = true;
};

// Turns a typed amount into its money text: "." every three integer digits
// and "," before exactly two decimals (1.234,50). Every "." of the input is
// dropped as a thousands separator first. An empty text takes `number`.
Money moneytext(const QString &text, double number = 0);

// The money text of a number: rounded at the second decimal (half away from
// zero) and to ten significant digits; a number of more than ten integer
// digits comes out in exponent form ("1,23456789E10"), which moneytext reads
// back. Empty when the number cannot be formatted, or when its rounded text
// would name a number beyond the largest double. The short money text of
// the status figures is the same with eight significant digits.
QString formatMoney(double number, int digits = 10);

// The number of a stored amount: dots dropped, read in the German form.
double readMoney(QStringView text, bool *ok);

} // namespace records
