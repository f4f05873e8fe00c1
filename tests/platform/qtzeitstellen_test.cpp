/*
 * Plays mouse, key and wheel input into the date and time dialog and compares the editors' text on
 * the way and the logic's timestamp at the end. A stamp is fourteen digits, year first:
 * 20240311093000 is 11.03.2024, 09:30:00. The tests create the logic, call FormCreate() and only
 * then build the view on it; widgets are found by their object names. The steps within a test
 * build on each other, so the date or time that one step leaves is the starting point of the next.
 */
#include "forms/projektform.h"
#include "platform/qtzeitstellen.h"
#include "recording/tfzeitstellen.h"
#include "scriptedplatform.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The dialog for a stamp, shown, with its date and time editors.
struct ShownDialog
{
    // Exposure is only recorded here, because a failing QVERIFY in a constructor would leave the
    // constructor but not the test. Each test therefore checks the flag first.
    ShownDialog(const QString &stamp, const QString &caption, const QString &title)
        : logic(main, platform, stamp, caption, title)
    {
        logic.FormCreate();
        view.emplace(logic);
        view->show();
        exposed = QTest::qWaitForWindowExposed(&*view);
        t1 = view->findChild<QDateEdit *>(u"t1"_s);
        t2 = view->findChild<QTimeEdit *>(u"t2"_s);
    }

    // The order of these members matters. The logic is constructed from main and platform, so both
    // must stand before it, and destruction in reverse order removes the view before the logic it
    // was built on. The view is optional because FormCreate() has to run between the two.
    ScriptedPlatform platform;
    forms::ProjektForm main;
    recording::TfZeitstellen logic;
    std::optional<platform::QtZeitstellen> view;
    bool exposed = false;
    QDateEdit *t1 = nullptr;
    QTimeEdit *t2 = nullptr;
};

} // namespace

