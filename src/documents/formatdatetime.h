#pragma once

#include <QDateTime>
#include <QString>

namespace documents {

// Formats a time by a date/time pattern as the invoice number's prefix
// ([Rechnung] `prequel`) is written. Letters compare without regard to case:
//   y, yy          two-digit year; a run of three or more y: four-digit year
//   m, mm          month (unpadded, two digits); mmm short month name ("Mär"),
//                  four or more: long month name ("März")
//   d, dd          day; ddd short weekday ("Mo"), four or more: long weekday
//   h, hh          hour (0-23); n, nn minute; s, ss second; longer runs of
//                  h, n or s give two digits
//   m, mm (and longer runs) right after an hour, with only separators or
//                  quoted text between, give minutes: "hh:mm" is "09:15";
//                  any other letter between makes them the month again
//   'text', "text" copied as it is; an unterminated quote runs to the end
// Every other character, other letters included, is copied as it stands, so
// any pattern gives a result; fixed text is safest in quotes all the same.
QString formatDateTime(const QString &pattern, const QDateTime &time);

} // namespace documents
