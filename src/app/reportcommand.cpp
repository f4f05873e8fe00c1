/*
 * Loads the project, sets the report options on it and presses the report button, ending at the
 * first step that returns a status.
 */
#include "reportcommand.h"

#include "documentbutton.h"

namespace app {

int runReport(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    if (const std::optional<int> status = setReportOptions(session))
        return *status;
    return pressDocumentButton(session, &mainwindow::tfprojekt::btReportClick, QStringLiteral("der Bericht"));
}

} // namespace app
