#pragma once

#include <QString>
#include <QStringView>

namespace records {

// Reads a decimal in the fixed German form: optional sign, digits, "," as the
// decimal separator, an optional exponent, blanks around it. Thousands
// separators are not accepted (callers remove them first where needed).
double readDecimal(QStringView text, bool *ok);

// Writes a number in the plain German form ("12,5", "-3", "0,25"), as a field
// shows a number it took from the clipboard.
QString plainDecimal(double number);

} // namespace records
