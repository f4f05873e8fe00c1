#pragma once

#include "autotab.h"
#include "forms/projektcontext.h"
#include "platform/platform.h"
#include "recording/keyfilters.h"
#include "recording/producteditorhost.h"
#include "recording/projectdata.h"
#include "recording/recording.h"
#include "recording/recordinghost.h"
#include "recording/resume.h"
#include "recording/review.h"
#include "recording/stampfields.h"
#include "records/datafolder.h"
#include "records/projectreadcache.h"

#include <memory>
#include <QString>

namespace documents {
class CanvasMaker;
}

namespace mainwindow {

class Startup;
class ProjectSelection;
class Shutdown;
class WindowPosition;
class ConfigurationTab;
class StatusTab;
class BerichteTab;
// help and mail links
class Help;
class MailLinks;

// The main window's logic, free of widgets: it owns the form state and the
// window state and offers every handler under its name. The view renders
// `form()` after each handler; the command line calls the same handlers.
class tfprojekt final
{
public:
    // `canvases` makes the pages of the documents (PDF in the program).
    tfprojekt(platform::Platform &platform, const records::DataFolder &folder, const QString &version,
              documents::CanvasMaker &canvases);
    ~tfprojekt();
    Q_DISABLE_COPY_MOVE(tfprojekt)

    forms::ProjektForm &form() { return m_ctx.form; }
    const forms::ProjektState &state() const { return m_ctx.state; }
    forms::ProjektContext &context() { return m_ctx; }

    // start-up, project selection, shutdown
    void formcreate();
    void formshow();
    // true when the window may close
    bool formclose();
    // the system's log-off or shutdown query; always true
    bool queryendsession();
    void endautorecording();
    void applicationDeactivated();
    void cbprojektchange();
    void cbProjektEnter();
    void cbProjektExit();

    // The command line's start: fills the selector (no automatic recording,
    // no greeting, no messages) and the category list from the configuration.
    void loadHeadless();
    // Selects the project called `name` (running mark ignored) and loads it;
    // false when no such project is listed.
    bool selectProject(const QString &name);

    // recording tab
    void btgoclick();
    void bterfassungspeichernclick();
    void keyNeueErfassungExecute();

    // project data tab
    void btdatensichernclick();
    void keyNeuesProjektExecute();
    void cbfestpreisclick();
    void AmEndeGeld(forms::Edit &field);
    void edProjektnameChange();
    // The key filter of an edit field, by its member name; fields without a
    // filter pass every key.
    recording::KeyVerdict keyPress(const QString &control, int key, const QString &text, bool ctrl);

    // status tab: shown (by a click on the tab or Ctrl+S)
    void tsStatusShow();

    // report tab
    void cbabgerechnetchange();
    void ckDateLimitClick();
    void cbangebotclick();
    void cbtestrechnungclick();
    void cbsummiertclick();
    void cbDruckProjektNotizenClick();
    void cbTitelClick();
    // the saved (or opened) document's path; empty when the run ended early
    QString btinvoiceclick();
    // the saved status report's path; empty when the run ended early
    QString btReportClick();
    // the written spreadsheet's path; empty when the run ended early
    QString btExcelClick();
    // the saved expenses report's path; empty when the run ended early
    QString btAuslagenClick();
    void btOpenReportDirClick();

    // configuration tab
    void btBasisconfigClick();
    void rgAussehenClick();

    // keyboard commands
    void keyProjektdatenExecute();
    void keyErfassungExecute();
    void keyStatusExecute();
    void keyBerichtExecute();
    void keyKonfiguratioExecute();
    void keyAutoExecute();
    void keyProjektwahlExecute();
    void keyStartStoppExecute();
    void keyWinPosExecute();

