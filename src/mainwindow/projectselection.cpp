#include "projectselection.h"

#include "documents/documentlist.h"
#include "documents/reportoptions.h"
#include "evaluation/projectstatus.h"
#include "recording/projectdata.h"
#include "recording/recording.h"
#include "records/listtext.h"
#include "records/memotext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "statustab.h"

namespace mainwindow {

namespace {

using records::keys::projektdaten;

QString readtext(const records::IniFile &file, const QString &key)
{
    return file.readString(projektdaten, key, QString());
}

QString readmemo(const records::IniFile &file, const QString &key)
{
    return records::memotext(records::decodelisttext(readtext(file, key)));
}

} // namespace

ProjectSelection::ProjectSelection(forms::ProjektContext &context, recording::Recording &recording,
                                   recording::ProjectData &projectData, documents::ReportOptions &options,
                                   documents::DocumentList &documentList, StatusTab &statusTab)
    : m_ctx(context), m_recording(recording), m_projectData(projectData), m_options(options),
      m_documentList(documentList), m_statusTab(statusTab)
{
}

void ProjectSelection::formshow()
{
    cbprojektchange();
    if (m_ctx.form.activeTab == forms::TabErfassung)
        m_ctx.form.focusControl = QStringLiteral("mErfassung");
}

void ProjectSelection::cbprojektchange()
{
    forms::ProjektForm &form = m_ctx.form;

    // park the running recording of the project being left
    if (m_ctx.platform.windowVisible() && form.cbProjekt.enabled && m_ctx.state.recordingShown)
        m_recording.bufferrecording(m_ctx.state.loadedProject);

    m_recording.clearrecording();
    resetcontrols();

    const records::IniFile file =
        records::IniFile::openProject(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));
    m_ctx.state.loadedProject = m_recording.selectedname();
    loadprojectdata(file);
    loaddocuments(file);
    if (form.activeTab == forms::TabStatus)
        m_statusTab.tsStatusShow();
    loadrecording(file);
}

void ProjectSelection::resetcontrols()
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbBudgetTimeOnly.checked = false;
    form.edVerbleibendesBudget.visible = false;
    form.BudgetMeter.visible = false;
    // the boxes change as a click would change them, with their handlers
    form.cbDruckProjektNotizen.enabled = true;
    form.cbTestrechnung.enabled = true;
    m_options.setTestrechnung(true);
    form.cbSummiert.enabled = true;
    m_options.setSummiert(false);
    form.cbAngebot.enabled = true;
    m_options.setAngebot(false);
    form.cbCategory.itemIndex = form.cbCategory.items.isEmpty() ? -1 : 0;
}

void ProjectSelection::loadprojectdata(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    form.edProjektname.text = readtext(file, records::keys::projektname);
    form.mNotizen.text = readmemo(file, QStringLiteral("Kommentar"));
    form.mAnschrift.text = readmemo(file, QStringLiteral("Anschrift"));
    form.edEMailAdresse.text = readtext(file, QStringLiteral("EMail"));
    form.edTelefon.text = readtext(file, QStringLiteral("Telefon"));
    form.edBriefanrede.text = readtext(file, QStringLiteral("Anrede"));
    form.edAuftrag.text = readtext(file, QStringLiteral("Auftrag"));
    form.edSatz.text = readtext(file, QStringLiteral("Satz"));
    // -1 shows "kein"; a hand-edited index beyond the list counts as none
    const int teiler = file.readInteger(projektdaten, QStringLiteral("Teiler"), 0);
    form.cbTeiler.itemIndex = teiler >= 0 && teiler < form.cbTeiler.items.size() ? teiler : -1;
    form.edBudget.text = readtext(file, QStringLiteral("Budget"));
    form.cbBudgetTimeOnly.checked = file.readBool(projektdaten, QStringLiteral("NurZeit"), false);
    // the switch labels rate and budget; they are shown as stored
    const bool fixedPrice = file.readBool(projektdaten, QStringLiteral("Fest"), false);
    m_projectData.loadFestpreis(fixedPrice);
    form.cbBudgetFloat.checked = file.readBool(projektdaten, QStringLiteral("Budgetkontrolle"), false);
    if (fixedPrice) {
        m_options.setSummiert(true);
        form.cbSummiert.enabled = false;
    }
}

void ProjectSelection::loaddocuments(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbAbgerechnet.items = evaluation::storeddocumentitems(file);
    form.cbAbgerechnet.itemIndex = form.cbAbgerechnet.items.isEmpty() ? -1 : 0;
    form.lbRechnungen.bold = form.cbAbgerechnet.items.size() >= 2;
    // "Neue" is selected again: the options of new documents come back even
    // when a stored invoice of the previous project was selected
    m_documentList.cbabgerechnetchange();
}

// Stopp stays empty from clearrecording in both cases.
void ProjectSelection::loadrecording(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    if (!file.readString(records::keys::status, records::keys::active, QString()).isEmpty()) {
        m_recording.restorebuffer(file);
        form.btGo.caption = QStringLiteral("S&topp");
        m_ctx.state.recordingShown = true;
        form.caretAtEnd = true;
        m_recording.showprogress(platform::TaskbarState::Normal, 7);
        return;
    }
    // Start, Stopp, text and cost were emptied by clearrecording
    form.btGo.caption = QStringLiteral("S&tart");
    m_ctx.state.recordingShown = false;
    m_recording.showprogress(platform::TaskbarState::None);
}

void ProjectSelection::cbProjektEnter()
{
    if (m_ctx.state.recordingShown)
        m_recording.bufferrecording(m_ctx.state.loadedProject);
}

void ProjectSelection::cbProjektExit()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbProjekt.items.isEmpty()) {
        form.activeTab = forms::TabProjektdaten;
        form.focusControl = QStringLiteral("edProjektname");
        return;
    }
    if (form.cbProjekt.selectedText().startsWith(records::runningmark)) {
        form.activeTab = forms::TabErfassung;
        form.focusControl = QStringLiteral("mErfassung");
        form.caretAtEnd = true;
    }
}

void ProjectSelection::applicationdeactivated()
{
    m_recording.bufferrecording(m_ctx.state.loadedProject);
}

bool ProjectSelection::selectitem(const QString &name)
{
    const QStringList &items = m_ctx.form.cbProjekt.items;
    const QString running = records::runningmark + name;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i) == name || items.at(i) == running) {
            m_ctx.form.cbProjekt.itemIndex = int(i);
            return true;
        }
    }
    return false;
}

bool ProjectSelection::selectproject(const QString &name)
{
    if (!selectitem(name))
        return false;
    cbprojektchange();
    return true;
}

} // namespace mainwindow
