/*
 * Exercises the recording handlers against a real project file in a temporary folder, with a
 * scripted clock, scripted dialog answers and plain form structures in place of windows. Each test
 * builds its own Env, writes the file text, brings the form into the wanted state, sets time and
 * answer, and then calls a handler as a click would. Afterwards it checks three places that have
 * to agree: the file on disk, the form fields and the shared state flags. The [Status] key Active
 * marks a running recording, while [Erfasst] holds the entries, keyed by their start stamp. Time
 * and answer must be set before the handler call, because the handler uses them while it runs.
 */
#include "filesizelimit.h"
#include "forms/projektcontext.h"
#include "recording/recording.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/projectitems.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "testhost.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using platform::MsgButton;
using platform::MsgType;
using platform::TaskbarState;

namespace {

const QString kName = QStringLiteral("Projekt A");
// Built from kName, so it has to stay below it: namespace-scope variables in one file are
// initialised from top to bottom. Tests compare the selected project item with this text to see
// whether the project is shown as running.
const QString kMarked = records::runningmark + kName;
const QString kStart = QStringLiteral("Start");
const QString kStopp = QStringLiteral("Stopp");
const QString kProblem = QStringLiteral("Generelles Problem");

// A data folder, the scripted platform and the main window's form state set
// up as if the project "Projekt A" had been loaded into the tabs.
class Env final
{
public:
    // Relies on the declaration order of the members at the end of the class: dir and platform
    // must exist before ctx takes them, and ctx and host before rec does. Destruction runs the
    // other way round, so the temporary folder goes last, after everything that might still use
    // its files.
    Env() : ctx(platform, records::DataFolder(dir.path())), rec(ctx, host)
    {
        forms::ProjektForm &form = ctx.form;
        form.edProjektname.text = kName;
        // The loaded project, the name box and the selected list item all have to name the same
        // project. A test that wants another situation changes just the one it is about.
        ctx.state.loadedProject = kName;
        form.cbProjekt.items = {QStringLiteral("Alpha"), kName, QStringLiteral("Zeta")};
        form.cbProjekt.itemIndex = 1;
        // The first item is empty and stands for no category. For the others the letter before the
        // colon is what an entry stores, so index 2 is written to the file as B.
        form.cbCategory.items = {QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("B: Beratung")};
        form.cbCategory.itemIndex = 0;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // The blank of the project name becomes an underscore in the file name. The path must match
    // the one the handlers derive from the name, otherwise the tests would prepare and read a
    // different file from the one being written.
    QString path() const { return dir.path() + QStringLiteral("/Projekte/Projekt_A.ini"); }
    void write(const QString &text) const { testfiles::writeProject(path(), text); }
    QByteArray bytes() const { return testfiles::readBytes(path()); }
    // Opens the file anew on every call, so the helpers below see what a handler has really put on
    // disk and not an earlier copy.
    records::IniFile file() const { return records::IniFile::openProject(path()); }
    // An absent key and an empty one both come back as an empty string, and the tests take either
    // as "no recording is running".
    QString active() const { return file().readString(QStringLiteral("Status"), QStringLiteral("Active"), {}); }
    // Whole "start=value" lines in file order. Comparing this list therefore also checks where an
    // entry was inserted and that no second line with the same start is left.
    QStringList entries() const { return file().readSectionValues(QStringLiteral("Erfasst")); }
    // The decoded value of one entry, without its start, which is the key. Index 0 is the stop
    // stamp, 1 the category, 2 the flag for "not billed" (-1 or 0), 3 the cost, 4 the count, and
    // from 5 on there is one field for each line of text.
    QStringList entry(const QString &key) const
    {
        return records::decodeListText(file().readString(QStringLiteral("Erfasst"), key, {}));
    }

    // As the main window loads a project whose file has "Active".
    void loadRunning()
    {
        // The item gets its running mark before reselectproject is called, since the item text
        // changes under the selection. The buffer comes last: restorebuffer takes the start from
        // Active and the other fields from an entry under that same start, if there is one.
        ctx.form.cbProjekt.items[ctx.form.cbProjekt.itemIndex] = kMarked;
        rec.reselectproject();
        ctx.state.recordingShown = true;
        ctx.state.runningCount = 1;
        ctx.form.btGo.caption = QStringLiteral("S&topp");
        rec.restorebuffer(file());
    }
    // Holds the modifier keys down just for this one click. They are released afterwards, so a
    // later save or a direct handler call in the same test does not inherit Shift or Ctrl.
    void save(bool shift = false, bool ctrl = false)
    {
        platform.modifiers.shift = shift;
        platform.modifiers.ctrl = ctrl;
        rec.bterfassungspeichernclick();
        platform.modifiers = {};
    }

    // These five are initialised in the order written here, whatever the constructor's initialiser
    // list says. Moving rec or ctx further up would hand them references to objects that do not
    // exist yet.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
    TestHost host;
    recording::Recording rec;
};

// A project with one earlier entry and a recording running since 09:15.
const QString kRunningProject = QStringLiteral("[Projektdaten]\n"
                                               "Projektname=Projekt A\n"
                                               "\n"
                                               "[Status]\n"
                                               "Active=20240311091500\n"
                                               "\n"
                                               "[Erfasst]\n"
                                               "20240308140000=20240308153000,B,0,,,\"Frühere Arbeit\"\n");

} // namespace

// Start, stop and save of a time recording, notes and costs without time and
// the manual extra entry, driven through the handlers as the window does.
class RecordingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // With an empty start field a click on the button begins a recording without a question. The
    // test does not set the clock, so the expected stamp is the scripted platform's initial time,
    // 2024-03-11 09:15:00. Active has to be on disk right after the click, before anything is
    // saved.
    void start_emptyStart_storesActiveAtOnce()
    {
        Env env;
        env.write(QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n"));

        env.rec.btgoclick();

        QCOMPARE(env.active(), QStringLiteral("20240311091500"));
        QCOMPARE(env.ctx.form.edStart.text, QStringLiteral("20240311091500"));
        QCOMPARE(env.ctx.form.btGo.caption, QStringLiteral("S&topp"));
        QVERIFY(env.ctx.state.recordingShown);
        QCOMPARE(env.ctx.state.runningCount, 1);
        QCOMPARE(env.ctx.form.cbProjekt.selectedText(), kMarked);
        // A copy is sorted and compared with the list itself. The mark changes the item's text and
        // with it its place in the order, so the handler has to re-sort and still keep the same
        // project selected.
        QStringList sorted = env.ctx.form.cbProjekt.items;
        records::sortProjectItems(sorted);
        QCOMPARE(env.ctx.form.cbProjekt.items, sorted);
        QCOMPARE(env.platform.taskbarState, TaskbarState::Normal);
        QCOMPARE(env.platform.taskbarValue, 5);
        QCOMPARE(env.platform.taskbarMaximum, 10);
        QVERIFY(env.platform.runningIndicator);
        QVERIFY(env.platform.messages.isEmpty());
    }

    void start_withoutProject_beeps()
    {
        Env env;
        // Index -1 means that no item is selected. The handler must then stop before it touches
        // anything: no file is created, no start is entered and the state stays as it was.
        env.ctx.form.cbProjekt.itemIndex = -1;

        env.rec.btgoclick();

        QCOMPARE(env.platform.beeps, 1);
        QVERIFY(!QFile::exists(env.path()));
        QVERIFY(env.ctx.form.edStart.text.isEmpty());
        QVERIFY(!env.ctx.state.recordingShown);
    }

    // Rows for a click on start while the tab still shows a finished entry from 10:00 to 10:30 and
    // the clock stands at 11:00. The answer decides what happens to start, text and entry; the
    // expected values cover the tab, the key of the loaded entry and both file sections.
    void start_filledStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("startInTab");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stopp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("loadedKey");
        QTest::addColumn<QStringList>("erfasst");
        QTest::addColumn<QString>("active");

        const QString key = QStringLiteral("20240311100000");
        const QString stored = key + QStringLiteral("=20240311103000,B,0,\"12,00\",2,\"Alte Arbeit\"");
        // The new recording begins now, at 11:00, with text and cost emptied and the loaded key
        // dropped. Without dropping the key, saving later could replace the 10:00 entry instead of
        // adding one.
        QTest::newRow("Neueintrag starts anew, the stored entry stays")
            << int(platform::mrOk) << key << QStringLiteral("20240311110000") << QString() << QString() << QString()
            << QString() << QStringList{stored} << QStringLiteral("20240311110000");
        QTest::newRow("Abbruch changes nothing")
            << int(platform::mrCancel) << key << key << QStringLiteral("20240311103000")
            << QStringLiteral("Alte Arbeit") << QStringLiteral("12,00") << key << QStringList{stored} << QString();
        // The start is unchanged, so setting Active to 10:00 is enough. The entry keeps its old
        // stop of 10:30 in the file, while the stop field in the tab is emptied because time is
        // running again.
        QTest::newRow("Fortsetzen of the loaded entry writes no entry")
            << int(platform::mrYes) << key << key << QString() << QStringLiteral("Alte Arbeit")
            << QStringLiteral("12,00") << key << QStringList{stored} << key;
        // The user has put the start back to 09:50 before continuing. The entry is rewritten under
        // the new key with an empty stop and the line under 10:00 disappears, so the work is not
        // counted twice.
        QTest::newRow("Fortsetzen under a changed start moves the entry")
            << int(platform::mrYes) << QStringLiteral("20240311095000") << QStringLiteral("20240311095000") << QString()
            << QStringLiteral("Alte Arbeit") << QStringLiteral("12,00") << QString()
            << QStringList{QStringLiteral("20240311095000=,B,0,\"12,00\",2,\"Alte Arbeit\"")}
            << QStringLiteral("20240311095000");
        // The pause runs from the old stop 10:30 to now, 11:00, which makes 30 minutes. Added to
        // the start this gives 10:30, so the elapsed time at 11:00 is again the 30 minutes already
        // worked. The entry moves to the new key, with its stop empty.
        QTest::newRow("Ändern moves the start by the pause")
            << int(platform::mrNo) << key << QStringLiteral("20240311103000") << QString()
            << QStringLiteral("Alte Arbeit") << QStringLiteral("12,00") << key
            << QStringList{QStringLiteral("20240311103000=,B,0,\"12,00\",2,\"Alte Arbeit\"")}
            << QStringLiteral("20240311103000");
    }
    void start_filledStart()
    {
        QFETCH(int, answer);
        QFETCH(QString, startInTab);
        Env env;
        env.write(QStringLiteral("[Erfasst]\n20240311100000=20240311103000,B,0,\"12,00\",2,\"Alte Arbeit\"\n"));
        // Taken before the click, for the row with Abbruch, where the file must stay the same byte
        // for byte and not merely keep its entries.
        const QByteArray before = env.bytes();
        // the tab as resuming leaves it, Start possibly changed afterwards
        env.rec.fillrecording(env.entry(QStringLiteral("20240311100000")));
        // The start is set after fillrecording because the list passed there holds only the value
        // of the entry; the start is its key. The loaded key stays at 10:00 even if the tab shows
        // another start, and that difference is how a changed start is recognised.
        env.ctx.form.edStart.text = startInTab;
        env.ctx.state.loadedEntryKey = QStringLiteral("20240311100000");
        env.platform.setNow(QStringLiteral("20240311110000"));
        env.platform.answer(answer);

        env.rec.btgoclick();

        const auto *question = env.platform.lastMessage();
        // QVERIFY leaves the test function on failure, so the pointer is not dereferenced below
        // when no dialog was shown.
        QVERIFY(question);
        QCOMPARE(question->text, QStringLiteral("Aktuelle Erfassung\r\r• unterbrechungsfrei »fortsetzen«,\r• Startzeit "
                                                "»ändern« und Pause abziehen\r• oder einen »Neueintrag« anlegen ?"));
        QCOMPARE(question->type, MsgType::Confirmation);
        // The captions are matched to the buttons by position: Yes is Fortsetzen, No is Ändern, OK
        // is Neueintrag and Cancel is Abbruch. The answers in the data rows depend on this order.
        QCOMPARE(question->buttons, MsgButton::Yes | MsgButton::No | MsgButton::OK | MsgButton::Cancel);
        QCOMPARE(question->captions, (QStringList{QStringLiteral("&Fortsetzen"), QStringLiteral("Ä&ndern"),
                                                  QStringLiteral("Neu&eintrag"), QStringLiteral("&Abbruch!")}));
        QCOMPARE(question->caption, QStringLiteral("Entscheidung erforderlich"));
        QCOMPARE(env.ctx.form.activeTab, int(forms::TabErfassung));

        const forms::ProjektForm &form = env.ctx.form;
        // QTEST compares with the column of that name in the current data row, which is why these
        // columns are not fetched above.
        QTEST(form.edStart.text, "start");
        QTEST(form.edStopp.text, "stopp");
        QTEST(form.mErfassung.text, "text");
        QTEST(form.edAufwand.text, "cost");
        QTEST(env.ctx.state.loadedEntryKey, "loadedKey");
        QTEST(env.entries(), "erfasst");
        QTEST(env.active(), "active");
        // category and count stay in every case
        QCOMPARE(form.cbCategory.itemIndex, 2);
        QCOMPARE(form.edStk.text, QStringLiteral("2"));

        // All answers but Cancel leave a recording running, so the count, the shown flag and the
        // mark on the project follow from this single condition.
        const bool started = answer != platform::mrCancel;
        QCOMPARE(env.ctx.state.recordingShown, started);
        QCOMPARE(env.ctx.state.runningCount, started ? 1 : 0);
        QCOMPARE(form.cbProjekt.selectedText(), started ? kMarked : kName);
        if (!started)
            QCOMPARE(env.bytes(), before);
    }

