/*
 * Checks how entries are picked for a report: taken from a section of an ini file, put in start
 * order, freed of the running recording and of days after a limit, and given up when the user
 * stops or nothing is left. A ScriptedPlatform supplies the answers a test has queued and keeps
 * the messages shown, so dialogs can be compared as data. Answers therefore have to be set before
 * the selection is called. The last tests carry the picked lines on into the evaluation and read
 * the decoded fields.
 */
#include "evaluation/entryselection.h"
#include "evaluation/entrysort.h"
#include "evaluation/evaluateentries.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "scriptedplatform.h"

#include <QTest>

using records::IniFile;

namespace {

// Compared character by character, so the single carriage returns that break the lines are part of
// the expected text.
const QString kRunning = QStringLiteral("Es gibt eine ungespeicherte Erfassung.\rLaufende Erfassungen sind kein "
                                        "Bestandteil\reines Berichts.\r\rErstellung trotzdem fortsetzen?");
const QString kNoData = QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen.");

// Three entries in file order (not start order) and a running recording
// whose buffer is the second one.
IniFile project(const QString &active = QStringLiteral("20240311090000"))
{
    // An empty argument leaves "Active=" without a value, which the tests use for nothing running.
    // The default names the second entry, whose stop equals its start. The entries run from 12
    // March back to 10 March, so a selection that kept file order would be noticed.
    return IniFile::fromText(QStringLiteral("[Status]\nActive=") + active +
                                 QStringLiteral("\n[Erfasst]\n"
                                                "20240312080000=20240312090000,,0,,,später\n"
                                                "20240311090000=20240311090000,,0,,,läuft\n"
                                                "20240310080000=20240310083000,,0,,,früher\n"),
                             records::TextEncoding::Utf8Bom);
}

// The first 14 characters are the start stamp that serves as the key; comparing these alone keeps
// the rest of the line out of the selection tests.
QStringList starts(const QStringList &lines)
{
    QStringList keys;
    for (const QString &line : lines)
        keys.append(line.left(14));
    return keys;
}

} // namespace

class EntrySelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each data row, not once per function, so no answer or message
    // reaches the next row. The clock stands at noon on 12 March 2024, after the last stop in
    // project().
    void init()
    {
        m_platform = ScriptedPlatform();
        m_platform.setNow(QStringLiteral("20240312120000"));
    }

    void running_askedWheneverOneRuns_data()
    {
        // The value of Active in the Status section. It may name a recording that has no line in
        // the section yet, as the rows with 20240311100000 do.
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("dropRunning");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("proceed");
        // Start stamps of the picked lines; these count just in the rows that go on.
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("messages");

        // In start order, unlike the lines in project(), so the rows that go on check the sorting
        // too.
        const QStringList all{QStringLiteral("20240310080000"), QStringLiteral("20240311090000"),
                              QStringLiteral("20240312080000")};
        const QStringList withoutRunning{QStringLiteral("20240310080000"), QStringLiteral("20240312080000")};

        QTest::newRow("running entry, go on without it") << "20240311090000" << true << QList<int>{platform::mrYes}
                                                         << true << withoutRunning << QStringList{kRunning};
        QTest::newRow("running entry, stopped") << "20240311090000" << true << QList<int>{platform::mrCancel} << false
                                                << QStringList() << QStringList{kRunning};
        // The question offers Yes and Cancel, yet an answer of No has to stop as well. Code that
        // tested for Cancel alone would go on here.
        QTest::newRow("running entry, other answer stops") << "20240311090000" << true << QList<int>{platform::mrNo}
                                                           << false << QStringList() << QStringList{kRunning};
        // not yet parked in the section: still running, so still asked about
        QTest::newRow("running recording without entry, go on")
            << "20240311100000" << true << QList<int>{platform::mrYes} << true << all << QStringList{kRunning};
        QTest::newRow("running recording without entry, stopped")
            << "20240311100000" << true << QList<int>{platform::mrCancel} << false << QStringList()
            << QStringList{kRunning};
        // No answer is queued because no question may come up.
        QTest::newRow("nothing running") << "" << true << QList<int>() << true << all << QStringList();
        // The question belongs to dropping the entry: with dropRunning off, the running entry
        // stays in and nothing is asked.
        QTest::newRow("running entry kept when not dropped")
            << "20240311090000" << false << QList<int>() << true << all << QStringList();
    }

    void running_askedWheneverOneRuns()
    {
        QFETCH(QString, active);
        QFETCH(bool, dropRunning);
        QFETCH(QList<int>, answers);
        QFETCH(bool, proceed);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, messages);

        m_platform.answers = answers;
        QStringList lines;
        // An invalid QDate means no limit, so these rows depend on the running recording alone.
        QCOMPARE(evaluation::selectEntries(project(active), QStringLiteral("Erfasst"), dropRunning, QDate(), m_platform,
                                           lines),
                 proceed);
        // What the list holds after a stop is left open here, so it is compared just when the
        // selection goes on.
        if (proceed)
            QCOMPARE(starts(lines), expected);
        QCOMPARE(m_platform.messageTexts(), messages);
        QCOMPARE(m_platform.unanswered, 0);
    }

    // Pins the parts of the question that the table above leaves out. The button labelled
    // "&Fortsetzen" is the Yes button, so mrYes is the answer that goes on.
    void running_questionCaptionsAndButtons()
    {
        m_platform.answer(platform::mrYes);
        QStringList lines;
        evaluation::selectEntries(project(), QStringLiteral("Erfasst"), true, QDate(), m_platform, lines);
        // A failed comparison leaves the test function, so first() is not reached with an empty
        // list.
        QCOMPARE(m_platform.messages.size(), 1);
        const ScriptedPlatform::Message &question = m_platform.messages.first();
        QCOMPARE(question.caption, QStringLiteral("Entscheidung erforderlich"));
        QCOMPARE(question.captions, (QStringList{QStringLiteral("&Fortsetzen"), QStringLiteral("&Abbruch!")}));
        QCOMPARE(question.buttons, platform::MsgButton::Yes | platform::MsgButton::Cancel);
        QCOMPARE(question.type, platform::MsgType::Confirmation);
    }

    void dateLimit_keepsThePickedDay_data()
    {
        QTest::addColumn<QDate>("limit");
        QTest::addColumn<QStringList>("expected");

        // The entry that starts at 23:59:59 and stops at midnight of 13 March stays: its start
        // decides, and the whole picked day is inside the limit. The one starting at that midnight
        // goes.
        QTest::newRow("picked day stays, whatever the time")
            << QDate(2024, 3, 12)
            << QStringList{QStringLiteral("20240310080000"), QStringLiteral("20240312080000"),
                           QStringLiteral("20240312235959")};
        // No entry starts on the limit day itself; both entries of 12 March go and the one of 10
        // March is left.
        QTest::newRow("later days go") << QDate(2024, 3, 11) << QStringList{QStringLiteral("20240310080000")};
        QTest::newRow("no limit keeps all")
            << QDate()
            << QStringList{QStringLiteral("20240310080000"), QStringLiteral("20240312080000"),
                           QStringLiteral("20240312235959"), QStringLiteral("20240313000000")};
    }

    void dateLimit_keepsThePickedDay()
    {
        QFETCH(QDate, limit);
        QFETCH(QStringList, expected);

        // Without a Status section nothing is running, so dropRunning can be on below and still
        // raise no question.
        const IniFile file = IniFile::fromText(QStringLiteral("[Erfasst]\n"
                                                              "20240313000000=20240313010000,,0,,\n"
                                                              "20240312235959=20240313000000,,0,,\n"
                                                              "20240310080000=20240310083000,,0,,\n"
                                                              "20240312080000=20240312090000,,0,,\n"),
                                               records::TextEncoding::Utf8Bom);
        QStringList lines;
        QVERIFY(evaluation::selectEntries(file, QStringLiteral("Erfasst"), true, limit, m_platform, lines));
        QCOMPARE(starts(lines), expected);
        QVERIFY(m_platform.messages.isEmpty());
    }

    void noData_toldAndStopped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("limit");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("empty section") << "[Erfasst]\n" << QDate() << QList<int>() << QStringList{kNoData};
        // A section that does not exist counts as an empty one, with the same notice.
        QTest::newRow("missing section") << "[Status]\n" << QDate() << QList<int>() << QStringList{kNoData};
        QTest::newRow("every entry after the limit") << "[Erfasst]\n20240312080000=20240312090000,,0,,\n"
                                                     << QDate(2024, 3, 11) << QList<int>() << QStringList{kNoData};
        // Two messages in this order: the list becomes empty only after the user has agreed to
        // drop the running entry.
        QTest::newRow("only the running entry")
            << "[Status]\nActive=20240312080000\n[Erfasst]\n20240312080000=20240312080000,,0,,\n"
            << QDate() << QList<int>{platform::mrYes} << QStringList{kRunning, kNoData};
    }

    void noData_toldAndStopped()
    {
        QFETCH(QString, text);
        QFETCH(QDate, limit);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, messages);

        m_platform.answers = answers;
        QStringList lines;
        QVERIFY(!evaluation::selectEntries(IniFile::fromText(text, records::TextEncoding::Utf8Bom),
                                           QStringLiteral("Erfasst"), true, limit, m_platform, lines));
        QCOMPARE(m_platform.messageTexts(), messages);
        // Used without a null check: each row expects at least one message, so the comparison
        // above would already have ended the test if none had been shown.
        const ScriptedPlatform::Message *notice = m_platform.lastMessage();
        QCOMPARE(notice->caption, QStringLiteral("Generelles Problem"));
        QCOMPARE(notice->captions, QStringList{QStringLiteral("&Verstanden")});
    }

    void sort_byLineWithoutRegardToCase_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("expected");

        // Keys of equal length made of digits, so text order is also time order.
        const QStringList ordered{QStringLiteral("20231231235959=x"), QStringLiteral("20240311090000=b"),
                                  QStringLiteral("20240311090001=a"), QStringLiteral("20240311100000=")};
        QTest::newRow("start order kept") << ordered << ordered;
        QTest::newRow("reversed file order")
            << QStringList{ordered.at(3), ordered.at(2), ordered.at(1), ordered.at(0)} << ordered;
        // Compared by character code, the capitals would come first and give A3, B1, a1, b2.
        QTest::newRow("hand-edited keys, case does not count")
            << QStringList{QStringLiteral("b2=x"), QStringLiteral("A3=x"), QStringLiteral("a1=x"),
                           QStringLiteral("B1=x")}
            << QStringList{QStringLiteral("a1=x"), QStringLiteral("A3=x"), QStringLiteral("B1=x"),
                           QStringLiteral("b2=x")};
        // The shorter line is the beginning of the longer one, and such a prefix sorts first.
        QTest::newRow("shorter line first")
            << QStringList{QStringLiteral("2024031109=x"), QStringLiteral("2024031109")}
            << QStringList{QStringLiteral("2024031109"), QStringLiteral("2024031109=x")};
    }

    void sort_byLineWithoutRegardToCase()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, expected);

        evaluation::sortEntryLines(lines);
        QCOMPARE(lines, expected);
    }

    // Follows the entries through both steps. The running one of 11 March is dropped, and the
    // limit of 12 March keeps the last one. 08:00 to 08:30 gives 30 minutes and 08:00 to 09:00
    // gives 60, both multiples of the unit 15, so rounding changes neither.
    void evaluated_selectionThenEvaluation()
    {
        m_platform.answer(platform::mrYes);
        QStringList entries;
        QVERIFY(evaluation::selectEvaluatedEntries(project(), QStringLiteral("Erfasst"), true, QDate(2024, 3, 12), 15,
                                                   false, {QString()}, m_platform, entries));
        QCOMPARE(entries.size(), 2);
        const QStringList first = records::decodeListText(entries.first());
        // Checked before the at() calls below, which need the index to exist.
        QCOMPARE(first.size(), int(evaluation::EvaluatedFieldCount));
        QCOMPARE(first.at(evaluation::Start), QStringLiteral("20240310080000"));
        QCOMPARE(first.at(evaluation::Minutes), QStringLiteral("30"));
        QCOMPARE(first.at(evaluation::Text), QStringLiteral("früher"));
        QCOMPARE(records::decodeListText(entries.last()).at(evaluation::Minutes), QStringLiteral("60"));
    }

    // After a cancelled question the result is false, the list is empty and the question stays the
    // one message: the notice about missing data must not follow a stop that the user chose.
    void evaluated_stoppedSelectionEvaluatesNothing()
    {
        m_platform.answer(platform::mrCancel);
        QStringList entries;
        QVERIFY(!evaluation::selectEvaluatedEntries(project(), QStringLiteral("Erfasst"), true, QDate(), 15, false,
                                                    {QString()}, m_platform, entries));
        QVERIFY(entries.isEmpty());
        QCOMPARE(m_platform.messageTexts(), QStringList{kRunning});
    }

private:
    // Replaced by init, which runs after the _data function, so answers have to be queued in the
    // test function itself.
    ScriptedPlatform m_platform;
};

QTEST_GUILESS_MAIN(EntrySelectionTest)
#include "entryselection_test.moc"
