/*
 * Checks how project data gets from the tab into its file and the selector. A test builds a
 * Fixture, writes the project files it needs, sets up a loaded project with show(), queues an
 * answer to the question about an unknown name and calls a handler of recording::ProjectData. Yes
 * makes a new project, No renames the loaded one, other answers put the old name back. Results are
 * read from the files, the form, the recorded messages and the counters of the test doubles. Later
 * tests cover emptying the tab, the fixed price switch and the clean-up of typed amounts and
 * names.
 */
#include "forms/projektcontext.h"
#include "recording/projectdata.h"
#include "recording/recording.h"
#include "records/datafolder.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/projectitems.h"
#include "records/projectpath.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "testhost.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using records::runningmark;

namespace {

// A running project with two entries: one saved, one the buffer of the
// recording that runs since 08:00.
const QString kAlt = QStringLiteral("[Projektdaten]\n"
                                    "Anschrift=\"Alte Straße 1\"\n"
                                    "Satz=60,00\n"
                                    "Budget=900,00\n"
                                    "Projektname=Alt\n"
                                    "\n"
                                    "[Status]\n"
                                    "Active=20240311080000\n"
                                    "\n"
                                    "[Erfasst]\n"
                                    "20240310090000=20240310100000,A,0,,,Erstes\n"
                                    "20240311080000=,,0,,,\"Puffer alt\"\n"
                                    "\n");

// The data folder, the platform and the main window's state, with the tab
// set up as loading a project leaves it.
struct Fixture
{
    // Members are initialised in declaration order, and the later ones are built from the earlier:
    // ctx needs platform and the path of dir, recorder needs ctx and host, data needs ctx,
    // recorder and reportBoxes. Moving one of them up would hand an unbuilt object to a
    // constructor. form is a short name for ctx.form, not a copy.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx{platform, records::DataFolder(dir.path())};
    TestHost host;
    TestReportBoxes reportBoxes{ctx.form};
    recording::Recording recorder{ctx, host};
    recording::ProjectData data{ctx, recorder, reportBoxes};
    forms::ProjektForm &form = ctx.form;

    // Creates the projects folder, so that a test can write project files, or put a folder in the
    // place of one, right away.
    Fixture() { QDir().mkpath(ctx.folder.projectsFolder()); }

    // Uses the program's own mapping from name to file, in which a blank becomes an underscore:
    // "Projekt A" lives in Projekt_A.ini. File names are therefore checked through projectFiles(),
    // because a wrong mapping would go unnoticed here.
    QString path(const QString &name) const { return records::namefilepath(ctx.folder, name); }

    // Lists the selector items (sorted as the list control keeps them) and
    // shows `item` as the loaded project; a running item shows its recording.
    void show(const QStringList &items, const QString &item)
    {
        form.cbProjekt.items = items;
        records::sortProjectItems(form.cbProjekt.items);
        // The index has to be looked up after sorting, since an item's place in the caller's list
        // may not survive it.
        form.cbProjekt.itemIndex = form.cbProjekt.items.indexOf(item);
        form.edProjektname.text = records::withoutRunningMark(item);
        // State and name field carry the name without the running mark, which belongs to the
        // selector item.
        ctx.state.loadedProject = form.edProjektname.text;
        form.edSatz.text = QStringLiteral("60,00");
        form.edBudget.text = QStringLiteral("900,00");
        if (item.startsWith(runningmark)) {
            ctx.state.recordingShown = true;
            form.btGo.caption = QStringLiteral("S&topp");
            form.edStart.text = QStringLiteral("20240311080000");
            // Differs from the text in the project file, which is "Puffer alt" in kAlt, so a test
            // can see whether the tab's recording was written to the file or not.
            form.mErfassung.text = QStringLiteral("Noch nicht geparkt");
            form.edAufwand.text = QStringLiteral("12,50");
        }
    }

