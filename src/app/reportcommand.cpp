#include "reportcommand.h"

#include "documentbutton.h"

namespace app {

int runreport(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    if (const std::optional<int> status = setreportoptions(session))
        return *status;
    return pressdocumentbutton(session, &mainwindow::tfprojekt::btReportClick, QStringLiteral("der Bericht"));
}

} // namespace app
