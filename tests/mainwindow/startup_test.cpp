// Start-up of the main window: folders and greeting, the settings read at
// once, the project list with the running and the last project, categories
// and the automatic recording's start.

#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using platform::MsgType;

namespace {

// The lines are parted by \r, not \n, and the comparison takes the whole string, so a change of
// wording in the window needs the same change here. The blocked-folder test looks for this text as
// something that must be absent. That check would pass with any outdated wording, and firstStart
// is what ties the constant to the real message.
const QString greeting = QStringLiteral(
    "Was ist zu tun:\r\r• F1 für HILE drücken\r• Abschnitt „Der erste Start“ durchlesen.\r\rBei Fragen:\rIm Reiter "
    "„Konfiguration“ auf „Fragen“ klicken.\r\rViel Spaß beim Erkunden der Anwendung!");
const QString noProject =
    QStringLiteral("Kein gültiges Projekt für nächsten Start gewählt.\rBitte eins wählen und nochmal versuchen.");
const QString ambiguous = QStringLiteral(
    "Die Zuordnung der Kategorien ist mehrdeutig\r(mehrfach gleicher Buchstabe).\r\rBitte die Konfiguration prüfen!");
// Used in both directions: the test with the missing project expects exactly this text, the one
// with an existing project expects no message equal to it.
const QString autoMissing =
    QStringLiteral("Bitte das Projekt für die automatische Zeiterfassung prüfen.\rDer aktuelle Eintrag ist "
                   "ungültig.\r\rEs findet keine automatische Zeiterfassung statt.");
// Prefix of a project's item in cbProjekt while a recording runs. Expected items are built as
// running + name, and messages and edProjektname show the name without it.
const QString running = records::runningmark;

} // namespace

// Qt Test runs the private slots in the order of their declaration and feeds a slot from the one
// of the same name ending in _data, once per row. Every test builds its own WindowFixture, so no
// files, messages or beeps pass from one test or row to the next. A failing QVERIFY or QCOMPARE
// leaves the function at once, which later lines rely on when they access a message by position.
class StartupTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstStart_createsFoldersGreetsOnceAndRefusesClosing();
    void folderThatCannotBeCreated_isReportedWithoutGreeting();
    void runningProject_isMarkedNamedAndRestored();
    void lastProject_isSelectedAgain_data();
    void lastProject_isSelectedAgain();
    void categories_data();
    void categories();
    void runningRecording_storedCategory_survivesTheStart_data();
    void runningRecording_storedCategory_survivesTheStart();
    void appearance_data();
    void appearance();
    void configuration_fillsTitleAutomaticSettingsAndProductMenu();
    void automaticRecording_startsTheConfiguredProject();
    void automaticRecording_missingProject_warnsAfterLoading();
};

