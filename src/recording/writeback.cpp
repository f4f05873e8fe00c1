#include "writeback.h"

#include <QDir>

namespace recording {

bool writeback(const records::IniFile &file, forms::ProjektContext &ctx)
{
    const records::FileResult written = file.updateFile();
    if (written)
        return true;
    platform::generalproblem(ctx.platform,
                             QStringLiteral("Die Datei konnte nicht gespeichert werden:\r") +
                                 QDir::toNativeSeparators(file.path()) + QStringLiteral("\r\r") + written.reason(),
                             platform::MsgType::Error);
    return false;
}

} // namespace recording
