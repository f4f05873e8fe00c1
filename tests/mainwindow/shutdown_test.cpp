// Closing the main window and the system's log-off: refusals, the "last"
// mark, parking the shown recording and closing the automatic recording.

#include "records/inifile.h"
#include "windowfixture.h"

#include <QDir>
#include <QtTest>

using platform::MsgType;

namespace {

// The selector shows this mark before the name of a running project, so comparisons with the
// selected text have to include it.
const QString running = records::runningmark;
// Switches on the automatic recording for "Büro" and sets the text for entries nobody described.
// With the empty first item, its categories have the indexes 1 for "A" and 2 for "S".
const QString autoConfig = QStringLiteral("[Automatik]\nactiv=1\nprojekt=Büro\neintrag=Automatisch erfasster "
                                          "Zeiteintrag.\n[Kategorien]\nA=Allgemeines\nS=Software\n");
// The configured text as it appears in an entry: in quotes, because it contains blanks.
const QString autoText = QStringLiteral("\"Automatisch erfasster Zeiteintrag.\"");

// As the extra text starts right after the name line, a [Status] or [Erfasst] section has to bring
// its own header.
QString project(const QString &name, const QString &more = QString())
{
    return QStringLiteral("[Projektdaten]\nProjektname=") + name + QStringLiteral("\n") + more;
}

QString entry(const WindowFixture &f, const QString &name, const QString &start)
{
    return records::IniFile::openProject(f.projectPath(name))
        .readString(QStringLiteral("Erfasst"), start, QStringLiteral("<none>"));
}

// An "Active" key marks an open recording; its presence counts here, not its value. Once a
// recording has been closed properly, the key has to be gone.
bool hasActive(const WindowFixture &f, const QString &name)
{
    return records::IniFile::openProject(f.projectPath(name))
        .valueExists(QStringLiteral("Status"), QStringLiteral("Active"));
}

} // namespace

// Most tests close the window through formclose and then look at the files. Closing may refuse,
// marks the selected project with "last=1", parks the shown recording and ends the automatic one.
// The tests control the clock where an end time matters: a start at 09:15 plus 3600 seconds gives
// 10:15.
class ShutdownTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formclose_refused_data();
    void formclose_refused();
    void formclose_writesLastAndBuffer_nextStartRestoresThem();
    void formclose_uncheckedItem_createsNoFile();
    void formclose_emptyNamedProject_closes();
    void formclose_lastCannotBeWritten_reportsAndCloses();
    void automaticProject_neverShown_getsConfiguredTextUnbilled();
    void automaticProject_shownAndLeft_keepsBufferedFieldsBilled();
    void endautorecording_fromFile_data();
    void endautorecording_fromFile();
    void endautorecording_fromTab_data();
    void endautorecording_fromTab();
    void endautorecording_duringManualEntry_takesTheParkedRecording();
    void endautorecording_withoutActive_keepsTheFlag();
    void queryendsession_data();
    void queryendsession();
};

// The two reasons to refuse. They differ in text and kind of message, while the caption and the
// single button are the same.
void ShutdownTest::formclose_refused_data()
{
    QTest::addColumn<bool>("withProject");
    QTest::addColumn<bool>("review");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgType>("type");

    QTest::newRow("review mode") << true << true
                                 << QStringLiteral("Prüfvorgang abschließen, sonst gehen Änderungen verloren.")
                                 << MsgType::Warning;
    QTest::newRow("no project")
        << false << false
        << QStringLiteral("Kein gültiges Projekt für nächsten Start gewählt.\rBitte eins wählen und nochmal "
                          "versuchen.")
        << MsgType::Confirmation;
}

