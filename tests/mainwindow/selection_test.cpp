// Loading the selected project into the tabs, parking and restoring running
// recordings, the selector's focus handlers and the command line's start.

#include "windowfixture.h"

#include <QDir>
#include <QtTest>

namespace {

// Mark that the selector puts straight before the name of a project with an open recording. The
// headless test expects running + "Alpha" next to a plain "Beta".
const QString running = records::runningmark;
// The category box begins with an empty item, so these three entries land at the indexes 1 to 3:
// setting itemIndex to 2 means "B: Beratung", 3 means "S: Software" and 0 no category.
const QString categories = QStringLiteral("[Kategorien]\nA=Allgemeines\nB=Beratung\nS=Software\n");

// Text of a project file. The extra text follows the name line directly: it may carry on with keys
// of [Projektdaten] or open a section of its own, and it has to bring its own line ends.
QString project(const QString &name, const QString &more = QString())
{
    return QStringLiteral("[Projektdaten]\nProjektname=") + name + QStringLiteral("\n") + more;
}

// Text of a project whose recording is open: an "Active" key in [Status] holding the start time.
// The text ends inside [Status], so whatever a caller appends without a section header, such as
// "last=1", belongs to that section. The same start time is the key of the parked recording in
// [Erfasst].
QString runningProject(const QString &name, const QString &start)
{
    return project(name, QStringLiteral("[Status]\nActive=") + start + QStringLiteral("\n"));
}

} // namespace

// The tests share one pattern: write project files into a fresh fixture, start the window, put
// values straight into the form's controls, call a handler as the interface would, then compare
// the form or the file. Files have to be there before the start, since the selector's list is
// built from them. Handlers do not run by themselves when a test changes a control, so a missing
// call means nothing happened.
class SelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cbprojektchange_loadsProjectData();
    void cbprojektchange_fixedPrice_runsTheSwitchAndLocksSummiert();
    void cbprojektchange_resetsReportAndStatusControls();
    void cbprojektchange_showsStoredAmountsAsTheyAre_data();
    void cbprojektchange_showsStoredAmountsAsTheyAre();
    void teiler_data();
    void teiler();
    void documents_data();
    void documents();
    void newProject_showsItsOwnEmptyDocumentList();
    void switchingBetweenRunningProjects_restoresEachTab();
    void idleProject_showsStartWithEmptyTab();
    void parkingOnSelectionChange_data();
    void parkingOnSelectionChange();
    void focusAndDeactivation_parkTheShownRecording();
    void parking_nameFieldEdited_parksUnderTheLoadedProject_data();
    void parking_nameFieldEdited_parksUnderTheLoadedProject();
    void deactivationDuringManualEntry_keepsTheParkedRecording();
    void cbProjektExit_data();
    void cbProjektExit();
    void formshow_focusesTheTextOnTheRecordingTab();
    void headless_listsWithoutChangingFilesAndSelectsByName();
};

// Reads one file that fills the project tab. Multi-line values are stored as one comma-separated
// line with quoted fields: each field becomes a line, an empty field a blank line, and a comma
// inside quotes stays text. "Erste Zeile",,"Dritte, mit Komma" therefore gives three lines with
// the second one empty.
void SelectionTest::cbprojektchange_loadsProjectData()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Kunde Eins"),
                   project(QStringLiteral("Kunde Eins"),
                           QStringLiteral("Anschrift=Firma,\"Weg 1\",\"12345 Ort\"\nEMail=a@b.de\nTelefon=0123\n"
                                          "Anrede=Hallo Frau Muster,\nAuftrag=A-7\nBudget=5.000,00\nNurZeit=1\n"
                                          "Budgetkontrolle=1\nSatz=85,00\nTeiler=2\nFest=0\n"
                                          "Kommentar=\"Erste Zeile\",,\"Dritte, mit Komma\"\n")));
    // With a single project there is nothing to choose: the start selects and loads it.
    f.start();

    const forms::ProjektForm &form = f.form();
    QCOMPARE(form.edProjektname.text, QStringLiteral("Kunde Eins"));
    QCOMPARE(form.mAnschrift.text, QStringLiteral("Firma\nWeg 1\n12345 Ort"));
    QCOMPARE(form.mNotizen.text, QStringLiteral("Erste Zeile\n\nDritte, mit Komma"));
    QCOMPARE(form.edEMailAdresse.text, QStringLiteral("a@b.de"));
    QCOMPARE(form.edTelefon.text, QStringLiteral("0123"));
    QCOMPARE(form.edBriefanrede.text, QStringLiteral("Hallo Frau Muster,"));
    QCOMPARE(form.edAuftrag.text, QStringLiteral("A-7"));
    QCOMPARE(form.edSatz.text, QStringLiteral("85,00"));
    QCOMPARE(form.edBudget.text, QStringLiteral("5.000,00"));
    // The file holds the position in the list, not a number of minutes.
    QCOMPARE(form.cbTeiler.itemIndex, 2);
    QVERIFY(form.cbBudgetTimeOnly.checked);
    QVERIFY(form.cbBudgetFloat.checked);
    QVERIFY(!form.cbFestpreis.checked);
    // Fest=0 keeps the hourly wording. With a fixed price the same two amount fields get other
    // captions, as the next test shows.
    QCOMPARE(form.edSatz.caption, QStringLiteral("Stundensat&z"));
    QVERIFY(form.cbSummiert.enabled);
}

