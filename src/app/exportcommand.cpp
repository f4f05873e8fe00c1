/*
 * Runs the export in three steps, load, options, button, and the first step that yields a status
 * ends it.
 */
#include "exportcommand.h"

#include "documentbutton.h"

namespace app {

int runExport(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    if (const std::optional<int> status = setReportOptions(session))
        return *status;
    return pressDocumentButton(session, &mainwindow::tfprojekt::btExcelClick, QStringLiteral("die Tabelle"));
}

} // namespace app
