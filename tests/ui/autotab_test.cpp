// The tab "Auto" in the window: each button reaches its handler, the box
// "Automatische &Erfassung aktivieren" hides and shows the controls that
// depend on it, and showing the tab reads the stored state.

#include "records/inifile.h"
#include "windowfixture.h"

#include <memory>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

using namespace Qt::StringLiterals;

class AutoTabViewTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_window;

    QString configValue(const QString &key) const
    {
        return records::IniFile::openConfig(m_window->filePath(u"hrconfig.ini"_s))
            .readString(u"Automatik"_s, key, u"<none>"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        m_window->write(u"Projekte/Büro.ini"_s, u"[Projektdaten]\nProjektname=Büro\n\n[Status]\nlast=1\n\n"_s);
        // Automatic recording starts switched off, so the first click on cbAutolog below has to
        // switch it on.
        m_window->write(u"hrconfig.ini"_s, u"[Automatik]\nactiv=0\n"_s);
        QVERIFY(m_window->open());
    }

    // The fixture's members go in reverse order: view, logic, canvases, platform and last the
    // folder, so nothing outlives what it refers to.
    void cleanup() { m_window.reset(); }

    void buttonsRunTheirHandlers_andTheBoxHidesTheControls()
    {
        // Set before the tab is shown, because showing it is what reads the entry.
        m_window->platform.autostartEntry.present = true;
        m_window->view->findChild<QTabWidget *>()->setCurrentIndex(forms::TabAuto);
        // the show handler read the entry and the switched-off setting
        QVERIFY(m_window->widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isChecked());
        QVERIFY(!m_window->widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isEnabled());
        const QList<QWidget *> dependent = {
            m_window->widget<QCheckBox>(u"cbAutologToggle"_s), m_window->widget<QLineEdit>(u"edAutoProjekt"_s),
            m_window->widget<QPushButton>(u"btAutolog"_s), m_window->widget<QLineEdit>(u"edAutoMinEintrag"_s),
            m_window->widget<QPushButton>(u"btAutologKonf"_s)};
        for (QWidget *control : dependent)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));

        // click() toggles the box as a user would, and its handler writes the setting at once:
        // activ goes from 0 to 1 without a save button.
        m_window->widget<QCheckBox>(u"cbAutolog"_s)->click();
        QCOMPARE(configValue(u"activ"_s), u"1"_s);
        for (QWidget *control : dependent)
            QVERIFY2(control->isVisible(), qPrintable(control->objectName()));

        // Takes over the name of the project that is open, here "Büro".
        QTest::mouseClick(m_window->widget<QPushButton>(u"btAutolog"_s), Qt::LeftButton);
        QCOMPARE(m_window->widget<QLineEdit>(u"edAutoProjekt"_s)->text(), u"Büro"_s);

        // An emptied entry text is replaced by the default sentence when the settings are saved,
        // both in the file and in the field.
        m_window->widget<QLineEdit>(u"edAutoMinEintrag"_s)->clear();
        QTest::mouseClick(m_window->widget<QPushButton>(u"btAutologKonf"_s), Qt::LeftButton);
        QCOMPARE(configValue(u"projekt"_s), u"Büro"_s);
        QCOMPARE(configValue(u"eintrag"_s), u"Automatisch erfasster Zeiteintrag."_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edAutoMinEintrag"_s)->text(), u"Automatisch erfasster Zeiteintrag."_s);

        // The entry was present, so this click removes it, and the box follows.
        QTest::mouseClick(m_window->widget<QPushButton>(u"btAutostart"_s), Qt::LeftButton);
        QVERIFY(!m_window->platform.autostartEntry.present);
        QVERIFY(!m_window->widget<QCheckBox>(u"ckAutoStartAktiv"_s)->isChecked());

        m_window->widget<QCheckBox>(u"cbAutolog"_s)->click();
        QCOMPARE(configValue(u"activ"_s), u"0"_s);
        for (QWidget *control : dependent)
            QVERIFY2(!control->isVisible(), qPrintable(control->objectName()));
    }
};

QTEST_MAIN(AutoTabViewTest)
#include "autotab_test.moc"