// With Fest=1 the two amount keys change their meaning: "Satz" holds the fixed price and "Budget"
// the internal rate. The form follows with new captions and forces a summed invoice. Choosing an
// hourly project afterwards has to take all of this back, or the locked boxes would carry over to
// it.
void SelectionTest::cbprojektchange_fixedPrice_runsTheSwitchAndLocksSummiert()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Fest"),
                   project(QStringLiteral("Fest"), QStringLiteral("Satz=5.000,00\nBudget=85,00\nFest=1\n")));
    f.writeProject(QStringLiteral("Offen"),
                   project(QStringLiteral("Offen"), QStringLiteral("Satz=85,00\nBudget=5.000,00\n")));
    f.start();
    f.choose(QStringLiteral("Fest"));

    QVERIFY(f.form().cbFestpreis.checked);
    QCOMPARE(f.form().edSatz.caption, QStringLiteral("Festpre&is"));
    QCOMPARE(f.form().edBudget.caption, QStringLiteral("Interner Sat&z"));
    // Checking the box while loading must not exchange or convert the amounts: 5.000,00 is stored
    // as "Satz" and has to stay in that field.
    QCOMPARE(f.form().edSatz.text, QStringLiteral("5.000,00"));
    QVERIFY(f.form().cbSummiert.checked);
    // Checked and locked, so that the user cannot ask for single items on a fixed price.
    QVERIFY(!f.form().cbSummiert.enabled);
    // a summed invoice has no description block and no category groups
    QVERIFY(!f.form().cbDruckProjektNotizen.enabled);
    QVERIFY(!f.form().ckGruppieren.enabled);

    // The way back matters as much: the boxes locked for "Fest" are enabled again and the sum
    // option is cleared, not merely unlocked.
    f.choose(QStringLiteral("Offen"));
    QVERIFY(f.form().cbDruckProjektNotizen.enabled);
    QVERIFY(f.form().ckGruppieren.enabled);
    QVERIFY(!f.form().cbFestpreis.checked);
    QCOMPARE(f.form().edSatz.caption, QStringLiteral("Stundensat&z"));
    QVERIFY(!f.form().cbSummiert.checked);
    QVERIFY(f.form().cbSummiert.enabled);
}

// Amounts that a check of typed input might object to or complete: a budget below the rate, a
// fixed price below the internal rate, a missing second amount and numbers without decimals. The
// columns satz and budget are the texts expected in the fields, character for character.
void SelectionTest::cbprojektchange_showsStoredAmountsAsTheyAre_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("budget");

    QTest::newRow("hourly rate without budget")
        << QStringLiteral("Satz=85,00\n") << QStringLiteral("85,00") << QString();
    QTest::newRow("budget below the rate")
        << QStringLiteral("Satz=85,00\nBudget=50,00\n") << QStringLiteral("85,00") << QStringLiteral("50,00");
    QTest::newRow("fixed price below the internal rate")
        << QStringLiteral("Satz=40,00\nBudget=85,00\nFest=1\n") << QStringLiteral("40,00") << QStringLiteral("85,00");
    QTest::newRow("fixed price without internal rate")
        << QStringLiteral("Satz=5.000,00\nFest=1\n") << QStringLiteral("5.000,00") << QString();
    // No reformatting on loading: "85" must not turn into "85,00", nor "1000" into "1.000,00".
    QTest::newRow("amounts as typed by hand")
        << QStringLiteral("Satz=85\nBudget=1000\n") << QStringLiteral("85") << QStringLiteral("1000");
}

