/*
 * Drives btcontinueclick against a project file in a temporary folder and compares the form, the
 * shared state and the file's exact bytes with what the click should leave behind. Each test
 * builds its own Env, writes the file, restores the running recording if there is one, and queues
 * the dialog answers before it clicks. The recording and the resume object work on one context, so
 * a save after the click stores what the click left in the form. Expected files are put together
 * from the same text constants as the input, which makes a lost, doubled or reordered entry show
 * up as a byte difference.
 */
#include "forms/projektcontext.h"
#include "recording/recording.h"
#include "recording/resume.h"
#include "records/datafolder.h"
#include "records/projectitems.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "testhost.h"

#include <QTemporaryDir>
#include <QTest>

using recording::ResumeOutcome;

namespace {

const QString kName = QStringLiteral("Projekt A");
// The trailing blank line belongs to the section, so the next section header can be appended
// directly.
const QString kHead = QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n\n");
// 09:00-09:30 "A" in category A with a cost, then a recording running since
// 09:45 whose buffer holds "B"
const QString kEntryA = QStringLiteral("20240311090000=20240311093000,A,0,\"5,00\",,A\n");
// Nothing stands between "=" and the first comma because a running recording has no stop yet.
// Flag, cost and count differ from entry A, so a test can tell which of the two a form value came
// from.
const QString kBufferB = QStringLiteral("20240311094500=,B,-1,\"1,00\",2,B\n");

// What a project file holds on disk: byte-order mark and CR LF.
QByteArray projectBytes(const QString &text)
{
    QString crlf = text;
    // The text passed in must use bare line feeds. A CR LF already in it would become CR CR LF and
    // fail the comparison.
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
}

// The active stamp has to equal the key of the entry that serves as the buffer, as 20240311094500
// does for kBufferB. After a merge the same helper builds the expected file with the older start
// as active.
QString running(const QString &active, const QString &entries)
{
    return kHead + QStringLiteral("[Status]\nActive=") + active + QStringLiteral("\n\n[Erfasst]\n") + entries +
           QStringLiteral("\n");
}

// The main window's form state with "Projekt A" loaded, on a data folder of
// its own and the scripted platform.
class Env final
{
public:
    // Members are initialised in the order of their declaration, not of this list. The folder and
    // the platform must therefore stay declared before ctx, and ctx and host before rec and
    // resume, which are constructed from them.
    Env() : ctx(platform, records::DataFolder(dir.path())), rec(ctx, host), resume(ctx, rec)
    {
        forms::ProjektForm &form = ctx.form;
        form.edProjektname.text = kName;
        ctx.state.loadedProject = kName;
        form.cbProjekt.items = {kName};
        form.cbProjekt.itemIndex = 0;
        // The blank first item stands for no category, so category A is index 1. The tests rely on
        // that when they check itemIndex.
        form.cbCategory.items = {QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("B: Beratung")};
        form.cbCategory.itemIndex = 0;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // The blank in the project name is an underscore in the file name.
    QString path() const { return dir.path() + QStringLiteral("/Projekte/Projekt_A.ini"); }
    void write(const QString &text) const { testfiles::writeProject(path(), text); }
    QByteArray bytes() const { return testfiles::readBytes(path()); }

    // As the main window loads a project whose file has "Active".
    void loadRunning()
    {
        ctx.form.cbProjekt.items = {records::runningmark + kName};
        ctx.state.recordingShown = true;
        ctx.state.runningCount = 1;
        ctx.form.btGo.caption = QStringLiteral("S&topp");
        rec.restorebuffer(records::IniFile::openProject(path()));
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
    TestHost host;
    recording::Recording rec;
    recording::Resume resume;
};

} // namespace

// The button "&Wiederaufnahme" on real project files: merging a running
// recording into the last entry, taking its text over, loading it beside
// typed text, and walking back through the entries.
class ResumeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void running_fortsetzen_mergesIntoEntryAndSavesOneEntry()
    {
        Env env;
        // Recording B started at 09:45, fifteen minutes after entry A stopped. Merging has to
        // bridge that gap.
        env.write(running(QStringLiteral("20240311094500"), kEntryA + kBufferB));
        env.loadRunning();
        // Answers are queued before the click, since the question is asked and answered inside
        // btcontinueclick. In this dialog mrYes stands for "&Fortsetzen" and mrNo for
        // "Über&nehmen".
        env.platform.answer(platform::mrYes);

        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::Merged);

