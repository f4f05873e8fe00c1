#include "shutdown.h"

#include "recording/recording.h"
#include "recording/writeback.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/memotext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"
#include "windowposition.h"

namespace mainwindow {

namespace {

using records::keys::active;
using records::keys::erfasst;
using records::keys::status;

// The text field counts as written when it is greater than two blanks in
// code order, so an empty field, one blank or two blanks do not.
bool hasText(const QString &text)
{
    return text > QStringLiteral("  ");
}

} // namespace

Shutdown::Shutdown(forms::ProjektContext &context, recording::Recording &recording, WindowPosition &windowPosition)
    : m_ctx(context), m_recording(recording), m_windowPosition(windowPosition)
{
}

bool Shutdown::formclose()
{
    platform::Platform &platform = m_ctx.platform;
    if (m_ctx.state.reviewMode) {
        platform.beep();
        platform::generalProblem(platform, QStringLiteral("Prüfvorgang abschließen, sonst gehen Änderungen verloren."));
        return false;
    }
    // a project whose file names it with an empty name is selected all the
    // same: its item is empty, yet the window must close
    const forms::ComboBox &selector = m_ctx.form.cbProjekt;
    if (selector.itemIndex < 0 || selector.itemIndex >= selector.items.size()) {
        platform.beep();
        platform::generalProblem(platform,
                                 QStringLiteral("Kein gültiges Projekt für nächsten Start gewählt.\rBitte eins "
                                                "wählen und nochmal versuchen."),
                                 platform::MsgType::Confirmation);
        return false;
    }

    // The mark for the next start. Only an existing project file gets it: an
    // item listed as "PRÜFEN! …" names no file, and writing would create a
    // stray one. A failed write is reported, yet the window still closes:
    // no entry is at stake, only which project the next start selects.
    records::IniFile file =
        records::IniFile::openProject(records::projectfilepath(m_ctx.folder, m_ctx.form.cbProjekt.selectedText()));
    if (file.existed()) {
        file.writeBool(status, records::keys::last, true);
        recording::writeBack(file, m_ctx);
    }

    if (m_ctx.state.recordingShown)
        m_recording.bufferrecording(m_ctx.state.loadedProject);
    if (m_ctx.state.autoRecording)
        endautorecording();

    const platform::Modifiers held = platform.heldModifiers();
    if (held.shift)
        m_windowPosition.save();
    if (held.alt)
        m_windowPosition.erase();
    return true;
}

bool Shutdown::queryendsession()
{
    if (m_ctx.state.autoRecording) {
        if (m_ctx.form.cbProjekt.selectedText().startsWith(records::runningmark))
            m_recording.bufferrecording(m_ctx.state.loadedProject);
        endautorecording();
    }
    return true;
}

QStringList Shutdown::entryFromTab(const QString &stop) const
{
    const forms::ProjektForm &form = m_ctx.form;
    const QString text = form.mErfassung.text;
    return records::makeEntry(stop, m_recording.categoryLetter().toUpper(), records::entryFlag(!hasText(text)),
                              form.edAufwand.text, form.edStk.text,
                              hasText(text) ? records::splitMemoLines(text) : QStringList{form.edAutoMinEintrag.text});
}

void Shutdown::endautorecording()
{
    const forms::ProjektForm &form = m_ctx.form;
    // the project started at start-up, not a name typed on the tab since
    const QString autoProject = m_ctx.state.autoProject;
    records::IniFile file = records::IniFile::openProject(records::namefilepath(m_ctx.folder, autoProject));
    const QString start = file.readString(status, active, QString());
    if (start.isEmpty())
        return;

    const QString stop = records::nowstamp(m_ctx.platform.now());
    // During a manual extra entry the tab holds that entry, not the automatic
    // recording, whose fields wait in the buffer.
    const bool tabShowsRecording = !m_ctx.state.manualEntry;
    QStringList entry;
    if (m_recording.selectedName() == autoProject && tabShowsRecording) {
        entry = entryFromTab(stop);
    } else {
        entry = records::decodeListText(file.readString(erfasst, start, QString()));
        if (entry.size() < 2) {
            entry = records::makeEntry(stop, QString(), records::entryFlag(true), QString(), QString(),
                                       {form.edAutoMinEintrag.text});
        } else {
            // a hand-edited buffer may lack trailing fields; an entry has five
            while (entry.size() < records::FieldText)
                entry.append(QString());
            entry[records::FieldStop] = stop;
            entry[records::FieldFlag] = records::entryFlag(false);
        }
    }

    file.writeString(erfasst, start, records::encodeListText(entry));
    file.deleteKey(status, active);
    // the flag stays while the entry is not stored, so a later call can retry
    if (recording::writeBack(file, m_ctx))
        m_ctx.state.autoRecording = false;
}

} // namespace mainwindow
