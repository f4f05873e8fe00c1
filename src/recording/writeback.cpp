/*
 * Saves a loaded file and turns a failure into an error message with its path and the reason,
 * leaving the caller just a bool to test.
 */
#include "writeback.h"

#include <QDir>

namespace recording {

bool writeBack(const records::IniFile &file, forms::ProjektContext &ctx)
{
    const records::FileResult written = file.updateFile();
    if (written)
        return true;
    platform::generalProblem(ctx.platform,
                             QStringLiteral("Die Datei konnte nicht gespeichert werden:\r") +
                                 QDir::toNativeSeparators(file.path()) + QStringLiteral("\r\r") + written.reason(),
                             platform::MsgType::Error);
    return false;
}

} // namespace recording
