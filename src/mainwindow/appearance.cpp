#include "appearance.h"

#include "records/configdefaults.h"

namespace mainwindow {

bool isappearance(int mode)
{
    return mode >= AppearanceSystem && mode <= AppearanceDark;
}

QString appearancestyle(int mode, const records::IniFile &config)
{
    switch (mode) {
    case AppearanceLight:
        return QStringLiteral("Windows11 Modern Light");
    case AppearanceDark:
        return config.readString(QStringLiteral("Aussehen"), QStringLiteral("theme"), records::defaults::theme);
    default:
        return QStringLiteral("Windows");
    }
}

} // namespace mainwindow
