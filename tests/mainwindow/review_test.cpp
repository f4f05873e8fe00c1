// The entry review on real project files: walking through the entries,
// deleting, saving a corrected entry, the marker entry, what the review
// blocks, and a file that survives a crash in the middle of a review.

#include "records/inifile.h"
#include "records/listtext.h"
#include "records/stamp.h"
#include "windowfixture.h"

#include <QtTest>

using platform::MsgType;

namespace {

const QString alpha = QStringLiteral("Alpha");
const QString noEntries =
    QStringLiteral("Keine „offenen“ Daten zur Kontrolle (mehr) vorhanden.\r\rDer Prüfvorgang wird beendet.");
// With its quotes, because the text holds a blank and the tests compare it with the raw line in
// the file.
const QString marker = QStringLiteral("\"Kontrolle Projektdaten\"");

// Five entries in file order, which is not the order of time: the note that
// was saved without time stands first.
const QStringList five = {
    QStringLiteral("20240305070000=20240305070000,,-1,\"1,50\",,Notiz"),
    QStringLiteral("20240301080000=20240301090000,A,0,,,Eins"),
    QStringLiteral("20240302080000=20240302093000,,0,,,Zwei,\"zweiter Absatz\""),
    QStringLiteral("20240303080000=20240303090000,,-1,,,Drei"),
    QStringLiteral("20240304080000=20240304090000,,0,,,Vier"),
};

// An empty list leaves out the [Erfasst] section altogether. A section without entries is a case
// of its own, which start_refused_data() builds by adding the bare header.
QString project(const QStringList &entries)
{
    QString text = QStringLiteral("[Projektdaten]\nProjektname=Alpha\n");
    if (!entries.isEmpty())
        text += QStringLiteral("[Erfasst]\n") + entries.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

// The key of an entry is its start as 14 digits, year down to second: "20240301080000=2024..."
// gives 20240301080000.
QString stampOf(const QString &line)
{
    return line.left(14);
}

// Reads the file afresh at each call, so the checks see what is on disk and not the copy the
// review keeps in memory.
records::IniFile stored(const WindowFixture &f)
{
    return records::IniFile::openProject(f.projectPath(alpha));
}

QStringList storedEntries(const WindowFixture &f)
{
    return stored(f).readSectionValues(QStringLiteral("Erfasst"));
}

// Gives an empty text both for a missing and for an empty Active. Tests that need the key to be
// gone ask valueExists() as well.
QString storedActive(const WindowFixture &f)
{
    return stored(f).readString(QStringLiteral("Status"), QStringLiteral("Active"), QString());
}

// A window showing Alpha with `entries`, the review started.
void startReview(WindowFixture &f, const QStringList &entries)
{
    // The file must be there before start(), which loads and shows the project. The review then
    // works on the loaded entries in their file order.
    f.writeProject(alpha, project(entries));
    f.start();
    f.window->btPruefenClick();
    QVERIFY(f.window->state().reviewMode);
}

} // namespace

// The tests compare up to three views of the same entries: the form, the review's own list from
// reviewPart().entries(), and the file. Answers to a question are queued with platform.answer()
// before the click that asks it. The clock moves only through platform.advance(), so stamps taken
// without it in between are equal.
class ReviewTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void walk_data();
    void walk();
    void start_refused_data();
    void start_refused();
    void whileRunning_blocksSelectorStartReportsCloseAndNewEntry();
    void end_withMarker_recordsTheReviewsDuration();
    void delete_showsTheEntryBefore_data();
    void delete_showsTheEntryBefore();
    void delete_onlyEntry_endsTheReview_data();
    void delete_onlyEntry_endsTheReview();
    void delete_refused_data();
    void delete_refused();
    void save_changedStart_movesTheEntryInPlace_thenDeletes();
    void save_startOfAnotherEntry_replacesThatEntry();
    void save_withoutStop_isRefused();
    void crash_midReview_leavesAFileWithEveryChange();
};

