// The tab "Auto" and the automatic recording over a whole run of the
// window: the tab's handlers, the autostart button, the start, the next
// recording after a save, a run ended without closing, and a rename of the
// automatic project.

#include "records/inifile.h"
#include "windowfixture.h"

#include <QtTest>

using platform::MsgType;

namespace {

// Prefix that cbProjekt puts before the name of a project whose recording is running; the tests
// join it with the plain name to compare the whole list item.
const QString running = records::runningmark;
// Text expected wherever no usable own text is configured: the key eintrag is missing, is empty or
// holds a single blank.
const QString standardText = QStringLiteral("Automatisch erfasster Zeiteintrag.");
// Leaves out the key eintrag on purpose, so a recording that ends when the window closes is stored
// with standardText.
const QString autoConfig = QStringLiteral("[Automatik]\nactiv=1\ntoggle=1\nprojekt=Büro\n");

// Builds the smallest project file the tests need. The second argument is appended as it stands,
// so it has to bring its own section header; without one its keys would land in [Projektdaten].
QString project(const QString &name, const QString &more = QString())
{
    return QStringLiteral("[Projektdaten]\nProjektname=") + name + QStringLiteral("\n") + more;
}

QString readValue(const WindowFixture &f, const QString &name, const QString &section, const QString &key)
{
    return records::IniFile::openProject(f.projectPath(name)).readString(section, key, QStringLiteral("<none>"));
}

QString active(const WindowFixture &f, const QString &name)
{
    return readValue(f, name, QStringLiteral("Status"), QStringLiteral("Active"));
}

QString configValue(const WindowFixture &f, const QString &key)
{
    return records::IniFile::openConfig(f.folder.configPath())
        .readString(QStringLiteral("Automatik"), key, QStringLiteral("<none>"));
}

// the five controls that show only while automatic recording is on
QList<bool> dependentVisible(const forms::ProjektForm &form)
{
    // The number of entries has to match the five that all() builds, since QCOMPARE on lists also
    // compares their lengths. A sixth dependent control needs a change in both places.
    return {form.cbAutologToggle.visible, form.edAutoProjekt.visible, form.btAutolog.visible,
            form.edAutoMinEintrag.visible, form.btAutologKonf.visible};
}

QList<bool> all(bool value)
{
    return QList<bool>(5, value);
}

} // namespace

class AutoTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot once for every row that the slot of the same name with _data supplies; a
    // slot without such a partner runs once.
    void tsAutoShow_data();
    void tsAutoShow();
    void cbAutologClick_writesAtOnceAndHidesTheControls();
    void btAutologClick_takesThePlainName();
    void btAutologKonfClick_data();
    void btAutologKonfClick();
    void btAutostartClick_twice_setsThenRemoves();
    void btAutostartClick_failures_data();
    void btAutostartClick_failures();
    void startup_runningRecordingKeepsItsStart();
    void save_startsTheNextRecordingAtTheSavedStop_data();
    void save_startsTheNextRecordingAtTheSavedStop();
    void runEndedWithoutClosing_nextStartContinues();
    void closing_endsTheProjectStartedNotTheOneTyped();
    void rename_carriesTheAutomaticProject_data();
    void rename_carriesTheAutomaticProject();
};

void AutoTabTest::tsAutoShow_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<int>("autostart"); // 0 missing, 1 present, 2 unreadable
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");

    // An own text in eintrag is shown unchanged, and a present entry keeps the box checked.
    QTest::newRow("on, entry present") << QStringLiteral("[Automatik]\nactiv=1\nprojekt=Büro\neintrag=Eigen\n") << 1
                                       << true << QStringLiteral("Eigen");
    // The key eintrag is missing here, so the field has to offer standardText although the section
    // itself exists.
    QTest::newRow("off, no entry") << QStringLiteral("[Automatik]\nactiv=0\nprojekt=Büro\n") << 0 << false
                                   << standardText;
    // A configuration without [Automatik] has to behave like activ=0. The row also covers the
    // third autostart state, in which neither present nor missing is known.
    QTest::newRow("no section, entry unreadable")
        << QStringLiteral("[Aussehen]\nmode=0\n") << 2 << false << standardText;
}