    // help and mail links
    void keyHelpF1Execute();
    void copyURLClick();
    void copyURLMouseEnter();
    void copyURLMouseLeave();
    void pmEMailSendenClick();
    // product menu of the text field, products editor, cost calculators
    // The product `name` as listed in pmProdukte.
    void pmgeneralclick(const QString &name);
    // "Bearbeiten…": the editor shown through `host`; the menu is rebuilt
    // from the file when it closes with OK.
    void pmeditclick(recording::ProductEditorHost &host);
    void buildProductMenu();
    void pmkBruttoNettoClick();
    void pmkStueckpreisClick();
    void pmkGesamtpreisClick();
    // entry review on the recording tab
    void btPruefenClick();
    void btCheckDownClick();
    void btCheckUpClick();
    void btCheckWegClick();
    void keyErsterDSExecute();
    void keyLetzterDSExecute();
    recording::Review &reviewPart() { return m_review; }
    // tab "Auto" and the automatic recording
    // the command line's look at the four settings: read, no handler runs
    void loadAutoSettings();
    void tsAutoShow();
    void cbAutologClick();
    // sets "Automatische &Erfassung aktivieren" as the program does: the
    // click handler runs when the state changes
    void setAutolog(bool checked);
    void btAutologClick();
    // false when the configuration file was not written
    bool btAutologKonfClick();
    AutoTab::AutostartOutcome btAutostartClick();
    // Ctrl+Alt+S: the recording tab's save with Ctrl held, so that no next
    // automatic recording starts
    void keyAutologStoppExecute();
    // command line speed: the command's own project, listed alone when its
    // file names it (see Startup::loadHeadless)
    void loadHeadless(const QString &name);

    recording::Recording &recordingPart() { return m_recording; }
    recording::ProjectData &projectDataPart() { return m_projectData; }
    BerichteTab &berichtePart() { return *m_berichteTab; }

    // resume and the stamp fields of the recording tab
    recording::ResumeOutcome btcontinueclick();
    void pmZLeerenClick(recording::StampField field);
    void pmzJetztClick(recording::StampField field);
    void pmzBearbeitenClick(recording::StampField field);
    recording::StampKey edstartkeydown(int key, const platform::Modifiers &held);
    void edstartenter();
    void edstoppenter();
    void edstartexit(recording::StampField field);
    void edStartMouseEnter();
    void edStoppMouseEnter();
    void edStartMouseLeave();
    void edStoppMouseLeave();
    void erfchangetime();
    recording::Resume &resumePart() { return m_resume; }

private:
    // the recording's calls back to the window
    class RecordingCalls final : public recording::RecordingHost
    {
    public:
        explicit RecordingCalls(tfprojekt &window) : m_window(window) {}
        void reloadProject() override;
        void saveInReview(const QStringList &fields) override;

    private:
        tfprojekt &m_window;
    };

    // the report tab's boxes as the project data tab changes them
    class ReportBoxCalls final : public recording::ReportBoxes
    {
    public:
        explicit ReportBoxCalls(tfprojekt &window) : m_window(window) {}
        void setSummiert(bool checked) override;
        void setTestrechnung(bool checked) override;

    private:
        tfprojekt &m_window;
    };

    // The handlers open the project file anew each; unchanged on disk since
    // it was read or written here, it is not read and parsed again.
    records::ProjectReadCache m_readOnce;
    forms::ProjektContext m_ctx;
    QString m_version;
    RecordingCalls m_recordingCalls;
    ReportBoxCalls m_reportBoxCalls;
    recording::Recording m_recording;
    recording::ProjectData m_projectData;
    std::unique_ptr<BerichteTab> m_berichteTab;
    std::unique_ptr<StatusTab> m_statusTab;
    // the parts below refer to each other: selection and window position
    // are made first
    std::unique_ptr<ProjectSelection> m_selection;
    std::unique_ptr<WindowPosition> m_windowPosition;
    std::unique_ptr<ConfigurationTab> m_configurationTab;
    std::unique_ptr<Startup> m_startup;
    std::unique_ptr<Shutdown> m_shutdown;
    // help and mail links
    std::unique_ptr<Help> m_help;
    std::unique_ptr<MailLinks> m_mailLinks;
    // resume and the stamp fields
    recording::Resume m_resume;
    recording::StampFields m_stampFields;
    // the entry review
    recording::Review m_review;
    // tab "Auto"
    std::unique_ptr<AutoTab> m_autoTab;
};

} // namespace mainwindow