// A refusal returns false after one beep and one message, and it has to come before anything is
// written: neither the "last" mark nor a configuration file may appear.
void ShutdownTest::formclose_refused()
{
    QFETCH(bool, withProject);
    QFETCH(bool, review);
    QFETCH(QString, message);
    QFETCH(MsgType, type);

    WindowFixture f;
    QDir().mkpath(f.folder.projectsFolder());
    const QString alpha = project(QStringLiteral("Alpha"));
    if (withProject)
        f.writeProject(QStringLiteral("Alpha"), alpha);
    f.start();
    // Drops what the start itself reported, which would otherwise be counted below.
    f.platform.messages.clear();
    // Shift is held down in both rows, and the refusal is still expected.
    f.platform.modifiers.shift = true;
    f.window->context().state.reviewMode = review;

    QVERIFY(!f.window->formclose());
    QCOMPARE(f.platform.beeps, 1);
    QCOMPARE(f.platform.messageTexts(), QStringList{message});
    QCOMPARE(f.platform.lastMessage()->type, type);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    QCOMPARE(f.platform.lastMessage()->captions, QStringList{QStringLiteral("&Verstanden")});
    // nothing is written
    if (withProject)
        QCOMPARE(f.readProject(QStringLiteral("Alpha")), alpha);
    QVERIFY(!QFile::exists(f.folder.configPath()));
}

// Closing and starting again as one round: the selected project is marked, its unsaved fields are
// parked, and the next start selects it and fills the tab from the file. Only one project may
// carry the mark, so "Alpha" is checked to have none.
void ShutdownTest::formclose_writesLastAndBuffer_nextStartRestoresThem()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.writeProject(QStringLiteral("Beta"),
                   project(QStringLiteral("Beta"), QStringLiteral("[Status]\nActive=20240311080000\n")));
    f.start();
    f.choose(QStringLiteral("Beta"));
    f.form().mErfassung.text = QStringLiteral("noch offen");
    f.form().edAufwand.text = QStringLiteral("2,00");
    f.platform.messages.clear();

    QVERIFY(f.window->formclose());
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.readProject(QStringLiteral("Beta")).contains(QStringLiteral("last=1")));
    QVERIFY(!f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral("last")));
    // The expense is quoted for its comma, the text for its blank. Category and quantity were left
    // empty, and the flag 0 means billed.
    QCOMPARE(entry(f, QStringLiteral("Beta"), QStringLiteral("20240311080000")),
             QStringLiteral("20240311080000,,0,\"2,00\",,\"noch offen\""));

    f.platform.messages.clear();
    // The second start works on the same folder, so whatever appears now comes from the files.
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), running + QStringLiteral("Beta"));
    QCOMPARE(f.form().mErfassung.text, QStringLiteral("noch offen"));
    QCOMPARE(f.form().edAufwand.text, QStringLiteral("2,00"));
}

// A file without a "Projektname" key is listed as a hint to check it, not as a project. Writing
// the "last" mark for this text would make a file named after the hint, so closing has to skip it
// and leave the folder as it was.
void ShutdownTest::formclose_uncheckedItem_createsNoFile()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Kaputt"), QStringLiteral("[Projektdaten]\nTelefon=1\n"));
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), QStringLiteral("PRÜFEN! Kaputt.ini"));

    QVERIFY(f.window->formclose());
    QCOMPARE(QDir(f.folder.projectsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Kaputt.ini")});
    QCOMPARE(f.readProject(QStringLiteral("Kaputt")), QStringLiteral("[Projektdaten]\nTelefon=1\n"));
}

// Here the key exists but is empty, which gives a selected item without text. That is not the same
// as having no project: closing goes ahead without a message, and neither of the files receives a
// mark.
void ShutdownTest::formclose_emptyNamedProject_closes()
{
    WindowFixture f;
    const QString empty = QStringLiteral("[Projektdaten]\nProjektname=\nTelefon=1\n");
    f.writeProject(QStringLiteral("Leer"), empty);
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), QString());
    f.platform.messages.clear();

    QVERIFY(f.window->formclose());
    QVERIFY(f.platform.messages.isEmpty());
    QCOMPARE(f.platform.beeps, 0);
    // no file is written or made for the empty name
    QCOMPARE(QDir(f.folder.projectsFolder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Alpha.ini"), QStringLiteral("Leer.ini")}));
    QCOMPARE(f.readProject(QStringLiteral("Leer")), empty);
    QCOMPARE(f.readProject(QStringLiteral("Alpha")), project(QStringLiteral("Alpha")));
}

// A mark that cannot be written is reported but does not keep the window open. The user would
// otherwise be unable to leave while the file is out of reach.
void ShutdownTest::formclose_lastCannotBeWritten_reportsAndCloses()
{
    WindowFixture f;
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.start();
    // the file turned into something that cannot be read or replaced
    QVERIFY(QFile::remove(f.projectPath(QStringLiteral("Alpha"))));
    QVERIFY(QDir().mkpath(f.projectPath(QStringLiteral("Alpha"))));

    QVERIFY(f.window->formclose());
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Error);
    // The message names the path in the platform's own notation, hence the conversion before
    // comparing.
    QVERIFY(f.platform.lastMessage()->text.contains(QDir::toNativeSeparators(f.projectPath(QStringLiteral("Alpha")))));
}

