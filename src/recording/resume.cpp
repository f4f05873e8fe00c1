/*
 * Picks up an earlier entry of the selected project from its stored lines and puts it into the
 * recording tab. btcontinueclick reads the file afresh, lets lastEntryWithText choose the entry,
 * and then branches on whether a recording runs and whether text is already typed. Every branch
 * that takes something goes through loadEntry, which overwrites the tab, so whatever must survive
 * is copied out of the form beforehand. Only merge writes the project file; the other branches
 * change just the form and its state.
 */
#include "resume.h"

#include "records/entry.h"
#include "records/memotext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "writeback.h"

namespace recording {

namespace {

const QString kDecision = QStringLiteral("Entscheidung erforderlich");

// the paragraphs of an entry field list, each followed by CR LF
QString entryText(const QStringList &fields)
{
    QString text;
    for (const QString &paragraph : records::entryParagraphs(fields))
        text += paragraph + QStringLiteral("\r\n");
    return text;
}

// Trimming removes the CR LF that entryText puts after the last paragraph, so the closing quote
// stands directly behind the text.
QString displayText(const ResumeEntry &entry)
{
    return QStringLiteral("»") + entryText(entry.fields).trimmed() + QStringLiteral("«");
}

// Callers check first that a project is selected, because the path is built from the selected
// name.
records::IniFile openSelected(const forms::ProjektContext &ctx)
{
    return records::IniFile::openProject(records::projectfilepath(ctx.folder, ctx.form.cbProjekt.selectedText()));
}

// While a recording runs its own entry (the buffer, or the entry it already
// continues) is no entry to pick up: merging it with itself would remove it
// and double its text. Passing over it lets repeated resuming walk back.
QString runningKey(const forms::ProjektContext &ctx)
{
    return ctx.state.recordingShown ? ctx.form.edStart.text : QString();
}

} // namespace

std::optional<ResumeEntry> lastEntryWithText(const QStringList &lines, const QString &skipped)
{
    // Walks from the end of the file order and stops at the first hit, so the position of a line
    // decides, not its start stamp.
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QString &line = lines.at(i);
        const QString start = records::storedLineKey(line).toString();
        if (!skipped.isEmpty() && start == skipped)
            continue;
        const QStringList fields = records::storedLineFields(line);
        // Stripped only for the test; the entry is returned with its fields untouched. The
        // paragraphs " " and "" join to a blank plus CR LF, end up empty, and the entry is passed
        // over.
        QString text = records::entryParagraphs(fields).join(QStringLiteral("\r\n"));
        text.remove(QStringLiteral("\r\n"));
        text.remove(QLatin1Char(' '));
        if (!text.isEmpty())
            return ResumeEntry{start, fields};
    }
    return std::nullopt;
}

QString resumeRunningQuestion(const ResumeEntry &entry)
{
    return QStringLiteral("Den Eintrag vom ") + records::stamptext(entry.start) + QStringLiteral("\r\r") +
           displayText(entry) +
           QStringLiteral("\r\runterbrechnungsfrei »fortsetzen« oder\rden Text für die laufende Erfassung "
                          "»übernehmen«?");
}

Resume::Resume(forms::ProjektContext &context, Recording &recording) : m_ctx(context), m_recording(recording) {}

// Uses the same search and the same skipped key as the button, but asks and reports nothing.
std::optional<ResumeEntry> Resume::offeredEntry() const
{
    if (m_ctx.form.cbProjekt.selectedText().isEmpty())
        return std::nullopt;
    return lastEntryWithText(openSelected(m_ctx).readSectionValues(records::keys::erfasst), runningKey(m_ctx));
}

ResumeOutcome Resume::btcontinueclick()
{
    if (m_ctx.form.cbProjekt.selectedText().isEmpty()) {
        m_ctx.platform.beep();
        return ResumeOutcome::Nothing;
    }
    records::IniFile file = openSelected(m_ctx);
    const QStringList lines = file.readSectionValues(records::keys::erfasst);
    if (lines.isEmpty()) {
        m_ctx.platform.mymessagedlg(QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."),
                                    platform::MsgType::Confirmation, platform::MsgButton::Yes,
                                    {QStringLiteral("&Verstanden")}, kDecision);
        return ResumeOutcome::Nothing;
    }
    const std::optional<ResumeEntry> entry = lastEntryWithText(lines, runningKey(m_ctx));
    if (!entry) {
        // entries without any text: nothing to pick up, nothing changes
        m_ctx.platform.mymessagedlg(QStringLiteral("Kein Eintrag mit Text vorhanden.\r\rEs gibt nichts "
                                                   "wiederaufzunehmen."),
                                    platform::MsgType::Confirmation, platform::MsgButton::Yes,
                                    {QStringLiteral("&Verstanden")}, kDecision);
        return ResumeOutcome::Nothing;
    }

    if (m_ctx.state.recordingShown) {
        const int answer = m_ctx.platform.mymessagedlg(
            resumeRunningQuestion(*entry), platform::MsgType::Confirmation,
            platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Abort,
            {QStringLiteral("&Fortsetzen"), QStringLiteral("Über&nehmen"), QStringLiteral("&Abbruch!")}, kDecision);
        // Any answer other than these two leaves tab and file as they were.
        if (answer == platform::mrYes)
            return merge(file, *entry);
        if (answer == platform::mrNo)
            return takeText(*entry);
        return ResumeOutcome::Nothing;
    }

    if (m_ctx.form.mErfassung.text.isEmpty()) {
        loadEntry(*entry);
        return ResumeOutcome::Loaded;
    }
    return loadBesideText(*entry);
}