    // Follows the Ändern answer through to the saved entry. The first 30 minutes and the 10
    // minutes from 11:00 to 11:10 add up to 40, and the stored span from 10:30 to 11:10 has to
    // show just that.
    void start_aendern_savedLaterKeepsDuration()
    {
        // an entry 10:00-10:30, resumed and continued at 11:00 with a new start
        Env env;
        env.write(QStringLiteral("[Erfasst]\n20240311100000=20240311103000,,0,,,Besprechung\n"));
        env.rec.fillrecording(env.entry(QStringLiteral("20240311100000")));
        env.ctx.form.edStart.text = QStringLiteral("20240311100000");
        env.ctx.state.loadedEntryKey = QStringLiteral("20240311100000");
        env.platform.setNow(QStringLiteral("20240311110000"));
        env.platform.answer(platform::mrNo);
        env.rec.btgoclick();

        // The recording is shown as running now, so this second click stops it instead of asking
        // again. Saving then finds a start equal to Active and both stamps filled.
        env.platform.setNow(QStringLiteral("20240311111000"));
        env.rec.btgoclick();
        env.save();

        // One line in the whole section: the entry under 10:00 was moved when the recording
        // started, and saving replaces the moved line rather than adding another.
        QCOMPARE(env.entries(), QStringList{QStringLiteral("20240311103000=20240311111000,,0,,,Besprechung")});
        QCOMPARE(records::stampminutes(QStringLiteral("20240311103000"), QStringLiteral("20240311111000"), {}),
                 qint64(40));
        QVERIFY(env.active().isEmpty());
        QCOMPARE(env.ctx.state.runningCount, 0);
        QCOMPARE(env.platform.unanswered, 0);
    }

