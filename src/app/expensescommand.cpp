#include "expensescommand.h"

#include "documentbutton.h"

namespace app {

int runExpenses(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    // the document first: a stored invoice switches the date limit off
    const CommandArguments &args = session.arguments();
    if (args.document) {
        if (const std::optional<int> status = selectDocument(session, *args.document))
            return *status;
    }
    // the options the expenses report reads; the others stay unchecked
    if (const std::optional<int> status = setReportOptions(session))
        return *status;
    return pressDocumentButton(session, &mainwindow::tfprojekt::btAuslagenClick, QStringLiteral("der Bericht"));
}

} // namespace app
