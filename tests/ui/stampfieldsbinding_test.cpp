#include "mainwindow/tfprojekt.h"
#include "recording/tfzeitstellen.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// The recording tab's "&Wiederaufnahme" and the protected stamp fields in
// the real window: each control reaches its handler and the result shows.
class StampFieldsBindingTest : public QObject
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
    QLabel *buddyLabel(QWidget *field) const
    {
        for (QLabel *label : m_view->findChildren<QLabel *>()) {
            if (label->buddy() == field)
                return label;
        }
        qFatal("no label");
    }
    // Opens the stamp field's menu with Space and picks the item `text`.
    void pickFromMenu(QLineEdit *field, const QString &text)
    {
        QString seen;
        QTimer::singleShot(0, this, [&seen, text] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            seen = menu->objectName();
            for (QAction *action : menu->actions()) {
                if (action->text() == text)
                    action->trigger();
            }
            menu->close();
        });
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Space);
        QCOMPARE(seen, u"pmZeit"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        testfiles::writeproject(m_dir->filePath(u"Projekte/Alpha.ini"_s),
                                u"[Projektdaten]\nProjektname=Alpha\n\n[Status]\nlast=1\n\n"
                                u"[Erfasst]\n20240311090000=20240311093000,,0,,,Entwurf\n\n"_s);
        m_platform = std::make_unique<ScriptedPlatform>();
        m_logic = std::make_unique<mainwindow::tfprojekt>(*m_platform, records::DataFolder(m_dir->path()), u"1.0"_s,
                                                          m_canvases);
        m_view = std::make_unique<ui::MainWindowView>(*m_logic);
        m_platform->visible = true;
        m_view->start();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        m_logic->keyErfassungExecute();
        m_view->render();
    }

    void cleanup()
    {
        m_view.reset();
        m_logic.reset();
        m_platform.reset();
        m_dir.reset();
    }

    void btContinue_loadsTheEntryAndShowsItsDuration()
    {
        auto *resume = widget<QPushButton>(u"btContinue"_s);
        QCOMPARE(resume->text(), u"&Wiederaufnahme"_s);

        QTest::mouseClick(resume, Qt::LeftButton);

        QCOMPARE(widget<QLineEdit>(u"edStart"_s)->text(), u"20240311090000"_s);
        QCOMPARE(widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311093000"_s);
        QCOMPARE(widget<QLabel>(u"lbSumTime"_s)->text(), u"0:30 h"_s);
    }

    void stampField_typesNothing_menuAndHintWork()
    {
        QTest::mouseClick(widget<QPushButton>(u"btContinue"_s), Qt::LeftButton);
        auto *start = widget<QLineEdit>(u"edStart"_s);
        start->setFocus();
        QTest::keyClicks(start, u"12"_s);
        QCOMPARE(start->text(), u"20240311090000"_s);

        // the mouse resting on the field shows the stamp in its label
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(start, &enter);
        QCOMPARE(buddyLabel(start)->text(), u"11.03.2024, 09:00:00"_s);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(start, &leave);
        QCOMPARE(buddyLabel(start)->text(), u"St&art"_s);

        pickFromMenu(start, u"&Löschen"_s);
        QCOMPARE(start->text(), QString());
        QCOMPARE(widget<QLabel>(u"lbSumTime"_s)->text(), u"00:00 h"_s);

        pickFromMenu(start, u"&Jetzt"_s);
        QCOMPARE(start->text(), u"20240311091500"_s);
    }

    void bearbeiten_opensTheDialogAndTakesItsStamp()
    {
        auto *stopp = widget<QLineEdit>(u"edStopp"_s);
        m_platform->zeitstellen([](recording::TfZeitstellen &dialog) {
            dialog.form().t2.time = QTime(10, 0);
            dialog.btOKClick();
        });

        pickFromMenu(stopp, u"&Bearbeiten"_s);

        QCOMPARE(m_platform->dialogCaptions, QStringList(u"Stopp einstellen"_s));
        QCOMPARE(stopp->text(), u"20240311100000"_s);
        QCOMPARE(widget<QLineEdit>(u"edStart"_s)->text(), u"20240311100000"_s);
        QCOMPARE(widget<QLabel>(u"lbSumTime"_s)->text(), u"0:00 h"_s);
    }
};

QTEST_MAIN(StampFieldsBindingTest)
#include "stampfieldsbinding_test.moc"
