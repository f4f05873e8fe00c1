/*
 * Routes the main window's handlers to the parts that do the work, while a few small ones, such as
 * the tab switches, change the form right here. The parts are built around one shared context,
 * m_ctx, so what one of them puts into the form or the state is what the next one reads. Two
 * adapter classes carry calls the other way: from the recording to project loading and the review,
 * and from the project data to the report tab's boxes. This layer itself adds two checks for the
 * review mode, follow-up steps such as recomputing a tab when its key shows it, and the table of
 * key filters.
 */
#include "tfprojekt.h"

#include "berichtetab.h"
#include "configurationtab.h"
#include "projectselection.h"
#include "shutdown.h"
#include "startup.h"
#include "statustab.h"
#include "windowposition.h"
// help and mail links
#include "help.h"
#include "maillinks.h"

// product menu, products editor, cost calculators
#include "recording/costcalculators.h"
#include "recording/productfill.h"
#include "recording/products.h"
#include "recording/tfprodukte.h"
#include "records/configfile.h"

namespace mainwindow {

// Members are built in the order of their declaration in the class, not in the order of this list,
// so a part has to be declared after those it takes by reference. The two adapters come early and
// only keep a reference to the window, which is unfinished at that time. m_recording and
// m_projectData must therefore not call through them while they are being constructed: the
// selection, the report tab and the review do not exist yet.
tfprojekt::tfprojekt(platform::Platform &platform, const records::DataFolder &folder, const QString &version,
                     documents::CanvasMaker &canvases)
    : m_ctx(platform, folder), m_version(version), m_recordingCalls(*this), m_reportBoxCalls(*this),
      m_recording(m_ctx, m_recordingCalls), m_projectData(m_ctx, m_recording, m_reportBoxCalls),
      m_berichteTab(std::make_unique<BerichteTab>(m_ctx, canvases)), m_statusTab(std::make_unique<StatusTab>(m_ctx)),
      m_selection(std::make_unique<ProjectSelection>(m_ctx, m_recording, m_projectData, *m_berichteTab, *m_statusTab)),
      m_windowPosition(std::make_unique<WindowPosition>(m_ctx)),
      m_configurationTab(std::make_unique<ConfigurationTab>(m_ctx)),
      m_startup(std::make_unique<Startup>(m_ctx, *m_selection, *m_windowPosition)),
      m_shutdown(std::make_unique<Shutdown>(m_ctx, m_recording, *m_windowPosition)),
      m_resume(m_ctx, m_recording), m_stampFields(m_ctx), m_review(m_ctx, m_recording),
      m_autoTab(std::make_unique<AutoTab>(m_ctx))
{
    // help and mail links
    m_help = std::make_unique<Help>(m_ctx.platform, QStringLiteral(":/manual"));
    m_mailLinks = std::make_unique<MailLinks>(m_ctx);
}

// Defined here and not in the header, because the header only forward-declares most types held by
// unique_ptr, and deleting them needs their full definitions.
tfprojekt::~tfprojekt() = default;

void tfprojekt::RecordingCalls::reloadProject()
{
    m_window.cbprojektchange();
}

void tfprojekt::ReportBoxCalls::setSummiert(bool checked)
{
    m_window.m_berichteTab->setSummiert(checked);
}

void tfprojekt::ReportBoxCalls::setTestrechnung(bool checked)
{
    m_window.m_berichteTab->setTestrechnung(checked);
}

void tfprojekt::RecordingCalls::saveInReview(const QStringList &fields)
{
    // The review is built with a reference to the recording, so the way back from the recording to
    // the review has to run through this adapter.
    m_window.m_review.saveInReview(fields);
}

void tfprojekt::formcreate()
{
    // Has to run before the test below, which looks at whether start-up left the product menu
    // empty.
    m_startup->formcreate(m_version);
    // without a configuration file the menu still offers the editor
    if (m_ctx.form.pmProdukte.isEmpty())
        buildProductMenu();
}

void tfprojekt::formshow()
{
    m_selection->formshow();
}

bool tfprojekt::formclose()
{
    // The shutdown part holds the same m_windowPosition object that start-up and Ctrl+0 use.
    return m_shutdown->formclose();
}

bool tfprojekt::queryendsession()
{
    return m_shutdown->queryendsession();
}

void tfprojekt::endautorecording()
{
    m_shutdown->endautorecording();
}

void tfprojekt::applicationDeactivated()
{
    m_selection->applicationDeactivated();
}

// Runs for a change in the selector and also through RecordingCalls::reloadProject, so it has to
// work while a handler of the recording is still on the call stack.
void tfprojekt::cbprojektchange()
{
    m_selection->cbprojektchange();
}

void tfprojekt::cbProjektEnter()
{
    m_selection->cbProjektEnter();
}

void tfprojekt::cbProjektExit()
{
    m_selection->cbProjektExit();
}

void tfprojekt::loadHeadless()
{
    m_startup->loadHeadless();
}

void tfprojekt::loadHeadless(const QString &name)
{
    m_startup->loadHeadless(name);
}

bool tfprojekt::selectProject(const QString &name)
{
    return m_selection->selectProject(name);
}

// Makes no check for the review mode: the button is disabled then, and keyStartStoppExecute does
// the check for the keyboard.
void tfprojekt::btgoclick()
{
    m_recording.btgoclick();
}

void tfprojekt::bterfassungspeichernclick()
{
    // An entry of the review without a start or stop would be saved as a
    // note straight into the project file, which the review copy then
    // overwrites: in the review both stamps are required.
    if (m_ctx.state.reviewMode && (m_ctx.form.edStart.text.isEmpty() || m_ctx.form.edStopp.text.isEmpty())) {
        // The \r is the line break inside the program's messages; the console platform turns it
        // into LF before printing. One empty stamp is enough to get here, so a start without a
        // stop is refused during the review, while outside the review the same entry goes on to
        // the recording.
        platform::generalProblem(m_ctx.platform, QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen."));
        return;
    }
    m_recording.bterfassungspeichernclick();
}

void tfprojekt::keyNeueErfassungExecute()
{
    m_recording.keyNeueErfassungExecute();
}

void tfprojekt::btdatensichernclick()
{
    m_projectData.btdatensichernclick();
}

void tfprojekt::keyNeuesProjektExecute()
{
    m_projectData.keyNeuesProjektExecute();
}

void tfprojekt::cbfestpreisclick()
{
    m_projectData.cbfestpreisclick();
}

void tfprojekt::AmEndeGeld(forms::Edit &field)
{
    m_projectData.AmEndeGeld(field);
}

void tfprojekt::edProjektnameChange()
{
    m_projectData.edProjektnameChange();
}

// Finds the field by its name in a fixed table and hands the key to the filter listed there,
// together with the field itself. "edSatz", for example, matches the sixth row and runs the Amount
// filter on m_ctx.form.edSatz, while "edStart" matches no row and gets the default verdict. A new
// field that needs a filter only needs a row here.
recording::KeyVerdict tfprojekt::keyPress(const QString &control, int key, const QString &text, bool ctrl)
{
    struct Filtered
    {
        const char16_t *name;
        // A pointer to member, not a reference, so the table can be a compile-time constant shared
        // by all calls; it is bound to this window's form only when the filter is called.
        forms::Edit forms::ProjektForm::*field;
        recording::KeyFilter filter;
    };
    using recording::KeyFilter;
    static constexpr Filtered fields[] = {
        {u"edTelefon", &forms::ProjektForm::edTelefon, KeyFilter::Enter},
        {u"edEMailAdresse", &forms::ProjektForm::edEMailAdresse, KeyFilter::Enter},
        {u"edBriefanrede", &forms::ProjektForm::edBriefanrede, KeyFilter::Enter},
        {u"edAuftrag", &forms::ProjektForm::edAuftrag, KeyFilter::Enter},
        {u"edProjektname", &forms::ProjektForm::edProjektname, KeyFilter::Name},
        {u"edSatz", &forms::ProjektForm::edSatz, KeyFilter::Amount},
        {u"edBudget", &forms::ProjektForm::edBudget, KeyFilter::Amount},
        {u"edAufwand", &forms::ProjektForm::edAufwand, KeyFilter::Cost},
        {u"edStk", &forms::ProjektForm::edStk, KeyFilter::Cost},
    };
    for (const Filtered &f : fields) {
        // The whole name has to match, including upper and lower case. A renamed field has to be
        // renamed in the table too, otherwise it silently loses its filter.
        if (control == QStringView(f.name))
            return recording::filterKey(f.filter, key, text, ctrl, m_ctx.form.*f.field, m_ctx.platform);
    }
    return {};
}

// keyStatusExecute calls the status tab directly and not this handler, so a step added here would
// not run for the keyboard command.
void tfprojekt::tsStatusShow()
{
    m_statusTab->tsStatusShow();
}

void tfprojekt::cbabgerechnetchange()
{
    m_berichteTab->cbabgerechnetchange();
}

void tfprojekt::ckDateLimitClick()
{
    m_berichteTab->ckDateLimitClick();
}

void tfprojekt::cbangebotclick()
{
    m_berichteTab->cbangebotclick();
}

void tfprojekt::cbtestrechnungclick()
{
    m_berichteTab->cbtestrechnungclick();
}

void tfprojekt::cbsummiertclick()
{
    m_berichteTab->cbsummiertclick();
}

void tfprojekt::cbDruckProjektNotizenClick()
{
    m_berichteTab->cbDruckProjektNotizenClick();
}

void tfprojekt::cbTitelClick()
{
    m_berichteTab->cbTitelClick();
}

QString tfprojekt::btinvoiceclick()
{
    return m_berichteTab->btinvoiceclick();
}

QString tfprojekt::btReportClick()
{
    return m_berichteTab->btReportClick();
}

QString tfprojekt::btExcelClick()
{
    return m_berichteTab->btExcelClick();
}

QString tfprojekt::btAuslagenClick()
{
    return m_berichteTab->btAuslagenClick();
}

void tfprojekt::btOpenReportDirClick()
{
    m_berichteTab->btOpenReportDirClick();
}

void tfprojekt::btBasisconfigClick()
{
    m_configurationTab->btBasisconfigClick();
}

void tfprojekt::rgAussehenClick()
{
    m_configurationTab->rgAussehenClick();
}

// Only records which tab is wanted; the view switches to it when it renders the form after the
// handler. The commands for the recording, report and configuration tabs work the same way, while
// those for status and auto also refresh their tab.
void tfprojekt::keyProjektdatenExecute()
{
    m_ctx.form.activeTab = forms::TabProjektdaten;
}

void tfprojekt::keyErfassungExecute()
{
    m_ctx.form.activeTab = forms::TabErfassung;
}

void tfprojekt::keyStatusExecute()
{
    // showing the tab recomputes it; the view's own tab switch does the
    // same for a click on the tab
    m_ctx.form.activeTab = forms::TabStatus;
    m_statusTab->tsStatusShow();
}

void tfprojekt::keyBerichtExecute()
{
    m_ctx.form.activeTab = forms::TabBerichte;
}

void tfprojekt::keyKonfiguratioExecute()
{
    m_ctx.form.activeTab = forms::TabKonfiguration;
}

void tfprojekt::keyAutoExecute()
{
    // showing the tab reads its state, as a click on the tab does
    m_ctx.form.activeTab = forms::TabAuto;
    m_autoTab->tsAutoShow();
}

void tfprojekt::keyProjektwahlExecute()
{
    // The control is given by name because this class knows no widgets; setting the focus is left
    // to the view.
    m_ctx.form.focusControl = QStringLiteral("cbProjekt");
}

void tfprojekt::keyStartStoppExecute()
{
    // the start button is disabled during the review, its key as well
    if (m_ctx.state.reviewMode) {
        // The beep tells the user that the key was received but has no effect now; the recording
        // is not touched.
        m_ctx.platform.beep();
        return;
    }
    m_recording.btgoclick();
}

void tfprojekt::keyWinPosExecute()
{
    m_windowPosition->keyWinPosExecute();
}

// help and mail links

void tfprojekt::keyHelpF1Execute()
{
    m_help->keyHelpF1Execute();
}

void tfprojekt::copyURLClick()
{
    m_mailLinks->copyURLClick();
}

void tfprojekt::copyURLMouseEnter()
{
    m_mailLinks->copyURLMouseEnter();
}

void tfprojekt::copyURLMouseLeave()
{
    m_mailLinks->copyURLMouseLeave();
}

void tfprojekt::pmEMailSendenClick()
{
    m_mailLinks->pmEMailSendenClick();
}

// ---------------------------------------------------------------- resume and stamp fields

recording::ResumeOutcome tfprojekt::btcontinueclick()
{
    const recording::ResumeOutcome outcome = m_resume.btcontinueclick();
    // Runs whatever the outcome was, so the stamp fields' own handling of a changed time follows
    // each resume. The outcome is kept in a local so that the caller gets it only after this step.
    m_stampFields.erfchangetime();
    return outcome;
}

void tfprojekt::pmZLeerenClick(recording::StampField field)
{
    m_stampFields.pmZLeerenClick(field);
}

void tfprojekt::pmzJetztClick(recording::StampField field)
{
    m_stampFields.pmzJetztClick(field);
}

void tfprojekt::pmzBearbeitenClick(recording::StampField field)
{
    m_stampFields.pmzBearbeitenClick(field);
}

// A static function of StampFields: the answer is worked out without access to the form or to
// m_stampFields, and the caller has to act on the returned value.
recording::StampKey tfprojekt::edstartkeydown(int key, const platform::Modifiers &held)
{
    return recording::StampFields::edstartkeydown(key, held);
}

void tfprojekt::edstartenter()
{
    m_stampFields.edstartenter();
}

void tfprojekt::edstoppenter()
{
    m_stampFields.edstoppenter();
}

void tfprojekt::edstartexit(recording::StampField field)
{
    m_stampFields.edstartexit(field);
}

void tfprojekt::edStartMouseEnter()
{
    m_stampFields.edStartMouseEnter();
}

void tfprojekt::edStoppMouseEnter()
{
    m_stampFields.edStoppMouseEnter();
}

void tfprojekt::edStartMouseLeave()
{
    m_stampFields.edStartMouseLeave();
}

void tfprojekt::edStoppMouseLeave()
{
    m_stampFields.edStoppMouseLeave();
}

void tfprojekt::erfchangetime()
{
    m_stampFields.erfchangetime();
}

// product menu, products editor, cost calculators

void tfprojekt::pmgeneralclick(const QString &name)
{
    // Built anew for each click, so nothing is remembered between two clicks except what is kept
    // in the shared context. The cost calculators below are used in the same way.
    recording::ProductFill(m_ctx).pmgeneralclick(name);
}

// The editor gets the platform and the data folder but not the form, so the menu has to be rebuilt
// here after an OK. It lives only until this method returns; the host must not keep a reference to
// it.
void tfprojekt::pmeditclick(recording::ProductEditorHost &host)
{
    recording::TfProdukte editor(m_ctx.platform, m_ctx.folder);
    if (host.showProductEditor(editor))
        buildProductMenu();
}

// Replaces the whole list with what the configuration file holds at this moment, so products
// removed from the file disappear from the menu as well.
void tfprojekt::buildProductMenu()
{
    m_ctx.form.pmProdukte = recording::productMenu(records::openFolderConfig(m_ctx.folder));
}

void tfprojekt::pmkBruttoNettoClick()
{
    recording::CostCalculators(m_ctx).pmkBruttoNettoClick();
}

void tfprojekt::pmkStueckpreisClick()
{
    recording::CostCalculators(m_ctx).pmkStueckpreisClick();
}

void tfprojekt::pmkGesamtpreisClick()
{
    recording::CostCalculators(m_ctx).pmkGesamtpreisClick();
}

// ---------------------------------------------------------------- entry review

void tfprojekt::btPruefenClick()
{
    m_review.btPruefenClick();
}

void tfprojekt::btCheckDownClick()
{
    m_review.btCheckDownClick();
}

void tfprojekt::btCheckUpClick()
{
    m_review.btCheckUpClick();
}

void tfprojekt::btCheckWegClick()
{
    m_review.btCheckWegClick();
}

void tfprojekt::keyErsterDSExecute()
{
    m_review.keyErsterDSExecute();
}

void tfprojekt::keyLetzterDSExecute()
{
    m_review.keyLetzterDSExecute();
}

void tfprojekt::loadAutoSettings()
{
    m_autoTab->loadSettings();
}

// As with the status tab, keyAutoExecute goes to the part directly and does not pass through here.
void tfprojekt::tsAutoShow()
{
    m_autoTab->tsAutoShow();
}

void tfprojekt::cbAutologClick()
{
    m_autoTab->cbAutologClick();
}

void tfprojekt::setAutolog(bool checked)
{
    m_autoTab->setAutolog(checked);
}

void tfprojekt::btAutologClick()
{
    m_autoTab->btAutologClick();
}

bool tfprojekt::btAutologKonfClick()
{
    return m_autoTab->btAutologKonfClick();
}

AutoTab::AutostartOutcome tfprojekt::btAutostartClick()
{
    return m_autoTab->btAutostartClick();
}

void tfprojekt::keyAutologStoppExecute()
{
    // The argument true stands for the held Ctrl key; the handler of the save button leaves it at
    // its default.
    m_recording.bterfassungspeichernclick(true);
}

} // namespace mainwindow