void ReviewTest::walk_data()
{
    // "count" takes that many entries from the front of `five`; "shown" is the index of the entry
    // on the form after the last key.
    QTest::addColumn<int>("count");
    // d down, u up, D / U with Ctrl, L / F Shift+Alt+U / Shift+Alt+H
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("upEnabled");
    QTest::addColumn<bool>("downEnabled");
    QTest::addColumn<int>("beeps");

    QTest::newRow("one entry: both arrows disabled") << 1 << "" << 0 << false << false << 0;
    // The click handler is called although its button is disabled, so it has to check the end of
    // the list itself.
    QTest::newRow("one entry: down beeps and stays") << 1 << "d" << 0 << false << false << 1;
    QTest::newRow("five: starts with the first in file order") << 5 << "" << 0 << false << true << 0;
    QTest::newRow("five: two down") << 5 << "dd" << 2 << true << true << 0;
    QTest::newRow("five: Ctrl-down shows the fifth") << 5 << "D" << 4 << true << false << 0;
    QTest::newRow("five: Ctrl-up shows the first") << 5 << "DU" << 0 << false << true << 0;
    // D goes to index 4, d finds nothing below and beeps once, u steps back to index 3. There both
    // neighbours exist, so both arrows are enabled.
    QTest::newRow("five: down past the last beeps, up enables it again") << 5 << "Ddu" << 3 << true << true << 1;
    QTest::newRow("five: up at the first beeps") << 5 << "u" << 0 << false << true << 1;
    QTest::newRow("five: Shift+Alt+U, Shift+Alt+H") << 5 << "LF" << 0 << false << true << 0;
    // At the first entry this shortcut does nothing and stays silent, whereas the plain up click
    // in the row "five: up at the first beeps" gives one beep.
    QTest::newRow("five: Shift+Alt+H only while up is enabled") << 5 << "F" << 0 << false << true << 0;
    QTest::newRow("five: Shift+Alt+U from the middle") << 5 << "dL" << 4 << true << false << 0;
}

void ReviewTest::walk()
{
    QFETCH(int, count);
    QFETCH(QString, keys);
    QFETCH(int, shown);
    QFETCH(bool, upEnabled);
    QFETCH(bool, downEnabled);
    QFETCH(int, beeps);

    WindowFixture f;
    const QStringList entries = five.mid(0, count);
    startReview(f, entries);
    // Taken once the review runs and compared twice below, after the walk and after the end of the
    // review.
    const QByteArray before = testfiles::readBytes(f.projectPath(alpha));
    mainwindow::tfprojekt &w = *f.window;
    for (const QChar key : keys) {
        // The upper case letter stands for a held Ctrl key. L and F are upper case too, so their
        // handlers also run with Ctrl set.
        f.platform.modifiers.ctrl = key.isUpper();
        switch (key.toLatin1()) {
        case 'd':
        case 'D':
            w.btCheckDownClick();
            break;
        case 'u':
        case 'U':
            w.btCheckUpClick();
            break;
        case 'L':
            w.keyLetzterDSExecute();
            break;
        case 'F':
            w.keyErsterDSExecute();
            break;
        }
    }
    // Released before the review is ended, so that the last key of the row has no influence on
    // that click.
    f.platform.modifiers.ctrl = false;

    const forms::ProjektForm &form = f.form();
    const QString line = entries.at(shown);
    // Skips the 14 digits and the equals sign. For index 2 the fields are the stop, an empty one,
    // 0, two empty ones, "Zwei" and "zweiter Absatz". From the fifth field on, counted from zero,
    // each is a line of the text, so the form shows two lines. The quotes around "1,50" at index 0
    // keep its comma from splitting the field.
    const QStringList fields = records::decodeListText(line.mid(15));
    QCOMPARE(form.edStart.text, stampOf(line));
    // The state keeps the start under which the entry was loaded, apart from the editable field.
    QCOMPARE(w.state().loadedEntryKey, stampOf(line));
    QCOMPARE(form.edStopp.text, fields.at(0));
    QCOMPARE(form.cbOhneBerechnung.checked, fields.at(2) == QStringLiteral("-1"));
    QCOMPARE(form.edAufwand.text, fields.at(3));
    QCOMPARE(form.mErfassung.text, fields.mid(5).join(QLatin1Char('\n')));
    QCOMPARE(form.btCheckUp.enabled, upEnabled);
    QCOMPARE(form.btCheckDown.enabled, downEnabled);
    QCOMPARE(f.platform.beeps, beeps);
    // walking writes nothing
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);

    // an end without marker and without change leaves the file as it was
    f.form().cbTestEntry.checked = false;
    // The marker box is checked when a review starts, so it has to be cleared first; otherwise
    // this click would add an entry to the file.
    w.btPruefenClick();
    QVERIFY(!w.state().reviewMode);
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);
    QVERIFY(form.edStart.text.isEmpty());
    QVERIFY(w.state().loadedEntryKey.isEmpty());
}