    // Every file and folder in the projects folder, sorted.
    QStringList projectFiles() const
    {
        // Folders are listed as well, because some tests put a folder where a project file would
        // be, and these must show up under their file name too.
        return QDir(ctx.folder.projectsFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString read(const QString &name, const QString &section, const QString &key) const
    {
        // "<fehlt>" tells a missing key from a key with an empty value. The file is opened anew on
        // each call, so the result is what the save left on the disk.
        return records::IniFile::openProject(path(name)).readString(section, key, QStringLiteral("<fehlt>"));
    }
};

// Compared whole, so the double blank and the \r breaks must match the message exactly.
const QString kQuestion = QStringLiteral("Der Projektname ist unbekannt.\r\rSoll ein neues Projekt  angelegt\r"
                                         "oder der Projektname geändert werden?");
const QString kRenameFailed = QStringLiteral("Umbemennung der Projektdatei ist gescheitert.\r\rPRFÜFEN!");

} // namespace

// A slot whose name has a _data partner runs once per row of that partner's table; the others run
// once. Every run builds its own Fixture and with it its own folder, so no test depends on the
// files of another.
class ProjectDataTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void save_firstProject_writesKeysInOrderAndListsIt();
    void save_newProjectWhileAnotherRuns_parksItsRecording();
    void save_newProjectDuringManualEntry_keepsRunningBuffer();
    void save_newProjectFileNotWritable_staysUnlisted();
    void save_newProjectWhenRecordingCannotBeParked_keepsTab();
    void save_newProjectOverUnlistedFile_isRefused();
    void save_renameOnly_movesFileWithEntries();
    void save_renameOntoExistingFile_restoresOldName();
    void save_renameWhoseWriteFails_movesFileBack();
    void save_questionNotConfirmed_restoresName_data();
    void save_questionNotConfirmed_restoresName();
    void save_refused_data();
    void save_refused();
    void save_caseOnlyChange_renamesFileToNewCase();
    void save_nameWithOuterBlanks_isStoredTrimmed();
    void save_emptyRate_makesFixedPrice_data();
    void save_emptyRate_makesFixedPrice();
    void save_keepsOtherKeysAndSections();
    void keyNeuesProjekt_emptiesTabWithPresets_data();
    void keyNeuesProjekt_emptiesTabWithPresets();
    void cbfestpreisclick_data();
    void cbfestpreisclick();
    void setFestpreis_runsClickOnlyOnChange();
    void cbfestpreisclick_onAndOffAgain_givesBackTheAmounts_data();
    void cbfestpreisclick_onAndOffAgain_givesBackTheAmounts();
    void AmEndeGeld_data();
    void AmEndeGeld();
    void edProjektnameChange_removesRefusedCharacters();
};

// With nothing selected, the typed name is unknown and brings up the question; Yes creates the
// file. The result is compared byte for byte with a stored sample, which also fixes the order of
// the keys, the quoting and the line ends.
void ProjectDataTest::save_firstProject_writesKeysInOrderAndListsIt()
{
    Fixture f;
    f.form.mAnschrift.text = QStringLiteral("Muster GmbH\nHerrn Max Muster\nHauptstraße 1\n12345 Musterstadt\n");
    f.form.edEMailAdresse.text = QStringLiteral("max@muster.de");
    f.form.edTelefon.text = QStringLiteral("0123 456789");
    f.form.edBriefanrede.text = QStringLiteral("Sehr geehrter Herr Muster,");
    f.form.edAuftrag.text = QStringLiteral("B-4711");
    f.form.edBudget.text = QStringLiteral("5.000,00");
    f.form.cbBudgetTimeOnly.checked = true;
    f.form.edSatz.text = QStringLiteral("85,00");
    f.form.cbTeiler.itemIndex = 2;
    f.form.edProjektname.text = QStringLiteral("Projekt A");
    // A blank line and quotation marks inside the notes, so that a value of several lines has to
    // be encoded into one line of the file.
    f.form.mNotizen.text = QStringLiteral("Webseite neu gestalten\n\nmit \"Kontaktformular\"");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    QCOMPARE(f.platform.messageTexts(), QStringList{kQuestion});
    const ScriptedPlatform::Message &question = f.platform.messages.first();
    // The captions go with the buttons by position: "Neues Projekt" stands for Yes, "Nur
    // Projektname" for No and "Abbruch!" for Abort. The other tests queue their answers by this
    // meaning.
    QCOMPARE(question.captions, (QStringList{QStringLiteral("&Neues Projekt"), QStringLiteral("Nur &Projektname"),
                                             QStringLiteral("&Abbruch!")}));
    QCOMPARE(question.buttons, platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Abort);
    QCOMPARE(question.caption, QStringLiteral("Entscheidung erforderlich"));
    QCOMPARE(question.type, platform::MsgType::Confirmation);
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Projekt_A.ini")});
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Projekt A"))),
             testfiles::readBytes(testfiles::dataPath(QStringLiteral("projectdata/Projekt_A.ini"))));
    QCOMPARE(f.form.cbProjekt.items, QStringList{QStringLiteral("Projekt A")});
    QCOMPARE(f.form.cbProjekt.itemIndex, 0);
}

// Saving under a new name leaves the running project, so its recording must first go from the tab
// into its own file. This doesn't stop it: Active keeps the start time, and the list item keeps
// its mark.
void ProjectDataTest::save_newProjectWhileAnotherRuns_parksItsRecording()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    f.show({runningmark + QStringLiteral("Alt"), QStringLiteral("Zeta")}, runningmark + QStringLiteral("Alt"));
    // Leftovers of the old project in this and the next three lines, set to the opposite of what
    // the new project must show.
    f.form.edVerbleibendesBudget.visible = true;
    f.form.cbDruckProjektNotizen.enabled = false;
    f.form.cbTestrechnung.checked = false;
    f.form.cbTestrechnung.enabled = false;
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    // the left project's recording is parked and still runs in its file
    const QStringList buffer = records::decodeListText(
        f.read(QStringLiteral("Alt"), QStringLiteral("Erfasst"), QStringLiteral("20240311080000")));
    // This text and the cost 12,50 stood on the tab alone; under the same start time the file
    // still had "Puffer alt".
    QCOMPARE(records::entryParagraphs(buffer), QStringList{QStringLiteral("Noch nicht geparkt")});
    QCOMPARE(records::entryField(buffer, records::FieldCost), QStringLiteral("12,50"));
    QCOMPARE(f.read(QStringLiteral("Alt"), QStringLiteral("Status"), QStringLiteral("Active")),
             QStringLiteral("20240311080000"));
    // the new project exists without a recording
    QCOMPARE(f.read(QStringLiteral("Neu"), QStringLiteral("Projektdaten"), QStringLiteral("Projektname")),
             QStringLiteral("Neu"));
    // The key must be missing, not just empty: the new project starts without a recording.
    QCOMPARE(f.read(QStringLiteral("Neu"), QStringLiteral("Status"), QStringLiteral("Active")),
             QStringLiteral("<fehlt>"));
    // The new item is sorted in between the marked one and Zeta, not added at the end.
    QCOMPARE(f.form.cbProjekt.items,
             (QStringList{runningmark + QStringLiteral("Alt"), QStringLiteral("Neu"), QStringLiteral("Zeta")}));
    QCOMPARE(f.form.cbProjekt.selectedText(), QStringLiteral("Neu"));
    // the tabs show the new project
    QVERIFY(!f.ctx.state.recordingShown);
    QCOMPARE(f.form.btGo.caption, QStringLiteral("S&tart"));
    QVERIFY(f.form.mErfassung.text.isEmpty());
    QVERIFY(f.form.edStart.text.isEmpty());
    QVERIFY(f.form.edAufwand.text.isEmpty());
    QVERIFY(!f.form.edVerbleibendesBudget.visible);
    QVERIFY(!f.form.BudgetMeter.visible);
    QVERIFY(f.form.cbDruckProjektNotizen.enabled);
    QVERIFY(f.form.cbTestrechnung.enabled);
    QVERIFY(f.form.cbTestrechnung.checked);
    // Resetting the box must run its click handler exactly once, although both its tick and its
    // enabled state change.
    QCOMPARE(f.reportBoxes.testrechnungClicks, 1);
    // and the window loads it into the tabs
    QCOMPARE(f.host.reloads, 1);
}

