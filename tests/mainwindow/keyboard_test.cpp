// The main window's wiring: keyboard actions, the key filters by control and
// the recording part's reload of the selected project.

#include "windowfixture.h"

#include <QtTest>

namespace {

using Action = void (mainwindow::tfprojekt::*)();

// The position in this array is the number in the "action" column of tabActions_data(), so both
// must keep the same order: index 2 is keyStatusExecute and belongs to the row that expects
// TabStatus. A handler inserted in the middle shifts the rows after it.
const Action tabCommands[] = {
    &mainwindow::tfprojekt::keyProjektdatenExecute, &mainwindow::tfprojekt::keyErfassungExecute,
    &mainwindow::tfprojekt::keyStatusExecute,       &mainwindow::tfprojekt::keyBerichtExecute,
    &mainwindow::tfprojekt::keyKonfiguratioExecute, &mainwindow::tfprojekt::keyAutoExecute,
};

} // namespace

// The handlers are called directly on the window and their effect is read from the form or the
// recorded platform calls. No key event is sent, so the shortcuts in the row names are labels
// only. Each test and each data row builds a WindowFixture of its own, so nothing carries over.
class KeyboardTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabActions_data();
    void tabActions();
    void keyProjektwahl_focusesTheSelector();
    void keyPress_data();
    void keyPress();
    void keyStartStopp_startsAndReloadsThroughTheSelection();
};

void KeyboardTest::tabActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("tab");

    QTest::newRow("Ctrl+P Projektdaten") << 0 << int(forms::TabProjektdaten);
    QTest::newRow("Ctrl+E Erfassung") << 1 << int(forms::TabErfassung);
    QTest::newRow("Ctrl+S Status") << 2 << int(forms::TabStatus);
    QTest::newRow("Ctrl+B Berichte") << 3 << int(forms::TabBerichte);
    QTest::newRow("Ctrl+K Konfiguration") << 4 << int(forms::TabKonfiguration);
    QTest::newRow("Ctrl+O Auto") << 5 << int(forms::TabAuto);
}

void KeyboardTest::tabActions()
{
    QFETCH(int, action);
    QFETCH(int, tab);

    WindowFixture f;
    f.start();
    // The tab active beforehand must differ from the expected one, or a handler that does nothing
    // would pass. Auto serves for five rows, and the row that expects Auto starts from
    // Projektdaten.
    f.form().activeTab = tab == forms::TabAuto ? forms::TabProjektdaten : forms::TabAuto;
    (f.window.get()->*tabCommands[action])();
    QCOMPARE(f.form().activeTab, tab);
}

void KeyboardTest::keyProjektwahl_focusesTheSelector()
{
    WindowFixture f;
    f.start();
    f.window->keyProjektwahlExecute();
    QCOMPARE(f.form().focusControl, QStringLiteral("cbProjekt"));
}

void KeyboardTest::keyPress_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    // The verdict is stored as int and cast back for the comparison in keyPress(); "insert" is
    // filled only where the action is Insert.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("beeps");

    using V = recording::KeyVerdict;
    const QString enter = QStringLiteral("\r");
    QTest::newRow("edTelefon: Enter moves on") << QStringLiteral("edTelefon") << int(Qt::Key_Return) << enter
                                               << int(V::MoveNext) << QString() << 0;
    QTest::newRow("edAuftrag: a letter passes")
        << QStringLiteral("edAuftrag") << int(Qt::Key_X) << QStringLiteral("x") << int(V::Pass) << QString() << 0;
    // A refused key has two signs: it is swallowed and it beeps once. A replaced or passed key
    // stays silent.
    QTest::newRow("edProjektname: slash refused") << QStringLiteral("edProjektname") << int(Qt::Key_Slash)
                                                  << QStringLiteral("/") << int(V::Swallow) << QString() << 1;
    // The typed dot is not passed on; the verdict carries the comma to put in its place. edAufwand
    // further down lets the same key through unchanged.
    QTest::newRow("edSatz: dot becomes comma") << QStringLiteral("edSatz") << int(Qt::Key_Period)
                                               << QStringLiteral(".") << int(V::Insert) << QStringLiteral(",") << 0;
    QTest::newRow("edBudget: letter refused")
        << QStringLiteral("edBudget") << int(Qt::Key_A) << QStringLiteral("a") << int(V::Swallow) << QString() << 1;
    QTest::newRow("edAufwand: dot passes")
        << QStringLiteral("edAufwand") << int(Qt::Key_Period) << QStringLiteral(".") << int(V::Pass) << QString() << 0;
    QTest::newRow("edStk: letter refused")
        << QStringLiteral("edStk") << int(Qt::Key_A) << QStringLiteral("a") << int(V::Swallow) << QString() << 1;
    // The same Enter key that moves on from edTelefon passes here, since this field holds text of
    // several lines.
    QTest::newRow("mErfassung: no filter") << QStringLiteral("mErfassung") << int(Qt::Key_Return) << enter
                                           << int(V::Pass) << QString() << 0;
}

void KeyboardTest::keyPress()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, action);
    QFETCH(QString, insert);
    QFETCH(int, beeps);

    WindowFixture f;
    f.start();
    const recording::KeyVerdict verdict = f.window->keyPress(control, key, text, false);
    QCOMPARE(int(verdict.action), action);
    QCOMPARE(verdict.insert, insert);
    // The count runs from the creation of the fixture, so a beep during start() would fail the row
    // as well.
    QCOMPARE(f.platform.beeps, beeps);
}

void KeyboardTest::keyStartStopp_startsAndReloadsThroughTheSelection()
{
    WindowFixture f;
    // The project file has to exist before start(). It has no Active value, so the first press of
    // the button starts a recording.
    f.writeProject(QStringLiteral("Alpha"), QStringLiteral("[Projektdaten]\nProjektname=Alpha\n"));
    f.start();

    f.window->keyStartStoppExecute();
    QCOMPARE(f.form().btGo.caption, QStringLiteral("S&topp"));
    // The start is in the file as soon as the button was pressed; the reload below depends on
    // that.
    QVERIFY(f.readProject(QStringLiteral("Alpha")).contains(QStringLiteral("Active=20240311091500")));

    // a damaged Start makes the button reload the project from its file
    f.form().edStart.text = QStringLiteral("kaputt");
    f.window->keyStartStoppExecute();
    // The second press brings back the start stored as Active in place of the damaged text.
    QCOMPARE(f.form().edStart.text, QStringLiteral("20240311091500"));
}

QTEST_GUILESS_MAIN(KeyboardTest)
#include "keyboard_test.moc"