void ReviewTest::start_refused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("activeAfterLoad");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MsgType>("type");

    const QString stopFirst = QStringLiteral("Bitte erst die Zeiterfassung anhalten!");
    QTest::newRow("running recording shown") << project(five) + QStringLiteral("[Status]\nActive=20240311090000\n")
                                             << false << stopFirst << MsgType::Warning;
    // Here the form knows of no recording, because Active is written only after the project was
    // loaded. The refusal has to come from a fresh look at the file.
    QTest::newRow("recording started elsewhere after loading")
        << project(five) << true << stopFirst << MsgType::Warning;
    QTest::newRow("no entries") << project({}) << false << noEntries << MsgType::Information;
    QTest::newRow("empty section") << project({}) + QStringLiteral("[Erfasst]\n") << false << noEntries
                                   << MsgType::Information;
}

void ReviewTest::start_refused()
{
    QFETCH(QString, file);
    QFETCH(bool, activeAfterLoad);
    QFETCH(QString, message);
    QFETCH(MsgType, type);

    WindowFixture f;
    f.writeProject(alpha, file);
    f.start();
    if (activeAfterLoad) {
        // A second, independent copy of the file plays the other program. The window is not told
        // about the change.
        records::IniFile other = stored(f);
        other.writeString(QStringLiteral("Status"), QStringLiteral("Active"), QStringLiteral("20240311090000"));
        QVERIFY(other.updateFile());
    }
    // Taken after the foreign write, so the comparison covers only what the refused start does.
    const QByteArray before = testfiles::readBytes(f.projectPath(alpha));
    f.platform.messages.clear();
    f.window->btPruefenClick();

    QVERIFY(!f.window->state().reviewMode);
    QCOMPARE(f.platform.messageTexts(), QStringList{message});
    QCOMPARE(f.platform.lastMessage()->type, type);
    QCOMPARE(f.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);
    // A refused start must leave no half-entered review: the delete button stays hidden, the
    // selector usable and the review button in normal type.
    QVERIFY(!f.form().btCheckWeg.visible);
    QVERIFY(f.form().cbProjekt.enabled);
    QVERIFY(!f.form().btPruefen.bold);
}

void ReviewTest::whileRunning_blocksSelectorStartReportsCloseAndNewEntry()
{
    WindowFixture f;
    // A second project, so that the selector would have another one to switch to.
    f.writeProject(QStringLiteral("Beta"), QStringLiteral("[Projektdaten]\nProjektname=Beta\n"));
    startReview(f, five);
    const forms::ProjektForm &form = f.form();
    QVERIFY(form.btPruefen.bold);
    QVERIFY(!form.cbProjekt.enabled);
    QVERIFY(!form.btGo.enabled);
    QVERIFY(!form.btContinue.enabled);
    QVERIFY(!form.tsBerichteEnabled);
    for (const forms::Button *button : {&form.btCheckDown, &form.btCheckUp, &form.btCheckWeg})
        QVERIFY(button->visible);
    QVERIFY(form.cbTestEntry.visible);
    QVERIFY(form.cbTestEntry.checked);

    // closing, Ctrl+N and Ctrl+T are refused; nothing reaches the file
    const QByteArray before = testfiles::readBytes(f.projectPath(alpha));
    // The close handler answers false to keep the window open. The two calls after it are refused
    // as well, and the three attempts together make three beeps.
    QVERIFY(!f.window->formclose());
    f.window->keyNeueErfassungExecute();
    QCOMPARE(f.platform.forbiddenCursors, QList<int>{1000});
    f.window->keyStartStoppExecute();
    QCOMPARE(f.platform.beeps, 3);
    QVERIFY(!f.window->state().recordingShown);
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);
    QCOMPARE(form.edStart.text, stampOf(five.first()));

    // The marker box is still checked, so this end writes an entry; the file is therefore not
    // compared again below.
    f.window->btPruefenClick();
    QVERIFY(!form.btPruefen.bold);
    QVERIFY(form.cbProjekt.enabled);
    QVERIFY(form.btGo.enabled);
    QVERIFY(form.btContinue.enabled);
    QVERIFY(form.tsBerichteEnabled);
    for (const forms::Button *button : {&form.btCheckDown, &form.btCheckUp, &form.btCheckWeg})
        QVERIFY(!button->visible);
    QVERIFY(!form.cbTestEntry.visible);
    QVERIFY(f.window->formclose());
}

