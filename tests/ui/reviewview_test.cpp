// The entry review in the window: each review control drives its handler,
// and the window shows the review's state.

#include "testfiles.h"
#include "ui/pagecontrol.h"
#include "windowfixture.h"

#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

// Each test function gets its own window and its own project file, so a deletion in one cannot
// affect another.
class ReviewViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_window;

    // Needs a live m_window, so it is usable only from init until cleanup.
    QString projectFile() const { return m_window->filePath(u"Projekte/Alpha.ini"_s); }

    // Identifies the entry on show: the start time is the key of an entry line and differs for all
    // four.
    QString shownStart() const { return m_window->widget<QLineEdit>(u"edStart"_s)->text(); }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        // Written before open() so that the window finds the entries. Only the second one has a
        // cost, 12,50 for 2 pieces, which lets the test see that the other fields follow a step as
        // well.
        testfiles::writeProject(projectFile(), u"[Projektdaten]\nProjektname=Alpha\n\n[Erfasst]\n"
                                               u"20240301080000=20240301090000,,0,,,Eins\n"
                                               u"20240302080000=20240302093000,,0,\"12,50\",2,Zwei\n"
                                               u"20240303080000=20240303090000,,-1,,,Drei\n"
                                               u"20240304080000=20240304091500,,0,,,Vier\n\n"_s);
        QVERIFY(m_window->open());
        // The shortcut goes to the window itself and must bring up the tab with index 1, where the
        // review controls are used.
        QTest::keyClick(m_window->view.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(m_window->widget<ui::PageControl>(u"pcProjekt"_s)->currentIndex(), 1);
    }

    void cleanup() { m_window.reset(); }

    // One continuous scenario: each click starts from the entry the previous one left on show, so
    // an added or removed step shifts the start times expected after it.
    void reviewControls_driveTheirHandlers()
    {
        auto *pruefen = m_window->widget<QPushButton>(u"btPruefen"_s);
        auto *down = m_window->widget<QPushButton>(u"btCheckDown"_s);
        auto *up = m_window->widget<QPushButton>(u"btCheckUp"_s);
        auto *weg = m_window->widget<QPushButton>(u"btCheckWeg"_s);
        auto *testEntry = m_window->widget<QCheckBox>(u"cbTestEntry"_s);
        auto *tabs = m_window->widget<ui::PageControl>(u"pcProjekt"_s);
        // The element type is spelled out because the list mixes buttons and a check box, from
        // which no common pointer type can be deduced.
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(!control->isVisible());
        QVERIFY(!pruefen->font().bold());

        // The button is a toggle. This click starts the review, shown by its bold font, and the
        // same button ends it at the bottom of the test.
        QTest::mouseClick(pruefen, Qt::LeftButton);
        QVERIFY(pruefen->font().bold());
        QVERIFY(!m_window->widget<QComboBox>(u"cbProjekt"_s)->isEnabled());
        QVERIFY(!m_window->widget<QPushButton>(u"btGo"_s)->isEnabled());
        // During the review tab 3 is both disabled and struck out, while tab 1, where the review
        // takes place, is not struck out.
        QVERIFY(!tabs->isTabEnabled(3));
        QVERIFY(tabs->isTabStruckOut(3));
        QVERIFY(!tabs->isTabStruckOut(1));
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(control->isVisible());
        // The review opens on the first entry, so there is nothing above it. The button for the
        // other direction is disabled in the same way on the last entry.
        QVERIFY(!up->isEnabled());
        QVERIFY(testEntry->isChecked());
        QCOMPARE(shownStart(), u"20240301080000"_s);

        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240302080000"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edAufwand"_s)->text(), u"12,50"_s);
        QVERIFY(up->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240301080000"_s);
        // Ctrl with the arrows, as the platform reads it at the click
        m_window->platform.modifiers.ctrl = true;
        // The click carries no modifier of its own; the flag set above does the work. Down jumps
        // from the entry of 1 March to that of 4 March, passing the two between, and up jumps
        // back.
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240304080000"_s);
        QVERIFY(!down->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240301080000"_s);
        // Cleared so that the jumps below come from the keys alone and later clicks move by single
        // entries again.
        m_window->platform.modifiers.ctrl = false;
        // the window-wide keys for the last and the first entry
        QTest::keyClick(m_window->view.get(), Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(shownStart(), u"20240304080000"_s);
        QTest::keyClick(m_window->view.get(), Qt::Key_H, Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(shownStart(), u"20240301080000"_s);

        QTest::mouseClick(testEntry, Qt::LeftButton);
        QVERIFY(!m_window->logic->form().cbTestEntry.checked);
        // Steps from the first entry to the second, the one to be deleted.
        QTest::mouseClick(down, Qt::LeftButton);
        // The answer has to be in place before the click, because the question is asked while the
        // click is being handled.
        m_window->platform.answer(platform::mrYes);
        QTest::mouseClick(weg, Qt::LeftButton);
        QCOMPARE(m_window->platform.systemMessages.size(), 1);
        // The deletion reaches the project file at once, before the review ends, and the window
        // falls back to the first entry.
        QVERIFY(!testfiles::readProject(projectFile()).contains(u"20240302080000"_s));
        QCOMPARE(shownStart(), u"20240301080000"_s);

        // Ending the review must undo each change its start made: the font, the hidden controls,
        // the locked project box and start button, and tab 3. The start field is emptied too.
        QTest::mouseClick(pruefen, Qt::LeftButton);
        QVERIFY(!pruefen->font().bold());
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(!control->isVisible());
        QVERIFY(m_window->widget<QComboBox>(u"cbProjekt"_s)->isEnabled());
        QVERIFY(m_window->widget<QPushButton>(u"btGo"_s)->isEnabled());
        QVERIFY(tabs->isTabEnabled(3));
        QVERIFY(!tabs->isTabStruckOut(3));
        QVERIFY(shownStart().isEmpty());
        // After a finished review the project file must not contain this text.
        QVERIFY(!testfiles::readProject(projectFile()).contains(u"Kontrolle Projektdaten"_s));
    }
};

QTEST_MAIN(ReviewViewTest)
#include "reviewview_test.moc"