void AutoTabTest::tsAutoShow()
{
    QFETCH(QString, config);
    QFETCH(int, autostart);
    QFETCH(bool, checked);
    QFETCH(QString, text);

    WindowFixture f;
    f.writeConfig(config);
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.start();
    // Drops whatever the start may have reported, so that the count further down covers the
    // opening of the tab alone.
    f.platform.messages.clear();
    // Scripted only after the start: the tab has to ask for the entry when it is shown, not rely
    // on a state read earlier.
    f.platform.autostartEntry.present = autostart == 1;
    f.platform.autostartEntry.readFails = autostart == 2;
    // The box starts checked so that two outcomes can be told apart: a missing entry must clear
    // it, while an unreadable one must leave the check standing.
    f.form().ckAutoStartAktiv.checked = true;

    // Goes through the key's action, so the change of activeTab is tested together with the
    // filling of the controls.
    f.window->keyAutoExecute();

    QCOMPARE(f.form().activeTab, int(forms::TabAuto));
    QCOMPARE(f.form().cbAutolog.checked, checked);
    QCOMPARE(dependentVisible(f.form()), all(checked));
    QCOMPARE(f.form().edAutoMinEintrag.text, text);
    // an unreadable state is said and leaves the box as it was
    QCOMPARE(f.form().ckAutoStartAktiv.checked, autostart != 0);
    if (autostart == 2) {
        QCOMPARE(f.platform.messages.size(), 1);
        QCOMPARE(f.platform.lastMessage()->text,
                 QStringLiteral("Das Auslesen des Autostart-Status ist gescheitert.\rWomöglich fehlen erforderliche "
                                "Rechte.\r\rEintrags-/Löschversuche werden voraussichtlich scheitern."));
        QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    } else {
        QVERIFY(f.platform.messages.isEmpty());
    }
}

// Follows the box along both ways it can change: setAutolog, by which the program sets it, and a
// changed box followed by its click handler. Both must store activ without a separate save.
void AutoTabTest::cbAutologClick_writesAtOnceAndHidesTheControls()
{
    WindowFixture f;
    f.writeConfig(QStringLiteral("[Automatik]\nactiv=1\nprojekt=Büro\n"));
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    f.start();
    f.window->tsAutoShow();
    QCOMPARE(dependentVisible(f.form()), all(true));

    // the program clears the box: the handler runs and stores it at once
    f.window->setAutolog(false);
    QCOMPARE(configValue(f, QStringLiteral("activ")), QStringLiteral("0"));
    QCOMPARE(dependentVisible(f.form()), all(false));

    // setting the state it has runs nothing
    const QByteArray before = testfiles::readBytes(f.folder.configPath());
    // With the file gone, a handler that ran after all would write it again. Its absence after the
    // second setAutolog(false) therefore proves that an unchanged state triggers nothing.
    QFile::remove(f.folder.configPath());
    f.window->setAutolog(false);
    QVERIFY(!QFile::exists(f.folder.configPath()));
    // Puts the configuration back, so that the last part starts from the stored activ=0 and not
    // from a missing file.
    testfiles::writeBytes(f.folder.configPath(), before);

    // Plays the user's click: the box has already changed when the handler is called, so the
    // handler has to take the new state from the form.
    f.form().cbAutolog.checked = true;
    f.window->cbAutologClick();
    QCOMPARE(configValue(f, QStringLiteral("activ")), QStringLiteral("1"));
    QCOMPARE(dependentVisible(f.form()), all(true));
}

void AutoTabTest::btAutologClick_takesThePlainName()
{
    WindowFixture f;
    // The Active stamp makes the project a running one, which gives its list item the prefix that
    // the button has to strip; last=1 marks it as the project to select at the start.
    f.writeProject(QStringLiteral("Büro"),
                   project(QStringLiteral("Büro"), QStringLiteral("[Status]\nActive=20240311080000\nlast=1\n")));
    f.start();
    // Secures the starting point: without the prefix in the selected item, the next comparison
    // would pass even if nothing were stripped.
    QCOMPARE(f.form().cbProjekt.selectedText(), running + QStringLiteral("Büro"));

    f.window->btAutologClick();
    QCOMPARE(f.form().edAutoProjekt.text, QStringLiteral("Büro"));

    // with no project chosen the field stays
    f.form().edAutoProjekt.text = QStringLiteral("Anderes");
    // An index of -1 stands for no selection. The handler must then keep the typed name and not
    // overwrite it with an empty one.
    f.form().cbProjekt.itemIndex = -1;
    f.window->btAutologClick();
    QCOMPARE(f.form().edAutoProjekt.text, QStringLiteral("Anderes"));
}

