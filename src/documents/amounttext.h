#pragma once

#include <QString>

namespace documents {

// The number text of the invoice: "." between thousands, "," and two
// decimals at eight significant digits, rounded half away from zero
// (1.234,50). %hr% and %fix% print the rate this way.
QString numberText(double number);

// The amount text of the invoice: the number text followed by " €"
// (1.234,50 €, 0,00 €).
QString amountText(double number);

} // namespace documents