// Nothing is written before the start, so the window meets neither folders nor configuration nor
// projects. The test then follows one fixture through three steps: the greeting, the refused
// closing for want of a project, and a second start that finds the folders of the first and stays
// silent.
void StartupTest::firstStart_createsFoldersGreetsOnceAndRefusesClosing()
{
    WindowFixture f;
    f.start();

    QVERIFY(QDir(f.folder.projectsFolder()).exists());
    QVERIFY(QDir(f.folder.outputFolder()).exists());
    // The size comes first because first() needs a list that isn't empty.
    QCOMPARE(f.platform.messages.size(), 1);
    // A reference into the message list. It must not be used after formclose(), which appends a
    // message and may move the elements, nor after the clear() further down.
    const ScriptedPlatform::Message &welcome = f.platform.messages.first();
    QCOMPARE(welcome.text, greeting);
    QCOMPARE(welcome.type, MsgType::Information);
    QCOMPARE(welcome.buttons, platform::MsgButtons(platform::MsgButton::OK));
    QCOMPARE(welcome.captions, QStringList{QStringLiteral("&Verstanden")});
    QCOMPARE(welcome.caption, QStringLiteral("Willkommen!"));

    QVERIFY(f.form().cbProjekt.items.isEmpty());
    // With an empty list there is nothing to select, so the index is -1 and not 0.
    QCOMPARE(f.form().cbProjekt.itemIndex, -1);
    QCOMPARE(f.form().activeTab, int(forms::TabProjektdaten));
    QCOMPARE(f.form().lbVersion.caption, QStringLiteral("Programmversion 1.2.3"));
    QVERIFY(f.form().copyURL.caption.contains(QStringLiteral("2024")));
    // no configuration is read, so nothing is applied or created
    QVERIFY(f.platform.style.isEmpty());
    // A missing file leaves the selector enabled, whereas a file without categories disables it;
    // the rows of categories_data hold both cases.
    QVERIFY(f.form().cbCategory.enabled);
    // Starting must not leave a configuration file behind, as its mere existence changes later
    // starts: a style is applied and the category selector may be disabled.
    QVERIFY(!QFile::exists(f.folder.configPath()));

    // A false result means that the window stays open. The beeps are counted from the creation of
    // the fixture, so the total of 1 also shows that the greeting made no sound.
    QVERIFY(!f.window->formclose());
    QCOMPARE(f.platform.beeps, 1);
    QCOMPARE(f.platform.lastMessage()->text, noProject);
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Confirmation);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));

    // Without clearing, the greeting and the refusal would still be in the list and the check for
    // an empty one could not tell what the second start reported.
    f.platform.messages.clear();
    f.start();
    QVERIFY(f.platform.messages.isEmpty());
}

// Creating a folder below a regular file fails whatever rights the user has, so the test works the
// same for an administrator, which a folder without write permission would not ensure.
void StartupTest::folderThatCannotBeCreated_isReportedWithoutGreeting()
{
    WindowFixture f;
    // a file where the data folder's parent should be
    testfiles::writeBytes(f.dir.filePath(QStringLiteral("blocker")), "x");
    // The folder has to be replaced before start(), since the window is given its data folder when
    // it is created.
    f.folder = records::DataFolder(f.dir.filePath(QStringLiteral("blocker/data")));
    f.start();

    // One error per folder, projects first and output second; the loop relies on this order and on
    // the size checked here. The paths are compared with native separators, as the messages show
    // them.
    QCOMPARE(f.platform.messages.size(), 2);
    const QStringList paths{QDir::toNativeSeparators(f.folder.projectsFolder()),
                            QDir::toNativeSeparators(f.folder.outputFolder())};
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(f.platform.messages.at(i).type, MsgType::Error);
        QVERIFY2(f.platform.messages.at(i).text.contains(paths.at(i)), qPrintable(f.platform.messages.at(i).text));
    }
    QVERIFY(!f.platform.messageTexts().contains(greeting));
    QVERIFY(f.form().cbProjekt.items.isEmpty());
}