    // Stopping only fills the stop field. The file, the running count and Active stay as they are
    // until the entry is saved, so a second click may simply move the stop: 10:00:00 plus 90
    // seconds gives 10:01:30.
    void stop_twice_movesStoppOnly()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        const QByteArray before = env.bytes();

        env.platform.setNow(QStringLiteral("20240311100000"));
        env.rec.btgoclick();
        QCOMPARE(env.ctx.form.edStopp.text, QStringLiteral("20240311100000"));
        QCOMPARE(env.platform.taskbarState, TaskbarState::Error);
        QCOMPARE(env.ctx.form.focusControl, QStringLiteral("mErfassung"));

        env.platform.advance(90);
        env.rec.btgoclick();
        QCOMPARE(env.ctx.form.edStopp.text, QStringLiteral("20240311100130"));
        QCOMPARE(env.ctx.form.edStart.text, QStringLiteral("20240311091500"));
        QCOMPARE(env.bytes(), before);
        QVERIFY(env.ctx.state.recordingShown);
        QCOMPARE(env.ctx.state.runningCount, 1);
        QCOMPARE(env.host.reloads, 0);
    }

    // The start has ten digits instead of the fourteen of a full stamp. No stop is entered for
    // such a start; the handler asks the host to load the project again, which happens once.
    void stop_invalidStart_reloadsProject()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        env.ctx.form.edStart.text = QStringLiteral("2024031109");

        env.rec.btgoclick();

        QCOMPARE(env.host.reloads, 1);
        QVERIFY(env.ctx.form.edStopp.text.isEmpty());
        QCOMPARE(env.platform.taskbarState, TaskbarState::Error);
    }

    void save_runningRecording_writesEntryAndEnds()
    {
        Env env;
        // The text of kRunningProject ends inside [Erfasst], so a line appended to it becomes a
        // further entry. This one has the same start as Active and therefore acts as the buffer of
        // the running recording.
        env.write(kRunningProject + QStringLiteral("20240311091500=20240311091500,,-1,\"1,00\",,\"Automatisch "
                                                   "erfasster Zeiteintrag.\"\n"));
        env.loadRunning();
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("Automatisch erfasster Zeiteintrag."));
        env.ctx.form.mErfassung.text += QStringLiteral("\nTest");
        env.platform.setNow(QStringLiteral("20240311101500"));
        env.rec.btgoclick();

        env.save();

        // Compares the whole file with a stored sample, so the order of sections, blank lines,
        // quoting and encoding count as well as the values. A deliberate change of the file format
        // needs the sample changed with it.
        QCOMPARE(env.bytes(), testfiles::readBytes(testfiles::dataPath(QStringLiteral("recording/saved_running.ini"))));
        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(env.ctx.state.runningCount, 0);
        QVERIFY(!env.ctx.state.recordingShown);
        QCOMPARE(form.btGo.caption, QStringLiteral("S&tart"));
        QCOMPARE(form.cbProjekt.selectedText(), kName);
        // Looks through the complete list, not just at the selection: ending the recording must
        // rename the marked item, not add an unmarked one beside it.
        QVERIFY(!form.cbProjekt.items.contains(kMarked));
        QCOMPARE(env.platform.taskbarState, TaskbarState::None);
        QVERIFY(!env.platform.runningIndicator);
        QVERIFY(form.edStart.text.isEmpty() && form.edStopp.text.isEmpty() && form.mErfassung.text.isEmpty());
        QVERIFY(form.edAufwand.text.isEmpty());
        QVERIFY(!form.cbOhneBerechnung.checked);
        QVERIFY(env.platform.messages.isEmpty());
    }

    // Shift stands in for the stop click. No stop has been entered, yet the save takes the current
    // time, 09:45, as the stop and does not ask whether a note is meant.
    void save_shiftHeld_stopsWithoutQuestion()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        env.ctx.form.mErfassung.text = QStringLiteral("Konzept");
        env.ctx.form.cbCategory.itemIndex = 1;
        env.platform.setNow(QStringLiteral("20240311094500"));

        env.save(true);

        QVERIFY(env.platform.messages.isEmpty());
        QCOMPARE(env.entry(QStringLiteral("20240311091500")),
                 (QStringList{QStringLiteral("20240311094500"), QStringLiteral("A"), QStringLiteral("0"), QString(),
                              QString(), QStringLiteral("Konzept")}));
        QVERIFY(env.active().isEmpty());
        QCOMPARE(env.ctx.state.runningCount, 0);
    }

    // Saving with a running start but no stop is ambiguous, so the user is asked. Closing the
    // dialog counts like Ja, the answer that leaves the recording running; Nein takes the current
    // time as the stop and ends it.
    void save_withoutStop_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asNote");
        QTest::newRow("Ja saves a note") << int(platform::mrYes) << true;
        QTest::newRow("Nein (also Esc) stops and saves") << int(platform::mrNo) << false;
        QTest::newRow("the close box counts as Ja") << int(platform::mrCancel) << true;
    }
    void save_withoutStop()
    {
        QFETCH(int, answer);
        QFETCH(bool, asNote);
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        env.ctx.form.mErfassung.text = QStringLiteral("Telefonat mit Kunde");
        env.ctx.form.edAufwand.text = QStringLiteral("4,50");
        env.platform.setNow(QStringLiteral("20240311100000"));
        env.platform.answer(answer);

        env.save();

        QCOMPARE(env.platform.messages.size(), 1);
        const auto &question = env.platform.messages.first();
        QCOMPARE(question.text, QStringLiteral("Als Notiz speichern?\r(Zeit fehlt)"));
        QCOMPARE(question.type, MsgType::Confirmation);
        QCOMPARE(question.buttons, MsgButton::Yes | MsgButton::No);
        QCOMPARE(question.captions, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
        QCOMPARE(question.caption, QStringLiteral("Wie ablegen"));

        const forms::ProjektForm &form = env.ctx.form;
        // The note is stored under the current time, 10:00, and not under the running start 09:15.
        // The two therefore have different keys, and Active still points to the recording.
        if (asNote) {
            // first in the section, zero length, not billed; the recording goes on
            QCOMPARE(env.entries(),
                     (QStringList{QStringLiteral("20240311100000=20240311100000,,-1,\"4,50\",,\"Telefonat mit Kunde\""),
                                  QStringLiteral("20240308140000=20240308153000,B,0,,,\"Frühere Arbeit\"")}));
            QCOMPARE(env.active(), QStringLiteral("20240311091500"));
            QVERIFY(env.ctx.state.recordingShown);
            QCOMPARE(env.ctx.state.runningCount, 1);
            QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
            QVERIFY(form.edStopp.text.isEmpty());
            QVERIFY(!form.cbOhneBerechnung.checked);
            QCOMPARE(form.mErfassung.text, QStringLiteral("Telefonat mit Kunde"));
        } else {
            // An ended recording goes to the end of the section, whereas a note goes to the front.
            // Its flag is 0, so it is billed, and the cost from the tab stays with it.
            QCOMPARE(env.entries().last(),
                     QStringLiteral("20240311091500=20240311100000,,0,\"4,50\",,\"Telefonat mit Kunde\""));
            QVERIFY(env.active().isEmpty());
            QVERIFY(!env.ctx.state.recordingShown);
            QCOMPARE(env.ctx.state.runningCount, 0);
        }
    }

    // A note takes the tab's cost; the recording saved later must not bill
    // it again, with or without a buffer. A buffer brings its own cost back.
    void save_noteThenRecording_billsTheCostOnce_data()
    {
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QString>("recordingCost");
        QTest::newRow("without buffer") << QString() << QString();
        QTest::newRow("with buffer, its cost returns")
            << QStringLiteral("20240311091500=,,0,\"7,00\",2,Gepuffert\n") << QStringLiteral("7,00");
    }
    void save_noteThenRecording_billsTheCostOnce()
    {
        QFETCH(QString, buffer);
        QFETCH(QString, recordingCost);
        Env env;
        // With an empty buffer string the file has just the Active key for the recording.
        // Otherwise the added line supplies the values that must come back once the note is
        // stored.
        env.write(kRunningProject + buffer);
        env.loadRunning();
        forms::ProjektForm &form = env.ctx.form;
        form.mErfassung.text = QStringLiteral("Kabel gekauft");
        form.edAufwand.text = QStringLiteral("49,00");
        form.edStk.text = QStringLiteral("1");
        env.platform.setNow(QStringLiteral("20240311100000"));
        env.platform.answer(platform::mrYes);

        env.save();

        // Takes cost and count, fields 3 and 4, out of the note's entry.
        QCOMPARE(env.entry(QStringLiteral("20240311100000")).mid(3, 2),
                 (QStringList{QStringLiteral("49,00"), QStringLiteral("1")}));
        // The 49,00 now belongs to the note and must be gone from the tab. Left there, it would be
        // written a second time when the recording is saved under 09:15 further down.
        QCOMPARE(form.edAufwand.text, recordingCost);
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        QVERIFY(env.ctx.state.recordingShown);

        // stop and save the recording
        form.mErfassung.text = QStringLiteral("Montage");
        env.platform.setNow(QStringLiteral("20240311110000"));
        env.save(true);

        // Both entries are read again after the second save: the recording has no cost or its own
        // 7,00, and the note still has the 49,00.
        QCOMPARE(env.entry(QStringLiteral("20240311091500")).value(3), recordingCost);
        QCOMPARE(env.entry(QStringLiteral("20240311100000")).value(3), QStringLiteral("49,00"));
        QVERIFY(env.active().isEmpty());
    }

    // Blanks, tabs and line breaks alone count as no text. The check comes before the stop is set,
    // so even with Shift held the stop field stays empty and the recording continues.
    void save_emptyText_refuses()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        env.ctx.form.mErfassung.text = QStringLiteral(" \n\t ");
        const QByteArray before = env.bytes();

        env.save(true);

        const auto *message = env.platform.lastMessage();
        QVERIFY(message);
        QCOMPARE(message->text, QStringLiteral("Ohne Notiz ist das Speichern einer Erfassung sinnlos.\r\rBitte Eintrag "
                                               "ergänzen und nochmal versuchen."));
        QCOMPARE(message->type, MsgType::Warning);
        QCOMPARE(message->buttons, MsgButton::OK);
        QCOMPARE(message->captions, QStringList{QStringLiteral("&Verstanden")});
        QCOMPARE(message->caption, kProblem);
        QCOMPARE(env.bytes(), before);
        QVERIFY(env.ctx.form.edStopp.text.isEmpty());
        QVERIFY(env.ctx.state.recordingShown);
    }

    // 30 February has fourteen digits but is no date, so the length of the stamp alone is not
    // enough to accept it.
    void save_invalidStamp_refusesAndKeepsManualEntry()
    {
        Env env;
        env.write(kRunningProject + QStringLiteral("20240311091500=,,0,,,Laufend\n"));
        env.loadRunning();
        env.rec.keyNeueErfassungExecute();
        env.ctx.form.mErfassung.text = QStringLiteral("Nachtrag");
        env.ctx.form.edStart.text = QStringLiteral("20240230120000");
        env.ctx.form.edStopp.text = QStringLiteral("20240311100000");
        // Read after the manual entry has begun, because that step itself writes the running
        // recording into its buffer. An earlier copy would differ even if the refused save wrote
        // nothing.
        const QByteArray before = env.bytes();

        env.save();

        const auto *message = env.platform.lastMessage();
        QVERIFY(message);
        QCOMPARE(message->text, QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen."));
        QCOMPARE(message->type, MsgType::Warning);
        QCOMPARE(message->caption, kProblem);
        QCOMPARE(env.bytes(), before);
        // still a manual entry: the running recording's data stay in the buffer
        QVERIFY(env.ctx.state.manualEntry);
        QVERIFY(!env.ctx.form.cbProjekt.enabled);
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("Nachtrag"));
    }

    // Rows for a save at 10:05 whose tab says 09:00 to 10:00 while Active says 09:15. The tab may
    // hold a corrected start or a separate piece of work, and the user has to say which.
    void save_changedStart_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("buffered");
        QTest::addColumn<QStringList>("erfasst");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stopp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");

        const QString earlier = QStringLiteral("20240308140000=20240308153000,B,0,,,\"Frühere Arbeit\"");
        const QString buffer = QStringLiteral("20240311091500=,,0,,,Puffer");
        const QString changed = QStringLiteral("20240311090000=20240311100000,,0,,,Geändert");
        // The recording itself is meant: its entry is stored under 09:00, the buffer line under
        // 09:15 is removed, and Active is cleared because the recording has ended.
        QTest::newRow("Übernehmen: the recording takes the new start")
            << int(platform::mrYes) << true << QStringList{earlier, changed} << QString() << QString() << QString()
            << QString() << false;
        // Separate work is meant: the 09:00 entry is added and the recording from 09:15 goes on.
        // Its buffer returns to the tab, with the save time 10:05 as the stop.
        QTest::newRow("Manuelle Erfassung: an extra entry, the recording comes back")
            << int(platform::mrNo) << true << QStringList{earlier, buffer, changed} << QStringLiteral("20240311091500")
            << QStringLiteral("20240311091500") << QStringLiteral("20240311100500") << QStringLiteral("Puffer") << true;
        // Without a buffer line there is no text to bring back, but the start can still be taken
        // from Active, so the recording is not lost.
        QTest::newRow("Manuelle Erfassung without buffer keeps the running start")
            << int(platform::mrNo) << false << QStringList{earlier, changed} << QStringLiteral("20240311091500")
            << QStringLiteral("20240311091500") << QStringLiteral("20240311100500") << QString() << true;
        // The file and the tab both stay untouched, including the differing start, so the user can
        // correct it and save again.
        QTest::newRow("Abbruch: nothing changes")
            << int(platform::mrAbort) << true << QStringList{earlier, buffer} << QStringLiteral("20240311091500")
            << QStringLiteral("20240311090000") << QStringLiteral("20240311100000") << QStringLiteral("Geändert")
            << true;
    }
    void save_changedStart()
    {
        QFETCH(int, answer);
        QFETCH(bool, buffered);
        QFETCH(bool, shown);
        Env env;
        // Without the line the recording is known from Active alone; with it, the same start also
        // has stored values to restore.
        env.write(kRunningProject + (buffered ? QStringLiteral("20240311091500=,,0,,,Puffer\n") : QString()));
        env.loadRunning();
        env.ctx.form.edStart.text = QStringLiteral("20240311090000");
        env.ctx.form.edStopp.text = QStringLiteral("20240311100000");
        env.ctx.form.mErfassung.text = QStringLiteral("Geändert");
        env.ctx.form.activeTab = forms::TabErfassung;
        env.platform.setNow(QStringLiteral("20240311100500"));
        env.platform.answer(answer);

        env.save();

        const auto *question = env.platform.lastMessage();
        QVERIFY(question);
        QCOMPARE(question->text,
                 QStringLiteral("Die laufende Erfassung hat eine abweichende Startzeit.\r\rSollen Daten *zusätzlich "
                                "manuell* erfasst,\roder der geänderte Wert übernommen werden?"));
        QCOMPARE(question->type, MsgType::Confirmation);
        QCOMPARE(question->buttons, MsgButton::Yes | MsgButton::No | MsgButton::Abort);
        QCOMPARE(question->captions, (QStringList{QStringLiteral("Über&nehmen"), QStringLiteral("Manuelle &Erfassung"),
                                                  QStringLiteral("&Abbruch!")}));
        QCOMPARE(question->caption, QStringLiteral("Zeitstempel geändert"));

        QTEST(env.entries(), "erfasst");
        QTEST(env.active(), "active");
        QTEST(env.ctx.form.edStart.text, "start");
        QTEST(env.ctx.form.edStopp.text, "stopp");
        QTEST(env.ctx.form.mErfassung.text, "text");
        QCOMPARE(env.ctx.state.recordingShown, shown);
        QCOMPARE(env.ctx.state.runningCount, shown ? 1 : 0);
        QCOMPARE(env.ctx.form.btGo.caption, shown ? QStringLiteral("S&topp") : QStringLiteral("S&tart"));
        QCOMPARE(env.ctx.form.cbProjekt.selectedText(), shown ? kMarked : kName);
        // Holds for Abbruch too: whenever a recording remains in the tab, the cursor is back in
        // the text field.
        if (shown)
            QCOMPARE(env.ctx.form.focusControl, QStringLiteral("mErfassung"));
    }

    // No recording is running here; a finished entry is loaded, changed and saved. The same start
    // keeps the line at its place without a question. A new start asks once, removes the line
    // under 08:30 and appends the new one, which puts 08:35 behind 09:00, as the section is not
    // sorted by time.
    void save_storedEntryAgain_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("erfasst");
        QTest::addColumn<int>("questions");
        QTest::newRow("same start replaces in place")
            << QStringLiteral("20240311083000")
            << QStringList{QStringLiteral("20240311080000=20240311082000,,0,,,Eins"),
                           QStringLiteral("20240311083000=20240311084000,,0,,,Neu"),
                           QStringLiteral("20240311090000=20240311091000,,0,,,Drei")}
            << 0;
        QTest::newRow("changed start moves the entry")
            << QStringLiteral("20240311083500")
            << QStringList{QStringLiteral("20240311080000=20240311082000,,0,,,Eins"),
                           QStringLiteral("20240311090000=20240311091000,,0,,,Drei"),
                           QStringLiteral("20240311083500=20240311084000,,0,,,Neu")}
            << 1;
    }
    void save_storedEntryAgain()
    {
        QFETCH(QString, start);
        QFETCH(int, questions);
        Env env;
        env.write(QStringLiteral("[Erfasst]\n"
                                 "20240311080000=20240311082000,,0,,,Eins\n"
                                 "20240311083000=20240311084000,,0,,,Zwei\n"
                                 "20240311090000=20240311091000,,0,,,Drei\n"));
        env.rec.fillrecording(env.entry(QStringLiteral("20240311083000")));
        // The key under which the entry was loaded tells the save which line to replace or remove.
        // The start field alone cannot do so once it has been edited.
        env.ctx.state.loadedEntryKey = QStringLiteral("20240311083000");
        env.ctx.form.edStart.text = start;
        env.ctx.form.mErfassung.text = QStringLiteral("Neu");
        // Prepared for both rows, though only the changed start leads to a dialog. The message
        // count below shows that the other row did not ask.
        env.platform.answer(platform::mrYes);

        env.save();

        QTEST(env.entries(), "erfasst");
        QCOMPARE(env.platform.messages.size(), questions);
        QVERIFY(env.ctx.form.edStart.text.isEmpty());
        QVERIFY(env.ctx.state.loadedEntryKey.isEmpty());
        QVERIFY(env.active().isEmpty());
        QCOMPARE(env.ctx.state.runningCount, 0);
    }

    void save_storedEntryAgain_keepsAnotherRunningStart()
    {
        // the file has a running start that the tab does not show: saving a
        // stored entry in place leaves that recording alone
        Env env;
        env.write(kRunningProject);
        // Index 1 is the selected project. It is marked as running although recordingShown stays
        // unset, so the running recording is known but not in the tab.
        env.ctx.form.cbProjekt.items[1] = kMarked;
        env.ctx.state.runningCount = 1;
        env.rec.fillrecording(env.entry(QStringLiteral("20240308140000")));
        env.ctx.form.edStart.text = QStringLiteral("20240308140000");
        env.ctx.state.loadedEntryKey = QStringLiteral("20240308140000");
        env.ctx.form.mErfassung.text = QStringLiteral("Korrigiert");

        env.save();

        QCOMPARE(env.entries(), QStringList{QStringLiteral("20240308140000=20240308153000,B,0,,,Korrigiert")});
        // The saved start, 8 March 14:00, differs from Active. Had the save cleared Active anyway,
        // the recording begun at 09:15 would have been lost without a trace.
        QCOMPARE(env.active(), QStringLiteral("20240311091500"));
        QCOMPARE(env.ctx.state.runningCount, 1);
        QCOMPARE(env.ctx.form.cbProjekt.selectedText(), kMarked);
        QVERIFY(env.platform.runningIndicator);
    }

    // Covers text and cost with neither start nor stop while nothing is running. The entry is
    // stored at the current time with zero length, as not billed, and without a question.
    void save_costWithoutTimes_firstThenReplacedInPlace()
    {
        Env env;
        env.write(QStringLiteral("[Erfasst]\n20240308140000=20240308153000,,0,,,Alt\n"));
        env.ctx.form.mErfassung.text = QStringLiteral("Material");
        env.ctx.form.edAufwand.text = QStringLiteral("12,50");
        env.ctx.form.edStk.text = QStringLiteral("3");

        env.save();

        QCOMPARE(env.entries(), (QStringList{QStringLiteral("20240311091500=20240311091500,,-1,\"12,50\",3,Material"),
                                             QStringLiteral("20240308140000=20240308153000,,0,,,Alt")}));
        const forms::ProjektForm &form = env.ctx.form;
        // The stamps stay in the tab after the first save, so the tab now refers to the stored
        // entry and a correction can be saved straight away.
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        QCOMPARE(form.edStopp.text, QStringLiteral("20240311091500"));
        QVERIFY(form.cbOhneBerechnung.checked);
        QCOMPARE(form.mErfassung.text, QStringLiteral("Material"));
        QVERIFY(env.active().isEmpty());

        // The clock moves to 09:16, but the start field still says 09:15, so the second save finds
        // the same key and replaces the line. Taking the current time again would have produced a
        // second entry for the same cost.
        env.platform.advance(60);
        env.ctx.form.edAufwand.text = QStringLiteral("13,00");
        env.save();

        QCOMPARE(env.entries(), (QStringList{QStringLiteral("20240311091500=20240311091500,,-1,\"13,00\",3,Material"),
                                             QStringLiteral("20240308140000=20240308153000,,0,,,Alt")}));
        // Unlike the first save, this one has stamps to start with and so ends by emptying the
        // tab.
        QVERIFY(form.edStart.text.isEmpty() && form.mErfassung.text.isEmpty() && form.edAufwand.text.isEmpty());
        QVERIFY(env.platform.messages.isEmpty());
        QCOMPARE(env.ctx.state.runningCount, 0);
    }

    void save_noteOnAnExistingStart_replacesIt()
    {
        // an entry of the same second: the new note must not be overwritten
        // by the former entry written back after it
        Env env;
        env.write(QStringLiteral("[Erfasst]\n"
                                 "20240311080000=20240311082000,,0,,,Eins\n"
                                 "20240311091500=20240311091500,,-1,,,Vorher\n"));
        // The clock stands at 09:15:00, the key of the second line in the file. The note takes
        // over that key and also moves to the front of the section, leaving a single line for it.
        env.ctx.form.mErfassung.text = QStringLiteral("Nachher");

        env.save();

        QCOMPARE(env.entries(), (QStringList{QStringLiteral("20240311091500=20240311091500,,-1,,,Nachher"),
                                             QStringLiteral("20240311080000=20240311082000,,0,,,Eins")}));
    }

    // In review mode the entry goes to the host instead of the project file. The host gets the
    // value fields in file order, with each line of the text as a field of its own and without the
    // start.
    void save_inReviewMode_handsTheEntryOver()
    {
        Env env;
        env.write(QStringLiteral("[Erfasst]\n20240311080000=20240311082000,,0,,,Eins\n"));
        const QByteArray before = env.bytes();
        env.ctx.state.reviewMode = true;
        env.ctx.form.edStart.text = QStringLiteral("20240311080000");
        env.ctx.form.edStopp.text = QStringLiteral("20240311083000");
        env.ctx.form.cbCategory.itemIndex = 2;
        env.ctx.form.mErfassung.text = QStringLiteral("Eins\nZwei");

        env.save();

        const QStringList fields{
            QStringLiteral("20240311083000"), QStringLiteral("B"),   QStringLiteral("0"), QString(), QString(),
            QStringLiteral("Eins"),           QStringLiteral("Zwei")};
        QCOMPARE(env.host.reviewSaves, QList<QStringList>{fields});
        QCOMPARE(env.bytes(), before);
    }

    // A manual entry borrows the tab while a recording is running. The test follows the whole
    // exchange: the recording is parked in the file, the tab is emptied, the manual data are
    // saved, and the recording comes back with its start, text and count.
    void manualEntry_costWhileRunning_restoresRecording()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        forms::ProjektForm &form = env.ctx.form;
        form.mErfassung.text = QStringLiteral("Laufende Arbeit");
        form.edStk.text = QStringLiteral("1");
        env.platform.setNow(QStringLiteral("20240311093000"));

        env.rec.keyNeueErfassungExecute();

        // A running recording has no stop yet, so the buffer line repeats the start as its stop.
        // The line can be told from a finished entry because Active names the same start.
        QCOMPARE(env.entry(QStringLiteral("20240311091500")),
                 (QStringList{QStringLiteral("20240311091500"), QString(), QStringLiteral("0"), QString(),
                              QStringLiteral("1"), QStringLiteral("Laufende Arbeit")}));
        QVERIFY(env.ctx.state.manualEntry);
        // The project cannot be switched during a manual entry; the parked recording belongs to
        // the file of this project and has to be fetched from there afterwards.
        QVERIFY(!form.cbProjekt.enabled);
        QVERIFY(form.edStart.text.isEmpty() && form.mErfassung.text.isEmpty() && form.edStk.text.isEmpty());
        QCOMPARE(form.activeTab, int(forms::TabErfassung));

        form.mErfassung.text = QStringLiteral("Kabel");
        form.edAufwand.text = QStringLiteral("5,00");
        // leaving the program meanwhile must not park the manual data
        QVERIFY(env.rec.bufferrecording(kName));
        env.platform.setNow(QStringLiteral("20240311094000"));
        env.save();

        QCOMPARE(env.entries().first(), QStringLiteral("20240311094000=20240311094000,,-1,\"5,00\",,Kabel"));
        QCOMPARE(env.active(), QStringLiteral("20240311091500"));
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        // The restored recording gets the time of the save, 09:40, as its stop, although the
        // recording goes on and Active is kept.
        QCOMPARE(form.edStopp.text, QStringLiteral("20240311094000"));
        QCOMPARE(form.mErfassung.text, QStringLiteral("Laufende Arbeit"));
        QCOMPARE(form.edStk.text, QStringLiteral("1"));
        QVERIFY(form.edAufwand.text.isEmpty());
        QVERIFY(!form.cbOhneBerechnung.checked);
        QVERIFY(!env.ctx.state.manualEntry);
        QVERIFY(form.cbProjekt.enabled);
        QVERIFY(env.ctx.state.recordingShown);
        QCOMPARE(env.ctx.state.runningCount, 1);
        QVERIFY(env.platform.messages.isEmpty());
    }

    // A second call during a manual entry acts as the way back. What was typed meanwhile is
    // dropped, and the tab is filled from the buffer that the first call wrote.
    void manualEntry_twice_discardsManualData()
    {
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        forms::ProjektForm &form = env.ctx.form;
        form.mErfassung.text = QStringLiteral("Laufende Arbeit");
        form.edAufwand.text = QStringLiteral("2,00");

        env.rec.keyNeueErfassungExecute();
        form.mErfassung.text = QStringLiteral("Verworfen");
        form.edAufwand.text = QStringLiteral("99,00");
        form.cbCategory.itemIndex = 2;
        env.rec.keyNeueErfassungExecute();

        QCOMPARE(form.mErfassung.text, QStringLiteral("Laufende Arbeit"));
        QCOMPARE(form.edAufwand.text, QStringLiteral("2,00"));
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        // the running recording has no category, the discarded entry had one
        QCOMPARE(form.cbCategory.itemIndex, 0);
        QVERIFY(!env.ctx.state.manualEntry);
        QVERIFY(form.cbProjekt.enabled);
        QCOMPARE(form.focusControl, QStringLiteral("mErfassung"));
    }

    // Review mode and manual entry exclude each other. The call ends with a beep and leaves the
    // tab alone, so the entry under review is not emptied.
    void manualEntry_inReview_refused()
    {
        Env env;
        env.ctx.state.reviewMode = true;
        env.ctx.form.mErfassung.text = QStringLiteral("Eintrag");

        env.rec.keyNeueErfassungExecute();

        QCOMPARE(env.platform.beeps, 1);
        QCOMPARE(env.platform.forbiddenCursors, QList<int>{1000});
        QVERIFY(!env.ctx.state.manualEntry);
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("Eintrag"));
    }

    // When the loaded project is the one named for automatic recording, a save is followed by a
    // new start. Ctrl suppresses that start, and the project then ends up like any other after a
    // save.
    void save_automaticProject_data()
    {
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("restarts at once") << false;
        QTest::newRow("Ctrl held saves without restart") << true;
    }
    void save_automaticProject()
    {
        QFETCH(bool, ctrl);
        Env env;
        env.write(kRunningProject);
        env.loadRunning();
        forms::ProjektForm &form = env.ctx.form;
        // All three settings are filled in together, with the automatic project equal to the
        // loaded one, to put the form into the state in which the restart takes place.
        form.cbAutolog.checked = true;
        form.cbAutologToggle.checked = true;
        form.edAutoProjekt.text = kName;
        form.mErfassung.text = QStringLiteral("Automatisch erfasster Zeiteintrag.");
        env.platform.setNow(QStringLiteral("20240311120000"));

        env.save(true, ctrl);

        QCOMPARE(env.entry(QStringLiteral("20240311091500")).first(), QStringLiteral("20240311120000"));
        if (ctrl) {
            QVERIFY(env.active().isEmpty());
            QCOMPARE(form.btGo.caption, QStringLiteral("S&tart"));
            QCOMPARE(env.ctx.state.runningCount, 0);
            QVERIFY(!env.platform.runningIndicator);
        } else {
            // The new recording begins at the same second at which the saved one stops, 12:00, so
            // there is no gap between them. The running count stays at 1, since one recording
            // ended and another began.
            QCOMPARE(env.active(), QStringLiteral("20240311120000"));
            QCOMPARE(form.edStart.text, QStringLiteral("20240311120000"));
            QCOMPARE(form.btGo.caption, QStringLiteral("S&topp (Autolog-Start)"));
            QCOMPARE(env.ctx.state.runningCount, 1);
            QCOMPARE(form.cbProjekt.selectedText(), kMarked);
            QVERIFY(env.platform.runningIndicator);
        }
    }

    // Parks a recording in its buffer line and reads it back. The text has quotes and an empty
    // line because both need care in the list format: quotes are doubled inside a quoted field,
    // and an empty line becomes an empty field between two commas.
    void buffer_roundTrip()
    {
        Env env;
        env.write(QStringLiteral("[Status]\nActive=20240311091500\n"));
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = QStringLiteral("20240311091500");
        form.cbCategory.itemIndex = 2;
        form.cbOhneBerechnung.checked = true;
        form.edAufwand.text = QStringLiteral("3,50");
        form.edStk.text = QStringLiteral("2");
        form.mErfassung.text = QStringLiteral("Zeile \"eins\"\n\nZeile drei");
        // A copy, not a reference: form refers to the live form, which clearrecording empties
        // before the comparison.
        const forms::ProjektForm parked = form;

        QVERIFY(env.rec.bufferrecording(kName));
        QCOMPARE(
            testfiles::readProject(env.path()),
            QStringLiteral("[Status]\nActive=20240311091500\n\n[Erfasst]\n"
                           "20240311091500=20240311091500,B,-1,\"3,50\",2,\"Zeile \"\"eins\"\"\",,\"Zeile drei\"\n\n"));

        env.rec.clearrecording();
        QVERIFY(form.edStart.text.isEmpty() && form.mErfassung.text.isEmpty());
        QCOMPARE(form.cbCategory.itemIndex, 0);
        env.rec.restorebuffer(env.file());

        QCOMPARE(form.edStart.text, parked.edStart.text);
        QCOMPARE(form.cbCategory.itemIndex, parked.cbCategory.itemIndex);
        QCOMPARE(form.cbOhneBerechnung.checked, parked.cbOhneBerechnung.checked);
        QCOMPARE(form.edAufwand.text, parked.edAufwand.text);
        QCOMPARE(form.edStk.text, parked.edStk.text);
        QCOMPARE(form.mErfassung.text, parked.mErfassung.text);
    }

    // The stored category may be something the list cannot show. It must survive parking and
    // saving as long as the user leaves the selection alone; picking another item replaces it with
    // that item's letter.
    void buffer_storedCategory_keptUnlessAnotherIsChosen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("chosen"); // -1: the selection is left as restored
        QTest::addColumn<QString>("parked");

        QTest::newRow("upper-case letter") << QStringLiteral("B") << 2 << -1 << QStringLiteral("B");
        // Restoring the buffer finds the item regardless of case, so b selects index 2. The
        // selection is then unchanged, and b is written back instead of B.
        QTest::newRow("lower-case letter shows its item, stays lower case")
            << QStringLiteral("b") << 2 << -1 << QStringLiteral("b");
        QTest::newRow("letter without item") << QStringLiteral("q") << 0 << -1 << QStringLiteral("q");
        QTest::newRow("hand-edited text") << QStringLiteral("B x") << 0 << -1 << QStringLiteral("B x");
        // Restored as index 2, then changed to 1: the selection differs from the restored one, so
        // the chosen item's letter A is stored.
        QTest::newRow("lower-case letter, another chosen") << QStringLiteral("b") << 2 << 1 << QStringLiteral("A");
        QTest::newRow("letter without item, one chosen") << QStringLiteral("q") << 0 << 2 << QStringLiteral("B");
    }
    void buffer_storedCategory_keptUnlessAnotherIsChosen()
    {
        QFETCH(QString, stored);
        QFETCH(int, chosen);
        QFETCH(QString, parked);
        Env env;
        // The category is put in quotes so that a value with a blank, such as B x, is read as one
        // field. The stop before it is empty.
        env.write(QStringLiteral("[Status]\nActive=20240311091500\n[Erfasst]\n20240311091500=,\"") + stored +
                  QStringLiteral("\",0,,,Text\n"));
        env.loadRunning();
        QTEST(env.ctx.form.cbCategory.itemIndex, "shown");
        if (chosen >= 0)
            env.ctx.form.cbCategory.itemIndex = chosen;

        QVERIFY(env.rec.bufferrecording(kName));
        QCOMPARE(env.entry(QStringLiteral("20240311091500")).value(1), parked);

        // so does the entry when the recording is saved
        env.platform.setNow(QStringLiteral("20240311100000"));
        env.save(true);
        QCOMPARE(env.entry(QStringLiteral("20240311091500")).value(1), parked);
    }

    // The file has no Active key, so the text in the tab does not belong to a running recording
    // and there is no start to store it under. The result is still true: having nothing to park is
    // not a failure.
    void buffer_withoutRunningRecording_writesNothing()
    {
        Env env;
        env.write(QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n"));
        const QByteArray before = env.bytes();
        env.ctx.form.mErfassung.text = QStringLiteral("Text");

        QVERIFY(env.rec.bufferrecording(kName));

        QCOMPARE(env.bytes(), before);
    }

    // A direct call of fillrecording matches the letter exactly, so b selects the empty item here,
    // unlike when a buffer is restored. What it cannot show it still remembers for the next save.
    void fillrecording_category_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::newRow("letter") << QStringLiteral("B") << 2;
        QTest::newRow("lower-case letter finds nothing") << QStringLiteral("b") << 0;
        QTest::newRow("unknown letter") << QStringLiteral("Z") << 0;
        QTest::newRow("no letter") << QStringLiteral("1") << 0;
        QTest::newRow("none") << QString() << 0;
    }
    void fillrecording_category()
    {
        QFETCH(QString, stored);
        Env env;
        // Starts from an index that no row expects. A call that left the selection as it was would
        // fail in all rows.
        env.ctx.form.cbCategory.itemIndex = 1;

        env.rec.fillrecording({QStringLiteral("20240311100000"), stored, QStringLiteral("-1"), QStringLiteral("1,00"),
                               QStringLiteral("4"), QStringLiteral("a"), QStringLiteral("b")});

        QTEST(env.ctx.form.cbCategory.itemIndex, "index");
        // saved again, the entry keeps its category as stored
        QCOMPARE(env.rec.categoryLetter(), stored);
        QCOMPARE(env.ctx.form.edStopp.text, QStringLiteral("20240311100000"));
        QVERIFY(env.ctx.form.cbOhneBerechnung.checked);
        QCOMPARE(env.ctx.form.edAufwand.text, QStringLiteral("1,00"));
        QCOMPARE(env.ctx.form.edStk.text, QStringLiteral("4"));
        // The fields after the count are the lines of the text and are joined with line breaks
        // again.
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("a\nb"));
    }

    // An empty list is accepted as "no entry". It clears all fields including the start, so
    // nothing of an earlier entry can slip into the next one.
    void fillrecording_emptyList_emptiesEverything()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = QStringLiteral("20240311100000");
        form.edStopp.text = QStringLiteral("20240311110000");
        form.mErfassung.text = QStringLiteral("x");
        form.edAufwand.text = QStringLiteral("1,00");
        form.edStk.text = QStringLiteral("2");
        form.cbCategory.itemIndex = 2;
        form.cbOhneBerechnung.checked = true;

        env.rec.fillrecording({});

        QVERIFY(form.edStart.text.isEmpty() && form.edStopp.text.isEmpty() && form.mErfassung.text.isEmpty());
        QVERIFY(form.edAufwand.text.isEmpty() && form.edStk.text.isEmpty());
        QCOMPARE(form.cbCategory.itemIndex, 0);
        QVERIFY(!form.cbOhneBerechnung.checked);
    }

    // Each row lets one write or read fail in a different handler. The same checks apply to all:
    // an error is shown, and file, form and state are as before the click, so the user can try
    // again without retyping.
    void writeFailure_reportsAndKeepsState_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("directory");
        QTest::newRow("start, disk full") << QStringLiteral("start") << false;
        QTest::newRow("start, project file is a directory") << QStringLiteral("start") << true;
        QTest::newRow("save of the running recording, disk full") << QStringLiteral("save") << false;
        QTest::newRow("manual entry saved without time, disk full") << QStringLiteral("note") << false;
        QTest::newRow("manual entry begun, running project's file unreadable") << QStringLiteral("manual") << true;
    }
    void writeFailure_reportsAndKeepsState()
    {
        QFETCH(QString, action);
        QFETCH(bool, directory);
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        if (action == QLatin1String("start")) {
            env.write(QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n"));
        } else {
            env.write(kRunningProject);
            env.loadRunning();
            // The manual entry has to begin while the file can still be written, because this step
            // parks the running recording. The failure is meant for the later save.
            if (action == QLatin1String("note"))
                env.rec.keyNeueErfassungExecute();
            form.mErfassung.text = QStringLiteral("Nicht verlieren");
            form.edAufwand.text = QStringLiteral("7,00");
        }
        if (directory) {
            // A directory under the name of the project file lets the path exist while it cannot
            // be opened as a file.
            QVERIFY(QFile::remove(env.path()));
            QVERIFY(QDir().mkpath(env.path()));
        }
        const QByteArray before = env.bytes();
        // Copies of form and state from just before the failing call. Comparing with them lets one
        // set of checks serve all rows, whatever each row has prepared.
        const forms::ProjektForm formBefore = form;
        const forms::ProjektState stateBefore = env.ctx.state;
        env.platform.setNow(QStringLiteral("20240311100000"));

        {
            // 16 bytes are less than any of these project files needs, so the write breaks off
            // partway. In the directory rows the size is left unlimited, and the error has to come
            // from opening the path. The block ends the limit's lifetime before the checks begin.
            const FileSizeLimit limit(directory ? RLIM_INFINITY : 16);
            if (action == QLatin1String("start"))
                env.rec.btgoclick();
            else if (action == QLatin1String("manual"))
                env.rec.keyNeueErfassungExecute();
            else
                env.save(action == QLatin1String("save"));
        }

        const auto *message = env.platform.lastMessage();
        QVERIFY(message);
        QVERIFY(message->text.startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden:\r")));
        QVERIFY(message->text.contains(QStringLiteral("Projekt_A.ini")));
        QCOMPARE(message->type, MsgType::Error);
        QCOMPARE(message->caption, kProblem);
        // The old content must still be complete after a write that broke off, so a failed save
        // may not leave a shortened project file behind.
        QCOMPARE(env.bytes(), before);
        QCOMPARE(form.edStart.text, formBefore.edStart.text);
        QCOMPARE(form.edStopp.text, formBefore.edStopp.text);
        QCOMPARE(form.mErfassung.text, formBefore.mErfassung.text);
        QCOMPARE(form.edAufwand.text, formBefore.edAufwand.text);
        QCOMPARE(form.btGo.caption, formBefore.btGo.caption);
        QCOMPARE(form.cbProjekt.items, formBefore.cbProjekt.items);
        QCOMPARE(form.cbProjekt.selectedText(), formBefore.cbProjekt.selectedText());
        QCOMPARE(form.cbProjekt.enabled, formBefore.cbProjekt.enabled);
        // The flags are checked along with the form: a count or mark changed before the failed
        // write would show a recording that the file does not have, or hide one that it has.
        QCOMPARE(env.ctx.state.recordingShown, stateBefore.recordingShown);
        QCOMPARE(env.ctx.state.runningCount, stateBefore.runningCount);
        QCOMPARE(env.ctx.state.manualEntry, stateBefore.manualEntry);
    }
};

// Creates a main function with a QCoreApplication only, so the tests run without a display. The
// moc output has to be included below because the class with Q_OBJECT is declared in a source file
// and not in a header.
QTEST_GUILESS_MAIN(RecordingTest)

#include "recording_test.moc"