void ReviewTest::end_withMarker_recordsTheReviewsDuration()
{
    WindowFixture f;
    startReview(f, five.mid(1, 2));
    // The clock stands still since the review began, so this is its start. It must be read before
    // advance(), because it is the key of the marker entry.
    const QString reviewStart = records::nowstamp(f.platform.now());
    // In seconds: 12 * 60 makes the twelve minutes checked below.
    f.platform.advance(12 * 60);
    f.window->btPruefenClick();

    QStringList expected = five.mid(1, 2);
    // The marker is an ordinary entry at the end of the section: the review's start as key, its
    // end as stop, -1 for no charge, and the marker text in the place of the entry text.
    expected.append(reviewStart + QLatin1Char('=') + records::nowstamp(f.platform.now()) + QStringLiteral(",,-1,,,") +
                    marker);
    QCOMPARE(storedEntries(f), expected);
    QCOMPARE(records::stampminutes(reviewStart, records::nowstamp(f.platform.now()), f.platform.now()), 12);
    QVERIFY(storedActive(f).isEmpty());
    // The line above would also accept an empty value; this one makes sure that the key itself is
    // gone.
    QVERIFY(!stored(f).valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
}

void ReviewTest::delete_showsTheEntryBefore_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("shownAfter");
    QTest::addColumn<int>("beeps");

    // The entry before the deleted one is shown: index 2 gives 1, and index 4 gives 3, the last of
    // the four that are left. Index 0 has none before it, so the new first entry is shown with a
    // beep.
    QTest::newRow("middle: the one before shows") << 2 << 1 << 0;
    QTest::newRow("last: the new last shows") << 4 << 3 << 0;
    QTest::newRow("first: the new first shows, with a beep") << 0 << 0 << 1;
}

void ReviewTest::delete_showsTheEntryBefore()
{
    QFETCH(int, at);
    QFETCH(int, shownAfter);
    QFETCH(int, beeps);

    WindowFixture f;
    startReview(f, five);
    for (int i = 0; i < at; ++i)
        f.window->btCheckDownClick();
    // Must be queued before the click, which asks its question and uses the answer at once.
    f.platform.answer(platform::mrYes);
    f.window->btCheckWegClick();

    QStringList left = five;
    left.removeAt(at);
    // the deletion is on disk at once, with the review's start
    QCOMPARE(storedEntries(f), left);
    // The first change of a review writes its start as Active. The clock has not moved, so that
    // start equals the present time.
    QCOMPARE(storedActive(f), records::nowstamp(f.platform.now()));
    QCOMPARE(f.platform.systemMessages.size(), 1);
    QCOMPARE(f.platform.systemMessages.first().text, QStringLiteral("Sicher?\r\rKeine Wiederherstellung möglich!"));
    QCOMPARE(f.platform.systemMessages.first().type, MsgType::Warning);
    QCOMPARE(f.platform.systemMessages.first().buttons, platform::MsgButton::Yes | platform::MsgButton::Abort);
    // Abort is the preset button, so confirming without a choice deletes nothing.
    QCOMPARE(f.platform.systemDefaults, QList<platform::MsgButton>{platform::MsgButton::Abort});
    // The question goes out as a system message, which the fixture records apart from the ordinary
    // ones.
    QVERIFY(f.platform.messages.isEmpty());
    QVERIFY(f.window->state().reviewMode);
    QCOMPARE(f.form().edStart.text, stampOf(left.at(shownAfter)));
    QCOMPARE(f.form().btCheckUp.enabled, shownAfter > 0);
    QCOMPARE(f.platform.beeps, beeps);

    f.form().cbTestEntry.checked = false;
    // Ending without the marker adds no entry, but it still has to remove the Active value that
    // the deletion wrote.
    f.window->btPruefenClick();
    QCOMPARE(storedEntries(f), left);
    QVERIFY(storedActive(f).isEmpty());
}

void ReviewTest::delete_onlyEntry_endsTheReview_data()
{
    QTest::addColumn<bool>("withMarker");
    QTest::newRow("with marker: exactly the marker is left") << true;
    QTest::newRow("without marker: nothing is left") << false;
}

