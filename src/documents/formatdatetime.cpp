/*
 * Formats a date and time by a pattern, with German month and day names. formatDateTime walks the
 * pattern once from left to right: quoted text is copied, a run of the same letter becomes one
 * field, and other characters pass through. The length of a run chooses between plain number, two
 * digits, short name and long name, and upper and lower case count alike.
 */
#include "formatdatetime.h"

#include <array>

namespace documents {

namespace {

// The German names, fixed like every other format of the program and
// independent of the machine's locale.
const std::array<QString, 12> kShortMonths = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"),
                                              QStringLiteral("Apr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                                              QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                              QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
const std::array<QString, 12> kLongMonths = {
    QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
    QStringLiteral("Mai"),       QStringLiteral("Juni"),    QStringLiteral("Juli"),     QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
// Monday first, as QDate::dayOfWeek counts (1 to 7)
const std::array<QString, 7> kShortDays = {QStringLiteral("Mo"), QStringLiteral("Di"), QStringLiteral("Mi"),
                                           QStringLiteral("Do"), QStringLiteral("Fr"), QStringLiteral("Sa"),
                                           QStringLiteral("So")};
const std::array<QString, 7> kLongDays = {
    QStringLiteral("Montag"),  QStringLiteral("Dienstag"), QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"),
    QStringLiteral("Freitag"), QStringLiteral("Samstag"),  QStringLiteral("Sonntag")};

// An ASCII letter in lower case, or 0 for any other character.
char16_t patternLetter(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'A' && u <= u'Z')
        return char16_t(u + (u'a' - u'A'));
    if (u >= u'a' && u <= u'z')
        return u;
    return 0;
}

QString number(int value, qsizetype run)
{
    // A run of one prints 7 as "7", a longer one as "07"; a value of more digits is not cut.
    const QString digits = QString::number(value);
    return run >= 2 ? digits.rightJustified(2, QLatin1Char('0')) : digits;
}

// An invalid time gives 0 for its fields; names are then left out.
template <std::size_t N> QString name(const std::array<QString, N> &names, int oneBased)
{
    // Months and weekdays count from 1 but the arrays from 0, so month 3 reads names[2]. The range
    // check keeps the 0 of an invalid date from becoming an index of -1.
    return oneBased >= 1 && std::size_t(oneBased) <= N ? names[std::size_t(oneBased - 1)] : QString();
}

} // namespace

QString formatDateTime(const QString &pattern, const QDateTime &time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    QString result;
    // an "m" right after an hour means minutes; any other letter ends that
    bool afterHour = false;
    qsizetype i = 0;
    const qsizetype size = pattern.size();
    while (i < size) {
        const QChar ch = pattern.at(i);
        if (ch == QLatin1Char('\'') || ch == QLatin1Char('"')) {
            // The literal ends at the next quote of the same kind, so an apostrophe can stand
            // inside double quotes. Without a closing quote the rest of the pattern is literal,
            // and `i` moves past the end, which stops the loop.
            qsizetype close = pattern.indexOf(ch, i + 1);
            if (close < 0)
                close = size;
            result += QStringView(pattern).mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        const char16_t letter = patternLetter(ch);
        if (!letter) {
            // This path leaves `afterHour` alone, as the quoted one does, so the colon in "hh:mm"
            // does not stop "mm" from meaning minutes.
            result += ch;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < size && patternLetter(pattern.at(i + run)) == letter)
            ++run;

        bool hour = false;
        switch (letter) {
        case u'y':
            // Adding 100 before the second remainder keeps the short year between 0 and 99 for
            // negative years too: 2024 gives "24", -1 gives "99".
            result += run <= 2 ? QString::number(((date.year() % 100) + 100) % 100).rightJustified(2, QLatin1Char('0'))
                               : QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
            break;
        case u'm':
            // In "hh:mm dd.mm" the first "mm" follows the hour and prints minutes, while the
            // second follows the day and prints the month.
            if (afterHour)
                result += number(clock.minute(), run);
            else if (run <= 2)
                result += number(date.month(), run);
            else
                result += name(run == 3 ? kShortMonths : kLongMonths, date.month());
            break;
        case u'd':
            if (run <= 2)
                result += number(date.day(), run);
            else
                result += name(run == 3 ? kShortDays : kLongDays, date.dayOfWeek());
            break;
        case u'h':
            result += number(clock.hour(), run);
            hour = true;
            break;
        case u'n':
            result += number(clock.minute(), run);
            break;
        case u's':
            result += number(clock.second(), run);
            break;
        default:
            // Letters without a meaning are copied with their original case, though as a run they
            // still end the hour's effect on a later "m".
            result += QStringView(pattern).mid(i, run);
            break;
        }
        // Only an hour field sets this, so in "h:n m" the minutes from "n" clear it and the "m"
        // prints the month.
        afterHour = hour;
        i += run;
    }
    return result;
}

} // namespace documents
