/*
 * Drives the real recording window through simulated clicks, keys and hover events, then reads the
 * results back from its widgets. A fresh window fixture is built before each test from one stored
 * entry and dropped afterwards, so no edit carries over. The tests look widgets up by object name,
 * and the menu tests share a helper that answers the popup while the key press is still being
 * handled.
 */
#include "recording/tfzeitstellen.h"
#include "windowfixture.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// The recording tab's "&Wiederaufnahme" and the protected stamp fields in
// the real window: each control reaches its handler and the result shows.
class StampFieldsBindingTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_window;

    QLabel *buddyLabel(QWidget *field) const
    {
        // Searches by buddy relation, not by text, because the label's text changes while the
        // mouse is over the field.
        for (QLabel *label : m_window->view->findChildren<QLabel *>()) {
            if (label->buddy() == field)
                return label;
        }
        qFatal("no label");
    }
    // Opens the stamp field's menu with Space and picks the item `text`.
    void pickFromMenu(QLineEdit *field, const QString &text)
    {
        QString seen;
        // Queued before the key press because the menu holds up keyClick; the zero timer fires
        // inside the menu's own event loop. That also keeps the reference to `seen` valid.
        QTimer::singleShot(0, this, [&seen, text] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            // Stays empty if no popup appeared, so the comparison at the end fails.
            seen = menu->objectName();
            for (QAction *action : menu->actions()) {
                if (action->text() == text)
                    action->trigger();
            }
            // Closes the menu even when no item matched, so that keyClick can return.
            menu->close();
        });
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Space);
        QCOMPARE(seen, u"pmZeit"_s);
    }

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        // The entry's key is the start stamp and its value begins with the stop stamp: 09:00 to
        // 09:30, hence the 0:30 h expected later.
        m_window->write(u"Projekte/Alpha.ini"_s, u"[Projektdaten]\nProjektname=Alpha\n\n[Status]\nlast=1\n\n"
                                                 u"[Erfasst]\n20240311090000=20240311093000,,0,,,Entwurf\n\n"_s);
        QVERIFY(m_window->open());
        m_window->logic->keyErfassungExecute();
        m_window->view->render();
    }

    void cleanup() { m_window.reset(); }

    void btContinue_loadsTheEntryAndShowsItsDuration()
    {
        auto *resume = m_window->widget<QPushButton>(u"btContinue"_s);
        QCOMPARE(resume->text(), u"&Wiederaufnahme"_s);

        QTest::mouseClick(resume, Qt::LeftButton);

        QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), u"20240311090000"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStopp"_s)->text(), u"20240311093000"_s);
        QCOMPARE(m_window->widget<QLabel>(u"lbSumTime"_s)->text(), u"0:30 h"_s);
    }

    void stampField_typesNothing_menuAndHintWork()
    {
        QTest::mouseClick(m_window->widget<QPushButton>(u"btContinue"_s), Qt::LeftButton);
        auto *start = m_window->widget<QLineEdit>(u"edStart"_s);
        start->setFocus();
        QTest::keyClicks(start, u"12"_s);
        QCOMPARE(start->text(), u"20240311090000"_s);

        // the mouse resting on the field shows the stamp in its label
        QEvent enter(QEvent::Enter);
        // sendEvent delivers synchronously, so the label can be checked at once.
        QApplication::sendEvent(start, &enter);
        QCOMPARE(buddyLabel(start)->text(), u"11.03.2024, 09:00:00"_s);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(start, &leave);
        QCOMPARE(buddyLabel(start)->text(), u"St&art"_s);

        pickFromMenu(start, u"&Löschen"_s);
        QCOMPARE(start->text(), QString());
        // With no start there is no span, shown as 00:00 h; a computed zero reads 0:00 h.
        QCOMPARE(m_window->widget<QLabel>(u"lbSumTime"_s)->text(), u"00:00 h"_s);

        pickFromMenu(start, u"&Jetzt"_s);
        // Holds only while the window's current time is 09:15:00 on 11 March 2024.
        QCOMPARE(start->text(), u"20240311091500"_s);
    }

    void bearbeiten_opensTheDialogAndTakesItsStamp()
    {
        auto *stopp = m_window->widget<QLineEdit>(u"edStopp"_s);
        // Registered before the menu opens, since the handler stands in for the user: it sets
        // 10:00 and confirms.
        m_window->platform.zeitstellen([](recording::TfZeitstellen &dialog) {
            dialog.form().t2.time = QTime(10, 0);
            dialog.btOKClick();
        });

        pickFromMenu(stopp, u"&Bearbeiten"_s);

        QCOMPARE(m_window->platform.dialogCaptions, QStringList(u"Stopp einstellen"_s));
        QCOMPARE(stopp->text(), u"20240311100000"_s);
        // No entry was loaded here, and the start is expected to take the stop's stamp, so 10:00
        // to 10:00 gives zero.
        QCOMPARE(m_window->widget<QLineEdit>(u"edStart"_s)->text(), u"20240311100000"_s);
        QCOMPARE(m_window->widget<QLabel>(u"lbSumTime"_s)->text(), u"0:00 h"_s);
    }
};

QTEST_MAIN(StampFieldsBindingTest)
#include "stampfieldsbinding_test.moc"
