/*
 * Keeps the window's place and size as ten-thousandths of the desktop, so that they scale with it
 * when the screens change. Saving subtracts the desktop's origin, turns pixels into shares and
 * writes them to the configuration file; placing does the reverse. The file is opened anew by each
 * operation, and the Top value doubles as the sign that a position is stored.
 */
#include "windowposition.h"

#include "recording/writeback.h"
#include "records/configfile.h"

#include <algorithm>

namespace mainwindow {

namespace {

const QString windowSection = QStringLiteral("Window");
const QString topKey = QStringLiteral("Top");
const QString leftKey = QStringLiteral("Left");
const QString heightKey = QStringLiteral("Height");
const QString widthKey = QStringLiteral("Width");

// A stored 10000 is the full desktop. Writing rounds down and reading rounds up, which brings back
// the exact pixel on desktops up to 10000 pixels: 100 of 1080 is stored as 925, and 925 × 1080 /
// 10000 = 99.9 becomes 100 again. keyWinPosExecute compares for equality and relies on this.
constexpr qint64 scale = 10000;

// Integer division cuts towards zero, so a negative quotient with a remainder needs one less: -7 /
// 2 gives -3 and becomes -4. Negative values occur when the window reaches beyond the desktop's
// left or top edge.
qint64 floorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

qint64 ceilDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && (a < 0) == (b < 0)) ? q + 1 : q;
}

// A hand-edited value may be far beyond any screen; capping it keeps the
// window rectangle's arithmetic within int.
int pixels(qint64 value)
{
    constexpr qint64 limit = qint64(1) << 24;
    return int(std::clamp(value, -limit, limit));
}

// ⌈stored × desktop size / 10000⌉
int toPixels(int stored, int desktopSize)
{
    return pixels(ceilDiv(qint64(stored) * desktopSize, scale));
}

// ⌊pixels / desktop size × 10000⌋
int toStored(int value, int desktopSize)
{
    // Avoids a division by zero when the platform reports an empty desktop.
    if (desktopSize <= 0)
        return 0;
    return pixels(floorDiv(qint64(value) * scale, desktopSize));
}

} // namespace

WindowPosition::WindowPosition(forms::ProjektContext &context) : m_ctx(context) {}

// The division by 100 comes first and drops the rest: a height of 1080 gives the factor 10, so a
// stored 52 passes with 520 and a missing key, read as 50, fails with 500.
bool WindowPosition::sizeTest(const records::IniFile &config, const QRect &desktop) const
{
    const qint64 height = config.readInteger(windowSection, heightKey, 50);
    const qint64 width = config.readInteger(windowSection, widthKey, 50);
    return height * (desktop.height() / 100) >= minimumHeight && width * (desktop.width() / 100) >= minimumWidth;
}

// Missing keys give a centred window of half the desktop's size: on 1920 × 1080 that is left 480,
// top 270, 960 wide and 540 high.
QRect WindowPosition::storedRect(const records::IniFile &config, const QRect &desktop) const
{
    const int top = toPixels(config.readInteger(windowSection, topKey, 2500), desktop.height());
    const int left = toPixels(config.readInteger(windowSection, leftKey, 2500), desktop.width());
    const int height = toPixels(config.readInteger(windowSection, heightKey, 5000), desktop.height());
    const int width = toPixels(config.readInteger(windowSection, widthKey, 5000), desktop.width());
    return QRect(left, top, width, height);
}

void WindowPosition::place(const records::IniFile &config)
{
    const QRect desktop = m_ctx.platform.desktopRect();
    // The desktop's origin need not be 0,0: with one screen left of the main one it may start at
    // -1920, and a relative left of 960 then means -960.
    m_ctx.platform.placeWindow(storedRect(config, desktop).translated(desktop.topLeft()));
}

void WindowPosition::restore()
{
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    // A missing Top reads as -1, so it and any negative value count as nothing stored.
    if (config.readInteger(windowSection, topKey, -1) < 0)
        return;
    if (!sizeTest(config, m_ctx.platform.desktopRect()))
        return;
    place(config);
}

void WindowPosition::save()
{
    const QRect desktop = m_ctx.platform.desktopRect();
    const QRect window = m_ctx.platform.windowRect().translated(-desktop.topLeft());
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    config.writeInteger(windowSection, topKey, toStored(window.top(), desktop.height()));
    config.writeInteger(windowSection, leftKey, toStored(window.left(), desktop.width()));
    config.writeInteger(windowSection, heightKey, toStored(window.height(), desktop.height()));
    config.writeInteger(windowSection, widthKey, toStored(window.width(), desktop.width()));
    recording::writeBack(config, m_ctx);
}

void WindowPosition::erase()
{
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    // nothing stored, nothing to write: a rewrite would only drop the
    // user's comment lines (or create a file that did not exist)
    if (!config.sectionExists(windowSection))
        return;
    config.eraseSection(windowSection);
    recording::writeBack(config, m_ctx);
}

void WindowPosition::keyWinPosExecute()
{
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    if (config.readInteger(windowSection, topKey, -1) < 0) {
        m_ctx.platform.beep();
        return;
    }
    const QRect desktop = m_ctx.platform.desktopRect();
    const QRect window = m_ctx.platform.windowRect().translated(-desktop.topLeft());
    const QRect stored = storedRect(config, desktop);
    // Only top and width are compared, so a window moved just sideways still counts as being at
    // the stored position and is centred.
    if (stored.top() == window.top() && stored.width() == window.width()) {
        // at the stored position: centre it, at least at its minimum size
        m_ctx.platform.centreWindow(sizeTest(config, desktop) ? window.size()
                                                              : QSize(minimumWidth, minimumHeight));
        return;
    }
    place(config);
}

} // namespace mainwindow
