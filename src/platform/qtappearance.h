#pragma once

#include <optional>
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

std::optional<Appearance> appearancefor(const QString &styleName);

} // namespace platform
