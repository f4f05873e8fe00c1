/*
 * Applies menu, key, focus and mouse events of the Start and Stopp fields to the form state shared
 * through m_ctx. Handlers that take a StampField reach the text through edit(), and those that
 * change a text then call erfchangetime, since nothing here recomputes the duration label by
 * itself. Editing runs a modal TfZeitstellen on the same form, so the dialog can change both
 * fields before control returns.
 */
#include "stampfields.h"

#include "recording/tfzeitstellen.h"
#include "records/durationtext.h"
#include "records/stamp.h"

#include <qnamespace.h>

namespace recording {

namespace {

// The ampersand marks the shortcut letter. The mouse-leave handlers put these captions back after
// showStamp has replaced them with a date and time.
const QString kCaptionStart = QStringLiteral("St&art");
const QString kCaptionStopp = QStringLiteral("St&opp");

// The field's stamp as date and time in its label while the mouse rests on
// it; an empty field keeps its caption.
void showStamp(forms::Edit &field)
{
    if (!field.text.isEmpty())
        field.caption = records::stamptext(field.text);
}

} // namespace

StampFields::StampFields(forms::ProjektContext &context) : m_ctx(context) {}

forms::Edit &StampFields::edit(StampField field)
{
    return field == StampField::Start ? m_ctx.form.edStart : m_ctx.form.edStopp;
}

void StampFields::pmZLeerenClick(StampField field)
{
    edit(field).text.clear();
    erfchangetime();
}

void StampFields::pmzJetztClick(StampField field)
{
    edit(field).text = records::nowstamp(m_ctx.platform.now());
    erfchangetime();
}

void StampFields::pmzBearbeitenClick(StampField field)
{
    forms::Edit &f = edit(field);
    // An empty field starts the dialog at the present moment, but the field itself stays empty
    // unless the dialog ends with mrOk.
    const QString timestamp = f.text.isEmpty() ? records::nowstamp(m_ctx.platform.now()) : f.text;
    QString caption = f.caption;
    // Without the shortcut marker, "St&art" gives the title "Start einstellen".
    caption.remove(QLatin1Char('&'));
    TfZeitstellen dialog(m_ctx.form, m_ctx.platform, timestamp,
                         field == StampField::Start ? QStringLiteral("Start") : QStringLiteral("Stopp"),
                         caption + QStringLiteral(" einstellen"));
    // Must run before the dialog is shown, because it fills the date and time editors from the
    // stamp passed above.
    dialog.FormCreate();
    if (m_ctx.platform.showZeitstellen(dialog) == platform::mrOk)
        f.text = dialog.timestamp();
    // the dialog may have set the other field too
    erfchangetime();
}

StampKey StampFields::edstartkeydown(int key, const platform::Modifiers &held)
{
    // Modifiers are tested before the key, so Shift+Tab gives Swallow and not MoveNext.
    if (held.shift || held.alt || held.ctrl)
        return StampKey::Swallow;
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return StampKey::MoveNext;
    case Qt::Key_Space:
        return StampKey::ShowMenu;
    default:
        return StampKey::Swallow;
    }
}

void StampFields::edstartenter()
{
    // a start changed from here moves the entry instead of copying it
    if (!m_ctx.form.edStart.text.isEmpty())
        m_ctx.state.loadedEntryKey = m_ctx.form.edStart.text;
}

void StampFields::edstoppenter()
{
    forms::ProjektForm &form = m_ctx.form;
    // Only an empty Stopp is filled, so an existing stop is never overwritten by moving the focus;
    // without a Start there is nothing to copy.
    if (form.edStopp.text.isEmpty() && !form.edStart.text.isEmpty()) {
        form.edStopp.text = form.edStart.text;
        erfchangetime();
    }
}

void StampFields::edstartexit(StampField field)
{
    // Relies on the numeric order of the check results: those below StampEmpty are refused,
    // StampEmpty and higher pass.
    if (records::stampcheck(edit(field).text) >= records::StampEmpty)
        return;
    m_ctx.platform.beep();
    platform::generalProblem(m_ctx.platform, QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen."));
    // The rejected text stays in the field; only the focus is sent back to it, by control name.
    m_ctx.form.focusControl = field == StampField::Start ? QStringLiteral("edStart") : QStringLiteral("edStopp");
}

void StampFields::edStartMouseEnter()
{
    showStamp(m_ctx.form.edStart);
}

void StampFields::edStoppMouseEnter()
{
    showStamp(m_ctx.form.edStopp);
}

void StampFields::edStartMouseLeave()
{
    m_ctx.form.edStart.caption = kCaptionStart;
}

void StampFields::edStoppMouseLeave()
{
    m_ctx.form.edStopp.caption = kCaptionStopp;
}

void StampFields::erfchangetime()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.edStart.text.isEmpty() || form.edStopp.text.isEmpty()) {
        form.lbSumTime.caption = QStringLiteral("00:00 h");
        return;
    }
    const qint64 minutes = records::stampminutes(form.edStart.text, form.edStopp.text, m_ctx.platform.now());
    form.lbSumTime.caption = records::durationtext(double(minutes), true);
}

} // namespace recording