void ReviewTest::delete_onlyEntry_endsTheReview()
{
    QFETCH(bool, withMarker);

    WindowFixture f;
    startReview(f, five.mid(3, 1));
    const QString reviewStart = records::nowstamp(f.platform.now());
    f.form().cbTestEntry.checked = withMarker;
    // Gives the marker a stop that differs from its start, so that a mix-up of the two would show.
    f.platform.advance(90);
    f.platform.answer(platform::mrYes);
    f.window->btCheckWegClick();

    // Deleting the last entry ends the review by itself, with no click on the review button. The
    // marker box still decides whether an entry is left.
    QVERIFY(!f.window->state().reviewMode);
    QCOMPARE(f.platform.messageTexts(), QStringList{noEntries});
    QCOMPARE(f.platform.lastMessage()->type, MsgType::Information);
    const QStringList expected =
        withMarker ? QStringList{reviewStart + QLatin1Char('=') + records::nowstamp(f.platform.now()) +
                                 QStringLiteral(",,-1,,,") + marker}
                   : QStringList();
    QCOMPARE(storedEntries(f), expected);
    QVERIFY(!stored(f).valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
    QVERIFY(f.form().edStart.text.isEmpty());
    QVERIFY(f.form().mErfassung.text.isEmpty());
    QVERIFY(!f.form().btCheckWeg.visible);
    QVERIFY(f.form().cbProjekt.enabled);
}

void ReviewTest::delete_refused_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("changedStart");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("answered Abort") << int(platform::mrAbort) << QString() << QStringList();
    // Closing the question without an answer counts like Abort.
    QTest::newRow("question closed") << int(platform::mrCancel) << QString() << QStringList();
    // The answer is Yes, but the start on the form was changed from 08:00 to 08:15 without saving.
    // No entry has that start, so nothing may be deleted, not even the entry that was loaded.
    QTest::newRow("start changed")
        << int(platform::mrYes) << QStringLiteral("20240301081500")
        << QStringList{
               QStringLiteral("Wurde die Startzeit verändert?\r\rKein Treffer in den Daten, löschen abgebrochen")};
}

void ReviewTest::delete_refused()
{
    QFETCH(int, answer);
    QFETCH(QString, changedStart);
    QFETCH(QStringList, messages);

    WindowFixture f;
    startReview(f, five);
    const QByteArray before = testfiles::readBytes(f.projectPath(alpha));
    f.window->btCheckDownClick();
    // An empty text means that the start stays as loaded.
    if (!changedStart.isEmpty())
        f.form().edStart.text = changedStart;
    f.platform.answer(answer);
    f.window->btCheckWegClick();

    QCOMPARE(f.platform.messageTexts(), messages);
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);
    QVERIFY(f.window->state().reviewMode);
    // The copy in memory must be whole too. An entry missing only there would vanish from the file
    // with the next saved change.
    QCOMPARE(f.window->reviewPart().entries(), five);
}

void ReviewTest::save_changedStart_movesTheEntryInPlace_thenDeletes()
{
    WindowFixture f;
    startReview(f, five);
    mainwindow::tfprojekt &w = *f.window;
    w.btCheckDownClick();
    w.btCheckDownClick();
    forms::ProjektForm &form = f.form();
    // The start is the key of the entry, so saving has to replace the old line and not add a
    // second one.
    form.edStart.text = QStringLiteral("20240302081500");
    form.mErfassung.text = QStringLiteral("Zwei, korrigiert");
    w.bterfassungspeichernclick();

    QStringList expected = five;
    // The entry keeps index 2 and its stop. The new text is a single field, quoted for its comma,
    // and the former second paragraph is gone.
    expected[2] = QStringLiteral("20240302081500=20240302093000,,0,,,\"Zwei, korrigiert\"");
    QCOMPARE(storedEntries(f), expected);
    QCOMPARE(w.reviewPart().entries(), expected);
    QCOMPARE(w.reviewPart().position(), 2);
    QCOMPARE(storedActive(f), records::nowstamp(f.platform.now()));

    // a second change of the start moves it again, leaving no copy behind
    form.edStart.text = QStringLiteral("20240302083000");
    // This save can find the entry only under 20240302081500, the start it got from the first
    // save, so the remembered key has to follow each save.
    w.bterfassungspeichernclick();
    expected[2] = QStringLiteral("20240302083000=20240302093000,,0,,,\"Zwei, korrigiert\"");
    QCOMPARE(storedEntries(f), expected);

    // and the moved entry is deleted under its new start
    f.platform.answer(platform::mrYes);
    w.btCheckWegClick();
    expected.removeAt(2);
    QCOMPARE(storedEntries(f), expected);
    // Index 2 was deleted, so the entry at index 1 is shown.
    QCOMPARE(form.edStart.text, stampOf(five.at(1)));
    QVERIFY(f.platform.messages.isEmpty());
}

