/*
 * Checks the message dialog at two levels: the pure calculations for the button row and the
 * centred position, and real dialogs built from a set of buttons and a list of captions. Dialogs
 * whose layout matters are constructed without being shown and measured. Those whose result
 * matters are run modally through QtPlatform by runDialog, which queues the user's action before
 * the blocking call and reports whether the dialog was still open afterwards. Most cases come from
 * data tables that pair a button set with the expected order, number or geometry.
 */
#include "platform/qtmessagedialog.h"
#include "platform/qtplatform.h"

#include <algorithm>
#include <functional>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <QWidget>

using platform::MsgButton;
using platform::MsgButtons;
using platform::MsgType;
using platform::QtMessageDialog;

// Lets addColumn and QFETCH carry these types through the data tables. The macro has to stand at
// global scope, outside any namespace.
Q_DECLARE_METATYPE(platform::MsgButtons)
Q_DECLARE_METATYPE(platform::MsgButton)

using namespace Qt::StringLiterals;

namespace {

// The captions of the dialog's buttons as they stand from left to right.
QStringList captionsLeftToRight(const QtMessageDialog &dialog)
{
    // Sorted by position and not taken in list order, so the test sees what a user sees. This
    // works on a dialog that was not shown, as its buttons already have their places after
    // construction.
    QList<QPushButton *> buttons = dialog.buttons();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton *a, const QPushButton *b) { return a->x() < b->x(); });
    QStringList captions;
    for (const QPushButton *button : buttons)
        captions.append(button->text());
    return captions;
}

// What the simulated user does to the open dialog. Only Click looks at the button named in the
// row.
enum class Act
{
    Click,
    Escape,
    Enter,
    CloseWindow
};

} // namespace

Q_DECLARE_METATYPE(Act)

class QtMessageDialogTest : public QObject
{
    Q_OBJECT

private:
    // Runs the decision dialog through the platform and acts on it once it
    // shows; a dialog the action left open is closed and reported.
    int runDialog(platform::QtPlatform &qt, MsgButtons buttons, const std::function<void(QtMessageDialog *)> &act,
                  bool *leftOpen = nullptr, const QStringList &captions = {})
    {
        bool open = false;
        // Must be queued before mymessagedlg, which does not return until the dialog is closed:
        // the timer then fires inside the dialog's own event loop. Capturing locals by reference
        // works because this function is still waiting at that point.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QtMessageDialog *>(QApplication::activeModalWidget());
            // Without a dialog no action takes place.
            if (!dialog)
                return;
            act(dialog);
            // Lets the effects of the action take place before visibility is tested, or a dialog
            // about to close could be reported as left open.
            QCoreApplication::processEvents();
            // Closing it here is what lets mymessagedlg return. The result is then that of a
            // closed window, 2, so callers that care have to look at leftOpen as well.
            if (dialog->isVisible()) {
                open = true;
                dialog->close();
            }
        });
        // a dialog that never showed must not hang the test
        QTimer::singleShot(10000, this, [] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        const int result = qt.mymessagedlg(QStringLiteral("Frage?"), MsgType::Confirmation, buttons, captions,
                                           QStringLiteral("Entscheidung erforderlich"));
        if (leftOpen)
            *leftOpen = open;
        return result;
    }

