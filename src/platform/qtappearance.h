#pragma once

#include <optional>
#include <QColor>
#include <QPalette>
#include <QString>

namespace platform {

// How a named window style of the program is drawn with Qt: Fusion with a
// palette of its own, or (for "Windows" and unknown names) nothing, which
// stands for the desktop's own style and palette.
struct Appearance final
{
    QString styleKey; // "Fusion"
    QPalette palette;
};

std::optional<Appearance> appearanceFor(const QString &styleName);

// The contrast ratio of two colours, from 1 (the same lightness) to 21 (black
// on white), by their relative luminance as the accessibility guidelines
// define it.
double contrastRatio(const QColor &first, const QColor &second);

// Black or white, whichever reads better on `background`; the better of the
// two gives a ratio of at least 4.5 on any colour.
QColor readableText(const QColor &background);

} // namespace platform
