/*
 * Checks how a key press turns into a date or time step. Qt Test runs each test function once per
 * row of the table that its _data partner fills, and the function hands date or time, key and
 * modifiers to recording::stepDate() or recording::stepTime(). An invalid value in the stepped
 * column stands for an empty result, so one table covers both the keys that step and those that
 * don't. The steps are plain values, so no widget is built.
 */
#include "recording/editorstep.h"

#include <QTest>

using forms::EditorSection;

// QFETCH reads the column back through QVariant, which needs the enum as a metatype; the
// declaration has to precede its first use in addColumn().
Q_DECLARE_METATYPE(EditorSection)

namespace {

// Held as int because a table cell must have exactly its column's type; OR-ing the Qt enums
// themselves would give a flags object that doesn't fit an int column.
const int kAlt = Qt::AltModifier;
const int kCtrl = Qt::ControlModifier;
const int kKeypad = Qt::KeypadModifier;
const int kShift = Qt::ShiftModifier;

} // namespace

// The keys of the time stamp dialog's editors: which key steps which part
// how far, how the steps carry over month, year, hour and midnight, and
// which keys are left to the editor.
class EditorStepTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepDate_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QDate>("stepped"); // invalid: the key is not a step
        QTest::addColumn<EditorSection>("section");

        const EditorSection day = EditorSection::Day;
        const EditorSection month = EditorSection::Month;
        QTest::newRow("Up: next day, into the next year")
            << QDate(2023, 12, 31) << int(Qt::Key_Up) << 0 << QDate(2024, 1, 1) << day;
        QTest::newRow("Down: day before, into a leap February")
            << QDate(2024, 3, 1) << int(Qt::Key_Down) << 0 << QDate(2024, 2, 29) << day;
        // 31 January plus one month would be 31 February, so the day drops to the 29th, the last
        // day of February in the leap year 2024.
        QTest::newRow("PageUp: next month, day shortened to its length")
            << QDate(2024, 1, 31) << int(Qt::Key_PageUp) << 0 << QDate(2024, 2, 29) << month;
        QTest::newRow("PageDown: month before, day shortened")
            << QDate(2023, 3, 31) << int(Qt::Key_PageDown) << 0 << QDate(2023, 2, 28) << month;
        QTest::newRow("PageUp: into the next year")
            << QDate(2023, 12, 15) << int(Qt::Key_PageUp) << 0 << QDate(2024, 1, 15) << month;
        QTest::newRow("number pad arrow with Shift is still a day")
            << QDate(2024, 3, 11) << int(Qt::Key_Up) << (kKeypad | kShift) << QDate(2024, 3, 12) << day;
        QTest::newRow("Ctrl changes nothing for a date")
            << QDate(2024, 3, 11) << int(Qt::Key_Down) << kCtrl << QDate(2024, 3, 10) << day;
        // At the upper limit the key still counts as a step: a result is present and names the
        // day, though the date is unchanged.
        QTest::newRow("last date stays") << QDate(9999, 12, 31) << int(Qt::Key_Up) << 0 << QDate(9999, 12, 31) << day;
        // A month before 1 October 1752 is 1 September, which lies before the lower limit that
        // stepDate() passes, so the result is the limit itself, 14 September.
        QTest::newRow("PageDown stops at the first date")
            << QDate(1752, 10, 1) << int(Qt::Key_PageDown) << 0 << QDate(1752, 9, 14) << month;
        // In rows without a step the section cell just fills the column; it is not compared.
        QTest::newRow("Alt+Down opens the calendar instead")
            << QDate(2024, 3, 11) << int(Qt::Key_Down) << kAlt << QDate() << day;
        QTest::newRow("Left moves within the editor") << QDate(2024, 3, 11) << int(Qt::Key_Left) << 0 << QDate() << day;
    }
    void stepDate()
    {
        QFETCH(QDate, date);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QDate, stepped);
        QFETCH(EditorSection, section);

        const std::optional<recording::DateStep> step =
            recording::stepDate(date, key, Qt::KeyboardModifiers(modifiers), QDate(1752, 9, 14), QDate(9999, 12, 31));

        // Presence is compared first: a missing or unexpected step ends the function here, and the
        // block below reads the optional only when it holds a value.
        QCOMPARE(step.has_value(), stepped.isValid());
        if (step) {
            QCOMPARE(step->date, stepped);
            QCOMPARE(step->section, section);
        }
    }

    void stepTime_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QTime>("stepped"); // invalid: the key is not a step
        QTest::addColumn<EditorSection>("section");

        const EditorSection minute = EditorSection::Minute;
        const EditorSection hour = EditorSection::Hour;
        QTest::newRow("Up: a minute, carrying into the hour, seconds kept")
            << QTime(9, 59, 30) << int(Qt::Key_Up) << 0 << QTime(10, 0, 30) << minute;
        QTest::newRow("Down: a minute back over the hour")
            << QTime(10, 0) << int(Qt::Key_Down) << 0 << QTime(9, 59) << minute;
        // 9:32:10 becomes 9:37:10. Rounding to a multiple of five would give 9:35 and lose the
        // typed minute.
        QTest::newRow("Ctrl+Up: five minutes, not rounded to five")
            << QTime(9, 32, 10) << int(Qt::Key_Up) << kCtrl << QTime(9, 37, 10) << minute;
        QTest::newRow("Ctrl+Down: five minutes back over the hour")
            << QTime(10, 2) << int(Qt::Key_Down) << kCtrl << QTime(9, 57) << minute;
        // 23:58 plus five minutes is 24:03, which reads 0:03. A time has no date to carry into, so
        // it starts over.
        QTest::newRow("Ctrl+Up wraps over midnight within the day")
            << QTime(23, 58) << int(Qt::Key_Up) << kCtrl << QTime(0, 3) << minute;
        QTest::newRow("Down wraps back over midnight")
            << QTime(0, 0) << int(Qt::Key_Down) << 0 << QTime(23, 59) << minute;
        QTest::newRow("PageUp: an hour") << QTime(9, 15, 5) << int(Qt::Key_PageUp) << 0 << QTime(10, 15, 5) << hour;
        QTest::newRow("PageUp wraps over midnight")
            << QTime(23, 30) << int(Qt::Key_PageUp) << 0 << QTime(0, 30) << hour;
        QTest::newRow("PageDown wraps back over midnight")
            << QTime(0, 30) << int(Qt::Key_PageDown) << 0 << QTime(23, 30) << hour;
        QTest::newRow("Ctrl+PageUp is still an hour")
            << QTime(9, 15) << int(Qt::Key_PageUp) << kCtrl << QTime(10, 15) << hour;
        QTest::newRow("number pad arrow is a minute")
            << QTime(9, 15) << int(Qt::Key_Up) << kKeypad << QTime(9, 16) << minute;
        QTest::newRow("Alt+Down opens the drop-down instead")
            << QTime(9, 15) << int(Qt::Key_Down) << kAlt << QTime() << minute;
        QTest::newRow("Home moves within the editor") << QTime(9, 15) << int(Qt::Key_Home) << 0 << QTime() << minute;
    }
    void stepTime()
    {
        QFETCH(QTime, time);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QTime, stepped);
        QFETCH(EditorSection, section);

        // Unlike stepDate() there are no limits to pass, because times wrap at midnight instead of
        // stopping.
        const std::optional<recording::TimeStep> step =
            recording::stepTime(time, key, Qt::KeyboardModifiers(modifiers));

        QCOMPARE(step.has_value(), stepped.isValid());
        if (step) {
            QCOMPARE(step->time, stepped);
            QCOMPARE(step->section, section);
        }
    }
};

QTEST_GUILESS_MAIN(EditorStepTest)
#include "editorstep_test.moc"
