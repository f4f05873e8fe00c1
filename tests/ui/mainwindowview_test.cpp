#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"

#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window over a data folder with two projects: the real handlers
// behind the real widgets, with a scripted platform so that no dialog blocks.
class MainWindowViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPlatform> m_platform;
    RecordingCanvases m_canvases;
    std::unique_ptr<mainwindow::tfprojekt> m_logic;
    std::unique_ptr<ui::MainWindowView> m_view;

    QString projectFile(const QString &name) const { return m_dir->filePath(u"Projekte/"_s + name + u".ini"_s); }

    template <typename T> T *widget(const QString &name) const
    {
        T *found = m_view->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        testfiles::writeproject(projectFile(u"Alpha"_s), u"[Projektdaten]\nProjektname=Alpha\nSatz=85,00\n"
                                                         u"Budget=5.000,00\n\n[Status]\nlast=1\n\n"_s);
        testfiles::writeproject(projectFile(u"Beta"_s),
                                u"[Projektdaten]\nProjektname=Beta\nSatz=60,00\nTelefon=0123 456\n\n"_s);
        m_platform = std::make_unique<ScriptedPlatform>();
        m_logic = std::make_unique<mainwindow::tfprojekt>(*m_platform, records::DataFolder(m_dir->path()), u"1.0"_s,
                                                          m_canvases);
        m_view = std::make_unique<ui::MainWindowView>(*m_logic);
        m_platform->visible = true;
        m_view->start();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QCOMPARE(widget<QComboBox>(u"cbProjekt"_s)->currentText(), u"Alpha"_s);
    }

    void cleanup()
    {
        m_view.reset();
        m_logic.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void btGo_startsTheRecordingAndShowsIt()
    {
        QTest::mouseClick(widget<QPushButton>(u"btGo"_s), Qt::LeftButton);

        QCOMPARE(widget<QLineEdit>(u"edStart"_s)->text(), u"20240311091500"_s);
        QVERIFY(testfiles::readproject(projectFile(u"Alpha"_s)).contains(u"Active=20240311091500"_s));
        QCOMPARE(widget<QPushButton>(u"btGo"_s)->text(), u"S&topp"_s);
        QCOMPARE(widget<QComboBox>(u"cbProjekt"_s)->currentText(), u"#\u00A0Alpha"_s);
    }

    void typedText_isStoredBySpeichern()
    {
        auto *text = widget<QPlainTextEdit>(u"mErfassung"_s);
        QTest::mouseClick(widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        text->setFocus();
        QTest::keyClicks(text, u"Konzept besprochen"_s);
        QCOMPARE(m_logic->form().mErfassung.text, u"Konzept besprochen"_s);
        m_platform->advance(30 * 60);
        QTest::mouseClick(widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311094500"_s);

        QTest::mouseClick(widget<QPushButton>(u"btErfassungSpeichern"_s), Qt::LeftButton);

        const QString stored = testfiles::readproject(projectFile(u"Alpha"_s));
        QVERIFY2(stored.contains(u"20240311091500=20240311094500,,0,,,\"Konzept besprochen\""_s), qPrintable(stored));
        QVERIFY(!stored.contains(u"Active="_s));
        QCOMPARE(text->toPlainText(), QString());
        QCOMPARE(widget<QPushButton>(u"btGo"_s)->text(), u"S&tart"_s);
    }

    void saveByKeyboard_leavesTheCostFieldFirst()
    {
        // a note with a cost, saved with Alt+S while the cost field has the
        // focus, as a mouse click would: the amount is formatted first
        widget<QTabWidget>(u"pcProjekt"_s)->setCurrentIndex(forms::TabErfassung);
        auto *text = widget<QPlainTextEdit>(u"mErfassung"_s);
        text->setFocus();
        QTest::keyClicks(text, u"Material"_s);
        auto *cost = widget<QLineEdit>(u"edAufwand"_s);
        cost->setFocus();
        QTest::keyClicks(cost, u"3,2"_s);

        QTest::keyClick(cost, Qt::Key_S, Qt::AltModifier);

        // the button's mnemonic clicks it a moment later
        QTRY_VERIFY(testfiles::readproject(projectFile(u"Alpha"_s)).contains(u"[Erfasst]"_s));
        const QString stored = testfiles::readproject(projectFile(u"Alpha"_s));
        QVERIFY2(stored.contains(u"20240311091500=20240311091500,,-1,\"3,20\",,Material"_s), qPrintable(stored));
        QCOMPARE(m_logic->form().edAufwand.text, u"3,20"_s);
    }

    void ctrlT_startsAndStopsFromAnyField()
    {
        auto *telefon = widget<QLineEdit>(u"edTelefon"_s);
        telefon->setFocus();
        QTest::keyClick(telefon, Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(widget<QLineEdit>(u"edStart"_s)->text(), u"20240311091500"_s);
        QVERIFY(testfiles::readproject(projectFile(u"Alpha"_s)).contains(u"Active=20240311091500"_s));

        m_platform->advance(60);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311091600"_s);
    }

    void commandKeys_winOverTheFocusedField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("fieldTab");
        QTest::addColumn<int>("key");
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

        auto *notes = widget<QPlainTextEdit>(u"mErfassung"_s);
        notes->setPlainText(u"bleibt stehen"_s);
        notes->moveCursor(QTextCursor::Start);
        m_logic->form().activeTab = fieldTab;
        m_logic->form().focusControl = field;
        m_view->render();
        QTRY_COMPARE(QApplication::focusWidget(), widget<QWidget>(field));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::ControlModifier);

        QCOMPARE(widget<QTabWidget>(u"pcProjekt"_s)->currentIndex(), tab);
        QCOMPARE(m_logic->form().activeTab, tab);
        QCOMPARE(notes->toPlainText(), u"bleibt stehen"_s);
    }

    void selector_loadsTheChosenProject()
    {
        auto *selector = widget<QComboBox>(u"cbProjekt"_s);
        selector->setFocus();
        QTest::keyClick(selector, Qt::Key_Down);

        QCOMPARE(selector->currentText(), u"Beta"_s);
        QCOMPARE(widget<QLineEdit>(u"edProjektname"_s)->text(), u"Beta"_s);
        QCOMPARE(widget<QLineEdit>(u"edTelefon"_s)->text(), u"0123 456"_s);
        QCOMPARE(widget<QLineEdit>(u"edSatz"_s)->text(), u"60,00"_s);
    }

    void leavingTheSelector_onARunningProject_showsItsRecording()
    {
        QTest::mouseClick(widget<QPushButton>(u"btGo"_s), Qt::LeftButton);
        m_logic->form().activeTab = forms::TabBerichte;
        m_logic->form().focusControl = u"cbProjekt"_s;
        m_view->render();
        QTRY_COMPARE(QApplication::focusWidget(), widget<QWidget>(u"cbProjekt"_s));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

        QCOMPARE(widget<QTabWidget>(u"pcProjekt"_s)->currentIndex(), int(forms::TabErfassung));
        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(u"mErfassung"_s));
    }

    void rateField_keyFilter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("beeps");

        QTest::newRow("letter swallowed with a beep") << u"9a"_s << u"85,009"_s << 1;
        QTest::newRow("point typed as comma") << u"1.5"_s << u"85,001,5"_s << 0;
        QTest::newRow("digits and comma pass") << u"7,2"_s << u"85,007,2"_s << 0;
    }

    void rateField_keyFilter()
    {
        QFETCH(QString, typed);
        auto *rate = widget<QLineEdit>(u"edSatz"_s);
        rate->setFocus();
        rate->end(false);
        const int beepsBefore = m_platform->beeps;

        QTest::keyClicks(rate, typed);

        QTEST(rate->text(), "expected");
        QTEST(m_logic->form().edSatz.text, "expected");
        QTEST(m_platform->beeps - beepsBefore, "beeps");
    }

    void rateField_enterMovesOnAndLeavingFormatsTheAmount()
    {
        auto *rate = widget<QLineEdit>(u"edSatz"_s);
        rate->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), rate);
        rate->selectAll();
        QTest::keyClicks(rate, u"12"_s);

        QTest::keyClick(rate, Qt::Key_Return);

        QCOMPARE(QApplication::focusWidget(), widget<QWidget>(u"edBudget"_s));
        QCOMPARE(rate->text(), u"12,00"_s);
    }

    void statusTab_recomputesOnShowWithTheShownValues()
    {
        auto *tabs = m_view->findChild<QTabWidget *>();
        QVERIFY(tabs);
        tabs->setCurrentIndex(forms::TabStatus);
        QCOMPARE(widget<QLineEdit>(u"edAnzahlAlle"_s)->text(), u"0"_s);
        QCOMPARE(widget<QLineEdit>(u"edVerbleibendesBudget"_s)->text(), u"5.000,00 €"_s);

        // a budget typed on the project data tab, not saved, counts at once
        tabs->setCurrentIndex(forms::TabProjektdaten);
        auto *budget = widget<QLineEdit>(u"edBudget"_s);
        budget->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), budget);
        budget->selectAll();
        QTest::keyClicks(budget, u"1000"_s);
        QTest::keyClick(m_view.get(), Qt::Key_S, Qt::ControlModifier);

        QCOMPARE(tabs->currentIndex(), int(forms::TabStatus));
        QCOMPARE(widget<QLineEdit>(u"edVerbleibendesBudget"_s)->text(), u"1.000,00 €"_s);
        QVERIFY(!testfiles::readproject(projectFile(u"Alpha"_s)).contains(u"1.000"_s));
    }

    void reportTab_storedInvoiceAndDateLimit()
    {
        auto *tabs = m_view->findChild<QTabWidget *>();
        tabs->setCurrentIndex(forms::TabBerichte);
        m_logic->form().cbAbgerechnet.items = {u"Neue"_s, u"Rechnung 2024021 vom 29.02.2024"_s};
        m_view->render();
        auto *dateLimit = widget<QCheckBox>(u"ckDateLimit"_s);
        auto *picker = widget<QDateEdit>(u"DatePicker"_s);
        QVERIFY(!picker->isVisible());

        QTest::mouseClick(dateLimit, Qt::LeftButton);
        QVERIFY(picker->isVisible());
        QCOMPARE(picker->date(), QDate(2024, 2, 29));
        QCOMPARE(m_logic->form().btInvoice.caption, u"&Rechnung erzeugen bis…"_s);
        QCOMPARE(widget<QPushButton>(u"btInvoice"_s)->text(), u"&Rechnung erzeugen bis…"_s);

        auto *documents = widget<QComboBox>(u"cbAbgerechnet"_s);
        documents->setCurrentIndex(1);
        Q_EMIT documents->activated(1);
        QVERIFY(!dateLimit->isChecked() && !dateLimit->isEnabled());
        QVERIFY(!picker->isVisible());
        QCOMPARE(m_logic->form().btInvoice.caption, u"&Rechnung erzeugen"_s);
        QVERIFY(widget<QCheckBox>(u"cbBeschreibungUpdate"_s)->isVisible());
        QVERIFY(!widget<QCheckBox>(u"cbTestrechnung"_s)->isChecked());
    }

    void reportTab_buttonsRunTheirHandlers()
    {
        QVERIFY(QDir(m_dir->path()).mkpath(u"Ausgabe"_s));
        m_view->findChild<QTabWidget *>()->setCurrentIndex(forms::TabBerichte);
        QTest::mouseClick(widget<QPushButton>(u"btOpenReportDir"_s), Qt::LeftButton);
        QCOMPARE(m_platform->openedFiles, QStringList{m_dir->path() + u"/Ausgabe/"_s});

        // Alpha has no entries: the invoice ends at its message
        QTest::mouseClick(widget<QPushButton>(u"btInvoice"_s), Qt::LeftButton);
        QCOMPARE(m_platform->lastMessage()->text, u"Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."_s);
        QCOMPARE(m_platform->openedFiles.size(), 1);
    }

    void close_writesTheLastMark()
    {
        QVERIFY(m_view->close());
        QVERIFY(testfiles::readproject(projectFile(u"Alpha"_s)).contains(u"last=1"_s));
    }
};

QTEST_MAIN(MainWindowViewTest)
#include "mainwindowview_test.moc"
