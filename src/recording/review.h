#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace recording {

class Recording;

// The entry review: steps through the open entries of the selected project
// on the recording tab, one at a time, to correct or delete them. From its
// start to its end it holds the project file as its review copy; every
// change is made in the copy and written to disk at once, so a crash during
// the review loses nothing already changed. While it runs, the project
// cannot be changed, no recording started and no report made.
class Review final
{
public:
    Review(forms::ProjektContext &context, Recording &recording);

    // button "&Prüfen": starts the review, or ends it while it runs
    void btPruefenClick();
    // Shows the entry at `position` of the entry list in the recording tab;
    // with an empty list the review ends.
    void checkentry(int position);
    // "r&unter" and "&hoch": one entry on or back; with Ctrl held, to the
    // last or the first entry
    void btCheckDownClick();
    void btCheckUpClick();
    // "&Löschen": deletes the shown entry after the system's question
    void btCheckWegClick();
    // Shift+Alt+H and Shift+Alt+U: the first and the last entry
    void keyErsterDSExecute();
    void keyLetzterDSExecute();
    // The recording tab's save in review mode: `fields` go under the start
    // shown, in place of the entry loaded (which moves when its start was
    // changed), and the copy is written to disk.
    void saveInReview(const QStringList &fields);

    // The entry list ("start=fields" in file order) and the position shown.
    const QStringList &entries() const { return m_entries; }
    int position() const { return m_position; }

private:
    // the lines of "Erfasst" of the copy, in file order
    void readEntries();
    // Writes the copy to disk; on failure the copy goes back to `before`
    // (the user has been told), so copy and file stay alike.
    bool writeCopy(const records::IniFile &before);
    void endReview();
    // one entry back, as "&hoch" without Ctrl
    void stepUp();
    // the controls as the review running (or not) needs them
    void showReviewControls(bool running);

    forms::ProjektContext &m_ctx;
    Recording &m_recording;
    std::optional<records::IniFile> m_copy;
    // the review copy has been written to disk at least once
    bool m_written = false;
    bool m_hasList = false;
    QStringList m_entries;
    int m_position = 0;
};

} // namespace recording