void AutoTabTest::btAutologKonfClick_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // The rows mark the exact limit of the replacement: an empty text and one single blank become
    // standardText, while two blanks already count as a text and are stored untrimmed.
    QTest::newRow("empty text") << QString() << standardText;
    QTest::newRow("one blank") << QStringLiteral(" ") << standardText;
    QTest::newRow("two blanks are a text") << QStringLiteral("  ") << QStringLiteral("  ");
    QTest::newRow("own text") << QStringLiteral("Bürozeit") << QStringLiteral("Bürozeit");
}

void AutoTabTest::btAutologKonfClick()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    WindowFixture f;
    // The file starts with a foreign section and no [Automatik], so the handler has to add its own
    // section and leave the invoice counter alone.
    f.writeConfig(QStringLiteral("[Rechnung]\nletzterenr=7\n"));
    f.start();
    f.platform.messages.clear();
    forms::ProjektForm &form = f.form();
    form.cbAutolog.checked = true;
    form.cbAutologToggle.checked = true;
    form.edAutoProjekt.text = QStringLiteral("Büro");
    form.edAutoMinEintrag.text = typed;

    QVERIFY(f.window->btAutologKonfClick());

    // Compares the whole file, which fixes the order of the four keys and the blank line after
    // each section as well. Changing either in the writing code breaks this test even if the
    // values are right.
    QCOMPARE(f.readConfig(), QStringLiteral("[Rechnung]\nletzterenr=7\n\n[Automatik]\nactiv=1\ntoggle=1\n"
                                            "projekt=Büro\neintrag=") +
                                 stored + QStringLiteral("\n\n"));
    QVERIFY(f.platform.messages.isEmpty());
}

// One button does both jobs, and the state of the entry decides which: the first click finds none
// and sets it, the second finds it and removes it, the third sets it again.
void AutoTabTest::btAutostartClick_twice_setsThenRemoves()
{
    WindowFixture f;
    f.start();
    // A reference into the scripted platform, so the checks below see what the handler changed
    // there without fetching the entry again.
    ScriptedAutostart &entry = f.platform.autostartEntry;

    QCOMPARE(f.window->btAutostartClick(), mainwindow::AutoTab::AutostartOutcome::Set);
    QVERIFY(entry.present);
    QVERIFY(f.form().ckAutoStartAktiv.checked);
    // the data folder is not the program's own
    QCOMPARE(entry.arguments, (QStringList{QStringLiteral("--data"), QDir::cleanPath(f.dir.path())}));
    QCOMPARE(f.platform.lastMessage()->text, QStringLiteral("Autostart wurde gesetzt.\r\rZum Entfernen Aktion "
                                                            "wiederholen."));
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Information);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Erfolgreiche Aktion"));

    QCOMPARE(f.window->btAutostartClick(), mainwindow::AutoTab::AutostartOutcome::Removed);
    QVERIFY(!entry.present);
    QVERIFY(!f.form().ckAutoStartAktiv.checked);
    QCOMPARE(f.platform.lastMessage()->text, QStringLiteral("„Autostart“ wurde gefunden und entfernt.\r\r"
                                                            "Aktivieren durch Wiederholen der Aktion."));
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Erfolgreiche Aktion"));

    // a program in the data folder starts without --data
    entry.program = f.dir.path() + QStringLiteral("/horalis");
    // The second click removed the entry, so this one sets it anew. The program now lies in the
    // data folder itself, and the arguments of the first entry must not survive.
    QCOMPARE(f.window->btAutostartClick(), mainwindow::AutoTab::AutostartOutcome::Set);
    QVERIFY(entry.arguments.isEmpty());
}

void AutoTabTest::btAutostartClick_failures_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("message");

    QTest::newRow("removing fails") << true
                                    << QStringLiteral("Der Eintrag ist vorhanden, löschen scheitert allerdings.\r\r"
                                                      "Wahrscheinlich fehlen die erforderlichen Rechte.");
    QTest::newRow("writing fails") << false
                                   << QStringLiteral("Eintrag als Autostart-Programm gescheitert.\r\rWahrscheinlich "
                                                     "fehlen die erforderlichen Rechte.");
}

