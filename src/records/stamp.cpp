#include "stamp.h"

#include <cstdlib>
#include <optional>

namespace records {

namespace {

struct StampFields final
{
    QDate date;
    QTime time;
};

std::optional<StampFields> cutStamp(QStringView text)
{
    if (text.size() != 14)
        return std::nullopt;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
    }
    // the digits are checked above; reading them in place keeps the
    // evaluation of long entry lists free of allocations
    auto piece = [&](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i)
            value = value * 10 + (text.at(i).unicode() - u'0');
        return value;
    };
    const int year = piece(0, 4);
    const int month = piece(4, 2);
    const int day = piece(6, 2);
    const int hour = piece(8, 2);
    const int minute = piece(10, 2);
    const int second = piece(12, 2);
    if (year < 1 || !QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second))
        return std::nullopt;
    return StampFields{QDate(year, month, day), QTime(hour, minute, second)};
}

QString cut(const QString &text, int from, int length)
{
    return text.mid(from, length);
}

// Milliseconds of wall-clock fields since an arbitrary epoch, ignoring time
// zones and daylight saving as the stamp texts do.
qint64 wallClock(QDate date, QTime time)
{
    return date.toJulianDay() * qint64(86'400'000) + time.msecsSinceStartOfDay();
}

// The wall-clock milliseconds a stamp names, or those of `now` when it names
// none. Taken from the stamp's own fields, because a local QDateTime cannot
// hold a time that a daylight-saving change skips.
qint64 stampClock(QStringView text, const QDateTime &now)
{
    if (const auto fields = cutStamp(text))
        return wallClock(fields->date, fields->time);
    return wallClock(now.date(), now.time());
}

} // namespace

QString nowstamp(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyyMMddHHmmss"));
}

int stampcheck(const QString &text)
{
    if (text.isEmpty())
        return StampEmpty;
    if (text.size() != 14)
        return StampShort;
    return cutStamp(text) ? StampValid : StampInvalid;
}

QDateTime stamptodate(const QString &text, const QDateTime &now)
{
    const auto fields = cutStamp(text);
    if (!fields)
        return now;
    const QDateTime time(fields->date, fields->time);
    if (time.isValid())
        return time;
    // A local time that the spring change skips (a typed stamp): read it with
    // the offset in force before the change, which lands after the gap.
    const int offset = QDateTime(fields->date.addDays(-1), fields->time).offsetFromUtc();
    const QDateTime shifted = QDateTime::fromMSecsSinceEpoch(
        QDateTime(fields->date, fields->time, Qt::UTC).toMSecsSinceEpoch() - qint64(offset) * 1000);
    return shifted.isValid() ? shifted : now;
}

QString stamptext(const QString &stamp)
{
    return cut(stamp, 6, 2) + QLatin1Char('.') + cut(stamp, 4, 2) + QLatin1Char('.') + cut(stamp, 0, 4) +
           QLatin1String(", ") + cut(stamp, 8, 2) + QLatin1Char(':') + cut(stamp, 10, 2) + QLatin1Char(':') +
           cut(stamp, 12, 2);
}

QString stampiso(QStringView stamp)
{
    QString iso;
    iso.reserve(19);
    iso.append(stamp.mid(0, 4)).append(u'-').append(stamp.mid(4, 2)).append(u'-').append(stamp.mid(6, 2));
    iso.append(u'T').append(stamp.mid(8, 2)).append(u':').append(stamp.mid(10, 2)).append(u':');
    iso.append(stamp.mid(12, 2));
    return iso;
}

qint64 stampminutes(QStringView start, QStringView stop, const QDateTime &now)
{
    const qint64 diff = std::llabs(stampClock(start, now) - stampClock(stop, now));
    qint64 minutes = diff / 60'000;
    const qint64 rest = diff % 60'000;
    if (rest * 2 > 60'000 || (rest * 2 == 60'000 && minutes % 2 == 1))
        ++minutes;
    return minutes;
}

} // namespace records
