#include "durationtext.h"

#include <cmath>

namespace records {

QString durationtext(double minutes, bool withUnit)
{
    const double hoursExact = minutes / 60.0;
    const double hours = std::trunc(hoursExact);
    const long long restMinutes = std::llround((hoursExact - hours) * 60.0);
    QString text = QString::number(static_cast<long long>(hours)) + QLatin1Char(':')
        + QString::asprintf("%.2lld", restMinutes);
    if (withUnit)
        text += QLatin1String(" h");
    return text;
}

} // namespace records
