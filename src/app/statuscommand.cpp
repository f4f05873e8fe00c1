/*
 * Prints the status tab of a project as text. The project is loaded and selected first, then
 * tsStatusShow fills the tab, and the output is read from the form's fields, so that order must
 * stay.
 */
#include "statuscommand.h"

#include "mainwindow/statustab.h"

namespace app {

int runStatus(CommandSession &session)
{
    session.window().loadHeadless(session.arguments().name);
    if (session.ended())
        return ExitFailed;
    if (const std::optional<int> status = session.selectListed(session.arguments().name))
        return *status;

    // the stored values are the shown ones: nothing was typed
    session.window().tsStatusShow();
    const forms::ProjektForm &form = session.form();
    // With no project selected the command fails before printing a line.
    if (form.cbProjekt.itemIndex < 0)
        return ExitFailed;

    QTextStream &out = session.out();
    for (const mainwindow::StatusGroup &group : mainwindow::statusGroups()) {
        for (const auto &row : group.rows) {
            for (const auto member : row) {
                // Each table entry is a pointer to a member of the form, so a field added to
                // statusGroups is printed here without further code.
                const forms::Edit &field = form.*member;
                if (field.visible)
                    out << field.caption << ": " << field.text << '\n';
            }
        }
    }
    out << form.lbProjektstatus.caption << '\n';
    const forms::Meter &meter = form.BudgetMeter;
    if (meter.visible) {
        out << "Budgetanzeige: " << meter.colour;
        // A percentage of 80 adds ", 80 %" after the colour.
        if (meter.percentShown)
            out << ", " << meter.percent << " %";
        out << '\n';
    }
    if (form.lbOverBudget.visible)
        out << QStringLiteral("Überschreitung: ") << form.lbOverBudget.caption << '\n';
    // Pushes out buffered text before the status is returned.
    out.flush();
    return ExitDone;
}

} // namespace app
