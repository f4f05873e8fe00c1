// The tab "Auto" in the window: each button reaches its handler, the box
// "Automatische &Erfassung aktivieren" hides and shows the controls that
// depend on it, and showing the tab reads the stored state.

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"

#include <memory>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

class AutoTabViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScriptedPlatform> m_platform;
    RecordingCanvases m_canvases;
    std::unique_ptr<mainwindow::tfprojekt> m_logic;
    std::unique_ptr<ui::MainWindowView> m_view;

    template <typename T> T *widget(const QString &name) const
    {
        T *found = m_view->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    QString configvalue(const QString &key) const
    {
        return records::IniFile::openConfig(m_dir->filePath(u"hrconfig.ini"_s))
            .readString(u"Automatik"_s, key, u"<none>"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        testfiles::writeproject(m_dir->filePath(u"Projekte/Büro.ini"_s),
                                u"[Projektdaten]\nProjektname=Büro\n\n[Status]\nlast=1\n\n"_s);
        testfiles::writeproject(m_dir->filePath(u"hrconfig.ini"_s), u"[Automatik]\nactiv=0\n"_s);
        m_platform = std::make_unique<ScriptedPlatform>();
        m_logic = std::make_unique<mainwindow::tfprojekt>(*m_platform, records::DataFolder(m_dir->path()), u"1.0"_s,
                                                          m_canvases);
        m_view = std::make_unique<ui::MainWindowView>(*m_logic);
        m_platform->visible = true;
        m_view->start();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_logic.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void buttonsRunTheirHandlers_andTheBoxHidesTheControls()
    {
        m_platform->autostartEntry.present = true;
        m_view->findChild<QTabWidget *>()->setCurrentIndex(forms::TabAuto);
        // the show handler read the entry and the switched-off setting
        QVERIFY(widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isChecked());
        QVERIFY(!widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isEnabled());
        const QList<QWidget *> dependent = {widget<QCheckBox>(u"cbAutologToggle"_s),
                                            widget<QLineEdit>(u"edAutoProjekt"_s),
                                            widget<QPushButton>(u"btAutolog"_s),
                                            widget<QLineEdit>(u"edAutoMinEintrag"_s),
                                            widget<QPushButton>(u"btAutologKonf"_s)};
        for (QWidget *control : dependent)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));

        widget<QCheckBox>(u"cbAutolog"_s)->click();
        QCOMPARE(configvalue(u"activ"_s), u"1"_s);
        for (QWidget *control : dependent)
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));

        QTest::mouseClick(widget<QPushButton>(u"btAutolog"_s), Qt::LeftButton);
        QCOMPARE(widget<QLineEdit>(u"edAutoProjekt"_s)->text(), u"Büro"_s);

        widget<QLineEdit>(u"edAutoMinEintrag"_s)->clear();
        QTest::mouseClick(widget<QPushButton>(u"btAutologKonf"_s), Qt::LeftButton);
        QCOMPARE(configvalue(u"projekt"_s), u"Büro"_s);
        QCOMPARE(configvalue(u"eintrag"_s), u"Automatisch erfasster Zeiteintrag."_s);
        QCOMPARE(widget<QLineEdit>(u"edAutoMinEintrag"_s)->text(), u"Automatisch erfasster Zeiteintrag."_s);

        QTest::mouseClick(widget<QPushButton>(u"btAutostart"_s), Qt::LeftButton);
        QVERIFY(!m_platform->autostartEntry.present);
        QVERIFY(!widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isChecked());

        widget<QCheckBox>(u"cbAutolog"_s)->click();
        QCOMPARE(configvalue(u"activ"_s), u"0"_s);
        for (QWidget *control : dependent)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }
};

QTEST_MAIN(AutoTabViewTest)
#include "autotab_test.moc"
