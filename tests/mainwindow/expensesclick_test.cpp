// The button "&Auslagen": the open entries up to the date limit without the
// running recording, or the entries of a stored invoice, from the first
// check to the opened file.

#include "forms/projektcontext.h"
#include "mainwindow/berichtetab.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The same text is a list item in the form, a quoted item of Rechnung= and a section name in the
// project, so all three match by construction. It has to stay above kProject, since constants of
// one file are initialized in the order of their definition.
const QString kInvoice = QStringLiteral("Rechnung 2024035 vom 11.03.2024");
// Its one entry runs from 10:00 to 11:00 and has no amount, while the other entries start and end
// at the same moment and carry one.
const QString kTimeOnlyInvoice = QStringLiteral("Rechnung 2024031 vom 01.02.2024");

// "Laufend" is the buffer of the running recording.
const QString kProject = QStringLiteral("[Projektdaten]\nProjektname=Demo\nRechnung=Neue,\"") + kInvoice +
                         QStringLiteral("\",\"") + kTimeOnlyInvoice +
                         QStringLiteral("\"\n\n[Status]\nActive=20240310080000\n\n[Erfasst]\n"
                                        "20240305100000=20240305100000,,0,\"10,00\",1,Vorher\n"
                                        "20240310080000=20240310080000,,0,\"3,00\",1,Laufend\n"
                                        "20240320100000=20240320100000,,0,\"20,00\",1,Nachher\n\n[") +
                         kInvoice +
                         QStringLiteral("]\n20240301100000=20240301100000,,0,\"5,00\",1,Abgerechnet\n"
                                        "20240325100000=20240325100000,,0,\"7,00\",1,Später\n\n[") +
                         kTimeOnlyInvoice + QStringLiteral("]\n20240201100000=20240201110000,,0,,,Beratung\n");

// A complete workplace in a temporary folder: configuration, project file and a form that already
// shows the project with "Neue" chosen. Tests adjust it through select() and limit() before they
// click.
class Env final
{
public:
    Env() : ctx(platform, records::DataFolder(dir.path())), tab(ctx, canvases)
    {
        // This day appears in the heading of the report on open entries, and it lies after the
        // start of the running recording on 10.03.
        platform.setNow(QDateTime(QDate(2024, 3, 11), QTime(9, 0)));
        forms::ProjektForm &form = ctx.form;
        form.cbProjekt.items = {QStringLiteral("Demo")};
        form.cbProjekt.itemIndex = 0;
        form.edProjektname.text = QStringLiteral("Demo");
        form.cbTeiler.itemIndex = 0;
        // The order gives select() its meaning: 0 is "Neue", 1 the invoice with costs, 2 the one
        // with time only.
        form.cbAbgerechnet.items = {QStringLiteral("Neue"), kInvoice, kTimeOnlyInvoice};
        form.cbAbgerechnet.itemIndex = 0;
        // The folders come first, because the files written below and the report need them to
        // exist.
        QDir().mkpath(ctx.folder.outputFolder());
        QDir().mkpath(ctx.folder.projectsFolder());
        testfiles::writeProject(ctx.folder.configPath(), QStringLiteral("[Allgemein]\ninhaber=Max Mustermann\n"));
        testfiles::writeProject(projectPath(), kProject);
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    QString projectPath() const { return ctx.folder.projectsFolder() + QStringLiteral("Demo.ini"); }
    QString reportPath() const { return ctx.folder.outputFolder() + QStringLiteral("Auslagen-Demo.pdf"); }
    void select(int index)
    {
        // The index is set before the handler runs, which takes no argument and so is not told the
        // new choice.
        ctx.form.cbAbgerechnet.itemIndex = index;
        tab.cbabgerechnetchange();
    }
    void limit(const QDate &date)
    {
        // The date is meant to count only with the box checked, so both are set together.
        ctx.form.ckDateLimit.checked = true;
        ctx.form.DatePicker.date = date;
    }
    // A page above 0 means that the text was found among what the printing canvas recorded.
    bool listed(const QString &text) const { return canvases.printing.find(text).page > 0; }

    // Members are built in this order: ctx needs dir and platform, tab needs ctx and canvases.
    // Destruction runs backwards, so the folder is removed last.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    RecordingCanvases canvases;
    forms::ProjektContext ctx;
    mainwindow::BerichteTab tab;
};

} // namespace

class ExpensesClickTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // "Neue": the open entries up to the picked day; the running recording
    // is asked about and left out.
    void newEntries_upToTheDateLimitWithoutTheRunningRecording()
    {
        Env env;
        // The limit includes its own day: "Vorher" of 05.03 is within it, "Nachher" of 20.03 is
        // not. "Laufend" of 10.03 would pass the date check, so its absence below is due to the
        // recording still running.
        env.limit(QDate(2024, 3, 10));
        const QByteArray before = testfiles::readBytes(env.projectPath());

        // The answer has to be set before the click, since the question is asked and answered
        // inside the call. Declining yields an empty path and no file; the second round then
        // starts from the same state with a yes.
        env.platform.answer(platform::mrNo);
        QCOMPARE(env.tab.btAuslagenClick(), QString());
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().caption, QStringLiteral("Entscheidung erforderlich"));
        QVERIFY(!QFile::exists(env.reportPath()));

        env.platform.answer(platform::mrYes);
        QCOMPARE(env.tab.btAuslagenClick(), env.reportPath());
        QCOMPARE(env.platform.openedFiles, QStringList{env.reportPath()});
        QVERIFY(QFile::exists(env.reportPath()));
        QVERIFY(env.listed(QStringLiteral("Vorher")));
        QVERIFY(!env.listed(QStringLiteral("Laufend")));
        QVERIFY(!env.listed(QStringLiteral("Nachher")));
        QVERIFY(env.listed(QStringLiteral("Auslagenübersicht\nDemo\n11.03.2024")));
        // Creating the report leaves the project file unchanged byte for byte.
        QCOMPARE(testfiles::readBytes(env.projectPath()), before);
    }

    // A stored invoice: its archived entries, whatever the date limit says,
    // and no question about the running recording.
    void storedInvoice_ignoresTheDateLimitAndTheRunningRecording()
    {
        Env env;
        env.select(1);
        env.limit(QDate(2024, 3, 10));
        QCOMPARE(env.tab.btAuslagenClick(), env.reportPath());
        // The project still has its Active entry, yet a stored invoice raises no question.
        QVERIFY(env.platform.messages.isEmpty());
        QVERIFY(env.listed(QStringLiteral("Abgerechnet")));
        // Dated 25.03, well after the limit of 10.03, and listed all the same.
        QVERIFY(env.listed(QStringLiteral("Später")));
        QVERIFY(!env.listed(QStringLiteral("Vorher")));
        // The heading names the invoice where the report on open entries shows the current date.
        QVERIFY(env.listed(QStringLiteral("Auslagenübersicht\nDemo\nAnlage zu\n") + kInvoice));
        // The total of the two archived amounts, 5,00 + 7,00, stands out in bold.
        QCOMPARE(env.canvases.printing.find(QStringLiteral("12,00 €")).bold, true);
    }

    // An invoice of time only has no data for the report: the message, and
    // no file written or opened.
    void storedInvoiceWithoutCosts_saysSoAndWritesNothing()
    {
        Env env;
        // Index 2 is the invoice whose only entry has no amount.
        env.select(2);
        QCOMPARE(env.tab.btAuslagenClick(), QString());
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().text,
                 QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."));
        QCOMPARE(env.platform.messages.first().caption, QStringLiteral("Generelles Problem"));
        // nothing went wrong: an information, not a warning
        QCOMPARE(env.platform.messages.first().type, platform::MsgType::Information);
        QVERIFY(!QFile::exists(env.reportPath()));
        QVERIFY(env.platform.openedFiles.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ExpensesClickTest)
#include "expensesclick_test.moc"
