#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QString>

namespace recording {
class Recording;
class ProjectData;
} // namespace recording

namespace mainwindow {

class BerichteTab;
class StatusTab;

// Choosing a project: loading the selected project into the tabs, with the
// running recording of the project being left parked in its buffer and the
// new one's restored from its buffer.
class ProjectSelection final
{
public:
    ProjectSelection(forms::ProjektContext &context, recording::Recording &recording,
                     recording::ProjectData &projectData, BerichteTab &berichte, StatusTab &statusTab);

    // The main window is shown: loads the selected project again.
    void formshow();
    // The selection changed (also called by other parts): loads the project.
    void cbprojektchange();
    // The selector gets the focus: parks the shown running recording.
    void cbProjektEnter();
    // The selector loses the focus: leads to where the work goes on.
    void cbProjektExit();
    // The program loses the focus to another program: parks the shown
    // running recording, so it survives whatever happens meanwhile.
    void applicationDeactivated();

    // Selects the first item equal to `name` or to the running mark followed
    // by it; false (selection unchanged) when there is none.
    bool selectItem(const QString &name);
    // Selects the project `name` and loads it; false when it is not listed.
    bool selectProject(const QString &name);

private:
    void resetControls();
    void loadProjectData(const records::IniFile &file);
    void loadDocuments(const records::IniFile &file);
    void loadRecording(const records::IniFile &file);

    forms::ProjektContext &m_ctx;
    recording::Recording &m_recording;
    recording::ProjectData &m_projectData;
    BerichteTab &m_berichte;
    StatusTab &m_statusTab;
};

} // namespace mainwindow