// "Alpha" carries the mark and is shown, while the automatic recording of "Büro" runs unseen.
// Nobody has described the work, so closing stores the configured text and the flag -1 for
// unbilled.
void ShutdownTest::automaticProject_neverShown_getsConfiguredTextUnbilled()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha"), QStringLiteral("[Status]\nlast=1\n")));
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();
    QCOMPARE(f.form().edProjektname.text, QStringLiteral("Alpha"));
    f.platform.advance(3600);

    QVERIFY(f.window->formclose());
    // The start 09:15 is the key, and an hour later 10:15 becomes the first field. Category,
    // expense and quantity are empty, and the text follows as the sixth field.
    QCOMPARE(entry(f, QStringLiteral("Büro"), QStringLiteral("20240311091500")),
             QStringLiteral("20240311101500,,-1,,,") + autoText);
    QVERIFY(!hasActive(f, QStringLiteral("Büro")));
    QVERIFY(!f.window->state().autoRecording);
}

// Once the automatic project has been shown and left, its fields are parked in the file, and
// closing completes that buffer instead of using the configured text. The entry counts as billed,
// although the box for unbilled work was checked: the flag is set anew.
void ShutdownTest::automaticProject_shownAndLeft_keepsBufferedFieldsBilled()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha"), QStringLiteral("[Status]\nlast=1\n")));
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();
    f.choose(QStringLiteral("Büro"));
    f.form().mErfassung.text = QStringLiteral("Besprechung");
    f.form().cbCategory.itemIndex = 2;
    f.form().edAufwand.text = QStringLiteral("5,00");
    f.form().cbOhneBerechnung.checked = true;
    // This change parks Büro's fields; without it they would still be on the tab at closing time.
    f.choose(QStringLiteral("Alpha"));
    f.platform.advance(3600);

    QVERIFY(f.window->formclose());
    QCOMPARE(entry(f, QStringLiteral("Büro"), QStringLiteral("20240311091500")),
             QStringLiteral("20240311101500,S,0,\"5,00\",,Besprechung"));
    QVERIFY(!hasActive(f, QStringLiteral("Büro")));
}

