/*
 * Switches the form from one project to another: the running recording of the old project is
 * parked, the controls are reset, and the new project's file is opened once and handed to the
 * loaders for master data, documents and recording. The shared state's loadedProject names the
 * project whose data is on the tabs, and the parking calls use it because the selector may already
 * show another one. Moving the selector and loading are separate steps, so code that only calls
 * selectItem must see to the load itself.
 */
#include "projectselection.h"

#include "berichtetab.h"
#include "evaluation/projectstatus.h"
#include "records/projectfile.h"
#include "recording/projectdata.h"
#include "recording/recording.h"
#include "records/memotext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "statustab.h"

namespace mainwindow {

ProjectSelection::ProjectSelection(forms::ProjektContext &context, recording::Recording &recording,
                                   recording::ProjectData &projectData, BerichteTab &berichte, StatusTab &statusTab)
    : m_ctx(context)
    , m_recording(recording)
    , m_projectData(projectData)
    , m_berichte(berichte)
    , m_statusTab(statusTab)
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

    // Parking must come before this call, which empties the fields that hold the running
    // recording.
    m_recording.clearrecording();
    resetControls();

    const records::IniFile file =
        records::IniFile::openProject(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));
    // Changed only now, because the parking above still needs the old name; set earlier, it would
    // file the old recording under the new project.
    m_ctx.state.loadedProject = m_recording.selectedName();
    loadProjectData(file);
    loadDocuments(file);
    // The status tab calculates from the form's rate, budget and document list, so it can be
    // refreshed only after both loads.
    if (form.activeTab == forms::TabStatus)
        m_statusTab.tsStatusShow();
    loadRecording(file);
}

void ProjectSelection::resetControls()
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbBudgetTimeOnly.checked = false;
    form.edVerbleibendesBudget.visible = false;
    form.BudgetMeter.visible = false;
    // the boxes change as a click would change them, with their handlers
    form.cbDruckProjektNotizen.enabled = true;
    form.cbTestrechnung.enabled = true;
    m_berichte.setTestrechnung(true);
    // A fixed-price project locks this box in loadProjectData; enabling it here keeps the next
    // project from inheriting the lock.
    form.cbSummiert.enabled = true;
    m_berichte.setSummiert(false);
    form.cbAngebot.enabled = true;
    m_berichte.setAngebot(false);
    form.cbCategory.itemIndex = form.cbCategory.items.isEmpty() ? -1 : 0;
}

void ProjectSelection::loadProjectData(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    const records::ProjectMasterData data = records::ProjectFile(file).masterData();
    form.edProjektname.text = data.name;
    form.mNotizen.text = records::joinMemoLines(data.description);
    form.mAnschrift.text = records::joinMemoLines(data.address);
    form.edEMailAdresse.text = data.email;
    form.edTelefon.text = data.phone;
    form.edBriefanrede.text = data.salutation;
    form.edAuftrag.text = data.order;
    form.edSatz.text = data.rate;
    // -1 shows "kein"; a hand-edited index beyond the list counts as none
    const int teiler = data.unitIndex;
    // With four items, a stored index of 3 is kept, while 4 or -2 becomes -1.
    form.cbTeiler.itemIndex = teiler >= 0 && teiler < form.cbTeiler.items.size() ? teiler : -1;
    form.edBudget.text = data.budget;
    form.cbBudgetTimeOnly.checked = data.timeOnly;
    // the switch labels rate and budget; they are shown as stored
    const bool fixedPrice = data.fixedPrice;
    m_projectData.loadFestpreis(fixedPrice);
    form.cbBudgetFloat.checked = data.recordedOnly;
    if (fixedPrice) {
        // This reverses the false set by resetControls; the box is then locked so that the user
        // cannot change it for a fixed price.
        m_berichte.setSummiert(true);
        form.cbSummiert.enabled = false;
    }
}

void ProjectSelection::loadDocuments(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbAbgerechnet.items = evaluation::storedDocumentItems(file);
    form.cbAbgerechnet.itemIndex = form.cbAbgerechnet.items.isEmpty() ? -1 : 0;
    // Item 0 is the "Neue" selected below, so bold type needs at least one further entry.
    form.lbRechnungen.bold = form.cbAbgerechnet.items.size() >= 2;
    // "Neue" is selected again: the options of new documents come back even
    // when a stored invoice of the previous project was selected
    m_berichte.cbabgerechnetchange();
}

// Stopp stays empty from clearrecording in both cases.
void ProjectSelection::loadRecording(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    if (!records::ProjectFile(file).activeStamp().isEmpty()) {
        m_recording.restorebuffer(file);
        form.btGo.caption = QStringLiteral("S&topp");
        // cbProjektEnter, cbprojektchange and the closing of the window park a recording only
        // while this flag is set.
        m_ctx.state.recordingShown = true;
        form.caretAtEnd = true;
        m_recording.showProgress(platform::TaskbarState::Normal, 7);
        return;
    }
    // Start, Stopp, text and cost were emptied by clearrecording
    form.btGo.caption = QStringLiteral("S&tart");
    m_ctx.state.recordingShown = false;
    m_recording.showProgress(platform::TaskbarState::None);
}

void ProjectSelection::cbProjektEnter()
{
    if (m_ctx.state.recordingShown)
        m_recording.bufferrecording(m_ctx.state.loadedProject);
}

void ProjectSelection::cbProjektExit()
{
    forms::ProjektForm &form = m_ctx.form;
    // Without a project there is nothing to record on, so the focus goes to the field where one is
    // named.
    if (form.cbProjekt.items.isEmpty()) {
        form.activeTab = forms::TabProjektdaten;
        form.focusControl = QStringLiteral("edProjektname");
        return;
    }
    // A running project leads back to its text, with the caret at the end so that typing continues
    // it.
    if (form.cbProjekt.selectedText().startsWith(records::runningmark)) {
        form.activeTab = forms::TabErfassung;
        form.focusControl = QStringLiteral("mErfassung");
        form.caretAtEnd = true;
    }
}

void ProjectSelection::applicationDeactivated()
{
    m_recording.bufferrecording(m_ctx.state.loadedProject);
}

bool ProjectSelection::selectItem(const QString &name)
{
    const QStringList &items = m_ctx.form.cbProjekt.items;
    const QString running = records::runningmark + name;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i) == name || items.at(i) == running) {
            // Only the index moves. Startup::formcreate relies on this: it selects the last
            // project first and loads once, after its fallback to the first item.
            m_ctx.form.cbProjekt.itemIndex = int(i);
            return true;
        }
    }
    return false;
}

bool ProjectSelection::selectProject(const QString &name)
{
    if (!selectItem(name))
        return false;
    cbprojektchange();
    return true;
}

} // namespace mainwindow