// Loading and saving have to leave stored amounts alone, even where the change of project flips
// the fixed price box on the way. The stored text goes through the form once and is read back from
// the file.
void SelectionTest::cbprojektchange_showsStoredAmountsAsTheyAre()
{
    QFETCH(QString, stored);
    QFETCH(QString, satz);
    QFETCH(QString, budget);
    WindowFixture f;
    // Neither 1,00 nor 10,00 occurs among the stored amounts, so a value filled in from the
    // configuration would show up in the comparisons, above all in the rows that expect an empty
    // budget.
    f.writeConfig(QStringLiteral("[Allgemein]\ninternersatz=1,00\nmindestbudget=10,00\n"));
    // a project of the other kind first, so that the box changes on the way
    const bool fixedPrice = stored.contains(QStringLiteral("Fest=1"));
    // "Alpha" gets the opposite of the tested kind. For a row with Fest=1 it is written with
    // Fest=0, so that choosing "Offen" really switches the box from unchecked to checked.
    f.writeProject(QStringLiteral("Alpha"),
                   project(QStringLiteral("Alpha"), QStringLiteral("Satz=5.000,00\nBudget=85,00\nFest=") +
                                                        (fixedPrice ? QStringLiteral("0\n") : QStringLiteral("1\n"))));
    f.writeProject(QStringLiteral("Offen"), project(QStringLiteral("Offen"), stored));
    f.start();
    f.choose(QStringLiteral("Alpha"));
    // Makes sure of the starting point; without it the switch below might not take place and the
    // test would prove little.
    QCOMPARE(f.form().cbFestpreis.checked, !fixedPrice);

    f.choose(QStringLiteral("Offen"));
    QCOMPARE(f.form().cbFestpreis.checked, fixedPrice);
    QCOMPARE(f.form().edSatz.text, satz);
    QCOMPARE(f.form().edBudget.text, budget);

    // saving stores them unchanged
    f.window->btdatensichernclick();
    // Read through a newly opened file, not from the form. The default is an empty string, so a
    // budget that is missing and one stored empty both pass for the rows without a budget.
    const records::IniFile file = records::IniFile::openProject(f.projectPath(QStringLiteral("Offen")));
    QCOMPARE(file.readString(QStringLiteral("Projektdaten"), QStringLiteral("Satz"), QString()), satz);
    QCOMPARE(file.readString(QStringLiteral("Projektdaten"), QStringLiteral("Budget"), QString()), budget);
    // Neither loading nor saving may ask about or complain of these amounts.
    QVERIFY(f.platform.messages.isEmpty());
}

// Puts the controls of the report and status tabs into states left over from earlier work, then
// runs the selection handler for the same project. What the file does not define has to return to
// its starting value, or one project's choices would leak into the next.
void SelectionTest::cbprojektchange_resetsReportAndStatusControls()
{
    WindowFixture f;
    f.writeConfig(categories);
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.start();

    forms::ProjektForm &form = f.form();
    form.cbBudgetTimeOnly.checked = true;
    form.edVerbleibendesBudget.visible = true;
    form.BudgetMeter.visible = true;
    form.cbDruckProjektNotizen.enabled = false;
    form.cbTestrechnung = {form.cbTestrechnung.caption, false, false};
    form.cbSummiert = {form.cbSummiert.caption, true, false};
    form.cbAngebot = {form.cbAngebot.caption, true, false};
    // Index 2 is "B: Beratung". The project has no open recording that could supply a category, so
    // the box must fall back to the empty item 0.
    form.cbCategory.itemIndex = 2;
    // a stored invoice was chosen for a reprint
    form.cbAbgerechnet.items = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024031 vom 11.03.2024")};
    // Index 0 is "Neue", the new document; the invoice put in by hand is at 1. The handler is
    // called next because setting the index alone does not switch the options.
    form.cbAbgerechnet.itemIndex = 1;
    f.window->cbabgerechnetchange();
    QVERIFY(!form.ckDateLimit.enabled);
    // The selection itself is unchanged. Calling the handler directly shows that the reset belongs
    // to loading and does not depend on a different project being chosen.
    f.window->cbprojektchange();

    QVERIFY(!form.cbBudgetTimeOnly.checked);
    QVERIFY(!form.edVerbleibendesBudget.visible);
    QVERIFY(!form.BudgetMeter.visible);
    QVERIFY(form.cbDruckProjektNotizen.enabled);
    QVERIFY(form.cbTestrechnung.checked && form.cbTestrechnung.enabled);
    QVERIFY(!form.cbSummiert.checked && form.cbSummiert.enabled);
    QVERIFY(!form.cbAngebot.checked && form.cbAngebot.enabled);
    QCOMPARE(form.cbCategory.itemIndex, 0);
    // "Neue" again, with the options of a new document
    QCOMPARE(form.cbAbgerechnet.items, QStringList{QStringLiteral("Neue")});
    QVERIFY(form.ckDateLimit.enabled);
    QVERIFY(!form.cbBeschreibungUpdate.visible && !form.cbBeschreibungUpdate.enabled);
}