// During a manual entry the tab holds a draft, and the recording was parked before. Writing the
// tab into the running project's buffer would replace the recorded text with the draft, so saving
// must leave the buffer alone, end the manual entry and enable the selector again.
void ProjectDataTest::save_newProjectDuringManualEntry_keepsRunningBuffer()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    f.show({runningmark + QStringLiteral("Alt")}, runningmark + QStringLiteral("Alt"));
    // Ctrl+N parked the recording and disabled the selector; the tab holds
    // the draft of a manual entry
    f.ctx.state.manualEntry = true;
    f.form.cbProjekt.enabled = false;
    f.form.edStart.text.clear();
    f.form.mErfassung.text = QStringLiteral("Entwurf");
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    const QStringList buffer = records::decodeListText(
        f.read(QStringLiteral("Alt"), QStringLiteral("Erfasst"), QStringLiteral("20240311080000")));
    QCOMPARE(records::entryParagraphs(buffer), QStringList{QStringLiteral("Puffer alt")});
    QVERIFY(!f.ctx.state.manualEntry);
    QVERIFY(f.form.cbProjekt.enabled);
    QCOMPARE(f.form.cbProjekt.selectedText(), QStringLiteral("Neu"));
}

// A save that can't write its file must leave the window on the project it was on. The list and
// the recording stay, and so does the typed name, which the user can change or save again.
void ProjectDataTest::save_newProjectFileNotWritable_staysUnlisted()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    // a folder in the way of the new project's file
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("Neu"))));
    f.show({runningmark + QStringLiteral("Alt")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    // The question comes first, then the error, which must name the file concerned.
    QCOMPARE(f.platform.messages.size(), 2);
    QCOMPARE(f.platform.messages.last().type, platform::MsgType::Error);
    QVERIFY(f.platform.messages.last().text.contains(QStringLiteral("Neu.ini")));
    // The new name must not be in the list, as no file stands behind it.
    QCOMPARE(f.form.cbProjekt.items, QStringList{runningmark + QStringLiteral("Alt")});
    QCOMPARE(f.form.cbProjekt.itemIndex, 0);
    // still on the running project, its recording on screen
    QVERIFY(f.ctx.state.recordingShown);
    QCOMPARE(f.form.btGo.caption, QStringLiteral("S&topp"));
    QCOMPARE(f.form.edStart.text, QStringLiteral("20240311080000"));
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("Neu"));
    QCOMPARE(f.host.reloads, 0);
}

