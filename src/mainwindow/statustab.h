#pragma once

#include "forms/projektcontext.h"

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

} // namespace mainwindow
