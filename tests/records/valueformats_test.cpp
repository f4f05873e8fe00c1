/*
 * Pins down how 14-digit time stamps, minute counts and amounts with a decimal comma are read and
 * written, and when a file counts as in use. Most checks are table driven: Qt Test runs the
 * private slots as tests, and a slot with the suffix _data fills the rows that the slot of the
 * same name then fetches one at a time. initTestCase runs before them and sets the time zone that
 * the daylight-saving check needs. Functions that fall back to the current time are given m_now,
 * so no result depends on the real clock.
 */
#include "records/durationtext.h"
#include "records/fileinuse.h"
#include "records/moneytext.h"
#include "records/stamp.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>
#include <limits>

#include <sys/file.h>

using namespace records;

// Stamps, durations, money texts and the in-use test of a file.
class ValueFormatsTest : public QObject
{
    Q_OBJECT

private:
    // The 400 milliseconds show whether a function rounds or cuts: from here to 10:15:00 is 14.99
    // minutes, which must count as 15, while the stamp of this time must still end in 00 seconds.
    const QDateTime m_now{QDate(2024, 3, 11), QTime(10, 0, 0, 400)};

private Q_SLOTS:
    void initTestCase()
    {
        // a zone with daylight saving, so that the skipped spring hour exists
        qputenv("TZ", "Europe/Berlin");
        // The C library may go on using a zone it has already read until tzset makes it look at TZ
        // again.
        tzset();
    }

