#pragma once

#include "forms/projektcontext.h"
#include "recording.h"

#include <functional>
#include <QString>

namespace recording {

// The tab "Projektdaten": saving, creating and renaming a project, preparing
// a new one, the fixed-price switch and the amount fields.
class ProjectData final
{
public:
    ProjectData(forms::ProjektContext &context, Recording &recording);

    // The click handlers of the report tab's cbSummiert and cbTestrechnung,
    // run when this part changes those boxes; set by the main window.
    std::function<void()> summiertClick;
    std::function<void()> testrechnungClick;

    // button btDatenSichern: save, create or rename; false when nothing was
    // stored
    bool btdatensichernclick();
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
    QString configvalue(const QString &key, const QString &fallback) const;
    void setSummiert(bool checked);
    void setTestrechnung(bool checked);
    // the selector item of the selected project now shows `name`
    void renameselecteditem(const QString &name);

    bool createproject(const QString &selected, const QString &name);
    bool renameproject(const QString &selected, const QString &name);
    bool changenamecase(const QString &selected, const QString &name);
    // Writes the tab into the section "Projektdaten" of the file at `path`.
    bool writeprojectdata(const QString &path, const QString &name);

    forms::ProjektContext &m_ctx;
    Recording &m_recording;
};

} // namespace recording
