/*
 * Drives a platform::QtPlatform inside a real QApplication and compares what Qt itself reports
 * afterwards: style and palette, icon pixels, window rectangles, the override cursor and timer
 * calls. The window tests attach a QWidget first, because the calls that follow act on that
 * window. Style, palette and override cursor belong to the application and not to the QtPlatform
 * object, so a change would leak into the next test; the tests that change them end with the
 * desktop look or with no override cursor.
 */
#include "platform/qtplatform.h"
#include "platform/qttaskbarbadge.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QtTest>
#include <QWidget>

using platform::TaskbarState;

// Registers the enum with the meta type system, through which addColumn and QFETCH store and fetch
// a cell.
Q_DECLARE_METATYPE(platform::TaskbarState)

using namespace Qt::StringLiterals;

namespace {

// White all over, so that whatever badgedIcon paints differs clearly from the untouched ground.
QPixmap plainIcon()
{
    QPixmap base(64, 64);
    base.fill(Qt::white);
    return base;
}

} // namespace

class QtPlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void applyStyle_namedStyles_data()
    {
        QTest::addColumn<QString>("styleName");
        QTest::addColumn<bool>("darkWindow");

        QTest::newRow("Windows11 Modern Light") << u"Windows11 Modern Light"_s << false;
        QTest::newRow("Windows11 Modern Dark") << u"Windows11 Modern Dark"_s << true;
        QTest::newRow("Glossy") << u"Glossy"_s << true;
        QTest::newRow("Wedgewood Light") << u"Wedgewood Light"_s << false;
    }

    void applyStyle_namedStyles()
    {
        QFETCH(QString, styleName);
        QFETCH(bool, darkWindow);

        platform::QtPlatform qt;
        qt.applyStyle(styleName);
        QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        const QColor window = QApplication::palette().color(QPalette::Window);
        const QColor text = QApplication::palette().color(QPalette::WindowText);
        // Lightness runs from 0 to 255, so 128 separates a dark window from a light one.
        QCOMPARE(window.lightness() < 128, darkWindow);
        // the text stands out against its window
        QVERIFY(qAbs(window.lightness() - text.lightness()) > 120);
        // The next test reads its desktop colours from the running application, so a palette left
        // over here would become its yardstick.
        qt.applyStyle(QStringLiteral("Windows"));
    }

    void applyStyle_windowsAndUnknownNames_giveTheDesktopLook()
    {
        const QString desktopStyle = QApplication::style()->name();
        const QColor desktopWindow = QApplication::palette().color(QPalette::Window);
        platform::QtPlatform qt;
        // Each name is applied on top of the dark style, and the palette is first seen to differ.
        // Otherwise a call that changes nothing would pass as well.
        for (const QString &name : {u"Windows"_s, u"Kein Stil"_s}) {
            qt.applyStyle(QStringLiteral("Windows11 Modern Dark"));
            QVERIFY(QApplication::palette().color(QPalette::Window) != desktopWindow);
            qt.applyStyle(name);
            QCOMPARE(QApplication::style()->name(), desktopStyle);
            QCOMPARE(QApplication::palette().color(QPalette::Window), desktopWindow);
        }
    }

    void badgedIcon_paintsProgressAndRecordingDot_data()
    {
        QTest::addColumn<TaskbarState>("state");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QColor>("barStart"); // inside the bar near its left end
        QTest::addColumn<QColor>("barEnd");   // near its right end
        QTest::addColumn<QColor>("corner");   // the top right corner

        const QColor white(Qt::white);
        const QColor green(0x2ea043);
        const QColor red(0xd1242f);
        const QColor dot(0xe01b24);
        const QColor track(40, 40, 40);
        QTest::newRow("nothing: the plain icon") << TaskbarState::None << 0 << false << white << white << white;
        QTest::newRow("running: the red dot only") << TaskbarState::None << 0 << true << white << white << dot;
        // The maximum is 10 in every row, so a value of 5 leaves the left sample filled and the
        // right one on the bare track.
        QTest::newRow("normal progress 5 of 10 fills half the bar")
            << TaskbarState::Normal << 5 << true << green << track << dot;
        QTest::newRow("error state fills red") << TaskbarState::Error << 10 << false << red << red << white;
        QTest::newRow("value above the maximum stays in the bar")
            << TaskbarState::Normal << 25 << false << green << green << white;
    }

    void badgedIcon_paintsProgressAndRecordingDot()
    {
        QFETCH(TaskbarState, state);
        QFETCH(int, value);
        QFETCH(bool, running);

        const QImage icon = platform::badgedIcon(plainIcon(), state, value, 10, running).toImage();
        // For a 64 by 64 icon the samples lie at (6, 57) and (58, 57) in the bar and at (49, 15)
        // in the dot.
        const int barY = icon.height() - 7;
        // All three channels must agree within 30. Green (46, 160, 67) and track (40, 40, 40)
        // differ by only 6 in red and 27 in blue, so the green channel alone tells them apart.
        const auto near = [](QColor actual, QColor expected) {
            return qAbs(actual.red() - expected.red()) < 30 && qAbs(actual.green() - expected.green()) < 30 &&
                   qAbs(actual.blue() - expected.blue()) < 30;
        };
        QFETCH(QColor, barStart);
        QFETCH(QColor, barEnd);
        QFETCH(QColor, corner);
        QVERIFY2(near(icon.pixelColor(6, barY), barStart), qPrintable(icon.pixelColor(6, barY).name()));
        QVERIFY2(near(icon.pixelColor(icon.width() - 6, barY), barEnd),
                 qPrintable(icon.pixelColor(icon.width() - 6, barY).name()));
        QVERIFY2(near(icon.pixelColor(icon.width() - 15, 15), corner),
                 qPrintable(icon.pixelColor(icon.width() - 15, 15).name()));
    }

    void runningIndicator_badgesTheWindowIconAndTakesItBack()
    {
        QWidget window;
        window.setWindowIcon(QIcon(plainIcon()));
        platform::QtPlatform qt;
        qt.attachWindow(&window);
        // The key identifies the icon's contents, so finding it again at the end proves that the
        // original icon came back and not a repainted lookalike.
        const qint64 plain = window.windowIcon().cacheKey();

        qt.setRunningIndicator(true);
        const QImage badged = window.windowIcon().pixmap(64, 64).toImage();
        QCOMPARE(badged.pixelColor(badged.width() - 15, 15), QColor(0xe01b24));

        qt.setRunningIndicator(false);
        QCOMPARE(window.windowIcon().cacheKey(), plain);
    }

    void windowPlacement_throughTheAttachedWindow()
    {
        QWidget window;
        platform::QtPlatform qt;
        qt.attachWindow(&window);
        QVERIFY(!qt.windowVisible());

        qt.placeWindow(QRect(40, 60, 600, 520));
        QCOMPARE(qt.windowRect(), QRect(40, 60, 600, 520));

        qt.centreWindow(QSize(500, 400));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(qt.windowRect().size(), QSize(500, 400));
        // QRect::center() works in whole pixels, so an even width or height has no exact middle
        // and one pixel of difference is allowed.
        QVERIFY(qAbs(qt.windowRect().center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(qt.windowRect().center().y() - available.center().y()) <= 1);
        QVERIFY(qt.desktopRect().contains(available));
    }

    void forbiddenCursor_isRestoredAfterItsTime()
    {
        platform::QtPlatform qt;
        qt.showForbiddenCursor(50);
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        // Keeps the event loop running until the 50 ms timer has fired; without the loop the
        // cursor would stay.
        QTRY_VERIFY(!QGuiApplication::overrideCursor());
    }

    void singleShot_runsTheActionOnce()
    {
        platform::QtPlatform qt;
        int runs = 0;
        qt.singleShot(20, [&runs] { ++runs; });
        // No event loop has run since the call, so the action must still be waiting.
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        // Longer than two further periods of 20 ms, so a repeating timer would raise the count.
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }
};

QTEST_MAIN(QtPlatformTest)
#include "qtplatform_test.moc"