// The time stamp dialog's window: the editors show the stamp, the wheel over
// the time editor steps one minute, the keys, clicks and drop-downs of the
// editors reach the logic, "&Setzen" closes with the new stamp.
class QtZeitstellenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wheelAndSetzen()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        recording::TfZeitstellen logic(main, platform, u"20240311093000"_s, u"Start"_s, u"Start einstellen"_s);
        logic.FormCreate();
        platform::QtZeitstellen view(logic);
        QString shownDate;
        QString title;

        // run() does not return until the dialog closes, so the input is queued beforehand and
        // plays as soon as the dialog's event loop turns. The texts are copied out and compared
        // afterwards, since a failing check in the lambda would leave only the lambda, with the
        // dialog still open.
        QTimer::singleShot(0, &view, [&] {
            auto *t1 = view.findChild<QDateEdit *>(u"t1"_s);
            auto *t2 = view.findChild<QTimeEdit *>(u"t2"_s);
            shownDate = t1->text();
            title = view.windowTitle();
            // No real pointer moves here, so the Enter event that would come before a wheel turn
            // is sent by hand.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(t2, &enter);
            const QPointF at(t2->width() / 2.0, t2->height() / 2.0);
            // One notch of a wheel is 120. Two notches up and one down make one minute in all,
            // from 09:30 to 09:31.
            for (int delta : {120, 120, -120}) {
                QWheelEvent wheel(at, t2->mapToGlobal(at), {}, QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                                  Qt::NoScrollPhase, false);
                QApplication::sendEvent(t2, &wheel);
            }
            QTest::mouseClick(view.findChild<QPushButton *>(u"btOK"_s), Qt::LeftButton);
        });

        QCOMPARE(view.run(), 1);
        QCOMPARE(shownDate, u"11.03.2024"_s);
        QCOMPARE(title, u"Start einstellen"_s);
        QCOMPARE(logic.timestamp(), u"20240311093100"_s);
    }

    // The keys and clicks that the editors' hints promise, pressed in the
    // real editors.
    void keysAndClicksInTheEditors()
    {
        // The start, two minutes before midnight on the last day of January, makes the steps below
        // cross the ends of a month and of a day.
        ShownDialog dialog(u"20240131235800"_s, u"Start"_s, u"Start einstellen"_s);
        QVERIFY(dialog.exposed);
        platform::QtZeitstellen &view = *dialog.view;
        recording::TfZeitstellen &logic = dialog.logic;
        QDateEdit *t1 = dialog.t1;
        QTimeEdit *t2 = dialog.t2;

        // Page Up adds a month. 31 January has no counterpart in February, so the day drops to the
        // 29th, 2024 being a leap year.
        QTest::keyClick(t1, Qt::Key_PageUp);
        QCOMPARE(t1->text(), u"29.02.2024"_s);
        QCOMPARE(t1->currentSection(), QDateTimeEdit::MonthSection);
        // Up adds a day and carries into the next month, from 29.02. to 01.03.
        QTest::keyClick(t1, Qt::Key_Up);
        QCOMPARE(t1->text(), u"01.03.2024"_s);
        QCOMPARE(t1->currentSection(), QDateTimeEdit::DaySection);

        // Ctrl+Up adds five minutes: 23:58 becomes 00:03. The date is not carried along, as the
        // wheel step further down still starts from 01.03.2024.
        QTest::keyClick(t2, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(t2->text(), u"00:03:00"_s);
        QCOMPARE(t2->currentSection(), QDateTimeEdit::MinuteSection);
        // Page Down takes one hour off and wraps from 00 to 23, again without touching the date.
        QTest::keyClick(t2, Qt::Key_PageDown);
        QCOMPARE(t2->text(), u"23:03:00"_s);
        QCOMPARE(t2->currentSection(), QDateTimeEdit::HourSection);

        // a right click picks the minutes and opens no menu, a left click the
        // hours; a typed number then replaces the picked part
        QWidget *line = t2->findChild<QLineEdit *>();
        // The click lands at the left end, where the hours stand, and still has to pick the
        // minutes: the mouse button decides, not the position.
        QTest::mouseClick(line, Qt::RightButton, {}, QPoint(5, line->height() / 2));
        QCOMPARE(t2->currentSection(), QDateTimeEdit::MinuteSection);
        QWidget *menu = nullptr;
        // Should a menu open and block in its own event loop, this timer still fires, notes the
        // menu and closes it, so the test fails instead of hanging.
        QTimer::singleShot(50, &view, [&menu] {
            menu = QApplication::activePopupWidget();
            if (menu)
                menu->close();
        });
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5), line->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(line, &request);
        // Must outlast the 50 ms of the timer, which writes to the local variable menu.
        QTest::qWait(100);
        QCOMPARE(menu, nullptr);
        // The opposite case: the far right end, away from the hours, and the left button still
        // picks the hours.
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(line->width() - 5, line->height() / 2));
        QCOMPARE(t2->currentSection(), QDateTimeEdit::HourSection);
        QTest::keyClicks(t2, u"07"_s);
        QCOMPARE(t2->text(), u"07:03:00"_s);

        // the wheel over the date steps its day
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(t1, &enter);
        const QPointF at(t1->width() / 2.0, t1->height() / 2.0);
        // A notch downwards goes back one day, from 01.03. to 29.02.2024.
        QWheelEvent wheel(at, t1->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(t1, &wheel);
        QCOMPARE(t1->text(), u"29.02.2024"_s);

        QTest::mouseClick(view.findChild<QPushButton *>(u"btOK"_s), Qt::LeftButton);
        QCOMPARE(logic.modalResult(), 1);
        QCOMPARE(logic.timestamp(), u"20240229070300"_s);
    }

    // The calendar's "Heute" and "Fertig", and the time's drop-down of hours
    // and minutes with its "Fertig".
    void dropDowns()
    {
        ShownDialog dialog(u"20231224180000"_s, u"Stopp"_s, u"Stopp einstellen"_s);
        QVERIFY(dialog.exposed);
        // Pins the clock that "Heute" goes by, so the expected date holds on whatever day the test
        // runs.
        dialog.platform.setNow(QDateTime(QDate(2024, 3, 11), QTime(9, 15)));
        platform::QtZeitstellen &view = *dialog.view;
        recording::TfZeitstellen &logic = dialog.logic;
        QDateEdit *t1 = dialog.t1;
        QTimeEdit *t2 = dialog.t2;

        // the calendar opened by the editor's own arrow
        QTest::mouseClick(t1, Qt::LeftButton, {}, QPoint(t1->width() - 6, t1->height() / 2));
        QWidget *calendar = t1->calendarWidget();
        // Popups may need a few turns of the event loop to open or close, so their visibility is
        // polled rather than checked once.
        QTRY_VERIFY(calendar->isVisible());
        auto *heute = calendar->findChild<QPushButton *>(u"t1Heute"_s);
        auto *fertig = calendar->findChild<QPushButton *>(u"t1Fertig"_s);
        QVERIFY(heute && heute->isVisible() && fertig && fertig->isVisible());
        QCOMPARE(heute->text(), u"Heute"_s);
        QCOMPARE(fertig->text(), u"Fertig"_s);
        // the calendar leaves the buttons their full height
        QVERIFY(fertig->height() >= fertig->sizeHint().height());
        // Compared in screen coordinates, since the button and the popup window have different
        // origins.
        QVERIFY(calendar->window()->geometry().contains(fertig->mapToGlobal(fertig->rect().bottomRight())));

        QTest::mouseClick(heute, Qt::LeftButton);
        QCOMPARE(t1->date(), QDate(2024, 3, 11));
        // "Heute" sets the date but leaves the calendar open, so the arrow key can move on from
        // 11.03. to 12.03. before "Fertig" closes it.
        QVERIFY(calendar->isVisible());
        QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Right);
        QTest::mouseClick(fertig, Qt::LeftButton);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(t1->text(), u"12.03.2024"_s);
        // and by the keyboard, closed again by Escape
        QTest::keyClick(t1, Qt::Key_Down, Qt::AltModifier);
        QTRY_VERIFY(calendar->isVisible());
        QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Escape);
        QTRY_VERIFY(!calendar->isVisible());
        QCOMPARE(t1->text(), u"12.03.2024"_s);

        // the time's drop-down, from the button beside the editor
        QTest::mouseClick(view.findChild<QToolButton *>(u"t2DropDown"_s), Qt::LeftButton);
        auto *panel = view.findChild<QWidget *>(u"t2Panel"_s);
        QTRY_VERIFY(panel->isVisible());
        QStringList captions;
        for (QLabel *label : panel->findChildren<QLabel *>())
            captions << label->text();
        QVERIFY(captions.contains(u"0-12"_s) && captions.contains(u"12-24"_s));
        // The panel opens with the editor's current hour checked, here 18.
        QVERIFY(panel->findChild<QToolButton *>(u"hour18"_s)->isChecked());
        QTest::mouseClick(panel->findChild<QToolButton *>(u"hour14"_s), Qt::LeftButton);
        QTest::mouseClick(panel->findChild<QToolButton *>(u"minute35"_s), Qt::LeftButton);
        // The hours exclude one another, so checking 14 releases 18.
        QVERIFY(panel->findChild<QToolButton *>(u"hour14"_s)->isChecked());
        QVERIFY(!panel->findChild<QToolButton *>(u"hour18"_s)->isChecked());
        // Picks stay within the panel at first; the editor keeps 18:00:00 until "Fertig" hands
        // over 14:35.
        QCOMPARE(t2->text(), u"18:00:00"_s);
        auto *timeFertig = panel->findChild<QPushButton *>(u"t2Fertig"_s);
        QCOMPARE(timeFertig->text(), u"Fertig"_s);
        QTest::mouseClick(timeFertig, Qt::LeftButton);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(t2->text(), u"14:35:00"_s);

        // Escape closes it without taking the picked time
        QTest::keyClick(t2, Qt::Key_F4);
        QTRY_VERIFY(panel->isVisible());
        // This pick has to be lost: after Escape the editor still shows 14:35:00.
        QTest::mouseClick(panel->findChild<QToolButton *>(u"hour3"_s), Qt::LeftButton);
        QTest::keyClick(panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        QCOMPARE(t2->text(), u"14:35:00"_s);

        QTest::mouseClick(view.findChild<QPushButton *>(u"btOK"_s), Qt::LeftButton);
        // The day comes from the calendar steps, 12.03.2024, and the time from the panel, 14:35.
        QCOMPARE(logic.timestamp(), u"20240312143500"_s);
    }
};

QTEST_MAIN(QtZeitstellenTest)
#include "qtzeitstellen_test.moc"
