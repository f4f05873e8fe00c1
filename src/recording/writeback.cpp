#include "writeback.h"

#include <QDir>

namespace recording {

bool writeback(const records::IniFile &file, forms::ProjektContext &ctx)
{
    QString reason;
    if (file.updateFile(&reason))
        return true;
    ctx.platform.mymessagedlg(QStringLiteral("Die Datei konnte nicht gespeichert werden:\r")
                                  + QDir::toNativeSeparators(file.path()) + QStringLiteral("\r\r") + reason,
                              platform::MsgType::Error, platform::MsgButton::OK, {QStringLiteral("&Verstanden")},
                              QStringLiteral("Generelles Problem"));
    return false;
}

} // namespace recording