// Follows one stored entry into the form. In 20240311080000=,B,-1,"12,50",2,"Erster
// Absatz",Zweiter the key is the start, the empty first field leaves edStopp empty, B selects the
// category, -1 checks cbOhneBerechnung, 12,50 goes to edAufwand and 2 to edStk. The remaining
// fields become the lines of mErfassung. 12,50 is quoted because its comma would otherwise split
// it into two fields.
void StartupTest::runningProject_isMarkedNamedAndRestored()
{
    WindowFixture f;
    f.writeConfig(QStringLiteral("[Kategorien]\nA=Allgemeines\nB=Beratung\n"));
    f.writeProject(QStringLiteral("Mein Projekt"), QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n"
                                                                  "[Status]\nActive=20240311080000\nlast=1\n"
                                                                  "[Erfasst]\n20240311080000=,B,-1,\"12,50\",2,"
                                                                  "\"Erster Absatz\",Zweiter\n"));
    f.writeProject(QStringLiteral("Zweites"), QStringLiteral("[Projektdaten]\nProjektname=Zweites\n"));
    f.start();

    // The mark belongs to the item in the list, while the message below names the same project
    // without it.
    QCOMPARE(f.form().cbProjekt.items,
             (QStringList{running + QStringLiteral("Mein Projekt"), QStringLiteral("Zweites")}));
    QCOMPARE(f.platform.messageTexts(),
             QStringList{QStringLiteral("Es gibt gestartete Projekte:\r\rMein Projekt\r\rDurch Anwahl des Projetks "
                                        "wird das Beenden angeboten.")});
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Confirmation);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("PRÜFEN!"));
    QCOMPARE(f.window->state().runningCount, 1);
    QVERIFY(f.platform.runningIndicator);

    const forms::ProjektForm &form = f.form();
    // This project is both the marked one and the first in the list. Which of the two decides is
    // settled by lastProject_isSelectedAgain, where the marked project is the second of three.
    QCOMPARE(form.cbProjekt.selectedText(), running + QStringLiteral("Mein Projekt"));
    QCOMPARE(form.edStart.text, QStringLiteral("20240311080000"));
    QVERIFY(form.edStopp.text.isEmpty());
    QCOMPARE(form.mErfassung.text, QStringLiteral("Erster Absatz\nZweiter"));
    QCOMPARE(form.cbCategory.selectedText(), QStringLiteral("B: Beratung"));
    QVERIFY(form.cbOhneBerechnung.checked);
    QCOMPARE(form.edAufwand.text, QStringLiteral("12,50"));
    QCOMPARE(form.edStk.text, QStringLiteral("2"));
    QCOMPARE(form.btGo.caption, QStringLiteral("S&topp"));
    QVERIFY(f.window->state().recordingShown);
    QCOMPARE(f.platform.taskbarState, platform::TaskbarState::Normal);
    QCOMPARE(f.platform.taskbarValue, 7);
    QCOMPARE(f.platform.taskbarMaximum, 10);
}

// The column "selected" holds the item as displayed, running mark included. Beta is marked because
// it isn't the first item: falling back to the first would select Alpha and fail the row.
void StartupTest::lastProject_isSelectedAgain_data()
{
    QTest::addColumn<QString>("marked");
    QTest::addColumn<bool>("markedRuns");
    QTest::addColumn<QString>("selected");

    QTest::newRow("marked project") << QStringLiteral("Beta") << false << QStringLiteral("Beta");
    QTest::newRow("marked project with running recording")
        << QStringLiteral("Beta") << true << running + QStringLiteral("Beta");
    // The null string equals none of the three names, so no file gets a last= line.
    QTest::newRow("no mark: first item") << QString() << false << QStringLiteral("Alpha");
}

void StartupTest::lastProject_isSelectedAgain()
{
    QFETCH(QString, marked);
    QFETCH(bool, markedRuns);
    QFETCH(QString, selected);

    WindowFixture f;
    // For the row with a running recording Beta's file ends in [Status], last=1,
    // Active=20240311080000, while Alpha and Gamma end in an empty [Status]. None of the names
    // contains "last", so the plain text search at the end can find nothing but the key.
    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}) {
        QString text = QStringLiteral("[Projektdaten]\nProjektname=") + name + QStringLiteral("\n[Status]\n");
        if (name == marked)
            text += QStringLiteral("last=1\n") + (markedRuns ? QStringLiteral("Active=20240311080000\n") : QString());
        f.writeProject(name, text);
    }
    f.start();

    QCOMPARE(f.form().cbProjekt.selectedText(), selected);
    // The name field must show the bare project name even if the selected item carries the mark.
    QCOMPARE(f.form().edProjektname.text, records::withoutRunningMark(selected));
    // the mark is read once
    for (const QString &name : {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")})
        QVERIFY2(!f.readProject(name).contains(QStringLiteral("last")), qPrintable(name));
}

// "stored" is the category field as it stands in the file, "shown" the item expected in the
// selector. The two may differ: a value without a matching category shows nothing, yet has to
// remain in the file unchanged.
void StartupTest::runningRecording_storedCategory_survivesTheStart_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("upper-case letter") << QStringLiteral("B") << QStringLiteral("B: Beratung");
    // The letter finds its category regardless of case, but the file keeps the small b; writing
    // back the letter of the selected item would turn it into B.
    QTest::newRow("lower-case letter") << QStringLiteral("b") << QStringLiteral("B: Beratung");
    QTest::newRow("letter without category") << QStringLiteral("q") << QString();
    // The whole field has to match. Taking just its first letter would show Beratung and put the
    // hand-written text at risk.
    QTest::newRow("hand-edited text") << QStringLiteral("Bx") << QString();
    QTest::newRow("none") << QString() << QString();
}

