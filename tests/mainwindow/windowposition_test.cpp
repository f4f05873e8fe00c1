// The window position: stored with Shift on closing, forgotten with Alt,
// restored at start-up, and Ctrl+0 switching between it and a centred window.

#include "windowfixture.h"

#include <QDir>
#include <QtTest>

namespace {

// Desktop for the rows that do not need a special one. QRect takes x, y, width and height, while
// the configuration lists Top before Left and Height before Width.
const QRect fullHd(0, 0, 1920, 1080);
// The rectangle the window is expected to keep when no stored place is applied.
const QRect designed(0, 0, 755, 551);

} // namespace

// The tests drive the window through the scripted platform: desktop, window rectangle and modifier
// keys are set by hand, then formclose, start or keyWinPosExecute is run and the configuration
// file or the rectangle is compared.
class WindowPositionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shiftClose_stores_data();
    void shiftClose_stores();
    void shiftClose_nextStartRestoresTheSamePlace();
    void altClose_forgets_nextStartCentredAndCtrl0Beeps();
    void shiftAltClose_writesThenForgets();
    void altClose_withNothingStored_writesNothing();
    void restore_data();
    void restore();
    void ctrl0_afterRestoredStart_centresAndPutsBack();
    void ctrl0_storedSizeTooSmall_placesThenCentresAtMinimumSize();

private:
    // Held by pointer so that init can replace the whole fixture, including its temporary folder,
    // instead of resetting it piece by piece.
    std::unique_ptr<WindowFixture> m_f;
};

// Qt Test runs this before each test function and, for the data-driven ones, before each row, so
// no configuration file is carried over from one case to the next.
void WindowPositionTest::init()
{
    m_f = std::make_unique<WindowFixture>();
    m_f->writeProject(QStringLiteral("Alpha"), QStringLiteral("[Projektdaten]\nProjektname=Alpha\n"));
}

void WindowPositionTest::shiftClose_stores_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QString>("stored");

    // Stored values are ten-thousandths of the desktop: Left is 192 / 1920 and Top 108 / 1080,
    // both 1000, and half of either side is 5000.
    QTest::newRow("1920 x 1080 example") << fullHd << QRect(192, 108, 960, 540)
                                         << QStringLiteral("Top=1000\nLeft=1000\nHeight=5000\nWidth=5000\n");
    // Top is 1 x 10000 / 1080 = 9.26, stored as 9. Height gives 9259.26 and Width 5208.33, and
    // both lose their fraction too.
    QTest::newRow("rounded down") << fullHd << QRect(0, 1, 1000, 1000)
                                  << QStringLiteral("Top=9\nLeft=0\nHeight=9259\nWidth=5208\n");
    // Left is measured from the edge of the desktop and not from zero: -1536 + 1920 = 384, and 384
    // / 3840 gives 1000.
    QTest::newRow("desktop beginning left of the origin")
        << QRect(-1920, 0, 3840, 1080) << QRect(-1536, 108, 1920, 540)
        << QStringLiteral("Top=1000\nLeft=1000\nHeight=5000\nWidth=5000\n");
    // -1 x 10000 / 1080 = -9.26 becomes -10. Plain integer division would cut towards zero and
    // give -9.
    QTest::newRow("window partly above the desktop: rounded down")
        << fullHd << QRect(0, -1, 960, 540) << QStringLiteral("Top=-10\nLeft=0\nHeight=5000\nWidth=5000\n");
}

void WindowPositionTest::shiftClose_stores()
{
    QFETCH(QRect, desktop);
    QFETCH(QRect, window);
    QFETCH(QString, stored);

    WindowFixture &f = *m_f;
    // The desktop has to be set before the start, and the window after it, because the start may
    // place the window itself.
    f.platform.desktop = desktop;
    f.start();
    f.platform.window = window;
    f.platform.modifiers.shift = true;
    QVERIFY(f.window->formclose());
    QCOMPARE(f.readConfig(), QStringLiteral("[Window]\n") + stored + QStringLiteral("\n"));
}