void Resume::loadEntry(const ResumeEntry &entry)
{
    // The field list does not contain the start, so the key is put into Start separately
    // afterwards.
    m_recording.fillrecording(entry.fields);
    m_ctx.form.edStart.text = entry.start;
    m_ctx.state.loadedEntryKey = entry.start;
}

// Moves the running recording's start back to the entry's start, so the gap between them counts as
// recorded. With an entry from 09:00 to 10:00 and a recording running since 11:00, the active
// start becomes 09:00 and the line keyed 11:00 goes. Resuming again passes over 09:00; merging
// with an entry of 08:00 then deletes the 09:00 line, whose text is already in the tab.
ResumeOutcome Resume::merge(records::IniFile &file, const ResumeEntry &entry)
{
    forms::ProjektForm &form = m_ctx.form;
    const forms::ProjektForm formBefore = form;
    const forms::ProjektState stateBefore = m_ctx.state;

    // Start and text must be read before loadEntry replaces them: the old start names the line to
    // delete, the old text is appended at the end.
    const QString runningStart = form.edStart.text;
    const QString runningText = form.mErfassung.text;
    loadEntry(entry);
    // The loaded entry brings its own stop, but the recording is still running.
    form.edStopp.text.clear();
    file.writeString(records::keys::status, records::keys::active, entry.start);
    // the running recording's buffer goes; the entry itself stays stored
    // until the recording is saved under its start
    file.deleteKey(records::keys::erfasst, runningStart);
    if (!writeBack(file, m_ctx)) {
        // Form and state go back to what they were before the merge, except for the active tab,
        // which stays as it is after the failed write.
        const int tab = form.activeTab;
        form = formBefore;
        form.activeTab = tab;
        m_ctx.state = stateBefore;
        return ResumeOutcome::Nothing;
    }
    // The older text comes first: "A" and a running "B" give "A", an empty line, "B". Without
    // running text no separator is added.
    if (!runningText.isEmpty())
        form.mErfassung.text += QStringLiteral("\n\n") + runningText;
    return ResumeOutcome::Merged;
}

// The recording keeps its own start, count and cost; whatever else loadEntry fills stays as the
// entry had it. The active start in the file is not touched, so Start has to be put back to match
// it.
ResumeOutcome Resume::takeText(const ResumeEntry &entry)
{
    forms::ProjektForm &form = m_ctx.form;
    const QString text = form.mErfassung.text;
    const QString start = form.edStart.text;
    const QString count = form.edStk.text;
    const QString cost = form.edAufwand.text;
    loadEntry(entry);
    // The tab now holds the running recording with borrowed text, so it must not count as the
    // stored entry loaded for changing.
    m_ctx.state.loadedEntryKey.clear();
    if (!text.isEmpty())
        form.mErfassung.text += QStringLiteral("\n\n") + text;
    form.edStart.text = start;
    form.edStk.text = count;
    form.edAufwand.text = cost;
    form.edStopp.text.clear();
    return ResumeOutcome::TextTaken;
}

// Reached only without a running recording and with text in the tab. Both accepting answers load
// the entry with its start and key; they differ only in whether the typed text is kept.
ResumeOutcome Resume::loadBesideText(const ResumeEntry &entry)
{
    const int answer = m_ctx.platform.mymessagedlg(
        QStringLiteral("Soll der aktuelle Inhalt ersetzt oder durch\rVoranstellen des Textes aus der "
                       "Wiederherstellung\rübernommen werden?"),
        platform::MsgType::Confirmation,
        platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Abort,
        {QStringLiteral("&Ersetzen"), QStringLiteral("Über&nehmen"), QStringLiteral("&Abbruch!")}, kDecision);
    if (answer == platform::mrYes) {
        loadEntry(entry);
        return ResumeOutcome::Loaded;
    }
    if (answer != platform::mrNo)
        return ResumeOutcome::Nothing;
    const QString typed = m_ctx.form.mErfassung.text;
    loadEntry(entry);
    // The typed text follows after a single line break, so "A" loaded over a typed "B" gives two
    // adjoining lines.
    m_ctx.form.mErfassung.text += QLatin1Char('\n') + typed;
    return ResumeOutcome::Loaded;
}

} // namespace recording
