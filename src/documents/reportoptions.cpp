/*
 * Keeps the report options consistent with each other when one of their boxes changes. A click
 * handler reads the new state of its box and adjusts the boxes, fields and captions that depend on
 * it. Where such a change must have its own consequences, it goes through a setter, which runs the
 * other box's handler in turn. The state lives in the form; this class holds just a reference to
 * the context.
 */
#include "reportoptions.h"

namespace documents {

namespace {

const QString kUntil = QStringLiteral(" bis…");

// The new state is stored before the handler runs, because the handlers read it from the box. The
// early return also ends the mutual calls between offer and test print.
void setchecked(forms::CheckBox &box, bool checked, void (ReportOptions::*handler)(), ReportOptions &options)
{
    if (box.checked == checked)
        return;
    box.checked = checked;
    (options.*handler)();
}

} // namespace

ReportOptions::ReportOptions(forms::ProjektContext &context) : m_ctx(context) {}

void ReportOptions::ckDateLimitClick()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool limited = form.ckDateLimit.checked;
    form.DatePicker.enabled = limited;
    form.DatePicker.visible = limited;
    if (limited) {
        const QDate today = m_ctx.platform.now().date();
        // The day before the first of this month: 15 March 2024 gives 29 February 2024, and a day
        // in January gives 31 December.
        form.DatePicker.date = QDate(today.year(), today.month(), 1).addDays(-1);
    }
    // The suffix is added or cut only where it belongs, so that a caption is
    // never cut short when the handler runs without a change of state.
    for (forms::Button *button : {&form.btReport, &form.btInvoice, &form.btAuslagen}) {
        const bool marked = button->caption.endsWith(kUntil);
        if (limited && !marked)
            button->caption += kUntil;
        else if (!limited && marked)
            button->caption.chop(kUntil.size());
    }
}

void ReportOptions::cbangebotclick()
{
    forms::ProjektForm &form = m_ctx.form;
    // Checking the offer unchecks the test print, and unchecking it checks the test print again.
    // The nested handler then calls setAngebot(false), which finds the box already unchecked and
    // returns.
    setTestrechnung(!form.cbAngebot.checked);
    if (form.cbAngebot.checked) {
        form.cbPaid.checked = false;
        form.cbPaid.enabled = false;
    } else {
        form.cbPaid.enabled = true;
    }
}

void ReportOptions::cbtestrechnungclick()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbTestrechnung.checked)
        setAngebot(false);
    if (!form.cbAngebot.checked)
        form.cbPaid.enabled = true;
}

void ReportOptions::cbsummiertclick()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool summed = form.cbSummiert.checked;
    if (summed) {
        // Going through the setter also clears and disables the standard text box. Unchecking the
        // sum later enables the boxes again but does not bring back their earlier checks.
        setDruckProjektNotizen(false);
        form.ckGruppieren.checked = false;
    }
    form.cbDruckProjektNotizen.enabled = !summed;
    form.ckGruppieren.enabled = !summed;
}

void ReportOptions::cbDruckProjektNotizenClick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbDruckKeinStandardtext.enabled = form.cbDruckProjektNotizen.checked;
    if (!form.cbDruckKeinStandardtext.enabled)
        form.cbDruckKeinStandardtext.checked = false;
}

void ReportOptions::cbTitelClick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.edTitel.visible = form.cbTitel.checked;
    form.edTitel.enabled = form.cbTitel.checked;
}

void ReportOptions::setDateLimit(bool checked)
{
    setchecked(m_ctx.form.ckDateLimit, checked, &ReportOptions::ckDateLimitClick, *this);
}

void ReportOptions::setAngebot(bool checked)
{
    setchecked(m_ctx.form.cbAngebot, checked, &ReportOptions::cbangebotclick, *this);
}

void ReportOptions::setTestrechnung(bool checked)
{
    setchecked(m_ctx.form.cbTestrechnung, checked, &ReportOptions::cbtestrechnungclick, *this);
}

void ReportOptions::setSummiert(bool checked)
{
    setchecked(m_ctx.form.cbSummiert, checked, &ReportOptions::cbsummiertclick, *this);
}

void ReportOptions::setDruckProjektNotizen(bool checked)
{
    setchecked(m_ctx.form.cbDruckProjektNotizen, checked, &ReportOptions::cbDruckProjektNotizenClick, *this);
}

} // namespace documents
