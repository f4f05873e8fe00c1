#pragma once

#include "forms/projektcontext.h"

#include <QList>

namespace mainwindow {

// The tab "Status": open and invoiced figures, remaining budget and budget
// meter of the selected project, from the values the project data tab shows.
class StatusTab final
{
public:
    explicit StatusTab(forms::ProjektContext &context);

    // The tab is shown (also by Ctrl+S, and on a project change while it
    // shows): recomputes every figure. Writes no file.
    void tsStatusShow();

private:
    forms::ProjektContext &m_ctx;
};

// The tab's read-only fields under their heading, row by row, left to right:
// the view lays them out in this order and the command line prints them in it.
struct StatusGroup final
{
    forms::Label forms::ProjektForm::*heading = nullptr;
    QList<QList<forms::Edit forms::ProjektForm::*>> rows;
};
const QList<StatusGroup> &statusGroups();

} // namespace mainwindow
