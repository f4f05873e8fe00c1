#pragma once

#include <QString>

namespace records {

// Hours and two-digit minutes ("0:05", "12:30"), with " h" appended on request.
// The minutes are rounded to whole minutes first; a negative duration reads
// "-1:15".
QString durationtext(double minutes, bool withUnit = false);

} // namespace records