void WindowPositionTest::shiftClose_nextStartRestoresTheSamePlace()
{
    WindowFixture &f = *m_f;
    f.writeConfig(QStringLiteral("[Aussehen]\nmode=1\n"));
    f.start();
    f.platform.window = QRect(192, 108, 960, 540);
    f.platform.modifiers.shift = true;
    QVERIFY(f.window->formclose());
    // Sections of other settings are kept, and the new one is added behind them.
    QCOMPARE(f.readConfig(), QStringLiteral("[Aussehen]\nmode=1\n\n[Window]\nTop=1000\nLeft=1000\nHeight=5000\n"
                                            "Width=5000\n\n"));

    // The platform is shared by both starts. Without this reset the second start would find the
    // window already in the expected place and prove nothing.
    f.platform.window = designed;
    f.platform.centred = true;
    f.start();
    QCOMPARE(f.platform.window, QRect(192, 108, 960, 540));
    QVERIFY(!f.platform.centred);
}

void WindowPositionTest::altClose_forgets_nextStartCentredAndCtrl0Beeps()
{
    WindowFixture &f = *m_f;
    f.writeConfig(QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=5000\nWidth=5000\n[Aussehen]\nmode=1\n"));
    f.start();
    QVERIFY(!f.platform.centred);
    f.platform.modifiers.alt = true;
    QVERIFY(f.window->formclose());
    // The whole [Window] section goes, not just its values, and the section behind it survives.
    QCOMPARE(f.readConfig(), QStringLiteral("[Aussehen]\nmode=1\n\n"));

    // Keys and window are put back by hand, so the second start meets the state of a fresh program
    // and not Alt still held down.
    f.platform.modifiers = {};
    f.platform.window = designed;
    f.platform.centred = true;
    f.start();
    QCOMPARE(f.platform.window, designed);
    QVERIFY(f.platform.centred);
    // With no stored place there is nothing to switch to: the key answers with one beep and leaves
    // the window where it is.
    f.window->keyWinPosExecute();
    QCOMPARE(f.platform.beeps, 1);
    QCOMPARE(f.platform.window, designed);
}

void WindowPositionTest::shiftAltClose_writesThenForgets()
{
    WindowFixture &f = *m_f;
    f.writeConfig(QStringLiteral("[Aussehen]\nmode=1\n"));
    f.start();
    f.platform.modifiers.shift = true;
    f.platform.modifiers.alt = true;
    QVERIFY(f.window->formclose());
    // Shift alone would have left a [Window] section here. Its absence shows that forgetting has
    // the last word when both keys are held.
    QCOMPARE(f.readConfig(), QStringLiteral("[Aussehen]\nmode=1\n\n"));
}

void WindowPositionTest::altClose_withNothingStored_writesNothing()
{
    WindowFixture &f = *m_f;
    f.start();
    f.platform.modifiers.alt = true;
    QVERIFY(f.window->formclose());
    // a configuration file, even an empty one, would switch off the categories
    QVERIFY(!QFile::exists(f.folder.configPath()));
}

void WindowPositionTest::restore_data()
{
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QRect>("placed"); // null: stays centred

    QTest::newRow("nothing stored") << fullHd << QStringLiteral("[Aussehen]\nmode=0\n") << QRect();
    QTest::newRow("negative Top") << fullHd << QStringLiteral("[Window]\nTop=-1\nLeft=0\nHeight=5000\nWidth=5000\n")
                                  << QRect();
    // The size test works on the stored number and not on pixels: 40 x 10 = 400 is too low. The
    // factors 10 and 19 match a hundredth of 1080 and 1920, rounded down.
    QTest::newRow("Height 40: 40 x 10 below 515")
        << fullHd << QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=40\nWidth=5000\n") << QRect();
    QTest::newRow("Width 23: 23 x 19 below 450")
        << fullHd << QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=5000\nWidth=23\n") << QRect();
    // 52 x 10 = 520 and 24 x 19 = 456 just pass. The window is then placed as stored, however
    // small: 24 x 1920 / 10000 = 4.6 gives 5 wide, and 5.6 gives 6 high.
    QTest::newRow("Height 52 and Width 24 pass the size test")
        << fullHd << QStringLiteral("[Window]\nTop=0\nLeft=0\nHeight=52\nWidth=24\n") << QRect(0, 0, 5, 6);
    // Restoring rounds up because storing rounds down, so a place survives the round trip: Width
    // 5208 from the storing test gives 999.9 and returns as 1000. Here 1001 x 1920 / 10000 = 192.2
    // becomes 193.
    QTest::newRow("rounded up") << fullHd
                                << QStringLiteral("[Window]\nTop=1001\nLeft=1001\nHeight=5001\nWidth=5001\n")
                                << QRect(193, 109, 961, 541);
    // The missing Height counts as 50 in the size test, and 50 x 10 = 500 stays below 515.
    QTest::newRow("only Top on 1080: fallback 50 fails the size test")
        << fullHd << QStringLiteral("[Window]\nTop=0\n") << QRect();
    // On this taller desktop the same fallback passes, 50 x 12 = 600, and the missing sizes are
    // placed as half the desktop, 960 x 600.
    QTest::newRow("only Top and Left on 1200: half the desktop")
        << QRect(0, 0, 1920, 1200) << QStringLiteral("[Window]\nTop=1000\nLeft=1000\n") << QRect(192, 120, 960, 600);
    QTest::newRow("desktop beginning left of the origin")
        << QRect(-1920, 0, 3840, 1080) << QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=5000\nWidth=5000\n")
        << QRect(-1536, 108, 1920, 540);
    // Unlimited, Height would become about 232 million pixels. With each value held at 2 to the
    // power of 24, the sum of position and size still fits into an int.
    QTest::newRow("hand-edited huge values: capped")
        << fullHd << QStringLiteral("[Window]\nTop=2147483647\nLeft=2147483647\nHeight=2147483647\nWidth=2147483647\n")
        << QRect(1 << 24, 1 << 24, 1 << 24, 1 << 24);
}

void WindowPositionTest::restore()
{
    QFETCH(QRect, desktop);
    QFETCH(QString, stored);
    QFETCH(QRect, placed);

    WindowFixture &f = *m_f;
    f.platform.desktop = desktop;
    f.writeConfig(stored);
    f.start();
    // A default-constructed QRect is null, which is how a row says that the stored values must be
    // ignored and the window left centred at its designed size.
    if (placed.isNull()) {
        QVERIFY(f.platform.centred);
        QCOMPARE(f.platform.window, designed);
    } else {
        QVERIFY(!f.platform.centred);
        QCOMPARE(f.platform.window, placed);
    }
}

void WindowPositionTest::ctrl0_afterRestoredStart_centresAndPutsBack()
{
    WindowFixture &f = *m_f;
    f.writeConfig(QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=5000\nWidth=5000\n"));
    f.start();
    QCOMPARE(f.platform.window, QRect(192, 108, 960, 540));

    f.window->keyWinPosExecute();
    QVERIFY(f.platform.centred);
    // Centring keeps the restored size: (1920 - 960) / 2 = 480 and (1080 - 540) / 2 = 270.
    QCOMPARE(f.platform.window, QRect(480, 270, 960, 540));

    // The window no longer stands at the stored place, so the second press puts it back there.
    f.window->keyWinPosExecute();
    QVERIFY(!f.platform.centred);
    QCOMPARE(f.platform.window, QRect(192, 108, 960, 540));
    QCOMPARE(f.platform.beeps, 0);
}

void WindowPositionTest::ctrl0_storedSizeTooSmall_placesThenCentresAtMinimumSize()
{
    WindowFixture &f = *m_f;
    f.writeConfig(QStringLiteral("[Window]\nTop=1000\nLeft=1000\nHeight=40\nWidth=5000\n"));
    f.start();
    QVERIFY(f.platform.centred);
    QCOMPARE(f.platform.window, designed);

    // not at the stored place: put there, whatever its size
    f.window->keyWinPosExecute();
    // Unlike the start, the key skips the size test: 40 x 1080 / 10000 = 4.3 is rounded up to a
    // height of 5.
    QCOMPARE(f.platform.window, QRect(192, 108, 960, 5));

    f.window->keyWinPosExecute();
    QVERIFY(f.platform.centred);
    // Both sides go to the minimum, although the width of 960 was large enough by itself.
    QCOMPARE(f.platform.window.size(), QSize(450, 515));
}

QTEST_GUILESS_MAIN(WindowPositionTest)
#include "windowposition_test.moc"
