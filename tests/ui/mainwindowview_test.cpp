/*
 * Drives the main window with key presses and mouse clicks and compares the widgets, the form of
 * the logic and the project files on disk. init() builds a fresh window over three project files
 * before each test, and cleanup() destroys it afterwards. Where a test needs a certain tab or
 * focus, it can set activeTab and focusControl in the form and call render(), which carries them
 * into the widgets. Times come from the scripted clock, which moves only by advance(), so the
 * expected time stamps are fixed.
 */
#include "platform/qtappearance.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <memory>
#include <optional>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window over a data folder with two projects: the real handlers
// behind the real widgets, with a scripted platform so that no dialog blocks.
class MainWindowViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_window;

    // Takes the bare project name, without the "#" that the selector puts before a running
    // project.
    QString projectFile(const QString &name) const { return m_window->filePath(u"Projekte/"_s + name + u".ini"_s); }

    // What a keyboard command is seen to do.
    enum Effect
    {
        ShowsTab,        // `expected`: the tab's index
        FocusesSelector, // the project selector has the focus
        StartsRecording, // the recording runs from the clock's time
        NewEntry,        // the running recording is parked for a manual entry
        NewProject,      // the project data tab is emptied for a new project
        SavesEntry,      // the running recording is saved as an entry
        Beeps,           // no stored window position: only a beep
        OpensManual,     // the manual is opened in the browser
        ClosesWindow
    };