// The order of steps matters here: the recording is parked before the new file is made. When
// parking fails, neither Neu.ini nor a list entry may exist, and the text stays on the tab as its
// last copy.
void ProjectDataTest::save_newProjectWhenRecordingCannotBeParked_keepsTab()
{
    Fixture f;
    // the running project's file cannot be read, so its recording cannot be
    // parked: emptying the tab would lose the typed text
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("Alt"))));
    f.show({runningmark + QStringLiteral("Alt")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    // Alt.ini is the folder made above; a second name in the list would mean that the new project
    // was written in spite of the failure.
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Alt.ini")});
    QCOMPARE(f.form.cbProjekt.items, QStringList{runningmark + QStringLiteral("Alt")});
    QVERIFY(f.ctx.state.recordingShown);
    QCOMPARE(f.form.mErfassung.text, QStringLiteral("Noch nicht geparkt"));
    QCOMPARE(f.form.edStart.text, QStringLiteral("20240311080000"));
}

// The list knows the project by its stored name Anders, while its file is called Neu.ini. A look
// at the list alone would let the new project overwrite that file, so the save has to look at the
// disk as well and stop with a warning.
void ProjectDataTest::save_newProjectOverUnlistedFile_isRefused()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    // a file whose stored name does not match its file name is listed under
    // that stored name, so "Neu" looks free
    const QString foreign = QStringLiteral("[Projektdaten]\nAnschrift=\"Fremde Gasse 2\"\nProjektname=Anders\n\n"
                                           "[Erfasst]\n20240301080000=20240301090000,,0,,,Fremd\n\n");
    testfiles::writeProject(f.path(QStringLiteral("Neu")), foreign);
    const QByteArray before = testfiles::readBytes(f.path(QStringLiteral("Neu")));
    f.show({runningmark + QStringLiteral("Alt"), QStringLiteral("Anders")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    // Compared as bytes, so that even rewriting the same data in another form would be noticed.
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Neu"))), before);
    QCOMPARE(f.platform.messages.last().type, platform::MsgType::Warning);
    QVERIFY(f.platform.messages.last().text.contains(QStringLiteral("Neu.ini")));
    QCOMPARE(f.form.cbProjekt.items.size(), 2);
    QVERIFY(f.ctx.state.recordingShown);
    QCOMPARE(f.form.mErfassung.text, QStringLiteral("Noch nicht geparkt"));
}

// Answering No renames the loaded project: the file moves to the new name and takes its entries
// and the Active key along. The item keeps its running mark, because the recording goes on.
void ProjectDataTest::save_renameOnly_movesFileWithEntries()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    f.show({runningmark + QStringLiteral("Alt"), QStringLiteral("Mitte")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Zuletzt Neu");
    f.platform.answer(platform::mrNo);

    f.data.btdatensichernclick();

    // One file is left: the old name must be gone, not kept beside the new one.
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Zuletzt_Neu.ini")});
    const QString neu = QStringLiteral("Zuletzt Neu");
    QCOMPARE(f.read(neu, QStringLiteral("Projektdaten"), QStringLiteral("Projektname")), neu);
    QCOMPARE(f.read(neu, QStringLiteral("Status"), QStringLiteral("Active")), QStringLiteral("20240311080000"));
    QCOMPARE(f.read(neu, QStringLiteral("Erfasst"), QStringLiteral("20240310090000")),
             QStringLiteral("20240310100000,A,0,,,Erstes"));
    // Still the buffer from the file, not the text on the tab: a rename stays on the same project,
    // so the recording isn't parked.
    QCOMPARE(f.read(neu, QStringLiteral("Erfasst"), QStringLiteral("20240311080000")),
             QStringLiteral(",,0,,,\"Puffer alt\""));
    // running items sort before the others, as the list control sorts the mark
    QCOMPARE(f.form.cbProjekt.items, (QStringList{runningmark + neu, QStringLiteral("Mitte")}));
    QCOMPARE(f.form.cbProjekt.selectedText(), runningmark + neu);
    QVERIFY(f.ctx.state.recordingShown);
    // a rename keeps the tabs as they are
    QCOMPARE(f.host.reloads, 0);
}

// The list holds Alt alone, so Neu looks free and the question comes up; the move then finds
// Neu.ini in its way. Neither file may change, and the name field goes back to Alt because the
// project still has that name.
void ProjectDataTest::save_renameOntoExistingFile_restoresOldName()
{
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    testfiles::writeProject(f.path(QStringLiteral("Neu")), QStringLiteral("[Projektdaten]\nProjektname=Fremd\n"));
    const QByteArray alt = testfiles::readBytes(f.path(QStringLiteral("Alt")));
    const QByteArray neu = testfiles::readBytes(f.path(QStringLiteral("Neu")));
    f.show({runningmark + QStringLiteral("Alt")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrNo);

    f.data.btdatensichernclick();

    QCOMPARE(f.platform.messageTexts(), (QStringList{kQuestion, kRenameFailed}));
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    QCOMPARE(f.platform.lastMessage()->type, platform::MsgType::Warning);
    QCOMPARE(f.platform.lastMessage()->captions, QStringList{QStringLiteral("&Verstanden")});
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("Alt"));
    QCOMPARE(f.form.cbProjekt.items, QStringList{runningmark + QStringLiteral("Alt")});
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Alt"))), alt);
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Neu"))), neu);
}

// A rename takes two steps, moving the file and then writing the data into it. When the second
// fails, the first must be undone, or the list would name a project whose file has gone elsewhere.
void ProjectDataTest::save_renameWhoseWriteFails_movesFileBack()
{
    Fixture f;
    // a project "file" that can be moved but not read: the write after the
    // move fails
    QVERIFY(QDir().mkpath(f.path(QStringLiteral("Alt"))));
    f.show({QStringLiteral("Alt")}, QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    f.platform.answer(platform::mrNo);

    f.data.btdatensichernclick();

    QCOMPARE(f.platform.messages.last().type, platform::MsgType::Error);
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Alt.ini")});
    QCOMPARE(f.form.cbProjekt.items, QStringList{QStringLiteral("Alt")});
    QCOMPARE(f.form.cbProjekt.itemIndex, 0);
}

void ProjectDataTest::save_questionNotConfirmed_restoresName_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Abbruch") << int(platform::mrAbort);
    QTest::newRow("close box") << int(platform::mrNone); // nothing queued: the dialog returns 2
}

void ProjectDataTest::save_questionNotConfirmed_restoresName()
{
    QFETCH(int, answer);
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    const QByteArray alt = testfiles::readBytes(f.path(QStringLiteral("Alt")));
    f.show({runningmark + QStringLiteral("Alt")}, runningmark + QStringLiteral("Alt"));
    f.form.edProjektname.text = QStringLiteral("Neu");
    // mrNone isn't queued as an answer: the empty queue itself stands for a box closed without a
    // button.
    if (answer != platform::mrNone)
        f.platform.answer(answer);

    f.data.btdatensichernclick();

    QCOMPARE(f.platform.messageTexts(), QStringList{kQuestion});
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("Alt"));
    QCOMPARE(f.form.cbProjekt.items, QStringList{runningmark + QStringLiteral("Alt")});
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Alt.ini")});
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Alt"))), alt);
    QVERIFY(f.ctx.state.recordingShown);
}

void ProjectDataTest::save_refused_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QStringList listed{QStringLiteral("Alt"), runningmark + QStringLiteral("Beta")};
    QTest::newRow("no project and no name")
        << QStringList() << QString() << QStringLiteral("Es ist kein Projekt ausgewählt!");
    // The comparison ignores both case and the running mark: bETA clashes with the marked item
    // Beta.
    QTest::newRow("name of another running project, other case")
        << listed << QStringLiteral("bETA")
        << QStringLiteral("Dieser Projektname ist bereits vergeben.\rBitte einen anderen wählen.");
    const QString unsafe = QStringLiteral("Der Projektname fehlt oder kann nicht als Dateiname dienen.\r\r"
                                          "Erlaubt sind Buchstaben, Ziffern, Leerzeichen und „-“.\r"
                                          "Es wurde nichts gespeichert.");
    // Taken as a path, this name would lead out of the projects folder into the data folder above
    // it.
    QTest::newRow("name leading out of the folder") << listed << QStringLiteral("../Alt") << unsafe;
    // Two blanks leave nothing after trimming. As a project is loaded here, the message is about
    // the name and not about a missing selection as in the first row.
    QTest::newRow("name field emptied") << listed << QStringLiteral("  ") << unsafe;
}

void ProjectDataTest::save_refused()
{
    QFETCH(QStringList, items);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    const QByteArray alt = testfiles::readBytes(f.path(QStringLiteral("Alt")));
    // The row without items skips show(), so no project is loaded, although Alt.ini lies on the
    // disk.
    if (!items.isEmpty())
        f.show(items, QStringLiteral("Alt"));
    f.form.edProjektname.text = name;

    f.data.btdatensichernclick();

    // Exactly one message: a refused name must not get as far as the question about a new project.
    QCOMPARE(f.platform.messageTexts(), QStringList{message});
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    QCOMPARE(f.platform.lastMessage()->type, platform::MsgType::Warning);
    QCOMPARE(f.platform.lastMessage()->buttons, platform::MsgButtons(platform::MsgButton::OK));
    QCOMPARE(f.platform.lastMessage()->captions, QStringList{QStringLiteral("&Verstanden")});
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Alt.ini")});
    // Looks one level up as well, where "../Alt" would have left its file.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Projekte")});
    QCOMPARE(testfiles::readBytes(f.path(QStringLiteral("Alt"))), alt);
    QCOMPARE(f.form.cbProjekt.items.size(), items.size());
    // The typed name stays in the field to be corrected. For names of blanks alone the test leaves
    // the field's content open.
    if (!name.trimmed().isEmpty())
        QCOMPARE(f.form.edProjektname.text, name);
}

// A change of case alone counts as the same project, so no question comes up. On a file system
// that ignores case both names lead to the same file, and a plain check whether the target exists
// would then refuse the rename.
void ProjectDataTest::save_caseOnlyChange_renamesFileToNewCase()
{
    Fixture f;
    QString text = kAlt;
    // The stored name has to match the item that is shown, so that file, list and name field agree
    // before the change.
    text.replace(QStringLiteral("Projektname=Alt"), QStringLiteral("Projektname=mein projekt"));
    testfiles::writeProject(f.path(QStringLiteral("mein projekt")), text);
    f.show({runningmark + QStringLiteral("mein projekt"), QStringLiteral("Zeta")},
           runningmark + QStringLiteral("mein projekt"));
    f.form.edProjektname.text = QStringLiteral("Mein Projekt");

    f.data.btdatensichernclick();

    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Mein_Projekt.ini")});
    const QString name = QStringLiteral("Mein Projekt");
    QCOMPARE(f.read(name, QStringLiteral("Projektdaten"), QStringLiteral("Projektname")), name);
    QCOMPARE(f.read(name, QStringLiteral("Status"), QStringLiteral("Active")), QStringLiteral("20240311080000"));
    // Both entries must have survived the renaming, in their old order.
    QCOMPARE(records::IniFile::openProject(f.path(name)).readSection(QStringLiteral("Erfasst")),
             (QStringList{QStringLiteral("20240310090000"), QStringLiteral("20240311080000")}));
    QCOMPARE(f.form.cbProjekt.items, (QStringList{runningmark + name, QStringLiteral("Zeta")}));
    QCOMPARE(f.form.cbProjekt.selectedText(), runningmark + name);
}

void ProjectDataTest::save_nameWithOuterBlanks_isStoredTrimmed()
{
    Fixture f;
    // Two blanks in front and one behind. They have to go before the file name is made, since
    // blanks in a name turn into underscores there.
    f.form.edProjektname.text = QStringLiteral("  Neu ");
    f.form.edSatz.text = QStringLiteral("60,00");
    f.platform.answer(platform::mrYes);

    f.data.btdatensichernclick();

    // the file follows from the name as it reads back
    QCOMPARE(f.projectFiles(), QStringList{QStringLiteral("Neu.ini")});
    QCOMPARE(f.read(QStringLiteral("Neu"), QStringLiteral("Projektdaten"), QStringLiteral("Projektname")),
             QStringLiteral("Neu"));
    // The field is brought into line with the stored name, so that the next save finds the project
    // under it.
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("Neu"));
    QCOMPARE(f.form.cbProjekt.items, QStringList{QStringLiteral("Neu")});
}