void AutoTabTest::btAutostartClick_failures()
{
    QFETCH(bool, present);
    QFETCH(QString, message);

    WindowFixture f;
    f.start();
    ScriptedAutostart &entry = f.platform.autostartEntry;
    // Both operations are made to fail, and present alone selects which one the handler attempts:
    // removing when the entry exists, writing when it does not.
    entry.present = present;
    entry.removeFails = true;
    entry.writeFails = true;
    f.form().ckAutoStartAktiv.checked = present;

    // After a failure the entry and the box must still agree with each other, otherwise the tab
    // would show a state that the system does not have.
    QCOMPARE(f.window->btAutostartClick(), mainwindow::AutoTab::AutostartOutcome::Failed);
    QCOMPARE(entry.present, present);
    QCOMPARE(f.form().ckAutoStartAktiv.checked, present);
    QCOMPARE(f.platform.lastMessage()->text, message);
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Warning);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
}

void AutoTabTest::startup_runningRecordingKeepsItsStart()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    // The recording began at 17:00 on the day before. The start at 09:15 finds it open and must
    // adopt that stamp; writing the current time instead would lose more than sixteen hours.
    f.writeProject(QStringLiteral("Büro"),
                   project(QStringLiteral("Büro"), QStringLiteral("[Status]\nActive=20240310170000\n")));
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();

    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("20240310170000"));
    QCOMPARE(f.form().cbProjekt.selectedText(), running + QStringLiteral("Büro"));
    QCOMPARE(f.form().edStart.text, QStringLiteral("20240310170000"));
    QVERIFY(f.window->state().autoRecording);
}

void AutoTabTest::save_startsTheNextRecordingAtTheSavedStop_data()
{
    QTest::addColumn<bool>("ctrl");

    QTest::newRow("save starts the next one") << false;
    QTest::newRow("Ctrl+Alt+S saves only") << true;
}

void AutoTabTest::save_startsTheNextRecordingAtTheSavedStop()
{
    QFETCH(bool, ctrl);

    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    // The clock has to be set before start(), because the automatic recording takes its first
    // stamp from it.
    f.platform.setNow(QStringLiteral("20240311080000"));
    f.start();
    forms::ProjektForm &form = f.form();
    QCOMPARE(form.edStart.text, QStringLiteral("20240311080000"));

    // stopped at 11:00, saved at 12:00
    f.platform.setNow(QStringLiteral("20240311110000"));
    f.window->btgoclick();
    // Moving the clock on by an hour separates the stop from the save. If both fell at 11:00, the
    // test could not tell which of them the next recording starts from.
    f.platform.setNow(QStringLiteral("20240311120000"));
    form.mErfassung.text = QStringLiteral("Post");
    if (ctrl)
        f.window->keyAutologStoppExecute();
    else
        f.window->bterfassungspeichernclick();

    // An entry is stored under its start stamp, and its value begins with the stop: 08:00 to
    // 11:00, not 12:00. The third field is 0 here and -1 for the entries that closing the window
    // writes in the tests below.
    QCOMPARE(readValue(f, QStringLiteral("Büro"), QStringLiteral("Erfasst"), QStringLiteral("20240311080000")),
             QStringLiteral("20240311110000,,0,,,Post"));
    if (ctrl) {
        // Saving with the key leaves nothing running: the stamp, the button's caption and the
        // prefix in the list must all go back together.
        QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("<none>"));
        QCOMPARE(form.btGo.caption, QStringLiteral("S&tart"));
        QCOMPARE(form.cbProjekt.selectedText(), QStringLiteral("Büro"));
    } else {
        // no gap: the hour between stop and save belongs to the next one
        QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("20240311110000"));
        QCOMPARE(form.edStart.text, QStringLiteral("20240311110000"));
        QCOMPARE(form.btGo.caption, QStringLiteral("S&topp (Autolog-Start)"));
        QCOMPARE(form.cbProjekt.selectedText(), running + QStringLiteral("Büro"));
    }
}