// Two fallbacks have to be kept apart. A missing or unreadable value gives index 0, the first
// item, while a number outside the list gives -1, no choice. -1 itself is a valid stored value, so
// "none chosen" survives loading.
void SelectionTest::teiler_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("index");

    QTest::newRow("absent: 1 Minute") << QString() << 0;
    QTest::newRow("60 Minuten") << QStringLiteral("Teiler=4\n") << 4;
    QTest::newRow("none chosen") << QStringLiteral("Teiler=-1\n") << -1;
    // A number that can be read but has no item must not be cut down to the last item.
    QTest::newRow("beyond the list: none") << QStringLiteral("Teiler=9\n") << -1;
    QTest::newRow("below none: none") << QStringLiteral("Teiler=-5\n") << -1;
    // This text cannot be read as a number, so it counts like a missing key and not like one out
    // of range.
    QTest::newRow("no number: 1 Minute") << QStringLiteral("Teiler=fünf\n") << 0;
}

// The row's line is placed in [Projektdaten] right after the name; the empty line of the first row
// leaves the key out altogether.
void SelectionTest::teiler()
{
    QFETCH(QString, line);
    QFETCH(int, index);

    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha"), line));
    f.start();
    QCOMPARE(f.form().cbTeiler.itemIndex, index);
}

// The "Rechnung" key lists the documents separated by commas, with "Neue" as the first item. The
// label turns bold once there is more than that one item, which tells the user that stored
// documents exist.
void SelectionTest::documents_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("bold");

    QTest::newRow("absent: Neue") << QString() << QStringList{QStringLiteral("Neue")} << 0 << false;
    QTest::newRow("one document") << QStringLiteral("Rechnung=Neue\n") << QStringList{QStringLiteral("Neue")} << 0
                                  << false;
    QTest::newRow("two documents: bold") << QStringLiteral("Rechnung=Neue,\"Rechnung 202403-1\"\n")
                                         << QStringList{QStringLiteral("Neue"), QStringLiteral("Rechnung 202403-1")}
                                         << 0 << true;
    // A key that is present but empty differs from a missing one: the list stays empty and nothing
    // is selected (-1), whereas a missing key supplies "Neue".
    QTest::newRow("emptied by hand") << QStringLiteral("Rechnung=\n") << QStringList() << -1 << false;
}

void SelectionTest::documents()
{
    QFETCH(QString, line);
    QFETCH(QStringList, items);
    QFETCH(int, index);
    QFETCH(bool, bold);

    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha"), line));
    f.start();
    QCOMPARE(f.form().cbAbgerechnet.items, items);
    QCOMPARE(f.form().cbAbgerechnet.itemIndex, index);
    QCOMPARE(f.form().lbRechnungen.bold, bold);
}