// An empty rate counts as 1,00 and turns the project into one with a fixed price. The switch then
// swaps rate and budget if the budget is higher: 0,50 against 1,00 stays, 5.000,00 against 1,00 is
// swapped. Where the fixed price was set before, there is no switch and so no swap.
void ProjectDataTest::save_emptyRate_makesFixedPrice_data()
{
    QTest::addColumn<bool>("fixedBefore");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("storedSatz");
    QTest::addColumn<QString>("shownBudget");

    // the switch keeps the fixed price at least as high as the internal rate
    QTest::newRow("budget below the rate")
        << false << QStringLiteral("0,50") << QStringLiteral("1,00") << QStringLiteral("0,50");
    QTest::newRow("budget above the rate is swapped")
        << false << QStringLiteral("5.000,00") << QStringLiteral("5.000,00") << QStringLiteral("1,00");
    QTest::newRow("already fixed price: no switch")
        << true << QStringLiteral("5.000,00") << QStringLiteral("1,00") << QStringLiteral("5.000,00");
}

void ProjectDataTest::save_emptyRate_makesFixedPrice()
{
    QFETCH(bool, fixedBefore);
    QFETCH(QString, budget);
    QFETCH(QString, storedSatz);
    QFETCH(QString, shownBudget);
    Fixture f;
    testfiles::writeProject(f.path(QStringLiteral("Alt")), kAlt);
    f.show({QStringLiteral("Alt")}, QStringLiteral("Alt"));
    // Must come before the two fields are set: switching to the fixed price swaps the 60,00 and
    // 900,00 from show(), and the lines below then overwrite both.
    f.data.setFestpreis(fixedBefore);
    f.form.edSatz.text.clear();
    f.form.edBudget.text = budget;

    f.data.btdatensichernclick();

    const QString name = QStringLiteral("Alt");
    const QString section = QStringLiteral("Projektdaten");
    QCOMPARE(f.read(name, section, QStringLiteral("Satz")), storedSatz);
    QCOMPARE(f.read(name, section, QStringLiteral("Fest")), QStringLiteral("1"));
    QCOMPARE(f.read(name, section, QStringLiteral("Budget")), budget);
    QVERIFY(f.form.cbFestpreis.checked);
    QCOMPARE(f.form.edSatz.text, storedSatz);
    QCOMPARE(f.form.edBudget.text, shownBudget);
    QCOMPARE(f.form.edSatz.caption, QStringLiteral("Festpre&is"));
}