// The start loads the running recording twice and parks it in between:
// whatever its buffer held stays stored.
void StartupTest::runningRecording_storedCategory_survivesTheStart()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    WindowFixture f;
    f.writeConfig(QStringLiteral("[Kategorien]\nA=Allgemeines\nB=Beratung\n"));
    // The empty first field marks the entry as still open, matching the Active line with the same
    // time stamp.
    const QString buffer = QStringLiteral("20240311080000=,") + stored + QStringLiteral(",0,,,Text");
    f.writeProject(QStringLiteral("Alpha"), QStringLiteral("[Projektdaten]\nProjektname=Alpha\n"
                                                           "[Status]\nActive=20240311080000\n[Erfasst]\n") +
                                                buffer + QStringLiteral("\n"));

    f.start();
    QCOMPARE(f.form().cbCategory.selectedText(), shown);
    // Between the two starts the window has to store its buffer, so the second start reads what
    // the first one wrote and not the text of the test.
    f.window->applicationDeactivated();
    f.start();

    // For the row with b, the file began with =,b,0,,,Text and must now hold
    // 20240311080000,b,0,,,Text. The first field has been filled with the start time, and
    // everything behind it is as before.
    QCOMPARE(records::IniFile::openProject(f.projectPath(QStringLiteral("Alpha")))
                 .readString(QStringLiteral("Erfasst"), QStringLiteral("20240311080000"), QString()),
             QStringLiteral("20240311080000,") + stored + QStringLiteral(",0,,,Text"));
    QCOMPARE(f.form().cbCategory.selectedText(), shown);
}

// If there are categories, the list begins with an empty item for "no category". A disabled
// selector has no items at all, not even that one.
void StartupTest::categories_data()
{
    QTest::addColumn<QString>("config"); // null: no configuration file
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("warned");

    // The order in the file is S, b, A. The small b is displayed as B and sorted between the other
    // two.
    QTest::newRow("sorted without regard to case")
        << QStringLiteral("[Kategorien]\nS=Software\nb=Beratung\nA=Allgemeines\n")
        << QStringList{QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("B: Beratung"),
                       QStringLiteral("S: Software")}
        << true << false;
    // apart in the file, neighbours once sorted; S and s make a second pair
    QTest::newRow("A and a: one warning, both upper case")
        << QStringLiteral("[Kategorien]\nA=Allgemeines\nB=Beratung\nS=Software\na=Anderes\ns=Service\n")
        << QStringList{QString(),
                       QStringLiteral("A: Allgemeines"),
                       QStringLiteral("A: Anderes"),
                       QStringLiteral("B: Beratung"),
                       QStringLiteral("S: Service"),
                       QStringLiteral("S: Software")}
        << true << true;
    // The existence of the file makes the difference: this row and the next have one and expect a
    // disabled selector, the last row has none and expects an enabled one with the same empty
    // list.
    QTest::newRow("empty section: disabled")
        << QStringLiteral("[Kategorien]\n[Rechnung]\nersatztitel=ReNr. @\n") << QStringList() << false << false;
    QTest::newRow("file without the section: disabled")
        << QStringLiteral("[Aussehen]\nmode=0\n") << QStringList() << false << false;
    QTest::newRow("no configuration file: empty but enabled") << QString() << QStringList() << true << false;
}

