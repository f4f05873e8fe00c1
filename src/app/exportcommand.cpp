#include "exportcommand.h"

#include "documentbutton.h"

namespace app {

int runexport(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    if (const std::optional<int> status = setreportoptions(session))
        return *status;
    return pressdocumentbutton(session, &mainwindow::tfprojekt::btExcelClick, QStringLiteral("die Tabelle"));
}

} // namespace app
