// The entry review in the window: each review control drives its handler,
// and the window shows the review's state.

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"
#include "ui/pagecontrol.h"

#include <memory>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class ReviewViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPlatform> m_platform;
    RecordingCanvases m_canvases;
    std::unique_ptr<mainwindow::tfprojekt> m_logic;
    std::unique_ptr<ui::MainWindowView> m_view;

    QString projectFile() const { return m_dir->filePath(u"Projekte/Alpha.ini"_s); }

    template <typename T> T *widget(const QString &name) const
    {
        T *found = m_view->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    QString shownStart() const { return widget<QLineEdit>(u"edStart"_s)->text(); }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        testfiles::writeproject(projectFile(), u"[Projektdaten]\nProjektname=Alpha\n\n[Erfasst]\n"
                                               u"20240301080000=20240301090000,,0,,,Eins\n"
                                               u"20240302080000=20240302093000,,0,\"12,50\",2,Zwei\n"
                                               u"20240303080000=20240303090000,,-1,,,Drei\n"
                                               u"20240304080000=20240304091500,,0,,,Vier\n\n"_s);
        m_platform = std::make_unique<ScriptedPlatform>();
        m_logic = std::make_unique<mainwindow::tfprojekt>(*m_platform, records::DataFolder(m_dir->path()), u"1.0"_s,
                                                          m_canvases);
        m_view = std::make_unique<ui::MainWindowView>(*m_logic);
        m_platform->visible = true;
        m_view->start();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        QTest::keyClick(m_view.get(), Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(widget<ui::PageControl>(u"pcProjekt"_s)->currentIndex(), 1);
    }

    void cleanup()
    {
        m_view.reset();
        m_logic.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void reviewControls_driveTheirHandlers()
    {
        auto *pruefen = widget<QPushButton>(u"btPruefen"_s);
        auto *down = widget<QPushButton>(u"btCheckDown"_s);
        auto *up = widget<QPushButton>(u"btCheckUp"_s);
        auto *weg = widget<QPushButton>(u"btCheckWeg"_s);
        auto *testEntry = widget<QCheckBox>(u"cbTestEntry"_s);
        auto *tabs = widget<ui::PageControl>(u"pcProjekt"_s);
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(!control->isVisible());
        QVERIFY(!pruefen->font().bold());

        QTest::mouseClick(pruefen, Qt::LeftButton);
        QVERIFY(pruefen->font().bold());
        QVERIFY(!widget<QComboBox>(u"cbProjekt"_s)->isEnabled());
        QVERIFY(!widget<QPushButton>(u"btGo"_s)->isEnabled());
        QVERIFY(!tabs->isTabEnabled(3));
        QVERIFY(tabs->isTabStruckOut(3));
        QVERIFY(!tabs->isTabStruckOut(1));
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(control->isVisible());
        QVERIFY(!up->isEnabled());
        QVERIFY(testEntry->isChecked());
        QCOMPARE(shownStart(), u"20240301080000"_s);

        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240302080000"_s);
        QCOMPARE(widget<QLineEdit>(u"edAufwand"_s)->text(), u"12,50"_s);
        QVERIFY(up->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240301080000"_s);
        // Ctrl with the arrows, as the platform reads it at the click
        m_platform->modifiers.ctrl = true;
        QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240304080000"_s);
        QVERIFY(!down->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(shownStart(), u"20240301080000"_s);
        m_platform->modifiers.ctrl = false;
        // the window-wide keys for the last and the first entry
        QTest::keyClick(m_view.get(), Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(shownStart(), u"20240304080000"_s);
        QTest::keyClick(m_view.get(), Qt::Key_H, Qt::ShiftModifier | Qt::AltModifier);
        QCOMPARE(shownStart(), u"20240301080000"_s);

        QTest::mouseClick(testEntry, Qt::LeftButton);
        QVERIFY(!m_logic->form().cbTestEntry.checked);
        QTest::mouseClick(down, Qt::LeftButton);
        m_platform->answer(platform::mrYes);
        QTest::mouseClick(weg, Qt::LeftButton);
        QCOMPARE(m_platform->systemMessages.size(), 1);
        QVERIFY(!testfiles::readproject(projectFile()).contains(u"20240302080000"_s));
        QCOMPARE(shownStart(), u"20240301080000"_s);

        QTest::mouseClick(pruefen, Qt::LeftButton);
        QVERIFY(!pruefen->font().bold());
        for (QWidget *control : std::initializer_list<QWidget *>{down, up, weg, testEntry})
            QVERIFY(!control->isVisible());
        QVERIFY(widget<QComboBox>(u"cbProjekt"_s)->isEnabled());
        QVERIFY(widget<QPushButton>(u"btGo"_s)->isEnabled());
        QVERIFY(tabs->isTabEnabled(3));
        QVERIFY(!tabs->isTabStruckOut(3));
        QVERIFY(shownStart().isEmpty());
        QVERIFY(!testfiles::readproject(projectFile()).contains(u"Kontrolle Projektdaten"_s));
    }
};

QTEST_MAIN(ReviewViewTest)
#include "reviewview_test.moc"
