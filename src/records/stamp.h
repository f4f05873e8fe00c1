#pragma once

#include <QDateTime>
#include <QString>
#include <QStringView>

namespace records {

// Results of stampcheck, used as ordered values by the callers:
// below 3 a non-empty text that is no stamp, 3 empty, 4 a valid stamp.
enum StampCheck : int
{
    StampShort = 1,
    StampInvalid = 2,
    StampEmpty = 3,
    StampValid = 4
};

// The 14-character start stamp "yyyymmddhhnnss" of a local time.
QString nowstamp(const QDateTime &time);
int stampcheck(const QString &text);
// The time a stamp names; `now` when the text is no valid stamp.
QDateTime stamptodate(const QString &text, const QDateTime &now);
// "dd.mm.yyyy, hh:nn:ss", cut by position without any check.
QString stamptext(const QString &stamp);
// "yyyy-mm-ddThh:nn:ss", cut by position without any check.
QString stampiso(QStringView stamp);
// Whole minutes between two stamps in either order, ties to the even
// neighbour; an unreadable stamp counts as `now`. Works on the wall-clock
// fields, so an entry across a daylight-saving change is an hour off.
qint64 stampminutes(QStringView start, QStringView stop, const QDateTime &now);

} // namespace records