        const ScriptedPlatform::Message &question = env.platform.messages.first();
        QCOMPARE(question.text, QStringLiteral("Den Eintrag vom 11.03.2024, 09:00:00\r\r»A«\r\runterbrechnungsfrei "
                                               "»fortsetzen« oder\rden Text für die laufende Erfassung »übernehmen«?"));
        QCOMPARE(question.captions, QStringList({QStringLiteral("&Fortsetzen"), QStringLiteral("Über&nehmen"),
                                                 QStringLiteral("&Abbruch!")}));
        // the buffer under 09:45 is gone, the entry stays with its old stop
        QCOMPARE(env.bytes(), projectBytes(running(QStringLiteral("20240311090000"), kEntryA)));
        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(form.edStart.text, QStringLiteral("20240311090000"));
        // The stop 09:30 stays in the file but must not reach the form, because the merged
        // recording is still running.
        QVERIFY(form.edStopp.text.isEmpty());
        // The older text comes first and a blank line separates the two. Cost and category are the
        // entry's too, so the buffer's 1,00 is dropped.
        QCOMPARE(form.mErfassung.text, QStringLiteral("A\n\nB"));
        QCOMPARE(form.edAufwand.text, QStringLiteral("5,00"));
        QCOMPARE(form.cbCategory.itemIndex, 1);
        QVERIFY(env.ctx.state.recordingShown);
        // The merge replaces one running recording by another, so the count neither rises nor
        // falls.
        QCOMPARE(env.ctx.state.runningCount, 1);

        // saving at 10:00 stores one entry 09:00-10:00
        env.platform.setNow(QStringLiteral("20240311100000"));
        // Shift is set for this save of a running recording, while the save in idle() runs without
        // it.
        env.platform.modifiers.shift = true;
        QCOMPARE(env.rec.bterfassungspeichernclick(), QStringLiteral("20240311090000"));
        // The active line is gone but its section header stays. The form text "A\n\nB" is stored
        // as A,,B, with the empty field standing for the blank line, and the old stop 09:30 is
        // overwritten by 10:00.
        QCOMPARE(env.bytes(), projectBytes(kHead + QStringLiteral("[Status]\n\n[Erfasst]\n20240311090000="
                                                                  "20240311100000,A,0,\"5,00\",,A,,B\n\n")));
    }