// Starts a new project while a stored invoice of another one is chosen for a reprint. The new
// project must take over neither that project's document list nor its reprint options or billed
// total, and its file must not receive any of them.
void SelectionTest::newProject_showsItsOwnEmptyDocumentList()
{
    WindowFixture f;
    // The document is named twice: as an item of the "Rechnung" list and as a section that holds
    // its entry from 08:00 to 09:00. The status needs that entry to have something billed to show.
    f.writeProject(QStringLiteral("Alpha"),
                   project(QStringLiteral("Alpha"), QStringLiteral("Satz=85,00\nRechnung=Neue,\"RE-1 vom 01.03.2024\"\n"
                                                                   "[RE-1 vom 01.03.2024]\nTeiler=15\n"
                                                                   "20240301080000=20240301090000,,0,,,Erledigt\n")));
    f.start();
    f.choose(QStringLiteral("Alpha"));
    forms::ProjektForm &form = f.form();
    // a stored invoice of the project left is chosen for a reprint
    form.cbAbgerechnet.itemIndex = 1;
    f.window->cbabgerechnetchange();
    // Fills in the billed amount. The check below makes sure that it is no longer the dash, so
    // that the dash expected for the new project later on must come from a new calculation.
    f.window->keyStatusExecute();
    QVERIFY(form.edBereitsAbgerechnet.text != QStringLiteral("–"));

    f.window->keyNeuesProjektExecute();
    form.edProjektname.text = QStringLiteral("Neu");
    // The answer is set before the save, so that a question raised while saving finds it.
    f.platform.answer(platform::mrYes);
    f.window->btdatensichernclick();

    // Saving also lists and selects the new project; the checks that follow therefore look at
    // "Neu" and no longer at "Alpha".
    QCOMPARE(form.cbProjekt.selectedText(), QStringLiteral("Neu"));
    QCOMPARE(form.cbAbgerechnet.items, QStringList{QStringLiteral("Neue")});
    QCOMPARE(form.cbAbgerechnet.itemIndex, 0);
    QVERIFY(!form.lbRechnungen.bold);
    // the options of a new document are offered again
    QVERIFY(form.ckDateLimit.enabled);
    QVERIFY(form.cbTestrechnung.enabled && form.cbTestrechnung.checked);
    QVERIFY(!form.cbBeschreibungUpdate.visible);
    f.window->keyStatusExecute();
    QCOMPARE(form.edBereitsAbgerechnet.text, QStringLiteral("–"));
    // The list on the form shows "Neue", yet the file gets neither the key nor a document section.
    // On the next loading the missing key gives the same list again.
    QVERIFY(!f.readProject(QStringLiteral("Neu")).contains(QStringLiteral("Rechnung")));
    // the project left keeps its documents
    f.choose(QStringLiteral("Alpha"));
    // "Neue" and the one invoice, read from the file again.
    QCOMPARE(form.cbAbgerechnet.items.size(), 2);
}

// Three switches between two open recordings. Leaving a project parks its tab in its own file, and
// choosing it again fills the tab from there. The handler has to park before it loads, because
// loading overwrites the only copy of what was typed. The start times 08:00 and 08:30 tell the two
// recordings apart.
void SelectionTest::switchingBetweenRunningProjects_restoresEachTab()
{
    WindowFixture f;
    f.writeConfig(categories);
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.writeProject(QStringLiteral("Beta"), runningProject(QStringLiteral("Beta"), QStringLiteral("20240311083000")));
    f.start();
    f.choose(QStringLiteral("Alpha"));

    forms::ProjektForm &form = f.form();
    // A line break, quotes and a comma are the characters that matter in a comma-separated entry;
    // the text has to come back exactly as typed.
    form.mErfassung.text = QStringLiteral("Alpha arbeitet\n\"zitiert\", mit Komma");
    form.cbCategory.itemIndex = 2;
    form.edAufwand.text = QStringLiteral("3,00");
    form.edStk.text = QStringLiteral("4");
    form.cbOhneBerechnung.checked = true;

    f.choose(QStringLiteral("Beta"));
    QCOMPARE(form.edStart.text, QStringLiteral("20240311083000"));
    // "Beta" is running but has nothing parked yet, so its tab starts empty instead of keeping
    // Alpha's fields.
    QVERIFY(form.mErfassung.text.isEmpty());
    QCOMPARE(form.cbCategory.itemIndex, 0);
    QVERIFY(!form.cbOhneBerechnung.checked);
    form.mErfassung.text = QStringLiteral("Beta");
    form.cbCategory.itemIndex = 3;

    f.choose(QStringLiteral("Alpha"));
    QCOMPARE(form.edStart.text, QStringLiteral("20240311080000"));
    QCOMPARE(form.mErfassung.text, QStringLiteral("Alpha arbeitet\n\"zitiert\", mit Komma"));
    // Compared by text, since the file holds the category's letter and loading has to find the
    // item belonging to it.
    QCOMPARE(form.cbCategory.selectedText(), QStringLiteral("B: Beratung"));
    QCOMPARE(form.edAufwand.text, QStringLiteral("3,00"));
    QCOMPARE(form.edStk.text, QStringLiteral("4"));
    QVERIFY(form.cbOhneBerechnung.checked);
    QCOMPARE(form.btGo.caption, QStringLiteral("S&topp"));

    f.choose(QStringLiteral("Beta"));
    QCOMPARE(form.mErfassung.text, QStringLiteral("Beta"));
    QCOMPARE(form.cbCategory.selectedText(), QStringLiteral("S: Software"));
}

