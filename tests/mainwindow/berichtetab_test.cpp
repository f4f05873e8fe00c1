// The tab "Berichte": how its option boxes hold each other in check, and
// how it shows and asks what the invoice and reprint routines have due.

#include "documents/invoicenumber.h"
#include "filesizelimit.h"
#include "forms/projektcontext.h"
#include "mainwindow/berichtetab.h"
#include "recordingcanvases.h"
#include "records/configfile.h"
#include "records/datafolder.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testfiles::dataPath;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// Suffix that a date limit adds to the captions of the three report buttons it applies to.
const QString kUntil = QStringLiteral(" bis…");
const QString kProblem = QStringLiteral("Generelles Problem");
const QString kTitle = QStringLiteral("Rechnung 2024035");
// Section name and list item of a billed invoice: its title plus the date. 11.03.2024 is the day
// on which the scripted clock stands unless a test sets it.
const QString kArchive = QStringLiteral("Rechnung 2024035 vom 11.03.2024");
const QStringList kEarlierList = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024031 vom 01.02.2024")};

// Puts the tab on a form, a scripted platform and a temporary data folder, without a window. Each
// test builds its own, so no form state or file carries over from one to the next.
class Env final
{
public:
    Env() : ctx(platform, records::DataFolder(dir.path())), tab(ctx, canvases)
    {
        // Every test starts with an open choice, "Neue", and one stored invoice at index 1. The
        // selection is set without the change handler, so the other boxes still have the form's
        // initial values.
        ctx.form.cbAbgerechnet.items = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024035 vom 12.03.2024")};
        ctx.form.cbAbgerechnet.itemIndex = 0;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // Calls the handler by hand after setting the index, as the window does after a user's choice.
    // Tests that write itemIndex directly skip the handler and what it does to the other boxes.
    void select(int index)
    {
        ctx.form.cbAbgerechnet.itemIndex = index;
        tab.cbabgerechnetchange();
    }
    // The blank in "Projekt A" becomes an underscore in the file name. btinvoiceclick is given no
    // path, so the file has to lie where the name in the form leads.
    QString projectPath() const { return ctx.folder.projectsFolder() + QStringLiteral("Projekt_A.ini"); }
    // Reads the file again on each call, so a test that writes first and opens afterwards sees its
    // own changes.
    records::ProjectFile project() const { return records::ProjectFile::open(projectPath()); }
    // "Projekt A" loaded as the window loads it, its file the fixture offen.ini.
    void loadOpenProject()
    {
        forms::ProjektForm &form = ctx.form;
        form.edProjektname.text = QStringLiteral("Projekt A");
        form.edSatz.text = QStringLiteral("85,00");
        form.cbTeiler.itemIndex = 2;
        form.mNotizen.text = QStringLiteral("Webseite erneuern\nPhase 2");
        form.cbAbgerechnet.items = kEarlierList;
        form.cbAbgerechnet.itemIndex = 0;
        // Unchecked, which makes the next invoice a real one. It also lets the tests notice that
        // archiving checks the box again.
        form.cbTestrechnung.checked = false;
        // cbtestrechnungclick enables "Be&zahlt" again: shows that checking
        // "Testdruc&k" ran the box's handler
        form.cbPaid.enabled = false;
        // Works on a copy in the temporary folder, so the fixture stays as it is and can be
        // compared with later.
        writeBytes(projectPath(), readBytes(dataPath(QStringLiteral("documents/offen.ini"))));
    }
    // "Projekt A" selected, with an output folder and a counter at 34: the
    // next new invoice is Rechnung 2024035.
    void loadInvoiceProject()
    {
        loadOpenProject();
        ctx.form.cbProjekt.items = {QStringLiteral("Projekt A")};
        ctx.form.cbProjekt.itemIndex = 0;
        // The invoice needs an existing output folder, which a fresh data folder does not have.
        // btOpenReportDirClick is tested below without it.
        QVERIFY(QDir().mkpath(ctx.folder.outputFolder()));
        // The next number is the counter plus one behind the prefix: yyyy0 gives 20240, and 34 + 1
        // gives 35, together 2024035.
        testfiles::writeProject(ctx.folder.configPath(), QStringLiteral("[Rechnung]\nletzterenr=34\nprequel=yyyy0\n"));
    }
    // The one message shown so far, a plain notice of `type`; its text.
    void checkNotice(platform::MsgType type, QString &text) const
    {
        // Insists on exactly one message, so it has to be called before a further step can add
        // another. The text goes out through a parameter because the Qt Test macros leave the
        // function with a plain return and need it to be void.
        QCOMPARE(platform.messages.size(), 1);
        const ScriptedPlatform::Message &m = platform.messages.first();
        QCOMPARE(m.caption, kProblem);
        QCOMPARE(m.captions, QStringList{QStringLiteral("&Verstanden")});
        QCOMPARE(m.type, type);
        text = m.text;
    }
    // Lists the buttons in the order of kPlainCaptions; the two have to be kept in step.
    QStringList captions() const
    {
        const forms::ProjektForm &form = ctx.form;
        return {form.btReport.caption, form.btInvoice.caption, form.btAuslagen.caption, form.btExcel.caption};
    }

    // Members are built in this order, and the order matters: ctx needs the folder's path and the
    // platform, and tab needs ctx and the canvases. Moving tab or ctx up would hand them objects
    // that do not exist yet.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    RecordingCanvases canvases;
    forms::ProjektContext ctx;
    mainwindow::BerichteTab tab;
};

const QStringList kPlainCaptions = {QStringLiteral("&Statusbericht"), QStringLiteral("&Rechnung erzeugen"),
                                    QStringLiteral("&Auslagen"), QStringLiteral("&Export")};

} // namespace

class BerichteTabTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cbabgerechnetchange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("dateLimitEnabled");
        QTest::addColumn<bool>("testChecked");
        QTest::addColumn<bool>("newOptionsEnabled");
        QTest::addColumn<bool>("updateShown");
        // The expected values belong to the target selection. "Neue" allows a date limit and an
        // offer and proposes the test print; a stored invoice allows none of these but offers the
        // update of the description.
        QTest::newRow("Neue after a stored invoice") << 1 << 0 << true << true << true << false;
        // An index of -1, nothing selected, must give the same form as "Neue" and not that of a
        // stored invoice.
        QTest::newRow("no item counts as Neue") << 1 << -1 << true << true << true << false;
        QTest::newRow("a stored invoice after Neue") << 0 << 1 << false << false << false << true;
    }
    void cbabgerechnetchange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, dateLimitEnabled);
        QFETCH(bool, testChecked);
        QFETCH(bool, newOptionsEnabled);
        QFETCH(bool, updateShown);
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        // Goes through the handler once first, so that the options set next are ones the form
        // allows for this selection.
        env.select(from);
        // what the user may have set on the earlier selection
        if (from == 0) {
            // Both options belong to a new invoice. The change to a stored one has to take them
            // back, including their side effects: the suffix on the captions, the visible date
            // field and the disabled cbPaid.
            env.tab.setDateLimit(true);
            env.tab.setAngebot(true);
        } else {
            form.cbBeschreibungUpdate.checked = true;
        }

        env.select(to);
        QVERIFY(!form.ckDateLimit.checked);
        QCOMPARE(form.ckDateLimit.enabled, dateLimitEnabled);
        QVERIFY(!form.DatePicker.visible);
        // Catches a limit that was unchecked without its handler, which would leave the suffix on
        // the buttons.
        QCOMPARE(env.captions(), kPlainCaptions);
        QCOMPARE(form.cbTestrechnung.checked, testChecked);
        QCOMPARE(form.cbTestrechnung.enabled, newOptionsEnabled);
        QVERIFY(!form.cbAngebot.checked);
        QCOMPARE(form.cbAngebot.enabled, newOptionsEnabled);
        // The offer set above had disabled this box. It must be usable again after the change,
        // since a stored invoice can be marked as paid too.
        QVERIFY(form.cbPaid.enabled);
        // "&Update" is offered unchecked; "Neue" takes back a check
        QVERIFY(!form.cbBeschreibungUpdate.checked);
        QCOMPARE(form.cbBeschreibungUpdate.enabled, updateShown);
        QCOMPARE(form.cbBeschreibungUpdate.visible, updateShown);
    }

    void ckDateLimitClick_proposesLastDayOfPreviousMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("proposed");
        // The proposal equals today less its own day of the month: 14 March 2024 minus 14 days is
        // 29 February, and the same day in 2023 gives the 28th.
        QTest::newRow("leap year") << QDate(2024, 3, 14) << QDate(2024, 2, 29);
        QTest::newRow("common year") << QDate(2023, 3, 14) << QDate(2023, 2, 28);
        // The step back also crosses the year: 1 January 2024 minus one day is 31 December 2023.
        QTest::newRow("1 January") << QDate(2024, 1, 1) << QDate(2023, 12, 31);
        // Guards against keeping the day number: from 30 April the proposal has to be 31 March,
        // not 30 March.
        QTest::newRow("last day of a month") << QDate(2024, 4, 30) << QDate(2024, 3, 31);
    }
    void ckDateLimitClick_proposesLastDayOfPreviousMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, proposed);
        Env env;
        // The clock is set before the box is checked, because the proposal is worked out at that
        // moment.
        env.platform.setNow(QDateTime(today, QTime(9, 15)));
        env.tab.setDateLimit(true);
        QCOMPARE(env.ctx.form.DatePicker.date, proposed);
        QVERIFY(env.ctx.form.DatePicker.enabled);
        QVERIFY(env.ctx.form.DatePicker.visible);
    }

    void ckDateLimitClick_onOffOn_restoresCaptionsAndProposesAgain()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(env.captions(), kPlainCaptions);

        env.tab.setDateLimit(true);
        // The export button keeps its plain caption: the limit is not announced there.
        QCOMPARE(env.captions(), (QStringList{kPlainCaptions.at(0) + kUntil, kPlainCaptions.at(1) + kUntil,
                                              kPlainCaptions.at(2) + kUntil, kPlainCaptions.at(3)}));
        // Stands for a date the user picked. It differs from the proposal, so the last check can
        // tell the two apart.
        form.DatePicker.date = QDate(2024, 1, 15);

        env.tab.setDateLimit(false);
        QCOMPARE(env.captions(), kPlainCaptions);
        QVERIFY(!form.DatePicker.enabled);
        QVERIFY(!form.DatePicker.visible);

        env.tab.setDateLimit(true);
        // The suffix must appear once. A handler that added it to a caption already carrying it
        // would fail here.
        QCOMPARE(form.btInvoice.caption, kPlainCaptions.at(1) + kUntil);
        // Switching the limit on again proposes the end of February anew; the 15 January chosen
        // before is not remembered.
        QCOMPARE(form.DatePicker.date, QDate(2024, 2, 29));
    }

    void offer_isNoTestPrintAndCannotBePaid()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        // Checked beforehand, so that the offer has to clear the box and not merely disable it.
        form.cbPaid.checked = true;
        QVERIFY(form.cbTestrechnung.checked);

        env.tab.setAngebot(true);
        // Offer and test print exclude each other, and an offer cannot be paid. Setting one box
        // must therefore change the others at once.
        QVERIFY(!form.cbTestrechnung.checked);
        QVERIFY(!form.cbPaid.checked);
        QVERIFY(!form.cbPaid.enabled);

        // choosing the test print again drops the offer
        env.tab.setTestrechnung(true);
        QVERIFY(!form.cbAngebot.checked);
        QVERIFY(form.cbPaid.enabled);

        env.tab.setAngebot(true);
        env.tab.setAngebot(false);
        // Withdrawing the offer leads back to the test print, not to a real invoice, which would
        // use up a number.
        QVERIFY(form.cbTestrechnung.checked);
        QVERIFY(form.cbPaid.enabled);
    }
    void request_takesTheFormAsShown()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edProjektname.text = QStringLiteral("Projekt A");
        // The line break at the end must not yield an empty third address line, whereas the blank
        // line inside the description below has to be kept as a paragraph.
        form.mAnschrift.text = QStringLiteral("Firma\nStraße 1\n");
        form.mNotizen.text = QStringLiteral("Webseite\n\nPhase 2");
        // Rate and budget are handed on as typed, with thousands point and decimal comma; turning
        // them into numbers is not the job of request().
        form.edSatz.text = QStringLiteral("1.500,00");
        form.edBudget.text = QStringLiteral("60,00");
        // The divider is an index into the list, and index 3 stands for units of 30 minutes.
        form.cbTeiler.itemIndex = 3;
        form.cbFestpreis.checked = true;
        form.cbBudgetTimeOnly.checked = true;
        // Set without the handler, which would have cleared the date limit. The combination below
        // shows that request() copies the form and does not correct it.
        form.cbAbgerechnet.itemIndex = 1;
        form.cbTitel.checked = true;
        form.edTitel.text = QStringLiteral("Nr. @");
        form.ckDateLimit.checked = true;
        form.DatePicker.date = QDate(2024, 2, 29);
        form.ckGruppieren.checked = true;
        form.cbohneMwst.checked = true;

        const documents::ReportRequest request = env.tab.request();
        QCOMPARE(request.project.name, QStringLiteral("Projekt A"));
        QCOMPARE(request.project.address, (QStringList{QStringLiteral("Firma"), QString::fromUtf8("Straße 1")}));
        QCOMPARE(request.project.description,
                 (QStringList{QStringLiteral("Webseite"), QString(), QStringLiteral("Phase 2")}));
        QCOMPARE(request.project.rate, QStringLiteral("1.500,00"));
        QCOMPARE(request.project.budget, QStringLiteral("60,00"));
        QCOMPARE(request.project.unitMinutes(), 30);
        QVERIFY(request.project.fixedPrice);
        QVERIFY(request.project.timeOnly);
        QCOMPARE(request.choice.selectedItem(), QStringLiteral("Rechnung 2024035 vom 12.03.2024"));
        QVERIFY(request.choice.titleText);
        QCOMPARE(request.choice.titleTextPattern, QStringLiteral("Nr. @"));
        QCOMPARE(request.choice.limit(), QDate(2024, 2, 29));
        QVERIFY(request.choice.grouped);
        QVERIFY(request.choice.net);
        QVERIFY(!request.choice.paid);

        form.ckDateLimit.checked = false;
        // The date field still holds 29 February. The box alone decides, and without it the limit
        // is a null date.
        QCOMPARE(env.tab.request().choice.limit(), QDate());
    }

    void archiveInvoice_showsTheNewInvoice()
    {
        Env env;
        env.loadOpenProject();
        records::ProjectFile project = env.project();
        QVERIFY(env.tab.archiveInvoice(
            project, {kTitle, QStringLiteral("2024035"), true, QStringLiteral("ReNr. 2024035")}, QDate(2024, 3, 11)));

        // Compares byte for byte with the expected file, so the order of sections and the line
        // ends count as well as the values.
        QCOMPARE(readBytes(env.projectPath()), readBytes(dataPath(QStringLiteral("documents/abgerechnet.ini"))));
        QVERIFY(env.platform.messages.isEmpty());
        const forms::ProjektForm &form = env.ctx.form;
        // The new invoice goes to the end of the list while the selection stays on "Neue", ready
        // for the next one.
        QCOMPARE(form.cbAbgerechnet.items, kEarlierList + QStringList{kArchive});
        QCOMPARE(form.cbAbgerechnet.itemIndex, 0);
        QVERIFY(form.lbRechnungen.bold);
        // Both boxes were set the other way by loadOpenProject, so these two checks show that the
        // test print was switched on through its handler.
        QVERIFY(form.cbTestrechnung.checked);
        QVERIFY(form.cbPaid.enabled);
    }

    void archiveInvoice_refusal_leavesTheForm_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<platform::MsgType>("type");
        QTest::newRow("title used already") << QStringLiteral("used") << platform::MsgType::Warning;
        QTest::newRow("disk full") << QStringLiteral("full") << platform::MsgType::Error;
    }
    void archiveInvoice_refusal_leavesTheForm()
    {
        QFETCH(QString, cause);
        QFETCH(platform::MsgType, type);
        Env env;
        env.loadOpenProject();
        if (cause == QLatin1String("used")) {
            records::IniFile used = records::IniFile::openProject(env.projectPath());
            // Creates a section that bears the very title of the new invoice. It has to be on the
            // disk before the project is opened below, or the refusal would have no cause.
            used.writeString(kTitle, QStringLiteral("Datum"), QStringLiteral("01.03.2024"));
            QVERIFY(used.updateFile());
        }
        // Taken after the preparation, so the comparison covers what archiveInvoice does and not
        // the section added above.
        const QByteArray bytes = readBytes(env.projectPath());
        records::ProjectFile project = env.project();
        {
            // Held in an optional inside a block of its own: the limit exists only in the "full"
            // case and is lifted again before the checks that follow.
            std::optional<FileSizeLimit> full;
            if (cause == QLatin1String("full"))
                full.emplace(64);
            QVERIFY(
                !env.tab.archiveInvoice(project, {kTitle, QStringLiteral("2024035"), false, {}}, QDate(2024, 3, 11)));
        }
        // A refusal, whatever its cause, must leave no half-written archive: the file is
        // unchanged, the list has no new item and the boxes stand as they were loaded.
        QCOMPARE(readBytes(env.projectPath()), bytes);
        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(form.cbAbgerechnet.items, kEarlierList);
        QVERIFY(!form.cbTestrechnung.checked);
        QVERIFY(!form.cbPaid.enabled);
        QString text;
        env.checkNotice(type, text);
        QVERIFY2(text.contains(kTitle), qPrintable(text));
    }

    void newInvoiceSteps_showTheirNotices_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<platform::MsgType>("type");
        QTest::addColumn<QString>("mentions");
        // 2147483647 is the largest 32-bit signed integer, so adding one would overflow. The check
        // has to stop before a number is drawn.
        QTest::newRow("counter at its highest value") << QStringLiteral("[Rechnung]\nletzterenr=2147483647\n") << false
                                                      << platform::MsgType::Warning << QStringLiteral("letzterenr");
        // Without a prequel the prefix is year and month: 202403 followed by 30 + 1 gives
        // 20240331, the title that the test adds to the list.
        QTest::newRow("title used already") << QStringLiteral("[Rechnung]\nletzterenr=30\n") << false
                                            << platform::MsgType::Warning << QStringLiteral("Rechnung 20240331");
        // Here the number itself, 2024035 from 202403 and 5, is free. The trouble starts when the
        // raised counter is written.
        QTest::newRow("counter cannot be saved") << QStringLiteral("[Rechnung]\nletzterenr=4\n") << true
                                                 << platform::MsgType::Error << QStringLiteral("hrconfig.ini");
    }
    void newInvoiceSteps_showTheirNotices()
    {
        QFETCH(QString, config);
        QFETCH(bool, saveFails);
        QFETCH(platform::MsgType, type);
        QFETCH(QString, mentions);
        Env env;
        env.loadOpenProject();
        env.ctx.form.cbAbgerechnet.items.append(QStringLiteral("Rechnung 20240331 vom 01.03.2024"));
        testfiles::writeProject(env.ctx.folder.configPath(), config);
        const QByteArray before = readBytes(env.ctx.folder.configPath());
        records::IniFile ini = records::openFolderConfig(env.ctx.folder);
        const QDateTime now = env.platform.now();

        if (saveFails) {
            // The check alone finds nothing wrong and writes nothing. The failure belongs to
            // drawInvoiceNumber, which has to save the counter before it hands out a number.
            QVERIFY(env.tab.checkNewInvoice(env.project(), ini, now));
            QVERIFY(env.platform.messages.isEmpty());
            // Lasts to the end of this block, so the comparison of the file below runs without the
            // limit.
            const FileSizeLimit full(8);
            // No value means that no number was drawn, and the caller must not go on with an
            // invoice.
            QCOMPARE(env.tab.drawInvoiceNumber(ini, now), std::optional<QString>());
        } else {
            QVERIFY(!env.tab.checkNewInvoice(env.project(), ini, now));
        }
        // Holds for all three rows: an aborted invoice must not have moved the counter.
        QCOMPARE(readBytes(env.ctx.folder.configPath()), before);
        QString text;
        env.checkNotice(type, text);
        QVERIFY2(text.contains(mentions), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Ausgabe abgebrochen.")));
    }

    void drawInvoiceNumber_drawsWithoutMessage()
    {
        Env env;
        // With no prequel the prefix is 202403, and the counter 4 leads to 5. The result is the
        // same 2024035 that yyyy0 and 34 give elsewhere.
        testfiles::writeProject(env.ctx.folder.configPath(), QStringLiteral("[Rechnung]\nletzterenr=4\n"));
        records::IniFile ini = records::openFolderConfig(env.ctx.folder);
        QCOMPARE(env.tab.drawInvoiceNumber(ini, env.platform.now()), std::optional<QString>(QStringLiteral("2024035")));
        QVERIFY(env.platform.messages.isEmpty());
    }

    void reprintFileCheck_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no file yet: no question") << false << QList<int>{} << true << false;
        QTest::newRow("Öffnen opens the file and ends") << true << QList<int>{platform::mrYes} << false << true;
        QTest::newRow("Ersetzen builds it again") << true << QList<int>{platform::mrNo} << true << false;
        // An empty list of answers plays a dialog closed without a choice. That must neither open
        // the old file nor replace it.
        QTest::newRow("question closed: neither") << true << QList<int>{} << false << false;
    }
    void reprintFileCheck()
    {
        QFETCH(bool, exists);
        QFETCH(QList<int>, answers);
        QFETCH(bool, build);
        QFETCH(bool, opened);
        Env env;
        env.platform.answers = answers;
        // Follows the name pattern of an invoice file, title and project joined by a hyphen, in
        // the output folder.
        const QString path = env.ctx.folder.outputFolder() + kTitle + QStringLiteral("-Projekt A.pdf");
        if (exists)
            writeBytes(path, "%PDF");

        // The return value tells the caller whether to build the document. It is also false after
        // "Öffnen", where the work is already done.
        QCOMPARE(env.tab.reprintFileCheck(path), build);
        QCOMPARE(env.platform.openedFiles, opened ? QStringList{path} : QStringList());
        // The question comes up only for an existing file; for a new one there is nothing to
        // decide.
        QCOMPARE(env.platform.messages.size(), exists ? 1 : 0);
        if (exists) {
            const ScriptedPlatform::Message &m = env.platform.messages.first();
            QCOMPARE(m.text, QString::fromUtf8("Soll das vorhandene Dokument geöffnet oder\rdieses Dokument durch "
                                               "ein Neues\rmit den aktuellen Projektdaten ersetzt werden?"));
            QCOMPARE(m.type, platform::MsgType::Confirmation);
            QCOMPARE(m.captions, (QStringList{QString::fromUtf8("&Öffnen"), QStringLiteral("&Ersetzen")}));
            QCOMPARE(m.caption, QStringLiteral("Entscheidung erforderlich"));
        }
    }

    void reprintFileCheck_pathThatNamesNoFile()
    {
        Env env;
        // An empty path must be refused with a notice instead of being taken for a file that does
        // not exist yet, which would mean permission to build.
        QVERIFY(!env.tab.reprintFileCheck(QString()));
        QString text;
        env.checkNotice(platform::MsgType::Warning, text);
        QVERIFY(text.endsWith(QStringLiteral("Ausgabe abgebrochen.")));
        QVERIFY(env.platform.openedFiles.isEmpty());
    }

    void reprint_unreadableRateBeeps_andAFailedWriteIsShown()
    {
        Env env;
        // The entries lie in the section with the date in its name, the invoice's own data in the
        // one without. The latter has a rate that is no number and no Datum key.
        testfiles::writeProject(env.projectPath(), QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n"
                                                                  "[Rechnung 2024035 vom 12.03.2024]\n"
                                                                  "20240301080000=20240301083000,,0,,,Kabel\n"
                                                                  "[Rechnung 2024035]\nSatz=viel\n"));
        env.ctx.form.cbAbgerechnet.itemIndex = 1;
        // The check makes the description come from the form's text.
        env.ctx.form.cbBeschreibungUpdate.checked = true;
        env.ctx.form.mNotizen.text = QStringLiteral("Neue Beschreibung");
        records::ProjectFile project = env.project();
        const documents::StoredInvoice invoice = env.tab.readStoredInvoice(project, records::IniFile());
        // A rate that cannot be read is replaced by 1.0 and reported with a beep, not with a
        // dialog, so that the reprint can go on.
        QCOMPARE(invoice.rate, 1.0);
        QCOMPARE(env.platform.beeps, 1);
        // With no Datum key the date is that of the scripted clock, 11 March, and not the 12 March
        // in the section's name.
        QCOMPARE(invoice.date, QStringLiteral("11.03.2024"));
        QCOMPARE(invoice.description, QStringList{QStringLiteral("Neue Beschreibung")});

        const QByteArray before = readBytes(env.projectPath());
        {
            // The limit is active during the write alone; the surrounding block ends it before the
            // file is read again.
            const FileSizeLimit full(64);
            QVERIFY(!env.tab.reprintWriteBack(project, invoice, documents::reprintTitle(invoice, {})));
        }
        QCOMPARE(readBytes(env.projectPath()), before);
        QString text;
        env.checkNotice(platform::MsgType::Error, text);
        QVERIFY(text.contains(QDir::toNativeSeparators(env.projectPath())));
    }

    // The invoice button from the first check to the opened file: the
    // running recording is asked about with the dialog's own texts; the
    // new invoice is saved, archived, listed and opened.
    void btinvoiceclick_asksAboutTheRunningRecordingThenMakesTheInvoice()
    {
        Env env;
        env.loadInvoiceProject();
        const QByteArray before = readBytes(env.projectPath());

        // The first pass declines. It has to leave no trace, since the second pass below runs on
        // the same project and counter.
        env.platform.answer(platform::mrNo);
        QCOMPARE(env.tab.btinvoiceclick(), QString());
        QCOMPARE(env.platform.messages.size(), 1);
        // Refers into the list of messages, so it is used up before the next call, which adds to
        // the list and may move its contents.
        const ScriptedPlatform::Message &question = env.platform.messages.first();
        QCOMPARE(question.text, QStringLiteral("Es gibt eine ungespeicherte Erfassung.\rLaufende Erfassungen sind "
                                               "kein Bestandteil\reines Berichts.\r\rErstellung trotzdem fortsetzen?"));
        QCOMPARE(question.caption, QStringLiteral("Entscheidung erforderlich"));
        QCOMPARE(question.captions, (QStringList{QStringLiteral("&Fortsetzen"), QStringLiteral("&Abbruch!")}));
        QCOMPARE(question.type, platform::MsgType::Confirmation);
        QCOMPARE(question.buttons, platform::MsgButton::Yes | platform::MsgButton::No);
        QCOMPARE(readBytes(env.projectPath()), before);
        QVERIFY(env.platform.openedFiles.isEmpty());

        env.platform.answer(platform::mrYes);
        const QString path = env.tab.btinvoiceclick();
        const QString expected = env.ctx.folder.outputFolder() + kTitle + QStringLiteral("-Projekt A.pdf");
        QCOMPARE(path, expected);
        // Exactly one opened file over both passes: the declined one contributed nothing.
        QCOMPARE(env.platform.openedFiles, QStringList{expected});
        QVERIFY(QFile::exists(expected));
        QCOMPARE(env.canvases.printing.find(kTitle).top, 90);
        QCOMPARE(env.canvases.measuring.find(kTitle).page, 0);
        QCOMPARE(env.ctx.form.cbAbgerechnet.items.last(), kArchive);
        // The box is checked again after a real invoice, so that another click makes a test print
        // and does not draw a further number.
        QVERIFY(env.ctx.form.cbTestrechnung.checked);
        const records::ProjectFile project = env.project();
        QCOMPARE(project.archiveLines(kArchive).size(), 3);
        // The counter went from 34 to 35, raised once although the button was pressed twice; the
        // declined pass had stopped before the number was drawn.
        QCOMPARE(records::openFolderConfig(env.ctx.folder)
                     .readInteger(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), 0),
                 35);
    }

    // Saving fails after the checks: the message names the file, nothing is
    // archived or opened, and the drawn number stays used.
    void btinvoiceclick_saveFailure_leavesTheEntriesOpen()
    {
        Env env;
        env.loadInvoiceProject();
        // A folder with the name of the PDF blocks the file: the checks pass, and the failure
        // comes only when the document is saved.
        QVERIFY(QDir().mkpath(env.ctx.folder.outputFolder() + kTitle + QStringLiteral("-Projekt A.pdf")));
        const QByteArray before = readBytes(env.projectPath());
        env.platform.answer(platform::mrYes);

        QCOMPARE(env.tab.btinvoiceclick(), QString());
        // Entries are archived only after the document has been saved. In the other order a failed
        // save would leave them billed without an invoice.
        QCOMPARE(readBytes(env.projectPath()), before);
        QVERIFY(env.platform.openedFiles.isEmpty());
        QCOMPARE(env.ctx.form.cbAbgerechnet.items, kEarlierList);
        const ScriptedPlatform::Message *message = env.platform.lastMessage();
        QVERIFY(message);
        QVERIFY2(message->text.startsWith(QStringLiteral("Das Dokument konnte nicht gespeichert werden:")),
                 qPrintable(message->text));
        QCOMPARE(message->caption, kProblem);
        // The number was drawn before the save and is not given back, so 2024035 is skipped and
        // the next invoice takes 36.
        QCOMPARE(records::openFolderConfig(env.ctx.folder)
                     .readInteger(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), 0),
                 35);
    }

    // No rate: the field shows the internal rate and "Uups…" says so; the
    // test print goes on with it.
    void btinvoiceclick_withoutRate_fillsTheFieldAndWarns()
    {
        Env env;
        env.loadInvoiceProject();
        env.ctx.form.edSatz.text = QString();
        // loadOpenProject had unchecked the box; with it set, the run needs no invoice number.
        env.tab.setTestrechnung(true);
        // The answers are used in the order of the dialogs: the notice about the rate first, then
        // the question about the running recording.
        env.platform.answer(platform::mrOk);
        env.platform.answer(platform::mrYes);

        const QString path = env.tab.btinvoiceclick();
        // On failure the message lists all dialogs shown so far, which tells at which step the run
        // ended.
        QVERIFY2(!path.isEmpty(), qPrintable(env.platform.messageTexts().join(QStringLiteral("\n--\n"))));
        // The substitute rate is written into the field, so the user sees what the print was
        // calculated with.
        QCOMPARE(env.ctx.form.edSatz.text, QStringLiteral("1,00"));
        const ScriptedPlatform::Message &warning = env.platform.messages.first();
        QCOMPARE(warning.text, QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\r\r"
                                              "Temporär wird der festgelegte Mindestsatz verwendet."));
        QCOMPARE(warning.caption, QStringLiteral("Uups…"));
        QCOMPARE(warning.captions, QStringList{QStringLiteral("&Verstanden")});
        // the warning comes before the running-recording question
        QVERIFY(env.platform.messages.at(1).text.startsWith(QStringLiteral("Es gibt eine ungespeicherte")));
    }

    void btOpenReportDirClick_opensTheFolderOrWarns()
    {
        Env env;
        // The fresh data folder has no output folder yet. The handler must report that and not
        // create the folder or try to open it.
        env.tab.btOpenReportDirClick();
        QString text;
        env.checkNotice(platform::MsgType::Warning, text);
        QVERIFY(text.startsWith(QStringLiteral("Der in der Konfigration eingestellte Ausgabepfad ist ungültig.")));
        QVERIFY(env.platform.openedFiles.isEmpty());

        QVERIFY(QDir().mkpath(env.ctx.folder.outputFolder()));
        env.tab.btOpenReportDirClick();
        // The same call succeeds once the folder exists, so the handler looks at the disk on every
        // click.
        QCOMPARE(env.platform.openedFiles, QStringList{env.ctx.folder.outputFolder()});
    }
};

// A QCoreApplication is enough here, because the form is plain data and the canvases only record
// what is drawn.
QTEST_GUILESS_MAIN(BerichteTabTest)
#include "berichtetab_test.moc"