    void running_uebernehmen_takesTextKeepsStartAndWritesNothing()
    {
        Env env;
        const QString text = running(QStringLiteral("20240311094500"), kEntryA + kBufferB);
        env.write(text);
        env.loadRunning();
        // A stop is planted so that the check below proves the click clears it. Without this line
        // the field could be empty from the start.
        env.ctx.form.edStopp.text = QStringLiteral("20240311095000");
        env.platform.answer(platform::mrNo);

        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::TextTaken);

        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(form.edStart.text, QStringLiteral("20240311094500"));
        QVERIFY(form.edStopp.text.isEmpty());
        QCOMPARE(form.mErfassung.text, QStringLiteral("A\n\nB"));
        // cost and count stay the recording's, category and flag are the entry's
        QCOMPARE(form.edAufwand.text, QStringLiteral("1,00"));
        QCOMPARE(form.edStk.text, QStringLiteral("2"));
        QCOMPARE(form.cbCategory.itemIndex, 1);
        QVERIFY(!form.cbOhneBerechnung.checked);
        // With no loaded key, entry A does not count as opened for editing. The recording keeps
        // its own start 09:45, and both entries remain in the file.
        QVERIFY(env.ctx.state.loadedEntryKey.isEmpty());
        QCOMPARE(env.bytes(), projectBytes(text));
    }

    void running_abbruch_changesNothing()
    {
        Env env;
        const QString text = running(QStringLiteral("20240311094500"), kEntryA + kBufferB);
        env.write(text);
        env.loadRunning();
        // The copy is taken after the buffer has been restored, so it holds B's start and text and
        // not an empty form.
        const forms::ProjektForm before = env.ctx.form;
        env.platform.answer(platform::mrAbort);

        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::Nothing);

        QCOMPARE(env.bytes(), projectBytes(text));
        QCOMPARE(env.ctx.form.edStart.text, before.edStart.text);
        QCOMPARE(env.ctx.form.mErfassung.text, before.mErfassung.text);
    }

    // Each "&Fortsetzen" takes the entry before the running one, so a chain
    // of short entries becomes one with the oldest start and all texts.
    void running_repeatedFortsetzen_walksBackThroughTheEntries()
    {
        Env env;
        const QString entryX = QStringLiteral("20240311080000=20240311083000,,0,,,X\n");
        env.write(running(QStringLiteral("20240311094500"), entryX + kEntryA + kBufferB));
        env.loadRunning();
        // One answer is needed for each click, and both are queued up front.
        env.platform.answer(platform::mrYes);
        env.platform.answer(platform::mrYes);

        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::Merged);
        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::Merged);

        QVERIFY(env.platform.messages.at(1).text.startsWith(QStringLiteral("Den Eintrag vom 11.03.2024, 08:00:00")));
        // The first merge made 09:00 the active entry, so the second one removes A just as the
        // first removed B. Only X is left, with its own stop, and the three texts live in the form
        // until the recording is saved.
        QCOMPARE(env.bytes(), projectBytes(running(QStringLiteral("20240311080000"), entryX)));
        QCOMPARE(env.ctx.form.edStart.text, QStringLiteral("20240311080000"));
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("X\n\nA\n\nB"));
    }

    // The running recording's own buffer is never offered, also when it is
    // the last entry with text: merging it with itself would remove it.
    void running_ownBufferLastWithText_offersTheEntryBefore()
    {
        Env env;
        env.write(running(QStringLiteral("20240311094500"),
                          kBufferB + kEntryA.left(kEntryA.size() - 2) + QStringLiteral(" \n")));
        env.loadRunning();
        env.platform.answer(platform::mrAbort);

        QCOMPARE(env.resume.btcontinueclick(), ResumeOutcome::Nothing);

        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().caption, QStringLiteral("Entscheidung erforderlich"));
        // A lone Yes button marks a notice, not the question with its three choices.
        QCOMPARE(env.platform.messages.first().buttons, platform::MsgButton::Yes);
        QCOMPARE(env.platform.messages.first().text,
                 QStringLiteral("Kein Eintrag mit Text vorhanden.\r\rEs gibt nichts wiederaufzunehmen."));
    }

    void idle_data()
    {
        QTest::addColumn<QString>("entries");
        QTest::addColumn<QString>("typed");
        // Zero means that no answer is queued. The columns start and text hold the expected form
        // values after the click, and start is also the expected loaded key.
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("text");

        // This entry is later than A and has two text lines, one a single blank and one empty.
        // Being the newest is not enough to be picked, so A is loaded instead.
        const QString blankLater = QStringLiteral("20240311100000=20240311101000,,0,,,\" \",\"\"\n");
        const int loaded = int(ResumeOutcome::Loaded);
        const int nothing = int(ResumeOutcome::Nothing);
        QTest::newRow("empty tab: loaded without question")
            << kEntryA << QString() << 0 << loaded << QStringLiteral("20240311090000") << QStringLiteral("A");
        // A single line break joins the two texts here, unlike the blank line used when merging
        // into a running recording.
        QTest::newRow("typed text, Übernehmen: entry text first")
            << kEntryA << QStringLiteral("C") << int(platform::mrNo) << loaded << QStringLiteral("20240311090000")
            << QStringLiteral("A\nC");
        QTest::newRow("typed text, Ersetzen: typed text gone")
            << kEntryA << QStringLiteral("C") << int(platform::mrYes) << loaded << QStringLiteral("20240311090000")
            << QStringLiteral("A");
        QTest::newRow("typed text, Abbruch: nothing changes")
            << kEntryA << QStringLiteral("C") << int(platform::mrAbort) << nothing << QString() << QStringLiteral("C");
        QTest::newRow("entry of blanks only is passed over") << kEntryA + blankLater << QString() << 0 << loaded
                                                             << QStringLiteral("20240311090000") << QStringLiteral("A");
        QTest::newRow("no entries: notice") << QString() << QString() << 0 << nothing << QString() << QString();
    }

    // No recording runs: the entry is loaded into the tab; saving it again
    // replaces it in place.
    void idle()
    {
        QFETCH(QString, entries);
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(int, outcome);
        QFETCH(QString, start);
        QFETCH(QString, text);
        Env env;
        // The file has no status section at all, which is how a project without a running
        // recording looks here.
        const QString file = kHead + QStringLiteral("[Erfasst]\n") + entries + QStringLiteral("\n");
        env.write(file);
        env.ctx.form.mErfassung.text = typed;
        if (answer)
            env.platform.answer(answer);

        QCOMPARE(int(env.resume.btcontinueclick()), outcome);

        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(form.edStart.text, start);
        QCOMPARE(form.mErfassung.text, text);
        // When nothing is loaded the expected start is empty, so this also checks that a refused
        // click leaves no key behind.
        QCOMPARE(env.ctx.state.loadedEntryKey, start);
        // Loading only reads. The file must still be unchanged even when the user chose to replace
        // the typed text.
        QCOMPARE(env.bytes(), projectBytes(file));
        QCOMPARE(env.platform.unanswered, 0);
        if (entries.isEmpty())
            QCOMPARE(env.platform.messageTexts(),
                     QStringList(QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen.")));
        // The rows that end in Nothing have no entry to check or to save again.
        if (outcome != int(ResumeOutcome::Loaded))
            return;
        QCOMPARE(form.edStopp.text, QStringLiteral("20240311093000"));
        QCOMPARE(form.cbCategory.itemIndex, 1);
        // saved again in place, not duplicated
        env.rec.bterfassungspeichernclick();
        // Text lines turn into comma-separated fields, so "A\nC" is expected as A,C. Start, stop,
        // category and cost must come back exactly as they were loaded.
        const QString saved = QStringLiteral("20240311090000=20240311093000,A,0,\"5,00\",,") +
                              text.split(QLatin1Char('\n')).join(QLatin1Char(',')) + QStringLiteral("\n");
        // Whatever followed entry A in the input is expected untouched behind it, such as the
        // blank entry at 10:00.
        QCOMPARE(env.bytes(), projectBytes(kHead + QStringLiteral("[Erfasst]\n") + saved + entries.mid(kEntryA.size()) +
                                           QStringLiteral("\n")));
    }
};

QTEST_GUILESS_MAIN(ResumeTest)
#include "resume_test.moc"
