#include "review.h"

#include "recording.h"
#include "records/entry.h"
#include "records/listtext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "writeback.h"

#include <QDir>

namespace recording {

namespace {

const QString &kStatus = records::keys::status;
const QString &kActive = records::keys::active;
const QString &kErfasst = records::keys::erfasst;

const QString kNoEntries =
    QStringLiteral("Keine „offenen“ Daten zur Kontrolle (mehr) vorhanden.\r\rDer Prüfvorgang wird beendet.");

// The first line of `lines` under `key`; keys compare without regard to
// case, as the project file does. -1 when there is none.
int lineOf(const QStringList &lines, const QString &key)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (records::storedLineKey(lines.at(i)).compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

} // namespace

Review::Review(forms::ProjektContext &context, Recording &recording) : m_ctx(context), m_recording(recording) {}

// ---------------------------------------------------------------- start, end

void Review::btPruefenClick()
{
    if (m_ctx.state.reviewMode) {
        endReview();
        return;
    }
    platform::Platform &platform = m_ctx.platform;
    const QString stopFirst = QStringLiteral("Bitte erst die Zeiterfassung anhalten!");
    if (m_ctx.state.recordingShown) {
        platform::generalProblem(platform, stopFirst);
        return;
    }
    const QString selected = m_ctx.form.cbProjekt.selectedText();
    if (selected.isEmpty()) {
        platform.beep();
        return;
    }

    records::IniFile copy = records::IniFile::openProject(records::projectfilepath(m_ctx.folder, selected));
    if (copy.readFailed()) {
        platform::generalProblem(platform,
                                 QStringLiteral("Die Datei konnte nicht gelesen werden:\r") +
                                     QDir::toNativeSeparators(copy.path()) + QStringLiteral("\r\r") +
                                     copy.readResult().reason(),
                                 platform::MsgType::Error);
        return;
    }
    // A start in the file that the tab does not show (another program set
    // it meanwhile) is a running recording all the same: the review's own
    // start would take its place, and its end would remove it.
    if (!copy.readString(kStatus, kActive, QString()).isEmpty()) {
        platform::generalProblem(platform, stopFirst);
        return;
    }
    // the start of the review; it reaches the disk with the first change
    copy.writeString(kStatus, kActive, records::nowstamp(platform.now()));
    m_copy = std::move(copy);
    m_written = false;
    readEntries();
    if (m_entries.isEmpty()) {
        platform::generalProblem(platform, kNoEntries, platform::MsgType::Information);
        m_copy.reset();
        m_hasList = false;
        return;
    }

    showReviewControls(true);
    m_position = 0;
    checkentry(0);
}

void Review::endReview()
{
    forms::ProjektForm &form = m_ctx.form;
    if (m_copy) {
        const records::IniFile before = *m_copy;
        const bool marker = form.cbTestEntry.checked;
        if (marker) {
            // how long the review took, never billed
            const QString now = records::nowstamp(m_ctx.platform.now());
            QString start = m_copy->readString(kStatus, kActive, QString());
            if (start.isEmpty())
                start = now;
            m_copy->writeString(
                kErfasst, start,
                records::encodeListText(records::makeEntry(now, {}, records::entryFlag(true), {}, {},
                                                           {QStringLiteral("Kontrolle Projektdaten")})));
        }
        m_copy->deleteKey(kStatus, kActive);
        // A copy never written leaves the file as it is. When the last write
        // fails the review goes on, so that the start it left in the file
        // is not forgotten: "&Prüfen" tries again.
        if ((marker || m_written) && !writeCopy(before))
            return;
    }
    showReviewControls(false);
    m_copy.reset();
    m_written = false;
    m_hasList = false;
    m_entries.clear();
    m_position = 0;
    // no later save takes an entry of the review for its own
    m_recording.clearrecording();
}

void Review::showReviewControls(bool running)
{
    forms::ProjektForm &form = m_ctx.form;
    m_ctx.state.reviewMode = running;
    form.btPruefen.bold = running;
    form.cbProjekt.enabled = !running;
    form.tsBerichteEnabled = !running;
    form.btGo.enabled = !running;
    form.btContinue.enabled = !running;
    for (forms::Button *button : {&form.btCheckDown, &form.btCheckUp, &form.btCheckWeg})
        button->visible = running;
    form.cbTestEntry.visible = running;
    if (running) {
        form.btCheckUp.enabled = false;
        form.cbTestEntry.checked = true;
    }
}

void Review::readEntries()
{
    m_entries = m_copy ? m_copy->readSectionValues(kErfasst) : QStringList();
    m_hasList = m_copy.has_value();
}

bool Review::writeCopy(const records::IniFile &before)
{
    if (writeBack(*m_copy, m_ctx)) {
        m_written = true;
        return true;
    }
    *m_copy = before;
    return false;
}

// ---------------------------------------------------------------- showing

void Review::checkentry(int position)
{
    forms::ProjektForm &form = m_ctx.form;
    if (!m_hasList)
        return;
    if (m_entries.isEmpty()) {
        platform::generalProblem(m_ctx.platform, kNoEntries, platform::MsgType::Information);
        form.mErfassung.text.clear();
        form.edStart.text.clear();
        form.edStopp.text.clear();
        form.edAufwand.text.clear();
        form.edStk.text.clear();
        form.cbOhneBerechnung.checked = false;
        if (m_ctx.state.reviewMode)
            endReview();
        return;
    }
    const int last = int(m_entries.size()) - 1;
    if (m_ctx.state.reviewMode) {
        form.btCheckUp.enabled = last > 0 && m_position > 0;
        form.btCheckDown.enabled = last > 0 && m_position < last;
    }
    position = qBound(0, position, last);
    const QString &line = m_entries.at(position);
    const QString key = records::storedLineKey(line).toString();
    // the fields first: an empty list would empty Start as well
    m_recording.fillrecording(records::decodeListText(line.mid(key.size() + 1)));
    form.edStart.text = key;
    m_ctx.state.loadedEntryKey = key;
}

void Review::btCheckDownClick()
{
    if (!m_ctx.state.reviewMode)
        return;
    const int count = int(m_entries.size());
    if (m_ctx.platform.heldModifiers().ctrl)
        m_position = count - 2;
    ++m_position;
    if (m_position < count) {
        checkentry(m_position);
        return;
    }
    m_position = count - 1;
    m_ctx.form.btCheckDown.enabled = false;
    m_ctx.platform.beep();
}

void Review::btCheckUpClick()
{
    if (!m_ctx.state.reviewMode)
        return;
    if (m_ctx.platform.heldModifiers().ctrl)
        m_position = 1;
    stepUp();
}

void Review::stepUp()
{
    --m_position;
    if (m_position < 0) {
        m_position = 0;
        m_ctx.form.btCheckUp.enabled = false;
        m_ctx.platform.beep();
    }
    checkentry(m_position);
}

void Review::keyErsterDSExecute()
{
    if (!m_ctx.state.reviewMode || !m_ctx.form.btCheckUp.enabled)
        return;
    m_position = 0;
    m_ctx.form.btCheckUp.enabled = false;
    checkentry(m_position);
}

void Review::keyLetzterDSExecute()
{
    if (!m_ctx.state.reviewMode || !m_ctx.form.btCheckDown.enabled)
        return;
    m_position = int(m_entries.size()) - 1;
    m_ctx.form.btCheckDown.enabled = false;
    checkentry(m_position);
}

// ---------------------------------------------------------------- changing

void Review::btCheckWegClick()
{
    if (!m_ctx.state.reviewMode || !m_copy)
        return;
    platform::Platform &platform = m_ctx.platform;
    const int answer = platform.systemMessage(
        QStringLiteral("Sicher?\r\rKeine Wiederherstellung möglich!"), platform::MsgType::Warning,
        platform::MsgButton::Yes | platform::MsgButton::Abort, platform::MsgButton::Abort);
    if (answer != platform::mrYes)
        return;
    const QString start = m_ctx.form.edStart.text;
    if (start.isEmpty() || !m_copy->valueExists(kErfasst, start)) {
        platform::generalProblem(
            platform,
            QStringLiteral("Wurde die Startzeit verändert?\r\rKein Treffer in den Daten, löschen abgebrochen"));
        return;
    }

    const records::IniFile before = *m_copy;
    m_copy->deleteKey(kErfasst, start);
    if (!writeCopy(before))
        return;
    m_recording.clearrecording();
    readEntries();
    // the entry before the deleted one; at the top the new first one
    checkentry(m_position - 1);
    if (m_ctx.state.reviewMode)
        stepUp();
}

void Review::saveInReview(const QStringList &fields)
{
    if (!m_ctx.state.reviewMode || !m_copy)
        return;
    const QString start = m_ctx.form.edStart.text;
    const QString line = start + QLatin1Char('=') + records::encodeListText(fields);
    const QString loaded = m_ctx.state.loadedEntryKey;

    // The entry keeps its place in the section, also under a changed start;
    // an entry that already has that start is replaced where it stands.
    QStringList lines = m_copy->readSectionValues(kErfasst);
    const int target = lineOf(lines, start);
    const int from = loaded.isEmpty() || loaded.compare(start, Qt::CaseInsensitive) == 0 ? -1 : lineOf(lines, loaded);
    if (target >= 0) {
        lines[target] = line;
        if (from >= 0)
            lines.removeAt(from);
    } else if (from >= 0) {
        lines[from] = line;
    } else {
        lines.append(line);
    }

    const records::IniFile before = *m_copy;
    m_copy->writeSectionValues(kErfasst, lines);
    if (!writeCopy(before))
        return;
    // The entry shown is now stored under this start: a second change of
    // the start moves it again instead of leaving a copy behind.
    m_ctx.state.loadedEntryKey = start;
    readEntries();
    m_position = qMax(0, lineOf(m_entries, start));
    checkentry(m_position);
}

} // namespace recording
