#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace recording {

// Starting, stopping and saving a time recording on the selected project,
// notes and costs without time, and the manual extra entry (Ctrl+N). Works
// on the recording tab of the form state and on the project's file.
class Recording final
{
public:
    explicit Recording(forms::ProjektContext &context);

    // Reloads the selected project into the tabs (the main window's
    // selection change); set by the main window.
    std::function<void()> reloadProject;

    // button btGo and Ctrl+T: start or stop
    void btgoclick();
    // button btErfassungSpeichern and Ctrl+Alt+S: save; reads Shift and Ctrl
    // at the moment of the call
    void bterfassungspeichernclick();
    // Ctrl+N: begin or discard a manual extra entry
    void keyNeueErfassungExecute();

    // Loads the running recording's buffer of `file` into the recording tab.
    void restorebuffer(const records::IniFile &file);
    // Empties Start, Stopp, text, cost and count, selects category item 0,
    // clears cbOhneBerechnung and forgets the loaded entry key.
    void clearrecording();
    // Fills the recording tab from an entry field list (without its key); an
    // empty list empties every field.
    void fillrecording(const QStringList &fields);
    // After a selector item changed its text: re-sorts the selector and
    // selects the item of the name field (with or without running mark).
    void reselectproject();
    // Parks the recording tab in the recording buffer of the project `name`
    // when that project has a running recording.
    void bufferrecording(const QString &name);

    // The selected selector item without running mark; empty when none.
    QString selectedname() const;
    // The recording tab as an entry field list with the given stop.
    QStringList recordingfields(const QString &stop) const;
    // Shows or removes the running indicator according to the running count.
    void updaterunningindicator();

private:
    forms::ProjektContext &m_ctx;
};

} // namespace recording