void StartupTest::categories()
{
    QFETCH(QString, config);
    QFETCH(QStringList, items);
    QFETCH(bool, enabled);
    QFETCH(bool, warned);

    WindowFixture f;
    // With the projects folder in place this isn't a first start, so the greeting doesn't mix with
    // the messages under test.
    QDir().mkpath(f.folder.projectsFolder());
    // isNull() and not isEmpty(): a null string means no file, while an empty one would still have
    // one written.
    if (!config.isNull())
        f.writeConfig(config);
    f.start();

    const forms::ComboBox &selector = f.form().cbCategory;
    QCOMPARE(selector.items, items);
    QCOMPARE(selector.enabled, enabled);
    QCOMPARE(selector.labelEnabled, enabled);
    QCOMPARE(f.platform.messageTexts().count(ambiguous), warned ? 1 : 0);
    // Two pairs of equal letters still make one message and one beep.
    QCOMPARE(f.platform.beeps, warned ? 1 : 0);
    // lastMessage() returns a pointer, so it is followed just in the row that has a message.
    if (warned) {
        QCOMPARE(f.platform.lastMessage()->type, MsgType::Warning);
        QCOMPARE(f.platform.lastMessage()->buttons, platform::MsgButtons(platform::MsgButton::Yes));
        QCOMPARE(f.platform.lastMessage()->captions, QStringList{QStringLiteral("&Verstanden")});
        QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Uups…"));
    }
}

// "choice" is the index in rgAussehen: 0 System, 1 Hell, 2 Dunkel. The first two rows share choice
// 0 and differ in the style: without a file none is applied, with a file lacking the mode it is
// "Windows".
void StartupTest::appearance_data()
{
    QTest::addColumn<QString>("config"); // null: no configuration file
    QTest::addColumn<QString>("style");  // empty: none applied
    QTest::addColumn<int>("choice");

    QTest::newRow("no configuration file") << QString() << QString() << 0;
    QTest::newRow("no mode: System") << QStringLiteral("[Aussehen]\n") << QStringLiteral("Windows") << 0;
    QTest::newRow("Hell") << QStringLiteral("[Aussehen]\nmode=1\n") << QStringLiteral("Windows11 Modern Light") << 1;
    QTest::newRow("Dunkel without theme")
        << QStringLiteral("[Aussehen]\nmode=2\n") << QStringLiteral("Windows11 Modern Dark") << 2;
    // The configured theme takes the place of the dark default from the row before.
    QTest::newRow("Dunkel with theme Glossy")
        << QStringLiteral("[Aussehen]\nmode=2\ntheme=Glossy\n") << QStringLiteral("Glossy") << 2;
    // A mode of 7 has no matching choice and falls back to 0 instead of being used as an index.
    QTest::newRow("mode beyond the choices: System")
        << QStringLiteral("[Aussehen]\nmode=7\n") << QStringLiteral("Windows") << 0;
}

void StartupTest::appearance()
{
    QFETCH(QString, config);
    QFETCH(QString, style);
    QFETCH(int, choice);

    WindowFixture f;
    QDir().mkpath(f.folder.projectsFolder());
    if (!config.isNull())
        f.writeConfig(config);
    f.start();

    QCOMPARE(f.platform.style, style);
    QCOMPARE(f.form().rgAussehen.itemIndex, choice);
}

