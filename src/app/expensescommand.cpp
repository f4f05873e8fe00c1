#include "expensescommand.h"

#include "documentbutton.h"

namespace app {

int runexpenses(CommandSession &session)
{
    if (const std::optional<int> status = loadproject(session))
        return *status;
    // the document first: a stored invoice switches the date limit off
    const CommandArguments &args = session.arguments();
    if (args.document) {
        if (const std::optional<int> status = selectdocument(session, *args.document))
            return *status;
    }
    // the options the expenses report reads; the others stay unchecked
    if (const std::optional<int> status = setreportoptions(session))
        return *status;
    return pressdocumentbutton(session, &mainwindow::tfprojekt::btAuslagenClick, QStringLiteral("der Bericht"));
}

} // namespace app
