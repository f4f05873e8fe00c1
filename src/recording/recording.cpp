/*
 * Runs one project's time recording: it moves data between the form, which shows a single entry,
 * and the project file, which stores entries under their start stamps along with the start of a
 * running recording. While a recording runs, the entry stored under that start serves as its
 * buffer, so a manual entry can borrow the form and the recording can return later. Starting and
 * saving follow one pattern: take a snapshot, change the form and the opened file, write back,
 * then adjust marks, counts and captions, or roll back when the write fails. Stopping writes
 * nothing; it fills in the stop time, and the recording goes on counting as running until it is
 * saved.
 */
#include "recording.h"

#include "continuation.h"
#include "records/entry.h"
#include "records/listtext.h"
#include "records/memotext.h"
#include "records/projectitems.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "writeback.h"

#include <utility>

namespace recording {

namespace {

// The value of kActive in kStatus is the start stamp of the running recording, empty when none
// runs. The same stamp is the key of its buffer in kErfasst, next to the finished entries, so
// whoever changes the start has to move both.
const QString &kStatus = records::keys::status;
const QString &kActive = records::keys::active;
const QString &kErfasst = records::keys::erfasst;
const QString kTextField = QStringLiteral("mErfassung");
const QString kCaptionStart = QStringLiteral("S&tart");
const QString kCaptionStopp = QStringLiteral("S&topp");

// Stamps are wall-clock texts: differences and sums are taken on the date
// and time fields, free of time zones and daylight saving.
QDateTime wallClock(const QDateTime &time)
{
    // The date and time fields are relabelled as UTC, not converted. 01:30 to 03:30 is two hours
    // here even in a night when the local clock is changed.
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

// Nothing left after removing U+0000..U+0020 at both ends.
bool blankText(const QString &text)
{
    // An empty text passes the loop without a hit and so counts as blank.
    for (QChar ch : text) {
        if (ch.unicode() > 0x20)
            return false;
    }
    return true;
}

bool asciiLetter(QChar ch)
{
    return (ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'));
}

} // namespace

Recording::Recording(forms::ProjektContext &context, RecordingHost &host) : m_ctx(context), m_host(host) {}

void Recording::reloadProject()
{
    m_host.reloadProject();
}

QString Recording::selectedName() const
{
    // The item carries a mark while its project is running. Without removing it, the comparison
    // with the name field when saving would fail for each running project.
    return records::withoutRunningMark(m_ctx.form.cbProjekt.selectedText());
}

QString Recording::categoryLetter() const
{
    // The kept text applies as long as the selector stands where it stood at loading. Choosing
    // another item makes that item's letter count, and going back to the old item brings the kept
    // text back.
    const forms::ComboBox &box = m_ctx.form.cbCategory;
    // a stored category the selector cannot show as it is goes back unchanged
    if (!m_storedCategory.text.isEmpty() && box.itemIndex == m_storedCategory.index)
        return m_storedCategory.text;
    // Index 0 is the item for no category and -1 means no selection; both are stored as an empty
    // category.
    if (box.itemIndex <= 0)
        return QString();
    return box.selectedText().left(1);
}

void Recording::keepStoredCategory(const QString &stored)
{
    // Call this after the selector has been set, because it compares the stored text with what the
    // selector shows now. A stored "b" with the selector at 0 shows as empty, so "b" is kept
    // together with index 0; a stored "B" shown by a B item needs no keeping.
    const forms::ComboBox &box = m_ctx.form.cbCategory;
    const QString shown = box.itemIndex > 0 ? box.selectedText().left(1) : QString();
    m_storedCategory = stored == shown ? StoredCategory() : StoredCategory{stored, box.itemIndex};
}

QStringList Recording::recordingFields(const QString &stop) const
{
    // The stop comes from the caller because the tab's Stopp may not be what belongs in a buffer:
    // parking passes the start itself, continuing and shifting pass an empty text.
    const forms::ProjektForm &form = m_ctx.form;
    return records::makeEntry(stop, categoryLetter(), records::entryFlag(form.cbOhneBerechnung.checked),
                              form.edAufwand.text, form.edStk.text, records::splitMemoLines(form.mErfassung.text));
}

void Recording::updateRunningIndicator()
{
    m_ctx.platform.setRunningIndicator(m_ctx.state.runningCount > 0);
}

void Recording::showProgress(platform::TaskbarState state, int value)
{
    // A positive value given with Normal is remembered, and both Normal and Error then show the
    // remembered one. Starting passes 5, so the later Error of a stop still shows 5 without the
    // caller knowing it.
    if (state == platform::TaskbarState::Normal && value > 0)
        m_progressValue = value;
    if (state == platform::TaskbarState::Normal || state == platform::TaskbarState::Error)
        value = m_progressValue;
    m_progressState = state;
    m_ctx.platform.setTaskbarProgress(state, value, 10);
}

void Recording::focusText()
{
    m_ctx.form.focusControl = kTextField;
}

void Recording::selectCategory(int index)
{
    forms::ComboBox &box = m_ctx.form.cbCategory;
    // An index beyond the list becomes -1, so selecting 0 in an empty list leaves nothing
    // selected.
    box.itemIndex = index < box.items.size() ? index : -1;
}

Recording::Snapshot Recording::snapshot() const
{
    // Take this before the first change that a failed write would have to undo. The progress and
    // the kept category belong to it because they live outside form and state.
    return Snapshot{m_ctx.form, m_ctx.state, m_progressState, m_progressValue, m_storedCategory};
}

void Recording::rollback(const Snapshot &before)
{
    // the tab the user looks at stays in front
    const int tab = m_ctx.form.activeTab;
    // This replaces the whole form and state, including the loaded key, the running count and the
    // selector's items. Changes made to the opened project file are not undone here.
    m_ctx.form = before.form;
    m_ctx.form.activeTab = tab;
    m_ctx.state = before.state;
    m_storedCategory = before.storedCategory;
    // This has to come before showProgress, which reads the remembered value for Normal and Error
    // instead of its argument.
    m_progressValue = before.progressValue;
    showProgress(before.progressState, before.progressValue);
}

void Recording::keepManualEntry(const Snapshot &before)
{
    // For ways out of saving that store nothing: saving drops the manual entry early, and this
    // brings it back with the selector's lock. Other changes stay on purpose of use, such as a
    // stop time just filled in, so the user can go on from there.
    m_ctx.state.manualEntry = before.state.manualEntry;
    m_ctx.form.cbProjekt.enabled = before.form.cbProjekt.enabled;
}

// ---------------------------------------------------------------- tab fill

void Recording::clearrecording()
{
    forms::ProjektForm &form = m_ctx.form;
    form.edStart.text.clear();
    form.edStopp.text.clear();
    form.mErfassung.text.clear();
    form.edAufwand.text.clear();
    form.edStk.text.clear();
    selectCategory(0);
    form.cbOhneBerechnung.checked = false;
    // With the key forgotten, a later save under another start no longer deletes the entry that
    // was loaded before.
    m_ctx.state.loadedEntryKey.clear();
    m_storedCategory = StoredCategory();
}

void Recording::fillrecording(const QStringList &fields)
{
    // Start is emptied for an empty list but left alone for a filled one, since an entry's fields
    // do not contain its start. Callers set Start themselves, and after this call if the list may
    // be empty.
    forms::ProjektForm &form = m_ctx.form;
    if (fields.isEmpty()) {
        form.mErfassung.text.clear();
        selectCategory(0);
        form.cbOhneBerechnung.checked = false;
        form.edAufwand.text.clear();
        form.edStk.text.clear();
        form.edStart.text.clear();
        form.edStopp.text.clear();
        m_storedCategory = StoredCategory();
        return;
    }
    form.edStopp.text = records::entryField(fields, records::FieldStop);

    // Item 0 is the fallback when the stored category matches no item.
    selectCategory(0);
    const QString category = records::entryField(fields, records::FieldCategory);
    if (!category.isEmpty() && asciiLetter(category.at(0))) {
        const QStringList &items = form.cbCategory.items;
        for (qsizetype i = 0; i < items.size(); ++i) {
            // Only the item's letter is raised to upper case, not the stored one. A stored "b"
            // therefore matches no item here, stays at item 0 and is kept for writing back.
            if (!items.at(i).isEmpty() && items.at(i).at(0).toUpper() == category.at(0)) {
                form.cbCategory.itemIndex = int(i);
                break;
            }
        }
    }
    // Runs after the search, as it compares with the selected item. A stored "Bx" selects the B
    // item, but its full text is kept because the item shows just "B".
    keepStoredCategory(category);

    fillTail(fields);
}

void Recording::fillTail(const QStringList &fields)
{
    // Shared by both ways of filling the tab. Start, Stopp and the category are left to the
    // caller, as the two treat them differently.
    forms::ProjektForm &form = m_ctx.form;
    form.cbOhneBerechnung.checked = records::entryFlagSet(records::entryField(fields, records::FieldFlag));
    form.edAufwand.text = records::entryField(fields, records::FieldCost);
    form.edStk.text = records::entryField(fields, records::FieldCount);
    form.mErfassung.text = records::joinMemoLines(records::entryParagraphs(fields));
}

void Recording::restorebuffer(const records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    // There are three outcomes: without a running recording the tab stays untouched, without a
    // buffer just Start is set, and with a buffer the rest is filled too. Stopp is left as it is
    // in each case.
    const QString active = file.readString(kStatus, kActive, QString());
    if (active.isEmpty())
        return;
    form.edStart.text = active;
    const QStringList fields = records::decodeListText(file.readString(kErfasst, active, QString()));
    if (fields.isEmpty())
        return;

    // The running recording has its own category (or none), whatever a
    // discarded manual entry had chosen. A letter matches its item without
    // regard to case, as the items show upper-case letters; what no item
    // shows as stored is kept for writing back.
    const QString category = records::entryField(fields, records::FieldCategory);
    selectCategory(0);
    if (category.size() == 1 && asciiLetter(category.at(0))) {
        const QStringList &items = form.cbCategory.items;
        // The search begins at 1 because item 0 stands for no category.
        for (qsizetype i = 1; i < items.size(); ++i) {
            if (items.at(i).startsWith(category.at(0), Qt::CaseInsensitive)) {
                form.cbCategory.itemIndex = int(i);
                break;
            }
        }
    }
    keepStoredCategory(category);
    fillTail(fields);
}

bool Recording::bufferrecording(const QString &name)
{
    // during a manual entry the buffer already holds the running recording,
    // and the tab holds something else
    if (m_ctx.state.manualEntry)
        return true;
    // The project is opened by the name passed in, so the caller decides whose buffer is written,
    // whatever the selector or name field shows.
    records::IniFile file = records::IniFile::openProject(records::namefilepath(m_ctx.folder, name));
    if (file.readFailed()) {
        // the running recording shown cannot be parked: say so
        if (m_ctx.state.recordingShown)
            return writeBack(file, m_ctx);
        return false;
    }
    // Nothing runs, so there is nothing to park, and that counts as success.
    const QString active = file.readString(kStatus, kActive, QString());
    if (active.isEmpty())
        return true;
    // The key is the start in the file, not the one in the tab, so a Start edited meanwhile still
    // lands in the right buffer. The tab's Start serves as the stop, which gives the buffer an
    // entry with a stop even though the recording has none yet.
    file.writeString(kErfasst, active, records::encodeListText(recordingFields(m_ctx.form.edStart.text)));
    return writeBack(file, m_ctx);
}

// ---------------------------------------------------------------- selector

void Recording::reselectproject()
{
    forms::ComboBox &box = m_ctx.form.cbProjekt;
    // The text is taken before sorting, since the index points to a different item afterwards.
    const QString previous = box.selectedText();
    records::sortProjectItems(box.items);
    const QString name = m_ctx.form.edProjektname.text;
    const QString marked = records::runningmark + name;
    for (qsizetype i = 0; i < box.items.size(); ++i) {
        if (box.items.at(i) == name || box.items.at(i) == marked) {
            box.itemIndex = int(i);
            return;
        }
    }
    // The name field may hold a name not in the list, for example one not yet saved. The item
    // selected before is then looked up again at its new place; if it is gone, indexOf gives -1.
    box.itemIndex = previous.isEmpty() ? -1 : int(box.items.indexOf(previous));
}

void Recording::markSelected(bool running)
{
    forms::ComboBox &box = m_ctx.form.cbProjekt;
    if (box.itemIndex < 0 || box.itemIndex >= box.items.size())
        return;
    // The mark is removed first, so marking an item twice does not double it. Callers sort
    // afterwards with reselectproject, which finds the name with or without the mark.
    const QString name = records::withoutRunningMark(box.items.at(box.itemIndex));
    box.items[box.itemIndex] = running ? records::runningmark + name : name;
}

// ---------------------------------------------------------------- start, stop

bool Recording::btgoclick()
{
    if (m_ctx.form.cbProjekt.selectedText().isEmpty()) {
        m_ctx.platform.beep();
        return false;
    }
    bool done = true;
    // The choice depends on whether the tab shows a running recording, not on the file. A failed
    // start returns before the indicator is touched, while a failed stop still refreshes it.
    if (m_ctx.state.recordingShown) {
        done = stopRecording();
    } else if (!startRecording()) {
        return false;
    }
    updateRunningIndicator();
    return done;
}

bool Recording::stopRecording()
{
    forms::ProjektForm &form = m_ctx.form;
    bool stopped = false;
    // A valid Start just gets the current time as Stopp; the file and recordingShown stay
    // unchanged until the entry is saved. With an invalid Start there is no duration to end, so
    // the project is reloaded and false returned.
    if (records::stampcheck(form.edStart.text) == records::StampValid) {
        form.activeTab = forms::TabErfassung;
        form.edStopp.text = records::nowstamp(m_ctx.platform.now());
        focusText();
        stopped = true;
    } else {
        // The reload brings the running recording back from its buffer, so
        // a manual entry in progress is dropped with it.
        if (m_ctx.state.manualEntry) {
            m_ctx.state.manualEntry = false;
            form.cbProjekt.enabled = true;
        }
        m_host.reloadProject();
    }
    showProgress(platform::TaskbarState::Error);
    return stopped;
}

bool Recording::startRecording(const QString &start)
{
    forms::ProjektForm &form = m_ctx.form;
    forms::ProjektState &state = m_ctx.state;
    if (form.cbProjekt.selectedText().isEmpty()) {
        m_ctx.platform.beep();
        return false;
    }
    records::IniFile file =
        records::IniFile::openProject(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));
    // The time is read before the question below, so the time the user takes to answer is not
    // lost: both a new entry and a shifted start count from the click.
    const QDateTime now = m_ctx.platform.now();
    const Snapshot before = snapshot();

    // The start passed in is used just when the tab has none. A Start already there means an entry
    // is loaded or typed, and the user has to decide what happens to it.
    if (form.edStart.text.isEmpty()) {
        form.edStart.text = start.isEmpty() ? records::nowstamp(now) : start;
    } else {
        form.activeTab = forms::TabErfassung;
        const int answer = m_ctx.platform.mymessagedlg(
            QStringLiteral("Aktuelle Erfassung\r\r• unterbrechungsfrei »fortsetzen«,\r• Startzeit »ändern« und Pause "
                           "abziehen\r• oder einen »Neueintrag« anlegen ?"),
            platform::MsgType::Confirmation,
            platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::OK | platform::MsgButton::Cancel,
            {QStringLiteral("&Fortsetzen"), QStringLiteral("Ä&ndern"), QStringLiteral("Neu&eintrag"),
             QStringLiteral("&Abbruch!")},
            QStringLiteral("Entscheidung erforderlich"));
        switch (answer) {
        case platform::mrOk:
            // a new entry: the stored one stays as it is
            form.edStart.text = records::nowstamp(now);
            form.edStopp.text.clear();
            form.edAufwand.text.clear();
            form.mErfassung.text.clear();
            form.cbOhneBerechnung.checked = false;
            state.loadedEntryKey.clear();
            break;
        // Only the active tab has changed so far, so there is nothing to roll back.
        case platform::mrCancel:
            return false;
        case platform::mrYes:
            // This and the shift change just the opened file. The single write below stores the
            // moved entry together with the new running start, so the two cannot come apart.
            continueRecording(file);
            break;
        case platform::mrNo:
            shiftRecording(file, now);
            break;
        default:
            break;
        }
    }

    // Read before the next line overwrites it, or every start would look like a restart and the
    // running count would stay too low.
    const bool wasRunning = !file.readString(kStatus, kActive, QString()).isEmpty();
    file.writeString(kStatus, kActive, form.edStart.text);
    if (!writeBack(file, m_ctx)) {
        rollback(before);
        return false;
    }
    // From here on the start is stored. Caption, count and mark follow the write so that a failure
    // has none of them to take back.
    form.btGo.caption = kCaptionStopp;
    state.recordingShown = true;
    showProgress(platform::TaskbarState::Normal, 5);
    // a project counts once, even when its file already had a start
    if (!wasRunning)
        ++state.runningCount;
    markSelected(true);
    reselectproject();
    return true;
}

void Recording::continueRecording(records::IniFile &file)
{
    forms::ProjektForm &form = m_ctx.form;
    form.edStopp.text.clear();
    // An entry loaded at 08:00 whose Start was changed to 08:30 is deleted under 08:00 and written
    // under 08:30 with an empty stop. If the start is unchanged, the stored entry can stay where
    // it is.
    const QString key = m_ctx.state.loadedEntryKey;
    if (key.isEmpty() || key == form.edStart.text)
        return; // a stored entry under Start serves as the buffer
    // the loaded entry moves to the changed start and becomes the buffer
    file.deleteKey(kErfasst, key);
    m_ctx.state.loadedEntryKey.clear();
    file.writeString(kErfasst, form.edStart.text, records::encodeListText(recordingFields(QString())));
}

void Recording::shiftRecording(records::IniFile &file, const QDateTime &now)
{
    forms::ProjektForm &form = m_ctx.form;
    // The pause since the stop moves the start, so the recording keeps its
    // duration so far; an empty or invalid Stopp counts as now.
    const QDateTime wallNow = wallClock(now);
    // With start 09:00, stop 10:00 and now 10:30 the pause is 1800 seconds and the start becomes
    // 09:30, so one hour has been recorded as before. The absolute value makes a stop after now
    // count like one equally long before it.
    const qint64 pause = qAbs(wallClock(records::stamptodate(form.edStopp.text, now)).msecsTo(wallNow)) / 1000;
    const QDateTime newStart = wallClock(records::stamptodate(form.edStart.text, now)).addSecs(pause);
    // The old entry goes while the field still holds its key; after the next line that key would
    // be lost.
    file.deleteKey(kErfasst, form.edStart.text);
    form.edStart.text = records::nowstamp(newStart);
    form.edStopp.text.clear();
    file.writeString(kErfasst, form.edStart.text, records::encodeListText(recordingFields(QString())));
}

// ---------------------------------------------------------------- save

QString Recording::bterfassungspeichernclick(bool ctrlHeld)
{
    forms::ProjektForm &form = m_ctx.form;
    forms::ProjektState &state = m_ctx.state;
    // Read before saving as a note ticks the box, so the user's choice can be put back for the
    // recording that goes on.
    const bool notBilled = form.cbOhneBerechnung.checked;
    // The keys are read at the start, so releasing them while a question is open makes no
    // difference.
    platform::Modifiers held = m_ctx.platform.heldModifiers();
    held.ctrl = held.ctrl || ctrlHeld;

    // the project data tab holds an unsaved name: the file is unknown
    if (selectedName() != form.edProjektname.text) {
        updateRunningIndicator();
        return QString();
    }
    if (blankText(form.mErfassung.text)) {
        platform::generalProblem(m_ctx.platform,
                                 QStringLiteral("Ohne Notiz ist das Speichern einer Erfassung sinnlos.\r\rBitte "
                                                "Eintrag ergänzen und nochmal versuchen."));
        return QString();
    }

    // Taken before the manual entry is dropped below, because both rollback and keepManualEntry
    // need the former flag and lock.
    const Snapshot before = snapshot();
    if (state.manualEntry && state.recordingShown)
        form.cbProjekt.enabled = true;
    state.manualEntry = false;
    records::IniFile file = records::IniFile::openProject(records::namefilepath(m_ctx.folder, form.edProjektname.text));

    // a running recording without stop: a note, or stop now
    bool note = false;
    QString noteStart;
    QString noteStopp;
    if (state.recordingShown && records::stampcheck(form.edStart.text) == records::StampValid &&
        form.edStopp.text.isEmpty()) {
        // Shift answers the question in advance: the recording is stopped now and saved as a timed
        // entry.
        if (held.shift) {
            stopRecording();
        } else {
            const int answer = m_ctx.platform.mymessagedlg(
                QStringLiteral("Als Notiz speichern?\r(Zeit fehlt)"), platform::MsgType::Confirmation,
                platform::MsgButton::Yes | platform::MsgButton::No, {QStringLiteral("&Ja"), QStringLiteral("&Nein")},
                QStringLiteral("Wie ablegen"));
            // Any answer but No saves a note. Start and Stopp are put aside for it because
            // saveWithoutTime overwrites both fields.
            if (answer == platform::mrNo) {
                stopRecording();
            } else {
                note = true;
                noteStart = form.edStart.text;
                noteStopp = form.edStopp.text;
                form.cbOhneBerechnung.checked = true;
            }
        }
    }

    // One empty stamp is enough to store the entry without time, whether or not it is a note.
    if (records::stampcheck(form.edStart.text) == records::StampEmpty ||
        records::stampcheck(form.edStopp.text) == records::StampEmpty) {
        return saveWithoutTime(file, before, note, noteStart, noteStopp, notBilled);
    }

    // Empty stamps have been dealt with above, so what falls below StampValid here is text that is
    // no usable stamp.
    if (records::stampcheck(form.edStart.text) < records::StampValid ||
        records::stampcheck(form.edStopp.text) < records::StampValid) {
        platform::generalProblem(m_ctx.platform, QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen."));
        keepManualEntry(before);
        return QString();
    }
    const QStringList fields =
        records::makeEntry(form.edStopp.text, categoryLetter(), records::entryFlag(form.cbOhneBerechnung.checked),
                           form.edAufwand.text, form.edStk.text, records::splitMemoLines(form.mErfassung.text));
    // In review mode the host takes the finished fields and nothing is written here. The empty
    // result therefore does not mean that the fields were lost.
    if (state.reviewMode) {
        m_host.saveInReview(fields);
        return QString();
    }

    const QString start = form.edStart.text;
    const QString value = records::encodeListText(fields);
    // an entry loaded under another start moves; the key is forgotten with
    // the emptied tab once the file is written
    const QString key = state.loadedEntryKey;
    if (!key.isEmpty() && key != start)
        file.deleteKey(kErfasst, key);
    const QString active = file.readString(kStatus, kActive, QString());
    bool saved = false;
    // the automatic project's next recording may start at this stop
    const QString stop = form.edStopp.text;
    bool runningEnded = false;

    // Both cases write to a key that needs no question: the running start, or an entry stored
    // under this start while the tab shows no running recording.
    if (start == active || (!state.recordingShown && file.valueExists(kErfasst, start))) {
        // the running recording, or a stored entry saved again in place;
        // another project start in the file is no part of this entry
        const bool ending = !active.isEmpty() && start == active;
        if (ending)
            file.deleteKey(kStatus, kActive);
        file.writeString(kErfasst, start, value);
        if (!writeBack(file, m_ctx)) {
            rollback(before);
            return QString();
        }
        // If 10:00 is running in the file and the stored 08:00 entry is saved, ending is false and
        // the second argument true: the project keeps its mark and the count stays.
        endRecording(ending, !active.isEmpty() && !ending);
        saved = true;
        runningEnded = ending;
    } else {
        const int answer = m_ctx.platform.mymessagedlg(
            QStringLiteral(
                "Die laufende Erfassung hat eine abweichende Startzeit.\r\rSollen Daten *zusätzlich manuell* "
                "erfasst,\roder der geänderte Wert übernommen werden?"),
            platform::MsgType::Confirmation,
            platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Abort,
            {QStringLiteral("Über&nehmen"), QStringLiteral("Manuelle &Erfassung"), QStringLiteral("&Abbruch!")},
            QStringLiteral("Zeitstempel geändert"));
        switch (answer) {
        // The changes made to the opened file above are dropped unwritten, so the stored entries
        // stay as they were.
        case platform::mrAbort:
            if (form.activeTab == forms::TabErfassung)
                focusText();
            keepManualEntry(before);
            return QString();
        case platform::mrYes:
            // the running recording takes the changed start; its buffer goes
            file.deleteKey(kStatus, kActive);
            if (!active.isEmpty() && active != start)
                file.deleteKey(kErfasst, active);
            file.writeString(kErfasst, start, value);
            if (!writeBack(file, m_ctx)) {
                rollback(before);
                return QString();
            }
            // If the file had no running start, no recording was counted for it, so the count must
            // not go down.
            endRecording(!active.isEmpty(), false);
            saved = true;
            runningEnded = !active.isEmpty();
            break;
        case platform::mrNo:
            // an additional entry; the running recording comes back
            file.writeString(kErfasst, start, value);
            if (!writeBack(file, m_ctx)) {
                rollback(before);
                return QString();
            }
            // Clearing first leaves an empty tab when nothing runs, and it forgets the loaded key
            // before the running recording returns.
            clearrecording();
            if (!active.isEmpty()) {
                // The buffer is still there because the additional entry went under a different
                // start.
                fillrecording(records::decodeListText(file.readString(kErfasst, active, QString())));
                // after the fill, which empties Start when there is no buffer
                form.edStart.text = active;
                // This replaces the stop from the buffer, which is the one written when parking
                // and not a real end.
                form.edStopp.text = records::nowstamp(m_ctx.platform.now());
                form.btGo.caption = kCaptionStopp;
                showProgress(platform::TaskbarState::Normal);
                state.recordingShown = true;
                if (form.activeTab == forms::TabErfassung)
                    focusText();
            }
            saved = true;
            break;
        default:
            keepManualEntry(before);
            break;
        }
    }

    // the next recording of the automatic project starts at once
    if (saved && form.cbAutologToggle.checked && form.cbAutolog.checked &&
        form.cbProjekt.selectedText().remove(QLatin1Char('#')) == form.edAutoProjekt.text && !state.recordingShown &&
        !held.ctrl) {
        // The stop was copied earlier because the tab is empty by now. That empty Start also lets
        // startRecording run without its question. Whether an entry already exists at this stop
        // matters, as the new recording would use the same key.
        const QString next = continuationStart(stop, runningEnded, file.valueExists(kErfasst, stop),
                                               m_ctx.platform.now());
        if (startRecording(next))
            form.btGo.caption += QStringLiteral(" (Autolog-Start)");
    }
    updateRunningIndicator();
    // The result is the key under which the entry was stored, or empty when nothing was.
    return saved ? start : QString();
}

QString Recording::saveWithoutTime(records::IniFile &file, const Snapshot &before, bool note, const QString &noteStart,
                                   const QString &noteStopp, bool noteNotBilled)
{
    forms::ProjektForm &form = m_ctx.form;
    // Start and stop get the same stamp, so the entry has no duration, and it is flagged as not
    // billed.
    const QString stamp = records::nowstamp(m_ctx.platform.now());
    form.edStart.text = stamp;
    form.edStopp.text = stamp;
    form.cbOhneBerechnung.checked = true;
    const QString value = records::encodeListText(records::makeEntry(stamp, categoryLetter(), records::entryFlag(true),
                                                                     form.edAufwand.text, form.edStk.text,
                                                                     records::splitMemoLines(form.mErfassung.text)));

    // The entry goes first and the former entries follow in their order,
    // each once. A former entry of the same start is replaced, not written
    // back over the new one.
    file.writeFirst(kErfasst, stamp, value);
    if (!writeBack(file, m_ctx)) {
        rollback(before);
        return QString();
    }

    // The running start was not touched by this save, so the recording continues and takes the tab
    // back from its buffer.
    const QString active = file.readString(kStatus, kActive, QString());
    if (!active.isEmpty()) {
        restorebuffer(file);
        // Without a buffer the tab keeps what it held for the running
        // recording; its cost and count went with the saved entry and would
        // be billed again with the recording.
        if (records::decodeListText(file.readString(kErfasst, active, QString())).isEmpty()) {
            form.edAufwand.text.clear();
            form.edStk.text.clear();
        }
    }
    focusText();
    // This must follow restorebuffer, which sets Start and the flag from the file. The recording
    // gets back what the user had in the tab, including an edited Start.
    if (note) {
        form.edStart.text = noteStart;
        form.edStopp.text = noteStopp;
        form.cbOhneBerechnung.checked = noteNotBilled;
    }
    return stamp;
}

// Call this once the file is written, since it empties the tab. The two arguments are separate
// because the count falls just when this project's running recording ended, while the mark stays
// when another start is still in the file.
void Recording::endRecording(bool runningEnded, bool stillRunning)
{
    forms::ProjektForm &form = m_ctx.form;
    forms::ProjektState &state = m_ctx.state;
    form.btGo.caption = kCaptionStart;
    markSelected(stillRunning);
    // Sorting follows the change of mark, so the lookup of the selected item sees its new text.
    reselectproject();
    showProgress(platform::TaskbarState::None);
    if (runningEnded && state.runningCount > 0)
        --state.runningCount;
    state.recordingShown = false;
    clearrecording();
}

// ---------------------------------------------------------------- manual entry

bool Recording::keyNeueErfassungExecute()
{
    forms::ProjektForm &form = m_ctx.form;
    forms::ProjektState &state = m_ctx.state;
    if (state.reviewMode) {
        m_ctx.platform.beep();
        m_ctx.platform.showForbiddenCursor(1000);
        return false;
    }
    form.activeTab = forms::TabErfassung;

    if (state.manualEntry) {
        // a second Ctrl+N discards the manual entry
        form.mErfassung.text.clear();
        state.manualEntry = false;
        form.cbProjekt.enabled = true;
        // The note was emptied above because restorebuffer leaves the tab alone when nothing runs,
        // and the discarded text would otherwise remain.
        restorebuffer(records::IniFile::openProject(records::namefilepath(m_ctx.folder, state.loadedProject)));
        focusText();
        return true;
    }

    if (state.recordingShown) {
        // the running recording's data wait in its buffer; without it the
        // tab is not emptied
        if (!bufferrecording(state.loadedProject))
            return false;
        // The selector is locked while the recording waits in its buffer, so the project cannot be
        // changed under it. Saving or discarding the manual entry unlocks it.
        form.cbProjekt.enabled = false;
    }
    // Set after parking, because bufferrecording returns at once without writing when this flag is
    // on.
    state.manualEntry = true;
    clearrecording();
    focusText();
    return true;
}

} // namespace recording
