/*
 * Turns a style name into a Qt style key with a full palette, and rates how well one colour reads
 * on another. appearanceFor matches the name, lists nine base colours and hands them to
 * makePalette, which derives the other roles from them. contrastRatio and readableText are a
 * separate path built on luminance. Nothing here changes the application: the caller applies what
 * it gets back, and no state is kept.
 */
#include "qtappearance.h"

#include <algorithm>
#include <cmath>
#include <QColor>

namespace platform {

namespace {

// Filled by position in appearanceFor, so the order of the fields matters: swapping two of them
// still compiles but colours the wrong roles.
struct Colours final
{
    QColor window;
    QColor base;
    QColor alternateBase;
    QColor text;
    QColor button;
    QColor highlight;
    QColor highlightedText;
    QColor disabledText;
    QColor link;
};

// The relative luminance of a colour: its linear red, green and blue,
// weighted by how bright the eye sees them.
double luminance(const QColor &colour)
{
    // Undoes the sRGB curve, because the weights below hold for linear light: a channel of 128/255
    // = 0.502 becomes about 0.216.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

QPalette makePalette(const Colours &c)
{
    QPalette p;
    p.setColor(QPalette::Window, c.window);
    p.setColor(QPalette::WindowText, c.text);
    p.setColor(QPalette::Base, c.base);
    p.setColor(QPalette::AlternateBase, c.alternateBase);
    p.setColor(QPalette::Text, c.text);
    p.setColor(QPalette::Button, c.button);
    p.setColor(QPalette::ButtonText, c.text);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Highlight, c.highlight);
    p.setColor(QPalette::HighlightedText, c.highlightedText);
    p.setColor(QPalette::ToolTipBase, c.base);
    p.setColor(QPalette::ToolTipText, c.text);
    p.setColor(QPalette::PlaceholderText, c.disabledText);
    p.setColor(QPalette::Link, c.link);
    // darker(120) divides the brightness by 1.2 and lighter(130) multiplies it by 1.3, capped at
    // full: a 0xfbfbfb button gives a white Light.
    p.setColor(QPalette::LinkVisited, c.link.darker(120));
    p.setColor(QPalette::Light, c.button.lighter(130));
    p.setColor(QPalette::Midlight, c.button.lighter(115));
    p.setColor(QPalette::Mid, c.button.darker(130));
    p.setColor(QPalette::Dark, c.button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    // Must come after the calls above: setColor without a group writes all groups and would
    // overwrite the disabled colours.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, c.disabledText);
    p.setColor(QPalette::Disabled, QPalette::Base, c.window);
    p.setColor(QPalette::Disabled, QPalette::Highlight, c.disabledText);
    return p;
}

} // namespace

std::optional<Appearance> appearanceFor(const QString &styleName)
{
    const QString fusion = QStringLiteral("Fusion");
    if (styleName == QLatin1String("Windows11 Modern Light")) {
        return Appearance{
            fusion, makePalette({QColor(0xf3f3f3), Qt::white, QColor(0xf7f7f7), QColor(0x1b1b1b), QColor(0xfbfbfb),
                                 QColor(0x0067c0), Qt::white, QColor(0xa0a0a0), QColor(0x0067c0)})};
    }
    if (styleName == QLatin1String("Windows11 Modern Dark")) {
        return Appearance{
            fusion, makePalette({QColor(0x202020), QColor(0x2b2b2b), QColor(0x323232), QColor(0xf2f2f2),
                                 QColor(0x2d2d2d), QColor(0x4cc2ff), Qt::black, QColor(0x787878), QColor(0x99ebff)})};
    }
    if (styleName == QLatin1String("Glossy")) {
        return Appearance{
            fusion, makePalette({QColor(0x33373d), QColor(0x23262a), QColor(0x2b2f34), QColor(0xeef1f4),
                                 QColor(0x474d55), QColor(0xe0802c), Qt::black, QColor(0x80868e), QColor(0xf0a860)})};
    }
    if (styleName == QLatin1String("Wedgewood Light")) {
        return Appearance{
            fusion, makePalette({QColor(0xe4ebf1), Qt::white, QColor(0xf1f5f8), QColor(0x1e2a33), QColor(0xd3dfe9),
                                 QColor(0x4e7f9e), Qt::white, QColor(0x8a99a6), QColor(0x35617d)})};
    }
    return std::nullopt; // "Windows" and names the program does not carry: the desktop's own look
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    // The 0.05 keeps the division defined for black and caps the ratio at 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// On 0x0067c0, with a luminance of about 0.135, black gives 3.7 and white 5.7, so white wins; a
// tie goes to black.
QColor readableText(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(background, black) >= contrastRatio(background, white) ? black : white;
}

} // namespace platform
