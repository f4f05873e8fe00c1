/*
 * Calls the handlers of the time stamp dialog directly and checks its form, its result and the
 * main form behind it. The dialog takes a stamp of 14 digits, which FormCreate spreads over the
 * date editor t1 and the time editor t2; btOKClick joins them again, compares the outcome with the
 * start or stop time on the main form and may ask a question. A modal result of 0 means that the
 * dialog is still open. Answers and the clock come from the scripted platform and have to be set
 * before the call that uses them.
 */
#include "forms/projektform.h"
#include "recording/tfzeitstellen.h"
#include "scriptedplatform.h"

#include <QTest>

using forms::ZeitstellenEditor;
using recording::TfZeitstellen;

// The time stamp dialog's logic: the editors filled from the stamp, the
// stop-before-start question and its answers, an impossible date, the wheel.
class TfZeitstellenTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void formCreate_cutsTheStampIntoDateAndTime_data()
    {
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QDateTime>("shown");
        // Cut as year, month, day, hour, minute, second: 2023 12 31 23 59 58.
        QTest::newRow("a stamp") << QStringLiteral("20231231235958")
                                 << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58));
        // only a hand-edited file gives this: the present moment is shown
        QTest::newRow("no stamp") << QStringLiteral("2023123") << QDateTime(QDate(2024, 3, 11), QTime(9, 15));
        // Has all 14 digits, but February has no 30th, so the length alone does not decide whether
        // a stamp is usable.
        QTest::newRow("impossible date") << QStringLiteral("20230231120000")
                                         << QDateTime(QDate(2024, 3, 11), QTime(9, 15));
    }
    void formCreate_cutsTheStampIntoDateAndTime()
    {
        QFETCH(QString, stamp);
        QFETCH(QDateTime, shown);
        // No test time is set here; the 11 March 2024, 9:15 in the fallback rows is the time this
        // platform starts with.
        ScriptedPlatform platform;
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, stamp, QStringLiteral("Start"), QStringLiteral("Start einstellen"));

        dialog.FormCreate();

        QCOMPARE(dialog.form().t1.date, shown.date());
        QCOMPARE(dialog.form().t2.time, shown.time());
        QCOMPARE(dialog.form().caption, QStringLiteral("Start einstellen"));
    }

    void setzen_data()
    {
        // Names the field the stamp is meant for, Start or Stopp, and so decides which of the two
        // main form fields is compared with the chosen value.
        QTest::addColumn<QString>("absender");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("stopp");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("timestamp");
        QTest::addColumn<QString>("startAfter");
        QTest::addColumn<QString>("stoppAfter");

        const QString nine = QStringLiteral("20240311090000");
        const QString ten = QStringLiteral("20240311100000");
        // The columns hold int, and QTest checks each value's type against its column, so the
        // enumerators are converted before they go in.
        const int ok = platform::mrOk;
        // The chosen time comes back through timestamp() only: edStopp stays empty, since the
        // dialog does not fill in the field it was opened for.
        QTest::newRow("stop after start") << "Stopp" << nine << QString() << ten << 0 << ok << ten << nine << QString();
        // A stop needs a start, so the empty start field receives the same ten o'clock and no
        // question is asked.
        QTest::newRow("stop without start fills start")
            << "Stopp" << QString() << QString() << ten << 0 << ok << ten << ten << QString();
        // Chosen is nine, the start is ten: the answer lifts the stop to the start, and ten is
        // returned instead of nine.
        QTest::newRow("stop before start, Stopp=Start")
            << "Stopp" << ten << QString() << nine << int(platform::mrYes) << ok << ten << ten << QString();
        // The stop of nine is returned as chosen, although it lies before the start of ten.
        QTest::newRow("stop before start, Ignorieren")
            << "Stopp" << ten << QString() << nine << int(platform::mrIgnore) << ok << nine << ten << QString();
        QTest::newRow("stop before start, Korrigieren stays open")
            << "Stopp" << ten << QString() << nine << int(platform::mrNo) << 0 << QString() << ten << QString();
        QTest::newRow("stop before start, question closed stays open")
            << "Stopp" << ten << QString() << nine << int(platform::mrCancel) << 0 << QString() << ten << QString();
        // Here the field being set is the start, so the stop on the main form is moved from nine
        // to ten. edStart still shows nine, because the new start is in timestamp().
        QTest::newRow("start after stop, Stopp=Start sets both")
            << "Start" << nine << nine << ten << int(platform::mrYes) << ok << ten << nine << ten;
        QTest::newRow("start after stop, Ignorieren")
            << "Start" << nine << nine << ten << int(platform::mrIgnore) << ok << ten << nine << nine;
        QTest::newRow("start before stop") << "Start" << nine << ten << nine << 0 << ok << nine << nine << ten;
    }
    void setzen()
    {
        QFETCH(QString, absender);
        QFETCH(QString, start);
        QFETCH(QString, stopp);
        QFETCH(QString, value);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(QString, timestamp);
        QFETCH(QString, startAfter);
        QFETCH(QString, stoppAfter);
        ScriptedPlatform platform;
        forms::ProjektForm main;
        main.edStart.text = start;
        main.edStopp.text = stopp;
        TfZeitstellen dialog(main, platform, value, absender, absender + QStringLiteral(" einstellen"));
        dialog.FormCreate();
        // The question is asked and answered within btOKClick, so its answer has to be waiting
        // beforehand. Rows with 0 queue none.
        if (answer)
            platform.answer(answer);

        dialog.btOKClick();

        QCOMPARE(dialog.modalResult(), result);
        // While the dialog stays open there is no result to take, so the stamp is not compared.
        if (result)
            QCOMPARE(dialog.timestamp(), timestamp);
        QCOMPARE(main.edStart.text, startAfter);
        QCOMPARE(main.edStopp.text, stoppAfter);
        QCOMPARE(platform.messages.size(), answer ? 1 : 0);
        if (answer) {
            const ScriptedPlatform::Message &question = platform.messages.first();
            QCOMPARE(question.text, QStringLiteral("Ende liegt vor Anfang!\r\rWas tun?"));
            QCOMPARE(question.caption, QStringLiteral("Problem"));
            QCOMPARE(question.type, platform::MsgType::Warning);
            // The rows above tie the buttons to their results: the first is mrYes, the second
            // mrNo, the third mrIgnore.
            QCOMPARE(question.captions, QStringList({QStringLiteral("Stopp=Start"), QStringLiteral("Korrigieren"),
                                                     QStringLiteral("Ignorieren")}));
        }
    }

    void setzen_impossibleDate_saysSoAndStaysOpen()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, QStringLiteral("20240311090000"), QStringLiteral("Start"), {});
        dialog.FormCreate();
        // A default QDate is invalid, which stands for an editor holding no possible date.
        dialog.form().t1.date = QDate();

        dialog.btOKClick();

        QCOMPARE(dialog.modalResult(), 0);
        QCOMPARE(platform.messageTexts(), QStringList(QStringLiteral("Eingabe prüfen:\r\rDatum ungültig.")));
        QCOMPARE(platform.messages.first().type, platform::MsgType::Error);

        dialog.btCancelClick();
        QCOMPARE(dialog.modalResult(), int(platform::mrCancel));
        // Cancelling after the failed attempt still reports the stamp the dialog was opened with.
        QCOMPARE(dialog.timestamp(), QStringLiteral("20240311090000"));
    }

    // A wheel turn is an Up or Down key only while an editor is under the
    // mouse; entering an editor gives it the focus.
    void mouseWheel_overAnEditorOnly()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, QString(), QStringLiteral("Start"), {});
        // One notch of a wheel is 120 in Qt's units, positive when turned away from the user. The
        // 0 says that no key results, as the mouse is over neither editor.
        QCOMPARE(dialog.generalMouseWheel(120), 0);

        dialog.generalMouseEnter(ZeitstellenEditor::Time);
        QCOMPARE(dialog.form().focusControl, QStringLiteral("t2"));
        QCOMPARE(dialog.generalMouseWheel(120), int(Qt::Key_Up));
        QCOMPARE(dialog.generalMouseWheel(-120), int(Qt::Key_Down));

        dialog.generalMouseLeave();
        QCOMPARE(dialog.lbMouseCurrentlyOver(), ZeitstellenEditor::None);
        QCOMPARE(dialog.generalMouseWheel(-120), 0);
    }

    // The time's drop-down works on a picked time of its own: only "Fertig"
    // takes it into the editor; closing it otherwise leaves the editor as it
    // was.
    void timeDropDown_picksHourAndMinute_fertigTakesThem()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, QStringLiteral("20240311093247"), QStringLiteral("Start"), {});
        dialog.FormCreate();
        // A reference to the dialog's own form, so each check below sees the state after the
        // latest call.
        const forms::ZeitstellenForm &form = dialog.form();

        QVERIFY(dialog.t2KeyDown(Qt::Key_F4, Qt::NoModifier));
        QVERIFY(form.t2DropDownOpen);
        // Opening copies the editor's time, seconds included, into the pick.
        QCOMPARE(form.t2Pick, QTime(9, 32, 47));
        dialog.t2HourClick(14);
        QCOMPARE(form.t2Pick, QTime(14, 32, 47));
        dialog.t2MinuteClick(35);
        // Choosing an hour kept 32:47, but choosing a minute also clears the seconds: 14:32:47
        // becomes 14:35:00.
        QCOMPARE(form.t2Pick, QTime(14, 35, 0));
        QCOMPARE(form.t2.time, QTime(9, 32, 47));

        dialog.t2FertigClick();
        QCOMPARE(form.t2.time, QTime(14, 35, 0));
        QVERIFY(!form.t2DropDownOpen);
        QCOMPARE(form.focusControl, QStringLiteral("t2"));

        // Alt and Down open the list as F4 does, and the pick starts again from the time the
        // editor holds now.
        QVERIFY(dialog.t2KeyDown(Qt::Key_Down, Qt::AltModifier));
        QCOMPARE(form.t2Pick, QTime(14, 35, 0));
        dialog.t2HourClick(3);
        // Closed without Fertig, the pick of 3 o'clock is dropped and the editor keeps 14:35.
        dialog.t2DropDownCloseUp();
        QVERIFY(!form.t2DropDownOpen);
        QCOMPARE(form.t2.time, QTime(14, 35, 0));
        dialog.btOKClick();
        // The date part is still the one from the stamp; only the time went through the drop-down.
        QCOMPARE(dialog.timestamp(), QStringLiteral("20240311143500"));
    }

    // "Heute" takes the date from the program's clock; "Fertig" takes the
    // calendar's date and closes it.
    void calendar_heuteAndFertig()
    {
        ScriptedPlatform platform;
        platform.setNow(QDateTime(QDate(2024, 3, 11), QTime(9, 15)));
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, QStringLiteral("20231224180000"), QStringLiteral("Start"), {});
        dialog.FormCreate();
        const forms::ZeitstellenForm &form = dialog.form();
        QVERIFY(dialog.t1KeyDown(Qt::Key_F4, Qt::NoModifier));
        QVERIFY(form.t1DropDownOpen);

        dialog.t1HeuteClick();
        QCOMPARE(form.t1.date, QDate(2024, 3, 11));
        // Heute changes the date but leaves the calendar open, unlike Fertig below.
        QVERIFY(form.t1DropDownOpen);

        dialog.t1FertigClick(QDate(2024, 3, 20));
        QCOMPARE(form.t1.date, QDate(2024, 3, 20));
        QVERIFY(!form.t1DropDownOpen);
        // Neither button touches the time, which is still the 18:00 of the stamp.
        QCOMPARE(form.t2.time, QTime(18, 0));
    }

    // The part of the time that the keys last changed or a click picked is
    // the one shown as chosen: left click hours, right click minutes.
    void timeSections_followClicksAndKeys()
    {
        ScriptedPlatform platform;
        forms::ProjektForm main;
        TfZeitstellen dialog(main, platform, QStringLiteral("20240311093000"), QStringLiteral("Start"), {});
        dialog.FormCreate();
        const forms::ZeitstellenForm &form = dialog.form();

        dialog.t2MouseDown(Qt::LeftButton);
        QCOMPARE(form.t2Section, forms::EditorSection::Hour);
        QCOMPARE(form.focusControl, QStringLiteral("t2"));
        dialog.t2MouseDown(Qt::RightButton);
        QCOMPARE(form.t2Section, forms::EditorSection::Minute);
        // Page Up adds an hour even though the minutes were chosen, 9:30 to 10:30, and moves the
        // choice to the hours.
        QVERIFY(dialog.t2KeyDown(Qt::Key_PageUp, Qt::NoModifier));
        QCOMPARE(form.t2Section, forms::EditorSection::Hour);
        QCOMPARE(form.t2.time, QTime(10, 30));
        // An unhandled key returns false, which leaves Tab free to move the focus.
        QVERIFY(!dialog.t2KeyDown(Qt::Key_Tab, Qt::NoModifier));

        QVERIFY(dialog.t1KeyDown(Qt::Key_PageDown, Qt::NoModifier));
        QCOMPARE(form.t1Section, forms::EditorSection::Month);
        // Page Down goes back one month, from 11 March to 11 February, and marks the month as
        // chosen.
        QCOMPARE(form.t1.date, QDate(2024, 2, 11));
    }
};

QTEST_GUILESS_MAIN(TfZeitstellenTest)
#include "tfzeitstellen_test.moc"