void AutoTabTest::runEndedWithoutClosing_nextStartContinues()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    f.platform.setNow(QStringLiteral("20240311080000"));
    f.start();
    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("20240311080000"));

    // the process is killed: no formclose, nothing is written at the end
    f.window.reset();
    // Destroying the window must not touch the file. The stamp written at the start is all that
    // the next run has to go by.
    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("20240311080000"));

    f.platform.setNow(QStringLiteral("20240311100000"));
    // Opens a second window over the same folder at 10:00; it must carry on with 08:00 and not
    // begin a new recording.
    f.start();
    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("20240311080000"));
    f.platform.setNow(QStringLiteral("20240311170000"));
    QVERIFY(f.window->formclose());
    // One entry covers 08:00 to 17:00, so the time during which no window was open counts as
    // recorded too.
    QCOMPARE(readValue(f, QStringLiteral("Büro"), QStringLiteral("Erfasst"), QStringLiteral("20240311080000")),
             QStringLiteral("20240311170000,,-1,,,\"") + standardText + QStringLiteral("\""));
    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("<none>"));
}

void AutoTabTest::closing_endsTheProjectStartedNotTheOneTyped()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    // Alpha has a recording of its own that was not started automatically, and last=1 makes it the
    // selected project. Closing thus meets two running recordings and has to end the right one.
    f.writeProject(QStringLiteral("Alpha"),
                   project(QStringLiteral("Alpha"), QStringLiteral("[Status]\nActive=20240311070000\nlast=1\n")));
    f.platform.setNow(QStringLiteral("20240311080000"));
    f.start();

    // "&Aktuelles übernehmen" on Alpha, not saved
    f.window->keyAutoExecute();
    // The field now names Alpha while the recording that this run started belongs to Büro. Closing
    // must go by the latter.
    f.window->btAutologClick();
    QCOMPARE(f.form().edAutoProjekt.text, QStringLiteral("Alpha"));
    f.platform.setNow(QStringLiteral("20240311170000"));
    QVERIFY(f.window->formclose());

    QCOMPARE(active(f, QStringLiteral("Alpha")), QStringLiteral("20240311070000"));
    QCOMPARE(active(f, QStringLiteral("Büro")), QStringLiteral("<none>"));
    QCOMPARE(readValue(f, QStringLiteral("Büro"), QStringLiteral("Erfasst"), QStringLiteral("20240311080000")),
             QStringLiteral("20240311170000,,-1,,,\"") + standardText + QStringLiteral("\""));
}

void AutoTabTest::rename_carriesTheAutomaticProject_data()
{
    QTest::addColumn<QString>("automatic");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("stored");

    // The stored name follows the rename only when the renamed project is the automatic one. A
    // change of case alone counts as a rename, and Alpha in the last row stays because Büro is the
    // one renamed.
    QTest::newRow("renamed") << QStringLiteral("Büro") << QStringLiteral("Kanzlei") << QStringLiteral("Kanzlei");
    QTest::newRow("case changed") << QStringLiteral("Büro") << QStringLiteral("BÜRO") << QStringLiteral("BÜRO");
    QTest::newRow("another project") << QStringLiteral("Alpha") << QStringLiteral("Kanzlei") << QStringLiteral("Alpha");
}

void AutoTabTest::rename_carriesTheAutomaticProject()
{
    QFETCH(QString, automatic);
    QFETCH(QString, newName);
    QFETCH(QString, stored);

    WindowFixture f;
    // With activ=0 no recording starts, and the test shows that the name is carried along even
    // while the automatic recording is off.
    f.writeConfig(QStringLiteral("[Automatik]\nactiv=0\nprojekt=") + automatic + QStringLiteral("\n"));
    // last=1 selects Büro; the name typed below would otherwise go to whichever project the window
    // picked.
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro"), QStringLiteral("[Status]\nlast=1\n")));
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.start();
    QCOMPARE(f.form().edProjektname.text, QStringLiteral("Büro"));

    f.form().edProjektname.text = newName;
    // The answer has to be queued before the save, since the question comes up inside the handler.
    f.platform.answer(platform::mrNo); // "Nur &Projektname"
    f.window->btdatensichernclick();

    QVERIFY(QFile::exists(f.projectPath(newName)));
    // The file and the field are checked separately: a field left at the old name would bring it
    // back with the next save of the tab.
    QCOMPARE(configValue(f, QStringLiteral("projekt")), stored);
    QCOMPARE(f.form().edAutoProjekt.text, stored);
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc code that a Q_OBJECT class defined in a .cpp file requires.
QTEST_GUILESS_MAIN(AutoTabTest)
#include "autotab_test.moc"