void ProjectDataTest::save_keepsOtherKeysAndSections()
{
    Fixture f;
    // Rechnung, Eigenes and the section RE-1 are not written from the tab, so the save has to
    // carry them through as they are.
    testfiles::writeProject(f.path(QStringLiteral("Alt")), QStringLiteral("[Projektdaten]\n"
                                                                          "Projektname=Alt\n"
                                                                          "Rechnung=Neue,\"RE-1 vom 01.03.2024\"\n"
                                                                          "Satz=60,00\n"
                                                                          "Eigenes=bleibt\n"
                                                                          "\n"
                                                                          "[Erfasst]\n"
                                                                          "20240310090000=20240310100000,A,0,,,Erstes\n"
                                                                          "\n"
                                                                          "[RE-1]\n"
                                                                          "Datum=01.03.2024\n"
                                                                          "\n"));
    f.show({QStringLiteral("Alt")}, QStringLiteral("Alt"));
    f.form.edSatz.text = QStringLiteral("70,00");
    f.form.edTelefon.text = QStringLiteral("0815");

    f.data.btdatensichernclick();

    QVERIFY(f.platform.messages.isEmpty());
    // Known keys keep their place and get the new value, as Satz does. Missing ones are added at
    // the end of the section, even when they are empty, and the other sections follow unchanged.
    // Budget is the 900,00 that show() put on the tab.
    QCOMPARE(testfiles::readProject(f.path(QStringLiteral("Alt"))),
             QStringLiteral("[Projektdaten]\n"
                            "Projektname=Alt\n"
                            "Rechnung=Neue,\"RE-1 vom 01.03.2024\"\n"
                            "Satz=70,00\n"
                            "Eigenes=bleibt\n"
                            "Anschrift=\n"
                            "EMail=\n"
                            "Telefon=0815\n"
                            "Anrede=\n"
                            "Auftrag=\n"
                            "Budget=900,00\n"
                            "NurZeit=0\n"
                            "Budgetkontrolle=0\n"
                            "Teiler=0\n"
                            "Fest=0\n"
                            "Kommentar=\n"
                            "\n"
                            "[Erfasst]\n"
                            "20240310090000=20240310100000,A,0,,,Erstes\n"
                            "\n"
                            "[RE-1]\n"
                            "Datum=01.03.2024\n"
                            "\n"));
    QCOMPARE(f.form.cbProjekt.selectedText(), QStringLiteral("Alt"));
}

void ProjectDataTest::keyNeuesProjekt_emptiesTabWithPresets_data()
{
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("budget");

    QTest::newRow("presets from the configuration")
        << QByteArray("[Allgemein]\r\ninternersatz=75,00\r\nmindestbudget=1.500,00\r\n") << QStringLiteral("75,00")
        << QStringLiteral("1.500,00");
    QTest::newRow("no configuration file: fallbacks")
        << QByteArray() << QStringLiteral("1,00") << QStringLiteral("10,00");
    // A missing file gives the fallbacks 1,00 and 10,00, but a key that is there without a value
    // gives an empty field. The two cases must be kept apart.
    QTest::newRow("keys without values stay empty")
        << QByteArray("[Allgemein]\r\ninternersatz=\r\nmindestbudget=\r\n") << QString() << QString();
}

void ProjectDataTest::keyNeuesProjekt_emptiesTabWithPresets()
{
    QFETCH(QByteArray, config);
    QFETCH(QString, satz);
    QFETCH(QString, budget);
    Fixture f;
    // Empty bytes mean that no configuration file is written at all, not that an empty one is.
    if (!config.isEmpty())
        testfiles::writeBytes(f.ctx.folder.configPath(), config);
    f.show({QStringLiteral("Alt")}, QStringLiteral("Alt"));
    // Starts on another tab, so that the change to the project data tab can be seen.
    f.form.activeTab = forms::TabStatus;
    f.form.mAnschrift.text = QStringLiteral("Alte Straße 1");
    f.form.edTelefon.text = QStringLiteral("0815");
    f.form.edEMailAdresse.text = QStringLiteral("a@b.de");
    f.form.edBriefanrede.text = QStringLiteral("Hallo");
    f.form.edAuftrag.text = QStringLiteral("B-1");
    f.form.mNotizen.text = QStringLiteral("Beschreibung bleibt");
    f.form.cbTeiler.itemIndex = 3;
    f.form.cbBudgetTimeOnly.checked = true;
    f.form.cbBudgetFloat.checked = true;
    // Swaps the amounts, changes the captions, and ticks and locks cbSummiert. The command has to
    // take all of this back, not just the tick of cbFestpreis.
    f.data.setFestpreis(true);

    f.data.keyNeuesProjektExecute();

    QCOMPARE(f.form.activeTab, int(forms::TabProjektdaten));
    for (const QString &text : {f.form.mAnschrift.text, f.form.edTelefon.text, f.form.edEMailAdresse.text,
                                f.form.edBriefanrede.text, f.form.edAuftrag.text, f.form.edProjektname.text})
        QVERIFY(text.isEmpty());
    // The notes are kept while address, contact fields, order and project name are emptied.
    QCOMPARE(f.form.mNotizen.text, QStringLiteral("Beschreibung bleibt"));
    QCOMPARE(f.form.edSatz.text, satz);
    QCOMPARE(f.form.edBudget.text, budget);
    QCOMPARE(f.form.cbTeiler.itemIndex, 0);
    QVERIFY(!f.form.cbFestpreis.checked);
    QVERIFY(!f.form.cbBudgetTimeOnly.checked);
    QVERIFY(!f.form.cbBudgetFloat.checked);
    QCOMPARE(f.form.edSatz.caption, QStringLiteral("Stundensat&z"));
    QCOMPARE(f.form.edBudget.caption, QStringLiteral("Projektb&udget"));
    QVERIFY(!f.form.cbSummiert.checked);
    QVERIFY(f.form.cbSummiert.enabled);
    // The cursor goes to the address, so that typing the new project can begin there.
    QCOMPARE(f.form.focusControl, QStringLiteral("mAnschrift"));
    // nothing is stored, the selection stays
    QCOMPARE(f.projectFiles(), QStringList());
    QCOMPARE(f.form.cbProjekt.selectedText(), QStringLiteral("Alt"));
}

