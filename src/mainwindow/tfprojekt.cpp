#include "tfprojekt.h"

#include "berichtetab.h"
#include "configurationtab.h"
#include "projectselection.h"
#include "shutdown.h"
#include "startup.h"
#include "statustab.h"
#include "windowposition.h"

namespace mainwindow {

tfprojekt::tfprojekt(platform::Platform &platform, const records::DataFolder &folder, const QString &version,
                     documents::CanvasMaker &canvases)
    : m_ctx(platform, folder), m_version(version), m_recordingCalls(*this), m_reportBoxCalls(*this),
      m_recording(m_ctx, m_recordingCalls), m_projectData(m_ctx, m_recording, m_reportBoxCalls),
      m_berichteTab(std::make_unique<BerichteTab>(m_ctx, canvases)), m_statusTab(std::make_unique<StatusTab>(m_ctx)),
      m_selection(std::make_unique<ProjectSelection>(m_ctx, m_recording, m_projectData, *m_berichteTab, *m_statusTab)),
      m_windowPosition(std::make_unique<WindowPosition>(m_ctx)),
      m_configurationTab(std::make_unique<ConfigurationTab>(m_ctx)),
      m_startup(std::make_unique<Startup>(m_ctx, *m_selection, *m_windowPosition)),
      m_shutdown(std::make_unique<Shutdown>(m_ctx, m_recording, *m_windowPosition))
{
}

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
    // The entry review will write `fields` into its review copy here: under
    // the start shown, in place of the entry it loaded, and then to disk.
    // Until the review is built nothing turns review mode on, so no save
    // reaches this point.
    Q_UNUSED(fields)
}

void tfprojekt::formcreate()
{
    m_startup->formcreate(m_version);
}

void tfprojekt::formshow()
{
    m_selection->formshow();
}

bool tfprojekt::formclose()
{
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

void tfprojekt::applicationdeactivated()
{
    m_selection->applicationdeactivated();
}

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

void tfprojekt::loadheadless()
{
    m_startup->loadheadless();
}

void tfprojekt::loadheadless(const QString &name)
{
    m_startup->loadheadless(name);
}

bool tfprojekt::selectproject(const QString &name)
{
    return m_selection->selectproject(name);
}

void tfprojekt::btgoclick()
{
    m_recording.btgoclick();
}

void tfprojekt::bterfassungspeichernclick()
{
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

recording::KeyVerdict tfprojekt::keypress(const QString &control, int key, const QString &text, bool ctrl)
{
    struct Filtered
    {
        const char16_t *name;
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
        if (control == QStringView(f.name))
            return recording::filterkey(f.filter, key, text, ctrl, m_ctx.form.*f.field, m_ctx.platform);
    }
    return {};
}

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
    m_ctx.form.activeTab = forms::TabAuto;
}

void tfprojekt::keyProjektwahlExecute()
{
    m_ctx.form.focusControl = QStringLiteral("cbProjekt");
}

void tfprojekt::keyStartStoppExecute()
{
    m_recording.btgoclick();
}

void tfprojekt::keyWinPosExecute()
{
    m_windowPosition->keyWinPosExecute();
}

} // namespace mainwindow
