#pragma once

#include "forms/projektcontext.h"
#include "recording.h"
#include "reportboxes.h"

#include <QString>

namespace recording {

// The tab "Projektdaten": saving, creating and renaming a project, preparing
// a new one, the fixed-price switch and the amount fields.
class ProjectData final
{
public:
    // `reportBoxes` are the report tab's boxes that this tab changes.
    ProjectData(forms::ProjektContext &context, Recording &recording, ReportBoxes &reportBoxes);

    // button btDatenSichern: save, create or rename; false when nothing was
    // stored
    bool btdatensichernclick();
    // Ctrl+Alt+P: empty the tab for a new project
    void keyNeuesProjektExecute();
    // click on cbFestpreis (after its state changed)
    void cbfestpreisclick();
    // Changes cbFestpreis as a click does: runs cbfestpreisclick when the
    // state changes.
    void setFestpreis(bool checked);
    // Shows the fixed-price state of a project being loaded or prepared: the
    // box, the field labels and cbSummiert. The amounts stay as they are.
    void loadFestpreis(bool checked);
    // leaving edSatz, edBudget or edAufwand: the text becomes its money text
    void AmEndeGeld(forms::Edit &field);
    // the name field's text changed (typing or pasting): refuses characters
    // a project name cannot hold, with a beep
    void edProjektnameChange();

private:
    // the labels of the amount fields and cbSummiert for cbFestpreis's state
    void showFestpreis();
    // the selector item of the selected project now shows `name`
    void renameSelectedItem(const QString &name);

    bool createProject(const QString &selected, const QString &name);
    bool renameProject(const QString &selected, const QString &name);
    bool changeNameCase(const QString &selected, const QString &name);
    // Writes the tab into the section "Projektdaten" of the file at `path`.
    bool writeProjectData(const QString &path, const QString &name);

    // What the last click on cbFestpreis did, so that switching back can
    // undo it; forgotten when a project is loaded or prepared.
    struct LastSwitch final
    {
        bool fixedPrice = false;
        bool swapped = false;
        QString satz;
        QString budget;
    };

    forms::ProjektContext &m_ctx;
    Recording &m_recording;
    ReportBoxes &m_reportBoxes;
    LastSwitch m_lastSwitch;
};

} // namespace recording
