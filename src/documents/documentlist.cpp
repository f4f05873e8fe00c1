/*
 * Switches the invoice options when the document selector changes. Index 0 or lower, which
 * includes no selection, opens the options of a new document; a higher index stands for a stored
 * invoice and locks them.
 */
#include "documentlist.h"

namespace documents {

// Both arguments are kept as references, so the context and the options must outlive this object.
DocumentList::DocumentList(forms::ProjektContext &context, ReportOptions &options)
    : m_ctx(context)
    , m_options(options)
{
}

void DocumentList::cbabgerechnetchange()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbAbgerechnet.itemIndex <= 0) {
        form.ckDateLimit.enabled = true;
        m_options.setTestrechnung(true);
        form.cbTestrechnung.enabled = true;
        form.cbAngebot.enabled = true;
        form.cbBeschreibungUpdate.checked = false;
        form.cbBeschreibungUpdate.enabled = false;
        form.cbBeschreibungUpdate.visible = false;
        return;
    }
    m_options.setDateLimit(false);
    form.ckDateLimit.enabled = false;
    // The offer goes first: unchecking it checks "Testdruck" again, which
    // a stored invoice must not keep.
    m_options.setAngebot(false);
    m_options.setTestrechnung(false);
    form.cbTestrechnung.enabled = false;
    form.cbAngebot.enabled = false;
    form.cbBeschreibungUpdate.enabled = true;
    form.cbBeschreibungUpdate.visible = true;
}

} // namespace documents