private Q_SLOTS:
    // The files have to exist before open(), which builds the logic over the folder. Alpha has a
    // rate and a budget but no entries and carries last=1, so it is the project shown first. Beta
    // adds a telephone number that Alpha lacks. Gamma is already running when the window opens.
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        testfiles::writeProject(projectFile(u"Alpha"_s), u"[Projektdaten]\nProjektname=Alpha\nSatz=85,00\n"
                                                         u"Budget=5.000,00\n\n[Status]\nlast=1\n\n"_s);
        testfiles::writeProject(projectFile(u"Beta"_s),
                                u"[Projektdaten]\nProjektname=Beta\nSatz=60,00\nTelefon=0123 456\n\n"_s);
        // figures in every field of the status tab, a budget overrun, and a
        // running recording
        testfiles::writeProject(
            projectFile(u"Gamma"_s),
            u"[Projektdaten]\nProjektname=Gamma\nSatz=85,00\nBudget=1.000,00\nTelefon=0123 456 789\n"
            u"EMail=info@example.com\nAnrede=Sehr geehrte Frau Muster,\n\n"
            u"[Erfasst]\n20240301080000=20240301180000,,0,,,Arbeit\n"
            u"20240302080000=20240302080000,,0,\"12.345,67\",1,Teil\n"
            u"20240303080000=20240303093000,,-1,,,Besprechung\n"
            u"20240311080000=,,0,,,Entwurf\n\n[Status]\nActive=20240311080000\n\n"_s);
        QVERIFY(m_window->open());
        // No "#" before the name: Alpha isn't running yet.
        QCOMPARE(m_window->widget<QComboBox>(u"cbProjekt"_s)->currentText(), u"Alpha"_s);
    }

    void cleanup() { m_window.reset(); }

    void btGo_startsTheRecordingAndShowsIt()
    {
        QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);

        // The start is the time of the standing clock, 11 March 2024, 09:15:00, written as year to
        // second without separators.
        QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), u"20240311091500"_s);
        // The running recording is noted in the file at once, without a click on the save button.
        QVERIFY(testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"Active=20240311091500"_s));
        QCOMPARE(m_window->widget<QPushButton>(u"btGo"_s)->text(), u"S&topp"_s);
        // A running project is listed with "#" and a no-break space before its name, so a search
        // for the bare name has to allow for that prefix.
        QCOMPARE(m_window->widget<QComboBox>(u"cbProjekt"_s)->currentText(), u"#\u00A0Alpha"_s);
    }

    void typedText_isStoredBySpeichern()
    {
        auto *text = m_window->widget<QPlainTextEdit>(u"mErfassung"_s);
        QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        text->setFocus();
        QTest::keyClicks(text, u"Konzept besprochen"_s);
        // The form follows the typing key by key; the save below takes place without the text
        // field being read first.
        QCOMPARE(m_window->logic->form().mErfassung.text, u"Konzept besprochen"_s);
        // 30 * 60 = 1800 seconds, which moves the clock from 09:15 to 09:45, the stop time
        // expected below.
        m_window->platform.advance(30 * 60);
        QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311094500"_s);

        QTest::mouseClick(m_window->widget<QPushButton>(u"btErfassungSpeichern"_s), Qt::LeftButton);

        const QString stored = testfiles::readProject(projectFile(u"Alpha"_s));
        // The key is the start and the first value the end. The text stands in quotes because it
        // contains a space; the single word "Entwurf" in a later test is stored without them.
        QVERIFY2(stored.contains(u"20240311091500=20240311094500,,0,,,\"Konzept besprochen\""_s), qPrintable(stored));
        // Saving ends the recording, so the mark of a running one must be gone from the file, and
        // the form is ready for the next start.
        QVERIFY(!stored.contains(u"Active="_s));
        QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(m_window->widget<QPushButton>(u"btGo"_s)->text(), u"S&tart"_s);
    }

    void saveByKeyboard_leavesTheCostFieldFirst()
    {
        // a note with a cost, saved with Alt+S while the cost field has the
        // focus, as a mouse click would: the amount is formatted first
        m_window->widget<QTabWidget>(u"pcProjekt"_s)->setCurrentIndex(forms::TabErfassung);
        auto *text = m_window->widget<QPlainTextEdit>(u"mErfassung"_s);
        text->setFocus();
        QTest::keyClicks(text, u"Material"_s);
        auto *cost = m_window->widget<QLineEdit>(u"edAufwand"_s);
        cost->setFocus();
        QTest::keyClicks(cost, u"3,2"_s);

        // The key goes to the cost field, not to the button, so the mnemonic has to find the
        // button itself. Alpha has no entries at first, so the section "[Erfasst]" appearing in
        // the file is the sign that the save is done.
        QTest::keyClick(cost, Qt::Key_S, Qt::AltModifier);

        // the button's mnemonic clicks it a moment later
        QTRY_VERIFY(testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"[Erfasst]"_s));
        const QString stored = testfiles::readProject(projectFile(u"Alpha"_s));
        // Nothing was started, so start and end are both the clock's 09:15. The typed "3,2" is
        // stored as "3,20", in quotes because its comma would otherwise separate two values.
        QVERIFY2(stored.contains(u"20240311091500=20240311091500,,-1,\"3,20\",,Material"_s), qPrintable(stored));
        QCOMPARE(m_window->logic->form().edAufwand.text, u"3,20"_s);
    }

    void ctrlT_startsAndStopsFromAnyField()
    {
        auto *telefon = m_window->widget<QLineEdit>(u"edTelefon"_s);
        telefon->setFocus();
        QTest::keyClick(telefon, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), u"20240311091500"_s);
        QVERIFY(testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"Active=20240311091500"_s));

        m_window->platform.advance(60);
        // Sent to whatever has the focus by now, as a keyboard would do, since starting may have
        // moved it away from the telephone field. One minute later the stop reads 09:16.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311091600"_s);
    }

    void commandKeys_winOverTheFocusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("fieldTab");
        QTest::addColumn<int>("key");
        // In each row the target differs from the field's own tab, so a key that does nothing
        // can't pass.
        QTest::addColumn<int>("tab");

        // Ctrl+K and Ctrl+E are editing keys of text fields on some desktops
        QTest::newRow("Ctrl+K in the recording text")
            << u"mErfassung"_s << int(forms::TabErfassung) << int(Qt::Key_K) << int(forms::TabKonfiguration);
        QTest::newRow("Ctrl+E in an edit field")
            << u"edTelefon"_s << int(forms::TabProjektdaten) << int(Qt::Key_E) << int(forms::TabErfassung);
        QTest::newRow("Ctrl+S in the recording text")
            << u"mErfassung"_s << int(forms::TabErfassung) << int(Qt::Key_S) << int(forms::TabStatus);
        QTest::newRow("Ctrl+B in the description")
            << u"mNotizen"_s << int(forms::TabProjektdaten) << int(Qt::Key_B) << int(forms::TabBerichte);
        QTest::newRow("Ctrl+O in the selector")
            << u"cbProjekt"_s << int(forms::TabProjektdaten) << int(Qt::Key_O) << int(forms::TabAuto);
        QTest::newRow("Ctrl+P in the recording text")
            << u"mErfassung"_s << int(forms::TabErfassung) << int(Qt::Key_P) << int(forms::TabProjektdaten);
    }

    void commandKeys_winOverTheFocusedField()
    {
        QFETCH(QString, field);
        QFETCH(int, fieldTab);
        QFETCH(int, key);
        QFETCH(int, tab);

        auto *notes = m_window->widget<QPlainTextEdit>(u"mErfassung"_s);
        notes->setPlainText(u"bleibt stehen"_s);
        // With the cursor at the start, a Ctrl+K taken as "delete to the end of the line" would
        // empty the text. At the end of the text it would change nothing and go unnoticed.
        notes->moveCursor(QTextCursor::Start);
        // Tab and focus are set through the form and render(), so no click or key runs before the
        // one under test. The focus may arrive with a later event, hence the waiting comparison.
        m_window->logic->form().activeTab = fieldTab;
        m_window->logic->form().focusControl = field;
        m_window->view->render();
        QTRY_COMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(field));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(m_window->widget<QTabWidget>(u"pcProjekt"_s)->currentIndex(), tab);
        QCOMPARE(m_window->logic->form().activeTab, tab);
        QCOMPARE(notes->toPlainText(), u"bleibt stehen"_s);
    }

    void shortcuts_eachRunsItsHandler_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("recording"); // before the keys: 0 none, 1 running, 2 stopped
        QTest::addColumn<int>("effect");
        QTest::addColumn<int>("expected");

        // The effect is stored as an int column, and the test function casts it back to Effect.
        const auto row = [](const char *name, const QKeySequence &keys, int recording, Effect effect, int expected) {
            QTest::newRow(name) << keys << recording << int(effect) << expected;
        };
        row("Ctrl+P", QKeySequence(Qt::CTRL | Qt::Key_P), 0, ShowsTab, forms::TabProjektdaten);
        row("Ctrl+S", QKeySequence(Qt::CTRL | Qt::Key_S), 0, ShowsTab, forms::TabStatus);
        row("Ctrl+B", QKeySequence(Qt::CTRL | Qt::Key_B), 0, ShowsTab, forms::TabBerichte);
        row("Ctrl+K", QKeySequence(Qt::CTRL | Qt::Key_K), 0, ShowsTab, forms::TabKonfiguration);
        row("Ctrl+O", QKeySequence(Qt::CTRL | Qt::Key_O), 0, ShowsTab, forms::TabAuto);
        row("Ctrl+W", QKeySequence(Qt::CTRL | Qt::Key_W), 0, FocusesSelector, 0);
        row("Ctrl+T", QKeySequence(Qt::CTRL | Qt::Key_T), 0, StartsRecording, 0);
        row("Ctrl+N", QKeySequence(Qt::CTRL | Qt::Key_N), 1, NewEntry, 0);
        row("Ctrl+Alt+P", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), 0, NewProject, 0);
        row("Ctrl+Alt+S", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), 2, SavesEntry, 0);
        row("Ctrl+0", QKeySequence(Qt::CTRL | Qt::Key_0), 0, Beeps, 0);
        row("F1", QKeySequence(Qt::Key_F1), 0, OpensManual, 0);
        row("Ctrl+Q", QKeySequence(Qt::CTRL | Qt::Key_Q), 0, ClosesWindow, 0);
        // Ctrl+E leaves another tab for the recording tab; Shift+Alt+H and
        // Shift+Alt+U step through a review (the review's view test)
    }

    // Each keyboard command, pressed in the recording text (whose own
    // editing keys must not swallow it), runs its handler.
    void shortcuts_eachRunsItsHandler()
    {
        QFETCH(QKeySequence, keys);
        QFETCH(int, recording);
        QFETCH(int, effect);
        QFETCH(int, expected);

        // Builds the state that the row asks for: start at 09:15, type "Entwurf", then let 20 * 60
        // = 1200 seconds pass. With 2 the second click on btGo stops the recording at 09:35; with
        // 1 it goes on running.
        if (recording > 0) {
            QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
            QTest::keyClicks(m_window->widget<QPlainTextEdit>(u"mErfassung"_s), u"Entwurf"_s);
            m_window->platform.advance(20 * 60);
        }
        if (recording > 1)
            QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        m_window->logic->form().activeTab = forms::TabErfassung;
        m_window->logic->form().focusControl = u"mErfassung"_s;
        m_window->view->render();
        auto *text = m_window->widget<QPlainTextEdit>(u"mErfassung"_s);
        QTRY_COMPARE(QApplication::focusWidget(), text);
        // Counted after the preparation, so that only what the keys cause is measured.
        const int beeps = m_window->platform.beeps;
        const qsizetype opened = m_window->platform.openedFiles.size();

        QTest::keySequence(text, keys);

        switch (Effect(effect)) {
        case ShowsTab:
            checkShownTab(expected);
            break;
        case FocusesSelector:
            QTRY_COMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(u"cbProjekt"_s));
            break;
        case StartsRecording:
            QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), u"20240311091500"_s);
            QVERIFY(testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"Active=20240311091500"_s));
            break;
        case NewEntry:
            // The start field is empty although a recording was running: it has made room for the
            // manual entry.
            QVERIFY(m_window->logic->state().manualEntry);
            QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), QString());
            break;
        case NewProject:
            QCOMPARE(m_window->widget<QLineEdit>(u"edProjektname"_s)->text(), QString());
            checkShownTab(forms::TabProjektdaten);
            break;
        case SavesEntry: {
            const QString stored = testfiles::readProject(projectFile(u"Alpha"_s));
            // From 09:15 to 09:35, the 20 minutes passed in the preparation.
            QVERIFY2(stored.contains(u"20240311091500=20240311093500,,0,,,Entwurf"_s), qPrintable(stored));
            QVERIFY(!stored.contains(u"Active="_s));
            break;
        }
        case Beeps:
            QCOMPARE(m_window->platform.beeps, beeps + 1);
            break;
        case OpensManual:
            QCOMPARE(m_window->platform.openedFiles.size(), opened + 1);
            QVERIFY(m_window->platform.openedFiles.last().endsWith(u"/Horalis.html"_s));
            break;
        case ClosesWindow:
            // The window may close only after the event loop has run, so this waits instead of
            // checking at once.
            QTRY_VERIFY(!m_window->view->isVisible());
            break;
        }
        // The other commands must leave the user on the recording tab. The three left out here
        // choose a tab themselves or close the window.
        if (Effect(effect) != ShowsTab && Effect(effect) != NewProject && Effect(effect) != ClosesWindow)
            QCOMPARE(m_window->logic->form().activeTab, int(forms::TabErfassung));
        // Checked for every row: one beep where it is the expected effect, none elsewhere, so a
        // key that is refused with a beep is noticed too.
        QCOMPARE(m_window->platform.beeps, beeps + (Effect(effect) == Beeps ? 1 : 0));
    }

    void ctrlE_fromAnotherTab_showsTheRecordingTab()
    {
        // Starts away from the recording tab, where Ctrl+E would have nothing to change.
        m_window->logic->form().activeTab = forms::TabKonfiguration;
        m_window->view->render();
        QTest::keySequence(m_window->view.get(), QKeySequence(Qt::CTRL | Qt::Key_E));
        checkShownTab(forms::TabErfassung);
    }

    // The tab bar, the page shown and the form agree on one tab, and no
    // other page shows through.
    void checkShownTab(int tab) const
    {
        // A failed comparison returns from this helper only, not from the test that called it;
        // callers that must not go on ask QTest::currentTestFailed(). Qt Test doesn't run the
        // helper by itself, because it takes a parameter.
        auto *tabs = m_window->widget<QTabWidget>(u"pcProjekt"_s);
        QCOMPARE(tabs->tabBar()->currentIndex(), tab);
        QCOMPARE(tabs->currentIndex(), tab);
        QCOMPARE(m_window->logic->form().activeTab, tab);
        for (int page = 0; page < tabs->count(); ++page)
            QVERIFY2(tabs->widget(page)->isVisible() == (page == tab), qPrintable(tabs->tabText(page)));
    }

    // Clicks the middle of the tab on the bar instead of calling setCurrentIndex(), so that the
    // change takes the way of a real mouse click.
    void clickTab(int tab) const
    {
        QTabBar *bar = m_window->widget<QTabWidget>(u"pcProjekt"_s)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    }

    void tabChoice_fromTheRecordingText_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("key"); // 0: a click on the tab
        QTest::addColumn<int>("tab");

        QTest::newRow("running, Ctrl+S") << true << int(Qt::Key_S) << int(forms::TabStatus);
        QTest::newRow("running, Ctrl+P") << true << int(Qt::Key_P) << int(forms::TabProjektdaten);
        QTest::newRow("running, Ctrl+B") << true << int(Qt::Key_B) << int(forms::TabBerichte);
        QTest::newRow("running, click on Projektdaten") << true << 0 << int(forms::TabProjektdaten);
        QTest::newRow("running, click on Status") << true << 0 << int(forms::TabStatus);
        QTest::newRow("running, click on Konfiguration") << true << 0 << int(forms::TabKonfiguration);
        QTest::newRow("idle, click on Projektdaten") << false << 0 << int(forms::TabProjektdaten);
        QTest::newRow("idle, click on Status") << false << 0 << int(forms::TabStatus);
        QTest::newRow("idle, Ctrl+S") << false << int(Qt::Key_S) << int(forms::TabStatus);
    }

    void tabChoice_fromTheRecordingText()
    {
        QFETCH(bool, running);
        QFETCH(int, key);
        QFETCH(int, tab);

        clickTab(forms::TabErfassung);
        checkShownTab(forms::TabErfassung);
        // The comparison inside checkShownTab can't end this function, so a failure is passed on
        // here. Without it the later steps would run on the wrong tab and hide the first cause.
        if (QTest::currentTestFailed())
            return;
        if (running)
            QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        // Alt+N puts the focus into the recording text, as its label says
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : m_window->view.get(), Qt::Key_N,
                        Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(u"mErfassung"_s));
        QTest::keyClicks(QApplication::focusWidget(), u"Entwurf"_s);
        // the focus never passes through the project selector, whose enter
        // handler would park the recording in the file
        const QString stored = testfiles::readProject(projectFile(u"Alpha"_s));

        if (key)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);
        else
            clickTab(tab);
        // Lets waiting events run before the check, so that a late focus change that brings
        // another tab to the front is caught.
        QApplication::processEvents();

        checkShownTab(tab);
        if (QTest::currentTestFailed())
            return;
        // the tab stays chosen when the user goes on
        clickTab(forms::TabErfassung);
        checkShownTab(forms::TabErfassung);
        if (QTest::currentTestFailed())
            return;
        // Neither the shortcut nor the way through the other tab has changed the text typed
        // before.
        QCOMPARE(m_window->widget<QPlainTextEdit>(u"mErfassung"_s)->toPlainText(), u"Entwurf"_s);
        clickTab(tab);
        checkShownTab(tab);
        // The file is the same as before the first tab choice: moving between tabs neither parks
        // nor saves the recording.
        QCOMPARE(testfiles::readProject(projectFile(u"Alpha"_s)), stored);
    }

    void tabChoice_leavesTheFieldFirst()
    {
        // the amount typed is formatted by its leave handler before the
        // status tab computes with it, and the status tab stays in front
        auto *budget = m_window->widget<QLineEdit>(u"edBudget"_s);
        // Alt+U brings the focus to the budget field by its label's mnemonic, so a leave handler
        // has something to run on when the tab is clicked.
        QTest::keyClick(m_window->view.get(), Qt::Key_U, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), budget);
        budget->selectAll();
        QTest::keyClicks(budget, u"1000"_s);

        clickTab(forms::TabStatus);

        checkShownTab(forms::TabStatus);
        QCOMPARE(budget->text(), u"1.000,00"_s);
        // Alpha has no entries, so the whole budget remains: the typed 1000 comes back as 1.000,00
        // €, not the stored 5.000,00 €.
        QCOMPARE(m_window->widget<QLineEdit>(u"edVerbleibendesBudget"_s)->text(), u"1.000,00 €"_s);
        // the focus went on into the page shown
        QVERIFY(
            m_window->widget<QTabWidget>(u"pcProjekt"_s)->currentWidget()->isAncestorOf(QApplication::focusWidget()));
    }

    void selector_loadsTheChosenProject()
    {
        auto *selector = m_window->widget<QComboBox>(u"cbProjekt"_s);
        selector->setFocus();
        // Down moves to the next project without opening the list, and that alone has to load it;
        // no Return follows.
        QTest::keyClick(selector, Qt::Key_Down);

        QCOMPARE(selector->currentText(), u"Beta"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edProjektname"_s)->text(), u"Beta"_s);
        // Alpha has no telephone number and a rate of 85,00, so these values can only come from
        // Beta's file.
        QCOMPARE(m_window->widget<QLineEdit>(u"edTelefon"_s)->text(), u"0123 456"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edSatz"_s)->text(), u"60,00"_s);
    }

    void leavingTheSelector_onARunningProject_showsItsRecording()
    {
        QTest::mouseClick(m_window->widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        // Starts on the reports tab, so that both the change to the recording tab and the focus in
        // its text are the work of leaving the selector.
        m_window->logic->form().activeTab = forms::TabBerichte;
        m_window->logic->form().focusControl = u"cbProjekt"_s;
        m_window->view->render();
        QTRY_COMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(u"cbProjekt"_s));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        QCOMPARE(m_window->widget<QTabWidget>(u"pcProjekt"_s)->currentIndex(), int(forms::TabErfassung));
        QCOMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(u"mErfassung"_s));
    }

    void rateField_keyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        // The characters are added behind the stored "85,00". Of "9a" only the 9 arrives, giving
        // "85,009", and the letter costs one beep.
        QTest::newRow("letter swallowed with a beep") << u"9a"_s << u"85,009"_s << 1;
        // The filter judges single keys, not the whole number: the point becomes a comma and
        // "85,001,5" stays with its two commas.
        QTest::newRow("point typed as comma") << u"1.5"_s << u"85,001,5"_s << 0;
        QTest::newRow("digits and comma pass") << u"7,2"_s << u"85,007,2"_s << 0;
    }

    void rateField_keyFilter()
    {
        QFETCH(QString, typed);
        auto *rate = m_window->widget<QLineEdit>(u"edSatz"_s);
        rate->setFocus();
        // Puts the cursor behind the last digit without selecting, so that the typed keys are
        // added and don't replace the amount.
        rate->end(false);
        const int beepsBefore = m_window->platform.beeps;

        QTest::keyClicks(rate, typed);

        QTEST(rate->text(), "expected");
        // The form must hold the filtered text, not the keys as typed.
        QTEST(m_window->logic->form().edSatz.text, "expected");
        QTEST(m_window->platform.beeps - beepsBefore, "beeps");
    }

    void rateField_enterMovesOnAndLeavingFormatsTheAmount()
    {
        auto *rate = m_window->widget<QLineEdit>(u"edSatz"_s);
        rate->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), rate);
        rate->selectAll();
        QTest::keyClicks(rate, u"12"_s);

        // Return acts like a step to the next field: the focus goes to the budget, and leaving the
        // rate turns "12" into "12,00".
        QTest::keyClick(rate, Qt::Key_Return);

        QCOMPARE(QApplication::focusWidget(), m_window->widget<QWidget>(u"edBudget"_s));
        QCOMPARE(rate->text(), u"12,00"_s);
    }

    void statusTab_recomputesOnShowWithTheShownValues()
    {
        auto *tabs = m_window->view->findChild<QTabWidget *>();
        QVERIFY(tabs);
        // Changing the page by code is enough to run the show handler, which computes the figures.
        // Without entries the count is 0 and the full 5.000,00 € remain.
        tabs->setCurrentIndex(forms::TabStatus);
        QCOMPARE(m_window->widget<QLineEdit>(u"edAnzahlAlle"_s)->text(), u"0"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edVerbleibendesBudget"_s)->text(), u"5.000,00 €"_s);

        // a budget typed on the project data tab, not saved, counts at once
        tabs->setCurrentIndex(forms::TabProjektdaten);
        auto *budget = m_window->widget<QLineEdit>(u"edBudget"_s);
        budget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), budget);
        budget->selectAll();
        QTest::keyClicks(budget, u"1000"_s);
        // Sent to the window while the budget field still has the focus, so the typed amount has
        // to reach the form before the status tab computes.
        QTest::keyClick(m_window->view.get(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(tabs->currentIndex(), int(forms::TabStatus));
        QCOMPARE(m_window->widget<QLineEdit>(u"edVerbleibendesBudget"_s)->text(), u"1.000,00 €"_s);
        // The file still holds only the stored 5.000,00: the figures used the typed value without
        // saving it.
        QVERIFY(!testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"1.000"_s));
    }

    void reportTab_storedInvoiceAndDateLimit()
    {
        auto *tabs = m_window->view->findChild<QTabWidget *>();
        tabs->setCurrentIndex(forms::TabBerichte);
        // The list is filled through the form, so no invoice has to be produced first. Entry 0
        // stands for a new one, entry 1 for a stored one.
        m_window->logic->form().cbAbgerechnet.items = {u"Neue"_s, u"Rechnung 2024021 vom 29.02.2024"_s};
        m_window->view->render();
        auto *dateLimit = m_window->widget<QCheckBox>(u"ckDateLimit"_s);
        auto *picker = m_window->widget<QDateEdit>(u"DatePicker"_s);
        QVERIFY(!picker->isVisible());

        QTest::mouseClick(dateLimit, Qt::LeftButton);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->date(), QDate(2024, 2, 29));
        // The caption is compared in the form and on the button, which shows that the handler's
        // change was also rendered.
        QCOMPARE(m_window->logic->form().btInvoice.caption, u"&Rechnung erzeugen bis…"_s);
        QCOMPARE(m_window->widget<QPushButton>(u"btInvoice"_s)->text(), u"&Rechnung erzeugen bis…"_s);

        auto *documents = m_window->widget<QComboBox>(u"cbAbgerechnet"_s);
        documents->setCurrentIndex(1);
        // setCurrentIndex() doesn't emit activated(), which Qt keeps for a choice by the user, so
        // the test emits it to run the handler.
        Q_EMIT documents->activated(1);
        // A stored invoice takes no date limit: the box is cleared and locked, the date field
        // hidden, and the caption loses its "bis…" again.
        QVERIFY(!dateLimit->isChecked() && !dateLimit->isEnabled());
        QVERIFY(!picker->isVisible());
        QCOMPARE(m_window->logic->form().btInvoice.caption, u"&Rechnung erzeugen"_s);
        QVERIFY(m_window->widget<QCheckBox>(u"cbBeschreibungUpdate"_s)->isVisible());
        QVERIFY(!m_window->widget<QCheckBox>(u"cbTestrechnung"_s)->isChecked());
    }

    // Chooses Gamma as a user would, with activated() emitted by hand. Gamma is running, so its
    // entry begins with "#" and has to be found by its end. Being a private slot without
    // parameters, this also runs as a test of its own.
    void selectGamma() const
    {
        auto *selector = m_window->widget<QComboBox>(u"cbProjekt"_s);
        const int gamma = selector->findText(u"Gamma"_s, Qt::MatchEndsWith);
        QVERIFY(gamma >= 0);
        selector->setCurrentIndex(gamma);
        Q_EMIT selector->activated(gamma);
        QCOMPARE(m_window->widget<QLineEdit>(u"edProjektname"_s)->text(), u"Gamma"_s);
    }

    // The controls a user reads or works with on `page`, with the selector
    // above the tabs; the inner parts of a combo box or date field are left
    // out, they lie inside their control.
    QList<QWidget *> visibleControls(QWidget *page) const
    {
        // These two lie outside the pages, so they are added by name; the search below covers only
        // the children of `page`.
        QList<QWidget *> controls = {m_window->widget<QWidget>(u"cbProjekt"_s),
                                     m_window->widget<QLabel>(u"lbProjekt"_s)};
        const QList<QWidget *> candidates = page->findChildren<QWidget *>();
        // findChildren() goes through all levels, so containers turn up as well. Only the listed
        // kinds of control are kept.
        for (QWidget *candidate : candidates) {
            const bool control = qobject_cast<QLabel *>(candidate) || qobject_cast<QAbstractButton *>(candidate) ||
                                 qobject_cast<QLineEdit *>(candidate) || qobject_cast<QComboBox *>(candidate) ||
                                 qobject_cast<QAbstractSpinBox *>(candidate) ||
                                 qobject_cast<QPlainTextEdit *>(candidate) || qobject_cast<QProgressBar *>(candidate) ||
                                 qobject_cast<QGroupBox *>(candidate);
            const bool inner = qobject_cast<QComboBox *>(candidate->parentWidget()) ||
                               qobject_cast<QAbstractSpinBox *>(candidate->parentWidget());
            if (control && !inner && candidate->isVisible())
                controls.append(candidate);
        }
        return controls;
    }

    // In the window's coordinates, so that controls with different parents can be compared.
    QRect windowRect(const QWidget *control) const
    {
        return QRect(control->mapTo(m_window->view.get(), QPoint(0, 0)), control->size());
    }

    void minimumSize_everyTabIsUsable_data()
    {
        QTest::addColumn<int>("tab");
        QTest::newRow("Projektdaten") << int(forms::TabProjektdaten);
        QTest::newRow("Erfassung") << int(forms::TabErfassung);
        QTest::newRow("Status") << int(forms::TabStatus);
        QTest::newRow("Berichte") << int(forms::TabBerichte);
        QTest::newRow("Konfiguration") << int(forms::TabKonfiguration);
        QTest::newRow("Auto") << int(forms::TabAuto);
    }

    void minimumSize_everyTabIsUsable()
    {
        QFETCH(int, tab);
        // Gamma fills the fields with long values, such as a cost of 12.345,67, so narrow fields
        // show up.
        selectGamma();
        m_window->view->resize(ui::MainWindowView::minimumClientSize());
        clickTab(tab);
        QApplication::processEvents();
        // A layout that asks for more room would keep the window larger, and the checks below
        // would then say nothing about the minimum size.
        QCOMPARE(m_window->view->size(), ui::MainWindowView::minimumClientSize());
        QWidget *page = m_window->widget<QTabWidget>(u"pcProjekt"_s)->currentWidget();
        const QRect pageRect = windowRect(page);

        const QList<QWidget *> controls = visibleControls(page);
        // The selector and its label are always in the list, so more than 3 means that at least
        // two controls of the page itself were found.
        QVERIFY(controls.size() > 3);
        for (QWidget *control : controls) {
            const QString name =
                control->objectName().isEmpty() ? control->property("text").toString() : control->objectName();
            const QRect rect = windowRect(control);
            // whole, and not squeezed below what it needs to show its text
            // (a text field scrolls its text)
            QVERIFY2(!page->isAncestorOf(control) || pageRect.contains(rect), qPrintable(name));
            if (!qobject_cast<QPlainTextEdit *>(control)) {
                QVERIFY2(control->width() >= control->minimumSizeHint().width(), qPrintable(name));
                QVERIFY2(control->height() >= control->minimumSizeHint().height(), qPrintable(name));
            }
            // an amount or a time in a field is shown in full
            if (auto *edit = qobject_cast<QLineEdit *>(control)) {
                // The text needs its own width, the frame on both sides and 4 pixels more. With a
                // frame of 2, a text 60 pixels wide needs a field of at least 60 + 4 + 4 = 68.
                const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
                QVERIFY2(edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * frame + 4 <= edit->width(),
                         qPrintable(name + u": "_s + edit->text()));
            }
            for (QWidget *other : controls) {
                // A group box surrounds its own controls, so a control and its ancestor are
                // allowed to cover the same area. Any other pair must not share a pixel.
                if (other != control && !control->isAncestorOf(other) && !other->isAncestorOf(control))
                    QVERIFY2(!rect.intersects(windowRect(other)),
                             qPrintable(name + u" overlaps "_s +
                                        (other->objectName().isEmpty() ? other->property("text").toString()
                                                                       : other->objectName())));
            }
        }
    }

    void meterText_readableInEveryAppearance_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("colour");

        // the styles the appearance selector applies, and the bar colours of
        // the status tab (green, yellow-green, pale violet red, crimson, red)
        const QStringList styles = {u"Windows"_s, u"Windows11 Modern Light"_s, u"Windows11 Modern Dark"_s, u"Glossy"_s,
                                    u"Wedgewood Light"_s};
        const QStringList colours = {u"#008000"_s, u"#9ACD32"_s, u"#DB7093"_s, u"#DC143C"_s, u"#FF0000"_s};
        // Five styles with five colours give 25 rows, named for example "Glossy, #008000".
        for (const QString &style : styles) {
            for (const QString &colour : colours)
                QTest::addRow("%s, %s", qPrintable(style), qPrintable(colour)) << style << colour;
        }
    }

    void meterText_readableInEveryAppearance()
    {
        QFETCH(QString, style);
        QFETCH(QString, colour);
        const QString systemStyle = QApplication::style()->name();
        // Style and palette belong to the whole application and would carry over into the next
        // test. The guard restores them also when a failed check returns early. It holds
        // systemStyle by reference, which has to be declared before it so as to outlive it.
        const auto restore = qScopeGuard([&systemStyle] {
            QApplication::setStyle(QStyleFactory::create(systemStyle));
            QApplication::setPalette(QPalette());
        });
        // as the platform applies an appearance
        const std::optional<platform::Appearance> appearance = platform::appearanceFor(style);
        // A style without an appearance of its own is shown with the style the test started with
        // and the default palette.
        QApplication::setStyle(QStyleFactory::create(appearance ? appearance->styleKey : systemStyle));
        QApplication::setPalette(appearance ? appearance->palette : QPalette());
        // the widgets take the new palette from a posted event
        QCoreApplication::processEvents();

        // half full, so that the percentage stands over the bar and the groove
        forms::ProjektForm &form = m_window->logic->form();
        form.activeTab = forms::TabStatus;
        form.BudgetMeter = forms::Meter{};
        // The bar fills (501 - 1) / (1001 - 1) = one half. The percentage is a field of its own in
        // the form, so it is set to match the value.
        form.BudgetMeter.minimum = 1;
        form.BudgetMeter.maximum = 1001;
        form.BudgetMeter.value = 501;
        form.BudgetMeter.percent = 50;
        form.BudgetMeter.percentShown = true;
        form.BudgetMeter.colour = colour;
        form.BudgetMeter.visible = true;
        m_window->view->render();
        auto *meter = m_window->widget<QWidget>(u"BudgetMeter"_s);
        QVERIFY(meter->isVisible());
        const QImage image = meter->grab().toImage();

        // in each column the top row shows what is behind the text; the
        // text's own colour is the pixel that stands out most from it
        const int barEnd = image.width() / 2;
        double overBar = 0;
        double overGroove = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor behind = image.pixelColor(x, 0);
            for (int y = 1; y < image.height(); ++y) {
                // the columns at the bar's end are left out: they blend
                const double ratio = platform::contrastRatio(image.pixelColor(x, y), behind);
                if (x < barEnd - 1)
                    overBar = std::max(overBar, ratio);
                else if (x > barEnd + 1)
                    overGroove = std::max(overGroove, ratio);
            }
        }
        // The top pixel a quarter of the way across must have exactly the colour asked for. This
        // shows that the bar is really drawn there and that overBar was measured against it.
        QCOMPARE(image.pixelColor(barEnd / 2, 0), QColor(colour));
        // Bar and groove are judged apart, so text that is clear on one can't make up for text
        // that is lost on the other.
        QVERIFY2(overBar >= 4.5, qPrintable(QString::number(overBar)));
        QVERIFY2(overGroove >= 4.5, qPrintable(QString::number(overGroove)));
    }

    void recordingTabLabels_readableLightAndDark_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("Hell") << u"Windows11 Modern Light"_s;
        QTest::newRow("Dunkel") << u"Windows11 Modern Dark"_s;
    }

    // Every caption on the recording tab stands out from the ground it is
    // drawn on by at least 4.5:1 (the text's pixel that differs most from
    // the label's corner, which is the ground).
    void recordingTabLabels_readableLightAndDark()
    {
        QFETCH(QString, style);
        const QString systemStyle = QApplication::style()->name();
        const auto restore = qScopeGuard([&systemStyle] {
            QApplication::setStyle(QStyleFactory::create(systemStyle));
            QApplication::setPalette(QPalette());
        });
        const std::optional<platform::Appearance> appearance = platform::appearanceFor(style);
        // Both styles must have an appearance, as it is used below without a fallback.
        QVERIFY(appearance);
        QApplication::setStyle(QStyleFactory::create(appearance->styleKey));
        QApplication::setPalette(appearance->palette);
        // the widgets take the new palette from a posted event
        QCoreApplication::processEvents();
        m_window->logic->form().activeTab = forms::TabErfassung;
        m_window->view->render();

        auto *tabs = m_window->widget<QTabWidget>(u"pcProjekt"_s);
        const QList<QLabel *> labels = tabs->widget(forms::TabErfassung)->findChildren<QLabel *>();
        // Counts the labels really measured, so that the test can't pass because the loop skipped
        // them all.
        int checked = 0;
        for (QLabel *label : labels) {
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            const QImage image = label->grab().toImage();
            const QColor ground = image.pixelColor(0, 0);
            // 1 is the ratio of a colour to itself, the lowest there is. A label drawn in the
            // colour of its ground stays there and fails.
            double best = 1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    best = std::max(best, platform::contrastRatio(image.pixelColor(x, y), ground));
            }
            QVERIFY2(best >= 4.5, qPrintable(label->text() + u": "_s + QString::number(best)));
            ++checked;
        }
        QVERIFY(checked >= 3);
    }

    void reportTab_buttonsRunTheirHandlers()
    {
        QVERIFY(QDir(m_window->dir.path()).mkpath(u"Ausgabe"_s));
        m_window->view->findChild<QTabWidget *>()->setCurrentIndex(forms::TabBerichte);
        QTest::mouseClick(m_window->widget<QPushButton>(u"btOpenReportDir"_s), Qt::LeftButton);
        // The platform opens nothing and only records the path, so the list shows exactly which
        // folder the button asked for.
        QCOMPARE(m_window->platform.openedFiles, QStringList{m_window->dir.path() + u"/Ausgabe/"_s});

        // Alpha has no entries: the invoice ends at its message
        QTest::mouseClick(m_window->widget<QPushButton>(u"btInvoice"_s), Qt::LeftButton);
        QCOMPARE(m_window->platform.lastMessage()->text,
                 u"Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."_s);
        // Still only the folder from above: the invoice stopped before opening a document.
        QCOMPARE(m_window->platform.openedFiles.size(), 1);

        // so do the three reports, each through its own handler: the status
        // report and the export warn first that Alpha has no rate
        for (const QString &button : {u"btReport"_s, u"btAuslagen"_s, u"btExcel"_s}) {
            // Each report ends with the same text as the invoice before it, so the text alone
            // could come from an earlier click. The growing number of messages shows that this
            // button produced its own.
            const qsizetype shown = m_window->platform.messages.size();
            QTest::mouseClick(m_window->widget<QPushButton>(button), Qt::LeftButton);
            QVERIFY2(m_window->platform.messages.size() > shown, qPrintable(button));
            QCOMPARE(m_window->platform.lastMessage()->text,
                     u"Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."_s);
        }
        QCOMPARE(m_window->platform.openedFiles.size(), 1);
    }

    void close_writesTheLastMark()
    {
        // close() returns false if the window refuses to close. Alpha's file carries last=1 from
        // init() on, and the mark has to be there after the window has closed.
        QVERIFY(m_window->view->close());
        QVERIFY(testfiles::readProject(projectFile(u"Alpha"_s)).contains(u"last=1"_s));
    }
};

// Supplies main() with the application object and runs the private slots. The class is declared in
// a .cpp file, so the moc output has to be included after it.
QTEST_MAIN(MainWindowViewTest)
#include "mainwindowview_test.moc"
