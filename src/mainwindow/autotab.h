#pragma once

#include "forms/projektcontext.h"

namespace mainwindow {

// The tab "Auto": the autostart entry of the desktop and the settings of
// the automatic recording in [Automatik] of the configuration file.
class AutoTab final
{
public:
    // What "&Mit dem System starten" did.
    enum class AutostartOutcome
    {
        Set,
        Removed,
        Failed
    };

    explicit AutoTab(forms::ProjektContext &context);

    // The four settings of [Automatik] into the tab's controls, as the start
    // reads them, without running a handler.
    void loadSettings();
    // The tab is shown: the autostart state and the stored settings.
    void tsAutoShow();
    // "Automatische &Erfassung aktivieren" changed: stores the new state at
    // once and shows or hides the controls that depend on it.
    void cbAutologClick();
    // Sets the box as the program does: its handler runs when the state
    // changes.
    void setAutolog(bool checked);
    // "&Aktuelles übernehmen": the selected project's plain name.
    void btAutologClick();
    // "Änderungen &speichern": writes the four settings; false when the
    // configuration file was not written (the user has been told).
    bool btAutologKonfClick();
    // "&Mit dem System starten": removes an existing entry, else sets it.
    AutostartOutcome btAutostartClick();

private:
    void showDependent();
    // `--data DIR` when the data folder is not the program's own
    QStringList autostartArguments();

    forms::ProjektContext &m_ctx;
};

} // namespace mainwindow
