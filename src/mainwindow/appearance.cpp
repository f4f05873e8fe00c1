#include "appearance.h"

#include "records/configdefaults.h"

#include <QStringList>

namespace mainwindow {

bool isAppearance(int mode)
{
    return mode >= AppearanceSystem && mode <= AppearanceDark;
}

QString appearanceStyle(int mode, const records::IniFile &config)
{
    switch (mode) {
    case AppearanceLight:
        return QStringLiteral("Windows11 Modern Light");
    case AppearanceDark: {
        // a name the program does not carry (mistyped by hand, or from a
        // newer version) gets the dark style rather than the desktop's look
        static const QStringList carried = {QStringLiteral("Windows"), QStringLiteral("Windows11 Modern Light"),
                                            QStringLiteral("Windows11 Modern Dark"), QStringLiteral("Glossy"),
                                            QStringLiteral("Wedgewood Light")};
        const QString theme =
            config.readString(QStringLiteral("Aussehen"), QStringLiteral("theme"), records::defaults::theme);
        return carried.contains(theme) ? theme : records::defaults::theme;
    }
    default:
        return QStringLiteral("Windows");
    }
}

} // namespace mainwindow