// From a running project to one without "Active": the tab is emptied, the button offers a start
// and the taskbar shows no state. Text left standing here could be taken for work on the idle
// project.
void SelectionTest::idleProject_showsStartWithEmptyTab()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.writeProject(QStringLiteral("Beta"), project(QStringLiteral("Beta")));
    f.start();
    f.choose(QStringLiteral("Alpha"));
    f.form().mErfassung.text = QStringLiteral("läuft");
    f.form().edAufwand.text = QStringLiteral("1,00");
    f.choose(QStringLiteral("Beta"));

    const forms::ProjektForm &form = f.form();
    QCOMPARE(form.btGo.caption, QStringLiteral("S&tart"));
    QVERIFY(!f.window->state().recordingShown);
    QVERIFY(form.edStart.text.isEmpty());
    QVERIFY(form.edStopp.text.isEmpty());
    QVERIFY(form.mErfassung.text.isEmpty());
    QVERIFY(form.edAufwand.text.isEmpty());
    QVERIFY(!form.cbOhneBerechnung.checked);
    QCOMPARE(f.platform.taskbarState, platform::TaskbarState::None);
}

// Parking on a change of selection needs both a visible window and an enabled selector. Each of
// the two last rows takes away just one of them, so that either condition is tested by itself.
void SelectionTest::parkingOnSelectionChange_data()
{
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("selectorEnabled");
    QTest::addColumn<bool>("parked");

    QTest::newRow("visible window") << true << true << true;
    QTest::newRow("hidden window") << false << true << false;
    QTest::newRow("selector disabled") << true << false << false;
}

// The entry is looked for in Alpha's file after the selection has moved on to "Beta".
void SelectionTest::parkingOnSelectionChange()
{
    QFETCH(bool, visible);
    QFETCH(bool, selectorEnabled);
    QFETCH(bool, parked);

    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.writeProject(QStringLiteral("Beta"), project(QStringLiteral("Beta")));
    f.start();
    f.choose(QStringLiteral("Alpha"));
    f.form().mErfassung.text = QStringLiteral("geparkt");

    // Set only after the start and the typing, so that both run under normal conditions and the
    // handler alone meets the changed ones.
    f.platform.visible = visible;
    f.form().cbProjekt.enabled = selectorEnabled;
    // "Beta" is idle and listed without the mark, so its plain name finds the item. The index is
    // set by hand and the handler called directly to keep the prepared conditions in force.
    f.form().cbProjekt.itemIndex = int(f.form().cbProjekt.items.indexOf(QStringLiteral("Beta")));
    f.window->cbprojektchange();

    // Fields of an entry: time, category, flag for unbilled work, expense, quantity, then the
    // lines of text. Here the time equals the key, the flag is 0 and the unused fields stay empty.
    QCOMPARE(
        f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral("20240311080000=20240311080000,,0,,,geparkt")),
        parked);
}

// Entering the selector and leaving the program both write the shown recording without any change
// of project. The second text replaces the first under the same key. A text containing blanks is
// stored in quotes, which is why they are part of the searched string.
void SelectionTest::focusAndDeactivation_parkTheShownRecording()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.start();

    f.form().mErfassung.text = QStringLiteral("beim Wechsel");
    f.window->cbProjektEnter();
    QVERIFY(f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral(",\"beim Wechsel\"")));

    f.form().mErfassung.text = QStringLiteral("beim Verlassen");
    f.window->applicationDeactivated();
    QVERIFY(f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral(",\"beim Verlassen\"")));
}

// Five occasions on which the shown recording is parked. The text in the column picks the branch
// in the test; "manual" has no comparison of its own and runs in the final else.
void SelectionTest::parking_nameFieldEdited_parksUnderTheLoadedProject_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("leaving the program") << QStringLiteral("deactivate");
    QTest::newRow("entering the selector") << QStringLiteral("enter");
    QTest::newRow("choosing another project") << QStringLiteral("choose");
    QTest::newRow("closing the window") << QStringLiteral("close");
    QTest::newRow("beginning a manual entry") << QStringLiteral("manual");
}