// What becomes of the parked buffer when the recording ends at 10:15. The time field is replaced
// and the flag set to 0, while category, expense, quantity and text are kept. A buffer of one
// field holds nothing but a time and is treated as missing.
void ShutdownTest::endautorecording_fromFile_data()
{
    QTest::addColumn<QString>("buffer"); // null: none
    QTest::addColumn<QString>("stored");

    QTest::newRow("no buffer") << QString() << QStringLiteral("20240311101500,,-1,,,") + autoText;
    QTest::newRow("one field counts as none")
        << QStringLiteral("20240311080000") << QStringLiteral("20240311101500,,-1,,,") + autoText;
    QTest::newRow("full buffer: its fields, billed")
        << QStringLiteral("20240311080000,S,-1,\"5,00\",2,Besprechung,\"zweiter Absatz\"")
        << QStringLiteral("20240311101500,S,0,\"5,00\",2,Besprechung,\"zweiter Absatz\"");
    // Three fields are filled up to five: "x" gives way to the end time, "S" stays, -1 turns into
    // 0 and two empty fields follow. No text is added.
    QTest::newRow("hand-edited short buffer: padded to an entry")
        << QStringLiteral("x,S,-1") << QStringLiteral("20240311101500,S,0,,");
}

void ShutdownTest::endautorecording_fromFile()
{
    QFETCH(QString, buffer);
    QFETCH(QString, stored);

    WindowFixture f;
    f.writeConfig(autoConfig);
    QString buero = QStringLiteral("[Status]\nActive=20240311080000\n");
    // Null leaves the section out, which differs from an entry that exists but is empty.
    if (!buffer.isNull())
        buero += QStringLiteral("[Erfasst]\n20240311080000=") + buffer + QStringLiteral("\n");
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro"), buero));
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha"), QStringLiteral("[Status]\nlast=1\n")));
    // The recording has been open since 08:00 and is continued, not begun again: the entry keeps
    // the key 20240311080000 although the window starts at 10:15.
    f.platform.setNow(QStringLiteral("20240311101500"));
    f.start();

    QVERIFY(f.window->formclose());
    QCOMPARE(entry(f, QStringLiteral("Büro"), QStringLiteral("20240311080000")), stored);
    QVERIFY(!hasActive(f, QStringLiteral("Büro")));
    QVERIFY(!f.window->state().autoRecording);
}

// With the automatic project on the tab, the text decides. Blanks alone count as nothing written
// and give the configured text with the flag -1; a single letter is enough for a billed entry. The
// text is then stored as typed, including a leading blank, and each line becomes a field of its
// own.
void ShutdownTest::endautorecording_fromTab_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");

    QTest::newRow("written text: billed") << QStringLiteral("Notiz\nzweite Zeile")
                                          << QStringLiteral("20240311101500,S,0,\"5,00\",2,Notiz,\"zweite Zeile\"");
    QTest::newRow("two blanks: configured text, unbilled")
        << QStringLiteral("  ") << QStringLiteral("20240311101500,S,-1,\"5,00\",2,") + autoText;
    QTest::newRow("empty: configured text, unbilled")
        << QString() << QStringLiteral("20240311101500,S,-1,\"5,00\",2,") + autoText;
    QTest::newRow("blank and a letter: billed")
        << QStringLiteral(" a") << QStringLiteral("20240311101500,S,0,\"5,00\",2,\" a\"");
}

// Here "Büro" itself carries the mark, so closing takes the fields from the tab and not from a
// parked buffer. Category "S", expense and quantity are kept in all rows, even if the text is
// replaced.
void ShutdownTest::endautorecording_fromTab()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);

    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro"), QStringLiteral("[Status]\nlast=1\n")));
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), running + QStringLiteral("Büro"));
    f.form().mErfassung.text = text;
    f.form().cbCategory.itemIndex = 2;
    f.form().edAufwand.text = QStringLiteral("5,00");
    f.form().edStk.text = QStringLiteral("2");
    // the flag follows the text, not the check box
    f.form().cbOhneBerechnung.checked = true;
    f.platform.advance(3600);

    QVERIFY(f.window->formclose());
    QCOMPARE(entry(f, QStringLiteral("Büro"), QStringLiteral("20240311091500")), stored);
    QVERIFY(!hasActive(f, QStringLiteral("Büro")));
}