void ReviewTest::save_startOfAnotherEntry_replacesThatEntry()
{
    WindowFixture f;
    startReview(f, five);
    mainwindow::tfprojekt &w = *f.window;
    w.btCheckDownClick();
    // the first entry of the walk takes the start of the fourth
    f.form().edStart.text = stampOf(five.at(3));
    w.bterfassungspeichernclick();

    QStringList expected = five;
    // The saved entry takes the place of the one whose start it now has. "Eins" goes to index 3 in
    // place of "Drei", then its old line at index 1 is removed. What remains is Notiz, Zwei, Eins,
    // Vier, which is why the position below is 2 and not 3.
    expected[3] = stampOf(five.at(3)) + QStringLiteral("=20240301090000,A,0,,,Eins");
    expected.removeAt(1);
    QCOMPARE(storedEntries(f), expected);
    QCOMPARE(w.reviewPart().entries(), expected);
    QCOMPARE(w.reviewPart().position(), 2);
    QCOMPARE(f.form().edStart.text, stampOf(five.at(3)));
}

void ReviewTest::save_withoutStop_isRefused()
{
    // a hand-edited entry without stop: saving it must not go around the
    // review copy as a note
    WindowFixture f;
    QStringList entries = five.mid(1, 2);
    // The first field after the equals sign, the stop, is empty.
    entries.append(QStringLiteral("20240306080000=,,0,,,ohne Stopp"));
    startReview(f, entries);
    f.window->keyLetzterDSExecute();
    QCOMPARE(f.form().edStart.text, QStringLiteral("20240306080000"));
    f.form().mErfassung.text = QStringLiteral("ohne Stopp, geändert");
    const QByteArray before = testfiles::readBytes(f.projectPath(alpha));
    f.window->bterfassungspeichernclick();
    // A refused save writes nothing at all, not even the review's start as Active.
    QCOMPARE(testfiles::readBytes(f.projectPath(alpha)), before);
    QCOMPARE(f.platform.messageTexts(), QStringList{QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen.")});

    // The entry that cannot be saved can still be deleted, and the two others stay as they were.
    f.platform.answer(platform::mrYes);
    f.window->btCheckWegClick();
    f.form().cbTestEntry.checked = false;
    f.window->btPruefenClick();
    QCOMPARE(storedEntries(f), five.mid(1, 2));
}

void ReviewTest::crash_midReview_leavesAFileWithEveryChange()
{
    WindowFixture f;
    startReview(f, five);
    const QString reviewStart = records::nowstamp(f.platform.now());
    mainwindow::tfprojekt &w = *f.window;
    w.btCheckDownClick();
    f.form().mErfassung.text = QStringLiteral("Eins, geändert");
    w.bterfassungspeichernclick();
    // The save left the walk at index 1, so two steps down reach index 3, "Drei", which is then
    // deleted.
    w.btCheckDownClick();
    w.btCheckDownClick();
    f.platform.answer(platform::mrYes);
    w.btCheckWegClick();

    // the program ends without the review's end
    f.window.reset();

    const records::IniFile file = stored(f);
    QVERIFY(!file.readFailed());
    QStringList expected = five;
    expected[1] = QStringLiteral("20240301080000=20240301090000,A,0,,,\"Eins, geändert\"");
    // Index 3 in the full list of five; the corrected entry at index 1 is not moved by it.
    expected.removeAt(3);
    QCOMPARE(file.readSectionValues(QStringLiteral("Erfasst")), expected);
    // Writing the entries must leave the other sections of the file as they were.
    QCOMPARE(file.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()), alpha);
    // the next start shows the review's start as a running recording
    f.platform.messages.clear();
    // The fixture opens a new window on the same files. The Active value left behind marks the
    // project in the selector and fills the start field.
    f.start();
    QCOMPARE(f.form().cbProjekt.selectedText(), records::runningmark + alpha);
    QCOMPARE(f.form().edStart.text, reviewStart);
}

QTEST_GUILESS_MAIN(ReviewTest)
#include "review_test.moc"