// The name field holds an unsaved name of another running project: the
// shown recording still belongs to the project loaded, and only there.
void SelectionTest::parking_nameFieldEdited_parksUnderTheLoadedProject()
{
    QFETCH(QString, action);
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    // Beta brings a parked text of its own, so a recording written to the wrong file would replace
    // something visible.
    f.writeProject(QStringLiteral("Beta"), runningProject(QStringLiteral("Beta"), QStringLiteral("20240311090000")) +
                                               QStringLiteral("[Erfasst]\n20240311090000=,,0,,,\"Betas Arbeit\"\n"));
    f.start();
    f.choose(QStringLiteral("Alpha"));
    // Taken after the start and the choice, so that only changes caused by the action below can
    // make a difference.
    const QString beta = f.readProject(QStringLiteral("Beta"));
    f.form().mErfassung.text = QStringLiteral("Alphas Arbeit");
    // Typed but not saved. From here on the name field and the loaded project disagree, and code
    // that builds the file name from the field would reach Beta.
    f.form().edProjektname.text = QStringLiteral("Beta");

    if (action == QLatin1String("deactivate"))
        f.window->applicationDeactivated();
    else if (action == QLatin1String("enter"))
        f.window->cbProjektEnter();
    else if (action == QLatin1String("choose"))
        f.choose(QStringLiteral("Beta"));
    else if (action == QLatin1String("close"))
        QVERIFY(f.window->formclose());
    else
        f.window->keyNeueErfassungExecute();

    // The whole text is compared, so an additional key or section would fail as well as an
    // overwritten recording.
    QCOMPARE(f.readProject(QStringLiteral("Beta")), beta);
    QVERIFY(f.readProject(QStringLiteral("Alpha"))
                .contains(QStringLiteral("20240311080000=20240311080000,,0,,,\"Alphas Arbeit\"")));
    if (action == QLatin1String("choose"))
        QCOMPARE(f.form().mErfassung.text, QStringLiteral("Betas Arbeit"));
}

// During a manual entry the tab no longer shows the running recording. Leaving the program at that
// moment must not park the tab, or the manual text would replace the work in progress under the
// running start time.
void SelectionTest::deactivationDuringManualEntry_keepsTheParkedRecording()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.start();
    f.form().mErfassung.text = QStringLiteral("laufende Arbeit");
    // Parks "laufende Arbeit" before the tab is cleared for the manual entry; that copy is the one
    // checked at the end.
    f.window->keyNeueErfassungExecute();
    f.form().mErfassung.text = QStringLiteral("Nachtrag");
    f.window->applicationDeactivated();

    const QString file = f.readProject(QStringLiteral("Alpha"));
    // Prints the file's content on failure, since the bare condition would not show what was
    // stored instead.
    QVERIFY2(file.contains(QStringLiteral(",\"laufende Arbeit\"")), qPrintable(file));
    QVERIFY(!file.contains(QStringLiteral("Nachtrag")));
}

// An empty focus text means that the handler requests no focus: the test clears the field
// beforehand.
void SelectionTest::cbProjektExit_data()
{
    QTest::addColumn<QString>("selected"); // null: no project exists
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");

    QTest::newRow("empty list: project data")
        << QString() << int(forms::TabProjektdaten) << QStringLiteral("edProjektname");
    QTest::newRow("running project: recording")
        << QStringLiteral("Alpha") << int(forms::TabErfassung) << QStringLiteral("mErfassung");
    QTest::newRow("idle project: stays") << QStringLiteral("Beta") << int(forms::TabBerichte) << QString();
}