// The automatic project is selected, but the tab holds a manual entry. Closing has to end the
// recording with what was parked when the manual entry began; neither "Nachtrag" nor the 9,99 may
// get into it.
void ShutdownTest::endautorecording_duringManualEntry_takesTheParkedRecording()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro"), QStringLiteral("[Status]\nlast=1\n")));
    f.platform.setNow(QStringLiteral("20240311091500"));
    f.start();
    f.form().mErfassung.text = QStringLiteral("laufende Arbeit");
    f.window->keyNeueErfassungExecute();
    f.form().mErfassung.text = QStringLiteral("Nachtrag");
    f.form().edAufwand.text = QStringLiteral("9,99");
    f.platform.advance(3600);

    QVERIFY(f.window->formclose());
    QCOMPARE(entry(f, QStringLiteral("Büro"), QStringLiteral("20240311091500")),
             QStringLiteral("20240311101500,,0,,,\"laufende Arbeit\""));
}

// If the file no longer has an "Active" key, there is no start time under which to close. The call
// then changes nothing: the file stays as it is and the flag remains set.
void ShutdownTest::endautorecording_withoutActive_keepsTheFlag()
{
    WindowFixture f;
    f.writeConfig(autoConfig);
    f.writeProject(QStringLiteral("Alpha"), project(QStringLiteral("Alpha")));
    f.writeProject(QStringLiteral("Büro"), project(QStringLiteral("Büro")));
    f.start();
    // the automatic recording was saved meanwhile
    const QString buero = project(QStringLiteral("Büro"), QStringLiteral("[Erfasst]\n20240311091500=x,,0,,,y\n"));
    // Replaces the file behind the window's back, including the "Active" key written at the start.
    f.writeProject(QStringLiteral("Büro"), buero);

    f.window->endautorecording();
    QVERIFY(f.window->state().autoRecording);
    QCOMPARE(f.readProject(QStringLiteral("Büro")), buero);
}

// Both rows have the same two running projects; only the configuration decides whether one of them
// counts as automatic.
void ShutdownTest::queryendsession_data()
{
    QTest::addColumn<bool>("automatic");

    QTest::newRow("automatic recording") << true;
    QTest::newRow("no automatic recording") << false;
}

// The log-off is accepted in both cases. With the automatic recording, the shown project is parked
// and Büro's entry closed. Without it no file is touched, since the start times under "Active" are
// enough to go on later, though the text on the tab is not stored.
void ShutdownTest::queryendsession()
{
    QFETCH(bool, automatic);

    WindowFixture f;
    f.writeConfig(automatic ? autoConfig : QStringLiteral("[Automatik]\nactiv=0\nprojekt=Büro\n"));
    f.writeProject(QStringLiteral("Büro"),
                   project(QStringLiteral("Büro"), QStringLiteral("[Status]\nActive=20240311080000\n")));
    const QString alpha = project(QStringLiteral("Alpha"), QStringLiteral("[Status]\nActive=20240311083000\n"));
    f.writeProject(QStringLiteral("Alpha"), alpha + QStringLiteral("last=1\n"));
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), running + QStringLiteral("Alpha"));
    f.form().mErfassung.text = QStringLiteral("vor der Abmeldung");
    // Read after the start, which may write to the file itself, so that the comparison covers the
    // log-off alone. Bytes are compared to catch a rewrite that only alters line ends or encoding.
    const QByteArray before = testfiles::readBytes(f.projectPath(QStringLiteral("Alpha")));

    QVERIFY(f.window->queryendsession());
    // the selected running project is parked and the automatic entry closed
    // only with automatic recording; otherwise "Active" carries everything
    QCOMPARE(f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral("vor der Abmeldung")), automatic);
    QCOMPARE(hasActive(f, QStringLiteral("Büro")), !automatic);
    if (!automatic)
        QCOMPARE(testfiles::readBytes(f.projectPath(QStringLiteral("Alpha"))), before);
}

QTEST_GUILESS_MAIN(ShutdownTest)
#include "shutdown_test.moc"
