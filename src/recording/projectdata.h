#pragma once

#include "forms/projektcontext.h"
#include "recording.h"

namespace recording {

// The tab "Projektdaten": saving, creating and renaming a project, preparing
// a new one, the fixed-price switch and the amount fields.
class ProjectData final
{
public:
    ProjectData(forms::ProjektContext &context, Recording &recording);

    // button btDatenSichern: save, create or rename
    void btdatensichernclick();
    // Ctrl+Alt+P: empty the tab for a new project
    void keyNeuesProjektExecute();
    // click on cbFestpreis (after its state changed)
    void cbfestpreisclick();
    // Changes cbFestpreis as the program does: runs cbfestpreisclick when
    // the state changes.
    void setFestpreis(bool checked);
    // leaving edSatz, edBudget or edAufwand: the text becomes its money text
    void AmEndeGeld(forms::Edit &field);
    // the name field's text changed (typing or pasting): refuses characters
    // a project name cannot hold, with a beep
    void edProjektnameChange();

private:
    forms::ProjektContext &m_ctx;
    Recording &m_recording;
};

} // namespace recording