void ProjectDataTest::cbfestpreisclick_data()
{
    QTest::addColumn<bool>("festpreis");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<QString>("expectedSatz");
    QTest::addColumn<QString>("expectedBudget");
    QTest::addColumn<int>("beeps");

    // The rule of the switch: on the way to a fixed price the higher amount ends up in edSatz, on
    // the way to an hourly rate the lower one. Here 85,00 and 5.000,00 change places; the next row
    // takes them back again.
    QTest::newRow("to fixed price: budget becomes the price")
        << true << QStringLiteral("85,00") << QStringLiteral("5.000,00") << false << QStringLiteral("5.000,00")
        << QStringLiteral("85,00") << 0;
    QTest::newRow("back to hourly rate: swapped back")
        << false << QStringLiteral("5.000,00") << QStringLiteral("85,00") << false << QStringLiteral("85,00")
        << QStringLiteral("5.000,00") << 0;
    QTest::newRow("to fixed price: higher price stays")
        << true << QStringLiteral("5.000,00") << QStringLiteral("85,00") << false << QStringLiteral("5.000,00")
        << QStringLiteral("85,00") << 0;
    // As amounts 50 and 50,00 are equal, so nothing is swapped; the first still comes out as 50,00
    // because the click brings both fields into money format.
    QTest::newRow("equal values stay") << false << QStringLiteral("50") << QStringLiteral("50,00") << false
                                       << QStringLiteral("50,00") << QStringLiteral("50,00") << 0;
    // the switch fills in nothing: a project without budget keeps none
    QTest::newRow("empty fields stay empty") << false << QString() << QString() << false << QString() << QString() << 0;
    QTest::newRow("configured presets fill nothing")
        << true << QString() << QString() << true << QString() << QString() << 0;
    // An empty budget takes no part in the comparison: it isn't filled with the configured 40 and
    // causes no swap. The rate 85 is still formatted to 85,00.
    QTest::newRow("to fixed price without budget: price stays")
        << true << QStringLiteral("85") << QString() << true << QStringLiteral("85,00") << QString() << 0;
    QTest::newRow("to hourly rate without budget: rate stays")
        << false << QStringLiteral("85,00") << QString() << true << QStringLiteral("85,00") << QString() << 0;
    // 1234,5 becomes 1.234,50, while abc is no amount and becomes 1,00 with a beep. Then the rule
    // for the hourly rate applies: 1,00 is the lower amount and goes to edSatz, 1.234,50 goes to
    // edBudget.
    QTest::newRow("typed amounts become money texts, no amount beeps")
        << false << QStringLiteral("1234,5") << QStringLiteral("abc") << false << QStringLiteral("1,00")
        << QStringLiteral("1.234,50") << 1;
}

void ProjectDataTest::cbfestpreisclick()
{
    QFETCH(bool, festpreis);
    QFETCH(QString, satz);
    QFETCH(QString, budget);
    QFETCH(bool, withConfig);
    QFETCH(QString, expectedSatz);
    QFETCH(QString, expectedBudget);
    QFETCH(int, beeps);
    Fixture f;
    if (withConfig)
        testfiles::writeBytes(f.ctx.folder.configPath(),
                              QByteArray("[Allgemein]\r\ninternersatz=60\r\nmindestbudget=40\r\n"));
    // The box starts in the opposite state, so that the checks below show that the click has set
    // it.
    f.form.cbSummiert.checked = !festpreis;
    f.form.cbSummiert.enabled = !festpreis;
    f.form.edSatz.text = satz;
    f.form.edBudget.text = budget;
    // The handler goes by the new state, so the box is set before the call, as after a click by
    // the user.
    f.form.cbFestpreis.checked = festpreis;

    f.data.cbfestpreisclick();

    QCOMPARE(f.form.edSatz.text, expectedSatz);
    QCOMPARE(f.form.edBudget.text, expectedBudget);
    QCOMPARE(f.platform.beeps, beeps);
    QCOMPARE(f.form.edSatz.caption, festpreis ? QStringLiteral("Festpre&is") : QStringLiteral("Stundensat&z"));
    // With a fixed price the fields trade roles: edSatz holds the price and edBudget the internal
    // rate, and the captions must say so.
    QCOMPARE(f.form.edBudget.caption, festpreis ? QStringLiteral("Interner Sat&z") : QStringLiteral("Projektb&udget"));
    QCOMPARE(f.form.cbSummiert.checked, festpreis);
    QCOMPARE(f.form.cbSummiert.enabled, !festpreis);
    // Changing cbSummiert must also run its click handler, and just once.
    QCOMPARE(f.reportBoxes.summiertClicks, 1);
}

// The click handler swaps amounts, so running it for a state that is already set would exchange
// them without a change of mode. The first and the third call must therefore do nothing.
void ProjectDataTest::setFestpreis_runsClickOnlyOnChange()
{
    Fixture f;
    f.form.edSatz.text = QStringLiteral("85,00");
    f.form.edBudget.text = QStringLiteral("5.000,00");

    f.data.setFestpreis(false);
    QCOMPARE(f.form.edSatz.text, QStringLiteral("85,00"));

    f.data.setFestpreis(true);
    QVERIFY(f.form.cbFestpreis.checked);
    QCOMPARE(f.form.edSatz.text, QStringLiteral("5.000,00"));
    QCOMPARE(f.form.edBudget.text, QStringLiteral("85,00"));

    // the same state again: no second swap
    f.data.setFestpreis(true);
    QCOMPARE(f.form.edSatz.text, QStringLiteral("5.000,00"));

    f.data.setFestpreis(false);
    QCOMPARE(f.form.edSatz.text, QStringLiteral("85,00"));
    QCOMPARE(f.form.edBudget.text, QStringLiteral("5.000,00"));
}

