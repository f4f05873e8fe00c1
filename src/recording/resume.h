#pragma once

#include "forms/projektcontext.h"
#include "recording/recording.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace recording {

// The entry that resuming picks up: the last one in file order with text.
struct ResumeEntry final
{
    QString start;      // its key
    QStringList fields; // its entry field list
};

// What resuming did.
enum class ResumeOutcome
{
    Nothing,   // no entries, or a question ended with "&Abbruch!"
    Merged,    // "&Fortsetzen": the running recording continues the entry
    TextTaken, // "Über&nehmen": the running recording took the entry's text
    Loaded,    // no recording runs: the entry is shown in the recording tab
};

// The last entry of the "start=value" lines whose text, without line breaks
// and blanks, is not empty, passing over the entry keyed `skipped` (the
// running recording's own); none when no entry has text.
std::optional<ResumeEntry> lastEntryWithText(const QStringList &lines, const QString &skipped = {});
// The question asked while a recording runs, naming `entry`.
QString resumeRunningQuestion(const ResumeEntry &entry);

// The button "&Wiederaufnahme": picks up the selected project's last entry
// with text, merging the running recording into it, taking its text over,
// or loading it into the recording tab.
class Resume final
{
public:
    Resume(forms::ProjektContext &context, Recording &recording);

    ResumeOutcome btcontinueclick();
    // The entry the button would pick up now; none when there is none.
    std::optional<ResumeEntry> offeredEntry() const;

private:
    // shows the entry in the recording tab with its key as loaded entry key
    void loadEntry(const ResumeEntry &entry);
    ResumeOutcome merge(records::IniFile &file, const ResumeEntry &entry);
    ResumeOutcome takeText(const ResumeEntry &entry);
    ResumeOutcome loadBesideText(const ResumeEntry &entry);

    forms::ProjektContext &m_ctx;
    Recording &m_recording;
};

} // namespace recording