    // Code 3 is an empty text, 1 a length other than 14, 2 a text of 14 characters that are not
    // all plain digits or that name no real date and time, and 4 a usable stamp. The rows for code
    // 2 all have 14 characters, so the length cannot be what refuses them.
    void stampcheck_codes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        QTest::newRow("empty") << QString() << 3;
        QTest::newRow("13 characters") << QStringLiteral("2024031109150") << 1;
        QTest::newRow("15 characters") << QStringLiteral("202403110915000") << 1;
        QTest::newRow("letter O for zero") << QStringLiteral("2024031109156O") << 2;
        QTest::newRow("blank inside") << QStringLiteral("2024031109 500") << 2;
        QTest::newRow("sign in front") << QStringLiteral("+0240311091500") << 2;
        // These are decimal digits to Unicode, and QChar::isDigit accepts them, so the check has
        // to insist on 0 to 9.
        QTest::newRow("full-width digits") << QStringLiteral("２０２４０３１１０９１５００") << 2;
        QTest::newRow("leap day") << QStringLiteral("20240229235959") << 4;
        // Differs from the row above only in the year, so the length of February must follow the
        // year.
        QTest::newRow("no leap day") << QStringLiteral("20230229235959") << 2;
        QTest::newRow("30 February") << QStringLiteral("20240230120000") << 2;
        QTest::newRow("month 13") << QStringLiteral("20241311101500") << 2;
        QTest::newRow("hour 24") << QStringLiteral("20240311240000") << 2;
        QTest::newRow("minute 60") << QStringLiteral("20240311096000") << 2;
        QTest::newRow("second 60") << QStringLiteral("20240311091560") << 2;
        // QDate has no year 0; the year before 1 is -1.
        QTest::newRow("year 0") << QStringLiteral("00000311091500") << 2;
        QTest::newRow("valid") << QStringLiteral("20240311091500") << 4;
        QTest::newRow("midnight") << QStringLiteral("20240311000000") << 4;
    }
    void stampcheck_codes()
    {
        // The name and type must match a column added in the _data slot; a mismatch shows only
        // when the test runs, not when it is compiled.
        QFETCH(QString, text);
        QFETCH(int, code);
        QCOMPARE(stampcheck(text), code);
    }

    // A text that is no usable stamp gives back the second argument unchanged, milliseconds
    // included, whether it is empty, too short or a date that does not exist.
    void stamptodate_readsOrFallsBackToNow_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("valid") << QStringLiteral("20240311091500") << QDateTime(QDate(2024, 3, 11), QTime(9, 15));
        QTest::newRow("empty") << QString() << m_now;
        QTest::newRow("short") << QStringLiteral("2024031109") << m_now;
        QTest::newRow("no date") << QStringLiteral("20240230120000") << m_now;
    }
    void stamptodate_readsOrFallsBackToNow()
    {
        QFETCH(QString, text);
        QFETCH(QDateTime, expected);
        QCOMPARE(stamptodate(text, m_now), expected);
    }

    void stamptodate_skippedSpringHour_staysUsable()
    {
        // Without the gap 02:30 is an ordinary time that would be written back as 02:30, and the
        // expected 03:30 below would be wrong.
        if (QDateTime(QDate(2024, 3, 31), QTime(2, 30)).isValid())
            QSKIP("the time zone of this machine has no gap at 31.03.2024 02:00");
        // a typed stamp inside the hour the clocks skip still passes the check
        const QString stamp = QStringLiteral("20240331023000");
        QCOMPARE(stampcheck(stamp), int(StampValid));
        const QDateTime time = stamptodate(stamp, m_now);
        QVERIFY(time.isValid());
        // The skipped time moves on by the missing hour, from 02:30 to 03:30, so reading a stamp
        // and writing it again need not return the same text.
        QCOMPARE(nowstamp(time), QStringLiteral("20240331033000"));
    }

    void nowstamp_dropsMilliseconds()
    {
        QCOMPARE(nowstamp(m_now), QStringLiteral("20240311100000"));
        // One millisecond before the new year must stay in 2024; rounding to the nearest second
        // would give 20250101000000.
        QCOMPARE(nowstamp(QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 999))), QStringLiteral("20241231235959"));
    }

    // The result is the distance between the two stamps, never negative, rounded to the nearest
    // minute with ties going to the even one: 30 seconds are 0.5 and give 0, 90 are 1.5 and give
    // 2, 150 are 2.5 and give 2 again.
    void stampminutes_wholeMinutes_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<qint64>("minutes");
        QTest::newRow("75 minutes") << QStringLiteral("20240311090000") << QStringLiteral("20240311101500") << qint64(75);
        QTest::newRow("stop before start") << QStringLiteral("20240311101500") << QStringLiteral("20240311090000")
                                           << qint64(75);
        QTest::newRow("equal stamps") << QStringLiteral("20240311090000") << QStringLiteral("20240311090000")
                                      << qint64(0);
        QTest::newRow("across midnight") << QStringLiteral("20240311235900") << QStringLiteral("20240312000100")
                                         << qint64(2);
        QTest::newRow("across the year") << QStringLiteral("20231231235900") << QStringLiteral("20240101000100")
                                         << qint64(2);
        QTest::newRow("30 seconds tie goes to 0") << QStringLiteral("20240311090000")
                                                  << QStringLiteral("20240311090030") << qint64(0);
        QTest::newRow("90 seconds tie goes to 2") << QStringLiteral("20240311090000")
                                                  << QStringLiteral("20240311090130") << qint64(2);
        QTest::newRow("150 seconds tie goes to 2") << QStringLiteral("20240311090000")
                                                   << QStringLiteral("20240311090230") << qint64(2);
        // 89 seconds are 1.48 minutes; together with the tie at 90 seconds this fixes the point
        // where 1 turns into 2.
        QTest::newRow("89 seconds") << QStringLiteral("20240311090000") << QStringLiteral("20240311090129")
                                    << qint64(1);
        // stamps are wall-clock texts: the skipped hour still counts
        QTest::newRow("across spring change") << QStringLiteral("20240331013000")
                                              << QStringLiteral("20240331033000") << qint64(120);
        // Three hours really pass here because the hour from 02:00 is lived twice, yet the texts
        // lie 120 minutes apart. Subtracting local QDateTime values would give 180.
        QTest::newRow("across autumn change") << QStringLiteral("20241027013000")
                                              << QStringLiteral("20241027033000") << qint64(120);
        // now is 10:00:00.400
        QTest::newRow("unreadable stop counts as now") << QStringLiteral("20240311090000") << QStringLiteral("kaputt")
                                                       << qint64(60);
        QTest::newRow("empty start counts as now") << QString() << QStringLiteral("20240311101500") << qint64(15);
    }
    void stampminutes_wholeMinutes()
    {
        QFETCH(QString, start);
        QFETCH(QString, stop);
        QFETCH(qint64, minutes);
        QCOMPARE(stampminutes(start, stop, m_now), minutes);
    }

    // Both functions only cut the text at fixed positions and put separators between the pieces.
    // They neither check nor repair, so a caller that needs a real date must ask stampcheck first.
    void stamptext_stampiso_cutByPosition_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("iso");
        QTest::newRow("stamp") << QStringLiteral("20240311091500") << QStringLiteral("11.03.2024, 09:15:00")
                               << QStringLiteral("2024-03-11T09:15:00");
        QTest::newRow("unchecked") << QStringLiteral("20241399999999") << QStringLiteral("99.13.2024, 99:99:99")
                                   << QStringLiteral("2024-13-99T99:99:99");
        // The seven characters fill the year 2024, the month 03 and one digit of the day; the
        // pieces past the end are empty while their separators stay.
        QTest::newRow("short") << QStringLiteral("2024031") << QStringLiteral("1.03.2024, ::")
                               << QStringLiteral("2024-03-1T::");
        QTest::newRow("empty") << QString() << QStringLiteral(".., ::") << QStringLiteral("--T::");
    }
    void stamptext_stampiso_cutByPosition()
    {
        QFETCH(QString, stamp);
        QFETCH(QString, text);
        QFETCH(QString, iso);
        QCOMPARE(stamptext(stamp), text);
        QCOMPARE(stampiso(stamp), iso);
    }

    // Minutes are rounded to a whole number first and then split into hours and two-digit minutes.
    // Hours do not wrap at a day, so 1500 minutes read 25:00.
    void durationtext_hoursAndMinutes_data()
    {
        QTest::addColumn<double>("minutes");
        QTest::addColumn<bool>("withUnit");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0.0 << false << QStringLiteral("0:00");
        QTest::newRow("59") << 59.0 << false << QStringLiteral("0:59");
        QTest::newRow("60") << 60.0 << false << QStringLiteral("1:00");
        QTest::newRow("65 with unit") << 65.0 << true << QStringLiteral("1:05 h");
        QTest::newRow("1500") << 1500.0 << false << QStringLiteral("25:00");
        QTest::newRow("fraction rounds") << 65.4 << false << QStringLiteral("1:05");
        // Splitting before rounding would leave 0 hours and 59.9 minutes, which would come out as
        // 0:60.
        QTest::newRow("fraction carries into the hour") << 59.9 << false << QStringLiteral("1:00");
        // Dividing -75 directly gives -1 and a remainder of -15, each with a sign of its own; the
        // sign has to be taken off before the split.
        QTest::newRow("negative keeps one sign") << -75.0 << false << QStringLiteral("-1:15");
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << QStringLiteral("0:00");
    }
    void durationtext_hoursAndMinutes()
    {
        QFETCH(double, minutes);
        QFETCH(bool, withUnit);
        QFETCH(QString, text);
        QCOMPARE(durationtext(minutes, withUnit), text);
    }

    // The comma is the decimal sign and dots are dropped before reading. The number keeps its full
    // precision while the text is rounded to two decimals. An empty input takes the given number
    // instead, and whatever cannot be read or written yields 1, the text 1,00 and ok false, so
    // callers must look at ok to tell this from a typed 1.
    void moneytext_numberAndText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("given");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::newRow("thousands") << QStringLiteral("1.234,5") << 0.0 << 1234.5 << QStringLiteral("1.234,50") << true;
        QTest::newRow("whole number") << QStringLiteral("12") << 0.0 << 12.0 << QStringLiteral("12,00") << true;
        QTest::newRow("rounds down") << QStringLiteral("12,344") << 0.0 << 12.344 << QStringLiteral("12,34") << true;
        QTest::newRow("rounds up") << QStringLiteral("12,346") << 0.0 << 12.346 << QStringLiteral("12,35") << true;
        // 0.125 is exact in binary, so this is a true tie. It goes up to 0,13, unlike the ties in
        // stampminutes, where the even neighbour 0,12 would win.
        QTest::newRow("half rounds up") << QStringLiteral("0,125") << 0.0 << 0.125 << QStringLiteral("0,13") << true;
        QTest::newRow("every dot dropped") << QStringLiteral("1.2.3") << 0.0 << 123.0 << QStringLiteral("123,00")
                                           << true;
        QTest::newRow("millions") << QStringLiteral("1.000.000") << 0.0 << 1e6 << QStringLiteral("1.000.000,00")
                                  << true;
        QTest::newRow("blanks around") << QStringLiteral(" 12,5 ") << 0.0 << 12.5 << QStringLiteral("12,50") << true;
        QTest::newRow("leading comma") << QStringLiteral(",5") << 0.0 << 0.5 << QStringLiteral("0,50") << true;
        QTest::newRow("negative") << QStringLiteral("-1234,5") << 0.0 << -1234.5 << QStringLiteral("-1.234,50")
                                  << true;
        // Only the text loses the sign; the number stays -0.001.
        QTest::newRow("no minus zero") << QStringLiteral("-0,001") << 0.0 << -0.001 << QStringLiteral("0,00") << true;
        QTest::newRow("exponent") << QStringLiteral("1,5E3") << 0.0 << 1500.0 << QStringLiteral("1.500,00") << true;
        // The text carries ten significant digits at most: 123456789.126 becomes 123456789.1 and
        // is then padded to two decimals, so the last digits are lost in the text but not in the
        // number.
        QTest::newRow("ten significant digits") << QStringLiteral("123456789,126") << 0.0 << 123456789.126
                                                << QStringLiteral("123.456.789,10") << true;
        QTest::newRow("eleven integer digits") << QStringLiteral("12345678901") << 0.0 << 12345678901.0
                                               << QStringLiteral("1,23456789E10") << true;
        // Rounding to ten digits carries 9999999999.5 to 10000000000, which has eleven integer
        // digits. The choice of the exponent form must therefore look at the rounded value, not at
        // the input.
        QTest::newRow("rounds up to eleven digits") << QStringLiteral("9999999999,5") << 0.0 << 9999999999.5
                                                    << QStringLiteral("1E10") << true;
        QTest::newRow("exponent form reads back") << QStringLiteral("1,23456789E10") << 0.0 << 12345678900.0
                                                  << QStringLiteral("1,23456789E10") << true;
        QTest::newRow("empty takes the number") << QString() << 7.0 << 7.0 << QStringLiteral("7,00") << true;
        QTest::newRow("letters") << QStringLiteral("abc") << 0.0 << 1.0 << QStringLiteral("1,00") << false;
        QTest::newRow("currency sign") << QStringLiteral("12 €") << 0.0 << 1.0 << QStringLiteral("1,00") << false;
        QTest::newRow("two commas") << QStringLiteral("1,2,3") << 0.0 << 1.0 << QStringLiteral("1,00") << false;
        QTest::newRow("overflow") << QStringLiteral("1e400") << 0.0 << 1.0 << QStringLiteral("1,00") << false;
        QTest::newRow("number not formattable") << QString() << std::numeric_limits<double>::infinity() << 1.0
                                                << QStringLiteral("1,00") << false;
        // the largest doubles round at ten digits to a text beyond every double
        QTest::newRow("largest double") << QString() << std::numeric_limits<double>::max() << 1.0
                                        << QStringLiteral("1,00") << false;
        // lowest() is the negative end of the range; min() would be the smallest positive normal
        // value.
        QTest::newRow("most negative double")
            << QString() << std::numeric_limits<double>::lowest() << 1.0 << QStringLiteral("1,00") << false;
        // The input itself fits into a double, but at ten digits it rounds up to 1,797693135E308,
        // which is above the largest double of about 1.79769313486E308.
        QTest::newRow("typed just below the largest double")
            << QStringLiteral("1,7976931348E308") << 0.0 << 1.0 << QStringLiteral("1,00") << false;
        // This has exactly ten significant digits, so nothing is rounded up and the text gives the
        // same number when read again.
        QTest::newRow("largest that reads back") << QStringLiteral("1,797693134E308") << 0.0 << 1.797693134e308
                                                 << QStringLiteral("1,797693134E308") << true;
    }
    void moneytext_numberAndText()
    {
        QFETCH(QString, input);
        QFETCH(double, given);
        QFETCH(double, number);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        const Money money = moneytext(input, given);
        QCOMPARE(money.text, text);
        // QCOMPARE allows doubles a tiny relative difference, so this does not demand identical
        // bits.
        QCOMPARE(money.number, number);
        QCOMPARE(money.ok, ok);
    }

    void fileinuse_missingOrFree_isFalse()
    {
        QTemporaryDir dir;
        // A path without a file is not an error, just not in use.
        QVERIFY(!fileinuse(dir.filePath(QStringLiteral("fehlt.pdf"))));
        const QString path = dir.filePath(QStringLiteral("frei.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Closed before the question, so that the test holds no handle of its own on the file.
        file.close();
        QVERIFY(!fileinuse(path));
    }

    // flock ties a lock to the open file, not to the process. That is why one process can play
    // both sides here: a separate open of the same path meets the lock of holder.
    void fileinuse_lockedByAnotherHolder_isTrue()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("offen.pdf"));
        QFile holder(path);
        QVERIFY(holder.open(QIODevice::ReadWrite));
        // a lock taken through another open file counts like another program's
        QCOMPARE(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);
        QVERIFY(fileinuse(path));
        // The holder gives up the lock but stays open, so the next check shows that the lock
        // decides and not the open handle.
        QCOMPARE(::flock(holder.handle(), LOCK_UN), 0);
        QVERIFY(!fileinuse(path));
    }
};

// Supplies a main with a QCoreApplication, so the test needs no display. The moc file has to be
// included after the class because a Q_OBJECT class in a .cpp file has no header for moc to read.
QTEST_GUILESS_MAIN(ValueFormatsTest)
#include "valueformats_test.moc"