void ProjectDataTest::cbfestpreisclick_onAndOffAgain_givesBackTheAmounts_data()
{
    QTest::addColumn<bool>("fixedBefore");
    QTest::addColumn<QString>("satz");
    QTest::addColumn<QString>("budget");
    QTest::addColumn<QString>("switchedSatz");
    QTest::addColumn<QString>("switchedBudget");

    QTest::newRow("rate below budget") << false << QStringLiteral("85,00") << QStringLiteral("5.000,00")
                                       << QStringLiteral("5.000,00") << QStringLiteral("85,00");
    QTest::newRow("no budget") << false << QStringLiteral("85,00") << QString() << QStringLiteral("85,00") << QString();
    // The rule alone can't be reversed here. 85,00 is already the higher amount, so the first
    // switch moves nothing; on the way back the rule would bring the lower 50,00 into edSatz. It
    // has to be remembered that nothing was swapped.
    QTest::newRow("budget below rate, kept on the way there")
        << false << QStringLiteral("85,00") << QStringLiteral("50,00") << QStringLiteral("85,00")
        << QStringLiteral("50,00");
    QTest::newRow("fixed price above internal rate") << true << QStringLiteral("5.000,00") << QStringLiteral("85,00")
                                                     << QStringLiteral("85,00") << QStringLiteral("5.000,00");
    // The mirror case: 40,00 is already the lower amount and stays on the way to the hourly rate.
    // On the way back the rule alone would put 85,00 into edSatz.
    QTest::newRow("fixed price below internal rate, kept on the way there")
        << true << QStringLiteral("40,00") << QStringLiteral("85,00") << QStringLiteral("40,00")
        << QStringLiteral("85,00");
}

void ProjectDataTest::cbfestpreisclick_onAndOffAgain_givesBackTheAmounts()
{
    QFETCH(bool, fixedBefore);
    QFETCH(QString, satz);
    QFETCH(QString, budget);
    Fixture f;
    // No row uses these presets as an amount, so a value taken from the configuration would stand
    // out.
    testfiles::writeBytes(f.ctx.folder.configPath(),
                          QByteArray("[Allgemein]\r\ninternersatz=60,00\r\nmindestbudget=10,00\r\n"));
    // The starting state is set before the amounts, which then overwrite whatever it did to the
    // two fields.
    f.data.loadFestpreis(fixedBefore);
    f.form.edSatz.text = satz;
    f.form.edBudget.text = budget;

    f.data.setFestpreis(!fixedBefore);
    // QTEST compares with the column of this name in the current row, which saves a QFETCH for it.
    QTEST(f.form.edSatz.text, "switchedSatz");
    QTEST(f.form.edBudget.text, "switchedBudget");

    f.data.setFestpreis(fixedBefore);
    QCOMPARE(f.form.edSatz.text, satz);
    QCOMPARE(f.form.edBudget.text, budget);

    // a third click is a new switch, made the same way as the first
    f.data.setFestpreis(!fixedBefore);
    // What was remembered from the first switch must be used up by the way back; otherwise the
    // third one could act on an outdated state.
    QTEST(f.form.edSatz.text, "switchedSatz");
    QTEST(f.form.edBudget.text, "switchedBudget");
    QVERIFY(f.platform.messages.isEmpty());
}

void ProjectDataTest::AmEndeGeld_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("beeps");

    QTest::newRow("thousands and one decimal") << QStringLiteral("1.234,5") << QStringLiteral("1.234,50") << 0;
    QTest::newRow("whole number") << QStringLiteral("12") << QStringLiteral("12,00") << 0;
    // The third decimal is rounded, not cut off: 12,346 gives 12,35 and not 12,34.
    QTest::newRow("rounded at the second decimal") << QStringLiteral("12,346") << QStringLiteral("12,35") << 0;
    // Text that is no amount isn't left standing: it becomes 1,00, and the beep draws the user's
    // attention to it.
    QTest::newRow("no amount") << QStringLiteral("abc") << QStringLiteral("1,00") << 1;
    QTest::newRow("two commas") << QStringLiteral("1,2,3") << QStringLiteral("1,00") << 1;
}

void ProjectDataTest::AmEndeGeld()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, beeps);
    Fixture f;
    f.form.edAufwand.text = typed;

    // The function gets the field itself and rewrites its text in place; edAufwand is just one
    // example of a money field.
    f.data.AmEndeGeld(f.form.edAufwand);

    QCOMPARE(f.form.edAufwand.text, shown);
    QCOMPARE(f.platform.beeps, beeps);
}

void ProjectDataTest::edProjektnameChange_removesRefusedCharacters()
{
    Fixture f;
    // The slash and the dot go; blank, ß and hyphen stay. Two characters are removed but one beep
    // is counted: it is given per call, not per character.
    f.form.edProjektname.text = QStringLiteral("Kunde/Web.de Straße-2");
    f.data.edProjektnameChange();
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("KundeWebde Straße-2"));
    QCOMPARE(f.platform.beeps, 1);

    // Run again on the cleaned text, the handler finds nothing to remove: the text stays, and the
    // beep count remains at 1.
    f.data.edProjektnameChange();
    QCOMPARE(f.form.edProjektname.text, QStringLiteral("KundeWebde Straße-2"));
    QCOMPARE(f.platform.beeps, 1);
}

// The form holds texts and flags as plain data and the messages go to a scripted platform, so an
// application object without a display is enough.
QTEST_GUILESS_MAIN(ProjectDataTest)
#include "projectdata_test.moc"
