#pragma once

#include "forms/projektcontext.h"
#include "platform/platform.h"
#include "recording/recordinghost.h"
#include "records/inifile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace recording {

// Starting, stopping and saving a time recording on the selected project,
// notes and costs without time, and the manual extra entry (Ctrl+N). Works
// on the recording tab of the form state and on the project's file.
class Recording final
{
public:
    // `host` reloads the project and takes the saves of the entry review.
    Recording(forms::ProjektContext &context, RecordingHost &host);

    // Loads the selected project into the tabs again through the host.
    void reloadProject();

    // button btGo and Ctrl+T: start or stop; false when neither happened
    // (no project, the start question cancelled, the file not written, or a
    // running recording without a valid start reloaded instead of stopped)
    bool btgoclick();
    // button btErfassungSpeichern and Ctrl+Alt+S: save; reads Shift and Ctrl
    // at the moment of the call (`ctrlHeld` counts Ctrl as held, as
    // Ctrl+Alt+S does). Returns the start stamp the entry was written under,
    // empty when nothing was written to the project file.
    QString bterfassungspeichernclick(bool ctrlHeld = false);
    // Ctrl+N: begin or discard a manual extra entry; false when it could not
    // (review mode, or the running recording could not be parked)
    bool keyNeueErfassungExecute();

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
    // when that project has a running recording. While a manual entry is in
    // progress the tab does not hold the running recording, so nothing is
    // parked. False when the buffer could not be written (the user has been
    // told) or the running project's file could not be read.
    bool bufferrecording(const QString &name);

    // The selected selector item without running mark; empty when none.
    QString selectedName() const;
    // The letter of the chosen category; empty for the empty item or none.
    // A category restored or filled from a stored entry that the selector
    // cannot show as stored (a lower-case letter, a letter without item, a
    // hand-edited text) is given back as stored while the selection stays.
    QString categoryLetter() const;
    // The recording tab as an entry field list with the given stop.
    QStringList recordingFields(const QString &stop) const;
    // Shows or removes the running indicator according to the running count.
    void updateRunningIndicator();
    // Sets the taskbar progress (maximum 10). The value of the last "normal"
    // state is kept, so that "error" after a stop shows the same bar.
    void showProgress(platform::TaskbarState state, int value = 0);

private:
    // a stored category and the selector item shown for it
    struct StoredCategory final
    {
        QString text;
        int index = -1;
    };

    struct Snapshot final
    {
        forms::ProjektForm form;
        forms::ProjektState state;
        platform::TaskbarState progressState;
        int progressValue;
        StoredCategory storedCategory;
    };

    // btgoclick without a running recording; false when nothing started.
    // An empty Start becomes `start`, or the present moment when it is empty.
    bool startRecording(const QString &start = QString());
    // btgoclick with a running recording: Stopp := now; false when the
    // project was reloaded instead
    bool stopRecording();
    // the answers "&Fortsetzen" and "Ä&ndern" of the start question
    void continueRecording(records::IniFile &file);
    void shiftRecording(records::IniFile &file, const QDateTime &now);
    // a note or cost without time, placed first in "Erfasst"
    // returns the entry's start stamp, empty when the file was not written
    QString saveWithoutTime(records::IniFile &file, const Snapshot &before, bool note, const QString &noteStart,
                            const QString &noteStopp, bool noteNotBilled);
    // the tab after an entry ended the project's recording (or replaced a
    // stored entry): btGo, selector item, progress, running count, empty tab
    void endRecording(bool runningEnded, bool stillRunning);
    void markSelected(bool running);
    void focusText();
    void selectCategory(int index);
    // remembers `stored` when the selector does not show it exactly
    void keepStoredCategory(const QString &stored);
    // flag, cost, count and text of an entry field list into the tab
    void fillTail(const QStringList &fields);

    Snapshot snapshot() const;
    // back to the state before a handler whose file could not be written
    void rollback(const Snapshot &before);
    // a save that stored nothing leaves a manual entry in progress
    void keepManualEntry(const Snapshot &before);

    forms::ProjektContext &m_ctx;
    RecordingHost &m_host;
    platform::TaskbarState m_progressState = platform::TaskbarState::None;
    // a running recording loaded from its file shows 7
    int m_progressValue = 7;
    StoredCategory m_storedCategory;
};

} // namespace recording