// activ and toggle are given opposite values, so reading one key for the other would fail. The
// recording state must follow activ, not toggle. The product menu takes the keys of [Produkte] as
// captions and ends with two fixed entries.
void StartupTest::configuration_fillsTitleAutomaticSettingsAndProductMenu()
{
    WindowFixture f;
    // Avoids the greeting of a first start, as the test ends by expecting no message whatsoever.
    QDir().mkpath(f.folder.projectsFolder());
    f.writeConfig(QStringLiteral("[Rechnung]\nersatztitel=RE-@\n"
                                 "[Automatik]\nactiv=0\ntoggle=1\nprojekt=Büro\neintrag=Eigener Text\n"
                                 "[Produkte]\nBrimbel=\"S\",\"21,04\",\"1\",\"0\",\"0\",Brimbel\n"
                                 "Kabel=\"Z\",\"3,00\",\"2\",\"0\",\"0\",Kabel\n"));
    f.start();

    const forms::ProjektForm &form = f.form();
    QCOMPARE(form.edTitel.text, QStringLiteral("RE-@"));
    QVERIFY(!form.cbAutolog.checked);
    QVERIFY(form.cbAutologToggle.checked);
    QCOMPARE(form.edAutoProjekt.text, QStringLiteral("Büro"));
    QCOMPARE(form.edAutoMinEintrag.text, QStringLiteral("Eigener Text"));
    QVERIFY(!f.window->state().autoRecording);
    QCOMPARE(form.pmProdukte, (QStringList{QStringLiteral("Brimbel"), QStringLiteral("Kabel"), QStringLiteral("-"),
                                           QStringLiteral("Bearbeiten…")}));
    // reading the settings runs no handler that writes them back
    QCOMPARE(testfiles::readBytes(f.folder.configPath()).count("activ"), 1);
    QVERIFY(f.platform.messages.isEmpty());
}

// The configured project is not the selected one: Alpha carries last=1, Büro is named in
// [Automatik]. A start that recorded for the selected project would leave Büro's file without its
// Active line.
void StartupTest::automaticRecording_startsTheConfiguredProject()
{
    WindowFixture f;
    f.writeConfig(QStringLiteral("[Automatik]\nactiv=1\nprojekt=Büro\n"));
    f.writeProject(QStringLiteral("Büro"), QStringLiteral("[Projektdaten]\nProjektname=Büro\n"));
    f.writeProject(QStringLiteral("Alpha"), QStringLiteral("[Projektdaten]\nProjektname=Alpha\n[Status]\nlast=1\n"));
    // The clock has to be set before the start, because the recording begins during it and this
    // time, 09:15:00, is what must appear in Büro's file.
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();

    QVERIFY(f.readProject(QStringLiteral("Büro")).contains(QStringLiteral("Active=20240311091500")));
    QVERIFY(f.form().cbProjekt.items.contains(running + QStringLiteral("Büro")));
    QVERIFY(f.window->state().autoRecording);
    // The configuration has no eintrag line, so the default text is expected.
    QCOMPARE(f.form().edAutoMinEintrag.text, QStringLiteral("Automatisch erfasster Zeiteintrag."));
    QVERIFY(!f.platform.messageTexts().contains(autoMissing));
}

void StartupTest::automaticRecording_missingProject_warnsAfterLoading()
{
    WindowFixture f;
    f.writeConfig(QStringLiteral("[Automatik]\nactiv=1\nprojekt=Büro\n"));
    f.writeProject(QStringLiteral("Alpha"),
                   QStringLiteral("[Projektdaten]\nProjektname=Alpha\n[Status]\nActive=20240311080000\n"));
    // The window is created here and formcreate() called directly, so everything checked below has
    // to be finished when that one call returns.
    f.window = std::make_unique<mainwindow::tfprojekt>(f.platform, f.folder, QStringLiteral("1"), f.canvases);
    f.window->formcreate();

    // after the list of started projects, once the project is loaded
    QCOMPARE(f.platform.messages.size(), 2);
    QVERIFY(f.platform.messages.first().text.startsWith(QStringLiteral("Es gibt gestartete Projekte:")));
    QCOMPARE(f.platform.lastMessage()->text, autoMissing);
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Warning);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("PRÜFEN!"));
    // The missing automatic project doesn't stop the start: the existing one is loaded all the
    // same.
    QCOMPARE(f.form().edProjektname.text, QStringLiteral("Alpha"));
    // the flag follows the setting, so closing looks for the project
    QVERIFY(f.window->state().autoRecording);
}

// Runs with a QCoreApplication and so needs no display; the messages, beeps and style are recorded
// by the scripted platform. The moc file is included below because the class with Q_OBJECT is
// defined in this source file.
QTEST_GUILESS_MAIN(StartupTest)
#include "startup_test.moc"