// On leaving the selector the user is taken to where work goes on: the project data if no project
// exists, the recording if one is running. For an idle project the handler leaves the tab as it
// is.
void SelectionTest::cbProjektExit()
{
    QFETCH(QString, selected);
    QFETCH(int, tab);
    QFETCH(QString, focus);

    WindowFixture f;
    // In the row without projects no file is written, so the folder has to be made explicitly.
    QDir().mkpath(f.folder.projectsFolder());
    if (!selected.isNull()) {
        f.writeProject(QStringLiteral("Alpha"),
                       runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
        f.writeProject(QStringLiteral("Beta"), project(QStringLiteral("Beta")));
    }
    f.start();
    if (!selected.isNull())
        f.choose(selected);
    // The reports tab is the target of neither move, so staying there and being sent elsewhere can
    // be told apart. Focus and caret are reset as well, because the start may have set them.
    f.form().activeTab = forms::TabBerichte;
    f.form().focusControl.clear();
    f.form().caretAtEnd = false;
    f.window->cbProjektExit();

    QCOMPARE(f.form().activeTab, tab);
    QCOMPARE(f.form().focusControl, focus);
    // The caret goes behind the existing text only on the recording tab, where typing continues.
    QCOMPARE(f.form().caretAtEnd, tab == forms::TabErfassung);
}

void SelectionTest::formshow_focusesTheTextOnTheRecordingTab()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")));
    f.start();
    // Shows that the start alone does not focus the text, so the focus found later comes from
    // formshow.
    QVERIFY(f.form().focusControl != QStringLiteral("mErfassung"));

    f.form().activeTab = forms::TabErfassung;
    // Not yet written to any file. Showing the window loads the project again, so formshow must
    // park this text first; otherwise the loaded buffer would replace it.
    f.form().mErfassung.text = QStringLiteral("ungeparkt");
    f.window->formshow();
    QCOMPARE(f.form().focusControl, QStringLiteral("mErfassung"));
    // shown again, the project is loaded again (after parking its tab)
    QCOMPARE(f.form().mErfassung.text, QStringLiteral("ungeparkt"));
    QCOMPARE(f.form().edStart.text, QStringLiteral("20240311080000"));
}

// The start for the command line builds the lists and nothing else: no message, no beep, no output
// folder and no change to a project file. Selecting by name then loads a project just as the
// window does.
void SelectionTest::headless_listsWithoutChangingFilesAndSelectsByName()
{
    WindowFixture f;
    // An automatic project is configured on purpose, to show that it is not started here. The keys
    // "A" and "a" both stay in the list, each shown with a capital letter.
    f.writeConfig(QStringLiteral("[Automatik]\nactiv=1\nprojekt=Beta\n[Kategorien]\nA=Allgemeines\na=Anderes\n"));
    // "last=1" still belongs to [Status]. The parked entry has an empty time field, and its text
    // must be readable all the same.
    const QString alpha = runningProject(QStringLiteral("Alpha"), QStringLiteral("20240311080000")) +
                          QStringLiteral("last=1\n[Erfasst]\n20240311080000=,A,0,,,Puffer\n");
    f.writeProject(QStringLiteral("Alpha"), alpha);
    f.writeProject(QStringLiteral("Beta"), project(QStringLiteral("Beta")));

    // Built directly instead of through the fixture's start, because loadHeadless takes the place
    // of the normal loading.
    mainwindow::tfprojekt window(f.platform, f.folder, QStringLiteral("1"), f.canvases);
    window.loadHeadless();

    QCOMPARE(window.form().cbProjekt.items, (QStringList{running + QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    QCOMPARE(window.state().runningCount, 1);
    QCOMPARE(window.form().cbCategory.items,
             (QStringList{QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("A: Anderes")}));
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.platform.beeps, 0);
    QVERIFY(!QDir(f.folder.outputFolder()).exists());
    // the "last" mark is left for the window, the automatic project is not started
    QCOMPARE(f.readProject(QStringLiteral("Alpha")), alpha);
    QCOMPARE(f.readProject(QStringLiteral("Beta")), project(QStringLiteral("Beta")));

    // Names are compared exactly: a different case or an unknown name returns false. The caller
    // passes the plain name, and the item is found although the list shows it with the running
    // mark.
    QVERIFY(!window.selectProject(QStringLiteral("alpha")));
    QVERIFY(!window.selectProject(QStringLiteral("Gamma")));
    QVERIFY(window.selectProject(QStringLiteral("Alpha")));
    QCOMPARE(window.form().cbProjekt.selectedText(), running + QStringLiteral("Alpha"));
    QCOMPARE(window.form().mErfassung.text, QStringLiteral("Puffer"));
    QVERIFY(window.state().recordingShown);
}

// The main function creates no GUI application, so the tests run without a display. The class with
// Q_OBJECT stands in this .cpp, so its generated .moc has to be included after the class.
QTEST_GUILESS_MAIN(SelectionTest)
#include "selection_test.moc"
