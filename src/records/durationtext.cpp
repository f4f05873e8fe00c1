#include "durationtext.h"

#include <algorithm>
#include <cmath>

namespace records {

QString durationtext(double minutes, bool withUnit)
{
    // Round to whole minutes before splitting, so that 59,9 minutes read
    // 1:00 and not 0:60; a negative duration keeps one sign in front.
    if (!std::isfinite(minutes))
        minutes = 0;
    minutes = std::clamp(minutes, -1e15, 1e15);
    const long long total = std::llround(std::fabs(minutes));
    QString text = QString::number(total / 60) + QLatin1Char(':') + QString::asprintf("%.2lld", total % 60);
    if (minutes < 0 && total != 0)
        text.prepend(QLatin1Char('-'));
    if (withUnit)
        text += QLatin1String(" h");
    return text;
}

} // namespace records