private Q_SLOTS:
    void buttons_fixedOrderWithCaptionsLaidOn_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("expected");

        // The buttons are a set of flags, so the order in which they are written is lost. They
        // appear as Yes, No, Abort, and the captions are laid on by position in that order, not in
        // the order of the expression.
        QTest::newRow("set built backwards: Abort, No, Yes")
            << MsgButtons(MsgButton::Abort | MsgButton::No | MsgButton::Yes)
            << QStringList{u"Über&nehmen"_s, u"Manuelle &Erfassung"_s, u"&Abbruch!"_s}
            << QStringList{u"Über&nehmen"_s, u"Manuelle &Erfassung"_s, u"&Abbruch!"_s};
        // OK and Cancel come behind Yes and No, so the third and fourth captions belong to them.
        QTest::newRow("OK and Cancel after Yes and No")
            << MsgButtons(MsgButton::Cancel | MsgButton::OK | MsgButton::No | MsgButton::Yes)
            << QStringList{u"&Fortsetzen"_s, u"Ä&ndern"_s, u"Neu&eintrag"_s, u"&Abbruch!"_s}
            << QStringList{u"&Fortsetzen"_s, u"Ä&ndern"_s, u"Neu&eintrag"_s, u"&Abbruch!"_s};
        QTest::newRow("more captions than buttons: extra ignored")
            << MsgButtons(MsgButton::No | MsgButton::Yes) << QStringList{u"&Öffnen"_s, u"&Ersetzen"_s, u"Zuviel"_s}
            << QStringList{u"&Öffnen"_s, u"&Ersetzen"_s};
        // The one caption goes to Yes, and No and Ignore fall back to their standard text. An
        // equals sign inside a caption has no special meaning.
        QTest::newRow("fewer captions: standard caption kept")
            << MsgButtons(MsgButton::Ignore | MsgButton::No | MsgButton::Yes) << QStringList{u"Stopp=Start"_s}
            << QStringList{u"Stopp=Start"_s, u"&Nein"_s, u"&Ignorieren"_s};
        // Pins the complete order and the standard captions. Cancel and Abort share the same word
        // and differ just in the mnemonic, so mixing them up would show here.
        QTest::newRow("all twelve buttons, no captions")
            << MsgButtons(MsgButton::Close | MsgButton::Help | MsgButton::YesToAll | MsgButton::NoToAll |
                          MsgButton::All | MsgButton::Ignore | MsgButton::Retry | MsgButton::Abort | MsgButton::Cancel |
                          MsgButton::OK | MsgButton::No | MsgButton::Yes)
            << QStringList{}
            << QStringList{u"&Ja"_s,          u"&Nein"_s,       u"OK"_s,    u"Abbrechen"_s,      u"Ab&brechen"_s,
                           u"&Wiederholen"_s, u"&Ignorieren"_s, u"&Alle"_s, u"N&ein für alle"_s, u"J&a für alle"_s,
                           u"&Hilfe"_s,       u"&Schließen"_s};
    }

    void buttons_fixedOrderWithCaptionsLaidOn()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, expected);

        const QtMessageDialog dialog(QStringLiteral("Frage?"), MsgType::Confirmation, buttons, captions,
                                     QStringLiteral("Entscheidung erforderlich"), QApplication::font());
        QCOMPARE(captionsLeftToRight(dialog), expected);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Entscheidung erforderlich"));
    }

    // The expected numbers are the return values of mymessagedlg. In rows that do not click, the
    // clicked column is a filler set to Yes and has no influence.
    void result_ofThePressedButton_data()
    {
        QTest::addColumn<MsgButtons>("buttons");
        QTest::addColumn<Act>("act");
        QTest::addColumn<MsgButton>("clicked");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("leftOpen");

        const MsgButtons yesNoAbort = MsgButton::Yes | MsgButton::No | MsgButton::Abort;
        QTest::newRow("click Yes gives 6") << yesNoAbort << Act::Click << MsgButton::Yes << 6 << false;
        QTest::newRow("click No gives 7") << yesNoAbort << Act::Click << MsgButton::No << 7 << false;
        QTest::newRow("click Abort gives 3") << yesNoAbort << Act::Click << MsgButton::Abort << 3 << false;
        QTest::newRow("click OK gives 1")
            << MsgButtons(MsgButton::OK | MsgButton::Cancel) << Act::Click << MsgButton::OK << 1 << false;
        QTest::newRow("click Ignore gives 5") << MsgButtons(MsgButton::Yes | MsgButton::No | MsgButton::Ignore)
                                              << Act::Click << MsgButton::Ignore << 5 << false;
        QTest::newRow("click Close gives 8")
            << MsgButtons(MsgButton::Close) << Act::Click << MsgButton::Close << 8 << false;
        QTest::newRow("click Yes to all gives 14")
            << MsgButtons(MsgButton::YesToAll | MsgButton::NoToAll) << Act::Click << MsgButton::YesToAll << 14 << false;
        // No takes the part of the cancel button when there is no Cancel, even though Abort is
        // present.
        QTest::newRow("Esc in Yes/No/Abort presses No") << yesNoAbort << Act::Escape << MsgButton::Yes << 7 << false;
        QTest::newRow("Esc presses Cancel before No") << MsgButtons(MsgButton::Yes | MsgButton::No | MsgButton::Cancel)
                                                      << Act::Escape << MsgButton::Yes << 2 << false;
        QTest::newRow("Esc presses OK when alone")
            << MsgButtons(MsgButton::OK) << Act::Escape << MsgButton::Yes << 1 << false;
        // Neither Yes nor Abort answers to Esc, so the dialog stays open. The 2 comes from
        // runDialog closing it afterwards, which the last column records.
        QTest::newRow("Esc without cancel button does nothing")
            << MsgButtons(MsgButton::Yes | MsgButton::Abort) << Act::Escape << MsgButton::Yes << 2 << true;
        // Enter goes by rank and not by position: OK wins although Yes stands to its left.
        QTest::newRow("Enter presses OK before Yes")
            << MsgButtons(MsgButton::Yes | MsgButton::No | MsgButton::OK | MsgButton::Cancel) << Act::Enter
            << MsgButton::Yes << 1 << false;
        QTest::newRow("Enter presses Yes without OK") << yesNoAbort << Act::Enter << MsgButton::Yes << 6 << false;
        QTest::newRow("Enter presses Retry without OK and Yes")
            << MsgButtons(MsgButton::Abort | MsgButton::Retry | MsgButton::Ignore) << Act::Enter << MsgButton::Yes << 4
            << false;
        // Closing the window gives the number of Cancel even though the set has no such button.
        QTest::newRow("closing the window gives 2")
            << MsgButtons(MsgButton::Yes | MsgButton::No) << Act::CloseWindow << MsgButton::Yes << 2 << false;
    }

    void result_ofThePressedButton()
    {
        QFETCH(MsgButtons, buttons);
        QFETCH(Act, act);
        QFETCH(MsgButton, clicked);
        QFETCH(int, expected);
        QFETCH(bool, leftOpen);

        platform::QtPlatform qt;
        bool open = false;
        const int result = runDialog(
            qt, buttons,
            [&](QtMessageDialog *dialog) {
                switch (act) {
                case Act::Click:
                    QTest::mouseClick(dialog->button(clicked), Qt::LeftButton);
                    break;
                case Act::Escape:
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    break;
                case Act::Enter:
                    // The key is sent where a real key press would arrive: to the widget with the
                    // focus, or to the dialog if none has it.
                    QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key_Return);
                    break;
                case Act::CloseWindow:
                    dialog->close();
                    break;
                }
            },
            &open);
        QCOMPARE(result, expected);
        // Needed besides the result: a 2 can come from Cancel, from closing the window or from the
        // clean-up in runDialog, and only this flag tells the last one apart.
        QCOMPARE(open, leftOpen);
    }

    // Each button is its caption width plus 30, with 20 before, between and behind the buttons. A
    // box wider than the row keeps its width and centres the row, and a narrower one grows to the
    // row.
    void layoutButtonRow_placesAndSizesButtons_data()
    {
        QTest::addColumn<QList<int>>("captionWidths");
        QTest::addColumn<int>("boxWidth");
        QTest::addColumn<QList<int>>("lefts");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("finalWidth");

        // row: 20 + 70 + 20 + 90 + 20 = 220, centred in 300 by (300 - 220) / 2 = 40
        QTest::newRow("row centred in a wider box")
            << QList<int>{40, 60} << 300 << QList<int>{60, 150} << QList<int>{70, 90} << 300;
        // row: 20 + 130 + 20 + 180 + 20 + 90 + 20 = 480
        QTest::newRow("box widened to a wider row")
            << QList<int>{100, 150, 60} << 200 << QList<int>{20, 170, 370} << QList<int>{130, 180, 90} << 480;
        // The limit between both cases: 20 + 70 + 20 = 110 leaves no difference, so the button
        // starts at 20 and the box keeps its width.
        QTest::newRow("row exactly as wide as the box")
            << QList<int>{40} << 110 << QList<int>{20} << QList<int>{70} << 110;
        // row 80 in 101: the odd pixel of the difference is dropped
        QTest::newRow("half the difference rounds down")
            << QList<int>{10} << 101 << QList<int>{30} << QList<int>{40} << 101;
    }

    void layoutButtonRow_placesAndSizesButtons()
    {
        QFETCH(QList<int>, captionWidths);
        QFETCH(int, boxWidth);

        // Takes widths as plain numbers, so the arithmetic is checked independently of fonts and
        // of any widget.
        const platform::ButtonRow row = platform::layoutButtonRow(captionWidths, boxWidth);
        QTEST(row.lefts, "lefts");
        QTEST(row.widths, "widths");
        QTEST(row.boxWidth, "finalWidth");
    }

    void centredOver_mainWindow_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QPoint>("expected");

        // 100 + (755 - 300) / 2 = 327 and 50 + (551 - 150) / 2 = 250, with the half pixel dropped
        // in both directions.
        QTest::newRow("box inside the window") << QRect(100, 50, 755, 551) << QSize(300, 150) << QPoint(327, 250);
        // A larger box sticks out evenly and is not held at the window's edge. (200 - 301) / 2 =
        // -50.5 is cut towards zero to -50, and the height gives -25 in the same way.
        QTest::newRow("box larger than the window") << QRect(0, 0, 200, 100) << QSize(301, 151) << QPoint(-50, -25);
    }

    void centredOver_mainWindow()
    {
        QFETCH(QRect, mainWindow);
        QFETCH(QSize, box);
        QTEST(platform::centredOver(mainWindow, box), "expected");
    }

    void dialog_longCaptionWidensTheBox()
    {
        const QFont font = QApplication::font();
        const QtMessageDialog dialog(
            QStringLiteral("?"), MsgType::Confirmation, MsgButton::Yes | MsgButton::No | MsgButton::Abort,
            {u"Über&nehmen"_s, u"Manuelle &Erfassung"_s, u"&Abbruch!"_s}, QStringLiteral("Zeitstempel geändert"), font);
        const QFontMetrics metrics(font);
        const QList<QPushButton *> buttons = dialog.buttons();
        // Guards the fixed indexes below: a failing QCOMPARE leaves the function before at() can
        // go out of range.
        QCOMPARE(buttons.size(), 3);
        // each button as wide as its shown caption plus 30, from x = 20 with 20 between
        QCOMPARE(buttons.at(1)->width(), metrics.horizontalAdvance(QStringLiteral("Manuelle Erfassung")) + 30);
        QCOMPARE(buttons.at(0)->x(), 20);
        QCOMPARE(buttons.at(1)->x(), buttons.at(0)->x() + buttons.at(0)->width() + 20);
        QCOMPARE(buttons.at(2)->x(), buttons.at(1)->x() + buttons.at(1)->width() + 20);
        // the short message leaves the box narrower than the row: it grows to the row
        QCOMPARE(dialog.width(), buttons.at(2)->x() + buttons.at(2)->width() + 20);
    }

    void dialog_shortRowIsCentredUnderALongMessage()
    {
        const QtMessageDialog dialog(
            QStringLiteral("Eine Nachricht, die deutlich breiter ist als ein einzelner Knopf."), MsgType::Information,
            MsgButton::OK, {u"&Verstanden"_s}, QStringLiteral("Info"), QApplication::font());
        const QPushButton *button = dialog.buttons().constFirst();
        const int rowWidth = 20 + button->width() + 20;
        // Makes sure that the message really is the wider part. With a box as wide as the row, the
        // centring below would hold without any shift.
        QVERIFY(dialog.width() > rowWidth);
        // The margin of 20 belongs to the row, so half the spare width is added to it.
        QCOMPARE(button->x(), 20 + (dialog.width() - rowWidth) / 2);
    }

    void dialog_messageLinesInAFontOnePointLarger()
    {
        const QtMessageDialog dialog(QStringLiteral("Erste Zeile\r\rDritte Zeile"), MsgType::Warning, MsgButton::OK, {},
                                     QStringLiteral("Uups…"), QApplication::font());
        // Messages separate their lines by carriage returns, which the label receives as line
        // feeds. The empty line between the two texts is kept.
        QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("Erste Zeile\n\nDritte Zeile"));
        // With plain text, characters that look like markup appear as they are written.
        QCOMPARE(dialog.messageLabel()->textFormat(), Qt::PlainText);
        // The base is the font Qt holds for QMessageBox, which can differ from the application
        // font handed to the constructor.
        QCOMPARE(dialog.messageLabel()->font().pointSizeF(), QApplication::font("QMessageBox").pointSizeF() + 1);
    }

    void dialog_centredOverTheVisibleMainWindow()
    {
        QWidget mainWindow;
        mainWindow.setGeometry(120, 80, 755, 551);
        mainWindow.show();
        // The position and frame of a top-level window are settled by the window system, so the
        // test waits until the window is on screen before anything is compared.
        QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
        platform::QtPlatform qt;
        // Tells the platform which window to centre over. The other dialog tests leave this out.
        qt.attachWindow(&mainWindow);

        QPoint shownAt;
        QPoint expected;
        runDialog(qt, MsgButton::OK, [&](QtMessageDialog *dialog) {
            // Both values are taken while the dialog is open and kept outside the lambda, because
            // it can no longer be asked once runDialog has returned.
            shownAt = dialog->pos();
            // Measured from the main window's frame including its title bar, but with the dialog's
            // own size without a frame.
            expected = platform::centredOver(mainWindow.frameGeometry(), dialog->size());
            dialog->close();
        });
        QCOMPARE(shownAt, expected);
    }
};

// The dialogs are real widgets and need a QApplication, which this macro creates.
QTEST_MAIN(QtMessageDialogTest)
#include "qtmessagedialog_test.moc"
