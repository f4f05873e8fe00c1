/*
 * Calculates the status tab afresh each time it is shown. tsStatusShow empties the tab, collects
 * the inputs from the form, lets evaluation::projectStatus work out the figures from them and the
 * project's file, and copies the result back. The table in statusGroups tells clearFields which
 * text fields to empty, so a field left out of it would keep its old text when no project is
 * selected.
 */
#include "statustab.h"

#include "evaluation/projectstatus.h"
#include "records/configfile.h"
#include "records/inifile.h"
#include "records/projectpath.h"

namespace mainwindow {

namespace {

// The fields of the tab, emptied before every showing.
void clearFields(forms::ProjektForm &form)
{
    for (const StatusGroup &group : statusGroups()) {
        for (const auto &row : group.rows) {
            // The table holds pointers to members, so each entry has to be applied to the form
            // passed in.
            for (const auto field : row)
                (form.*field).text.clear();
        }
    }
    // the heading keeps no budget line of a project shown before
    form.lbProjektstatus.caption = QStringLiteral("Projektstatus");
    // Label and meter are hidden here as well, because showStatus does not run when no project is
    // selected.
    form.lbOverBudget.caption.clear();
    form.lbOverBudget.visible = false;
    form.BudgetMeter.visible = false;
}

void showStatus(forms::ProjektForm &form, const evaluation::ProjectStatus &status)
{
    form.edAnzahlAlle.text = status.anzahlAlle;
    form.edAnzahlAbrechnen.text = status.anzahlAbrechnen;
    form.edZeitUnberechnet.text = status.zeitUnberechnet;
    form.edZeitAbrechnen.text = status.zeitAbrechnen;
    form.edGesamtdauer.text = status.gesamtdauer;
    form.edSummeAufwand.text = status.summeAufwand;
    form.edSummeArbeit.text = status.summeArbeit;
    form.edBereitsAbgerechnet.text = status.bereitsAbgerechnet;
    form.edSummeProjekt.text = status.summeProjekt;
    form.edProjektAlles.text = status.projektAlles;
    form.edGesamtZeitUnberechnet.text = status.gesamtZeitUnberechnet;
    form.edGesamtzeit.text = status.gesamtzeit;

    form.lbProjektstatus.caption = status.projektstatus;
    form.edVerbleibendesBudget.text = status.verbleibendesBudget;
    form.edVerbleibendesBudget.visible = status.verbleibendesBudgetVisible;
    // An empty caption means no change: the field keeps the one it has.
    if (!status.verbleibendesBudgetCaption.isEmpty())
        form.edVerbleibendesBudget.caption = status.verbleibendesBudgetCaption;

    forms::Meter &meter = form.BudgetMeter;
    meter.minimum = status.meter.minimum;
    meter.maximum = status.meter.maximum;
    meter.value = status.meter.value;
    meter.percent = status.meter.percent;
    meter.percentShown = status.meter.percentShown;
    meter.colour = status.meter.colour;
    meter.visible = status.meter.visible;

    form.lbOverBudget.caption = status.overBudget;
    form.lbOverBudget.visible = status.overBudgetVisible;
}

} // namespace

const QList<StatusGroup> &statusGroups()
{
    using F = forms::ProjektForm;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The inner lists are rows: the first group has rows of two, three and two fields.
    static const QList<StatusGroup> groups = {
        {&F::lbStatus,
         {{&F::edAnzahlAlle, &F::edAnzahlAbrechnen},
          {&F::edZeitUnberechnet, &F::edZeitAbrechnen, &F::edGesamtdauer},
          {&F::edSummeAufwand, &F::edSummeArbeit}}},
        {&F::lbProjektstatus,
         {{&F::edBereitsAbgerechnet, &F::edSummeProjekt, &F::edProjektAlles},
          {&F::edGesamtZeitUnberechnet, &F::edGesamtzeit},
          {&F::edVerbleibendesBudget}}},
    };
    return groups;
}

StatusTab::StatusTab(forms::ProjektContext &context) : m_ctx(context) {}

void StatusTab::tsStatusShow()
{
    forms::ProjektForm &form = m_ctx.form;
    clearFields(form);

    // Both ends are checked: with three items, 3 is as invalid as -1. The fields are already empty
    // when the message appears.
    if (form.cbProjekt.itemIndex < 0 || form.cbProjekt.itemIndex >= form.cbProjekt.items.size()) {
        m_ctx.platform.mymessagedlg(QStringLiteral("Es ist kein Projekt ausgewählt!"), platform::MsgType::Warning,
                                    platform::MsgButton::OK, {QStringLiteral("Ich wähle eins aus")},
                                    QStringLiteral("Uups…"));
        return;
    }

    // the values as the project data tab shows them, saved or not
    evaluation::StatusValues values;
    values.rate = form.edSatz.text;
    values.budget = form.edBudget.text;
    values.fixedPrice = form.cbFestpreis.checked;
    // The selector supplies an index, with -1 for "kein", while the evaluation works with minutes.
    values.unit = evaluation::teilerMinutes(form.cbTeiler.itemIndex);
    values.timeOnly = form.cbBudgetTimeOnly.checked;
    values.recordedOnly = form.cbBudgetFloat.checked;
    // cbprojektchange fills this list before it calls here; in the reverse order the previous
    // project's documents would be evaluated.
    values.documentItems = form.cbAbgerechnet.items;

    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    // Opened again at each showing, so what has been saved since the last one is included.
    const records::IniFile project =
        records::IniFile::openProject(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));
    const evaluation::ProjectStatus status =
        evaluation::projectStatus(values, project, config, form.cbCategory.items, m_ctx.platform);

    // the minimum rate stays on the project data tab until the user saves
    // or leaves the project
    form.edSatz.text = status.rate;
    // Only the form changes here, not the project file, and the next showing takes these same
    // fields as its input.
    form.edBudget.text = status.budget;
    showStatus(form, status);
}

} // namespace mainwindow
