#pragma once

#include "forms/projektcontext.h"
#include "reportoptions.h"

namespace documents {

// The document selector cbAbgerechnet ("&Dokument"): "Neue" for a new
// document, or one stored invoice to print again.
class DocumentList final
{
public:
    DocumentList(forms::ProjektContext &context, ReportOptions &options);

    // A new selection: a stored invoice is printed as it was made, so the
    // options of new documents are switched off and "&Update" is offered.
    void cbabgerechnetchange();

private:
    forms::ProjektContext &m_ctx;
    ReportOptions &m_options;
};

} // namespace documents
