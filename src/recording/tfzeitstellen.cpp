/*
 * Holds the state of the time stamp dialog and decides which stamp leaves it. FormCreate splits
 * m_timestamp into the editors t1 and t2, the key, mouse and drop-down handlers change these, and
 * btOKClick joins them again and compares the result with the other field of the main form. A stop
 * before the start goes to resolveConflict, which may also write to that form. The dialog counts
 * as finished once modalResult is set, so a handler keeps it open by returning without setting it.
 */
#include "tfzeitstellen.h"

#include "editorstep.h"
#include "records/stamp.h"

#include <algorithm>
#include <QDateTime>
#include <qnamespace.h>

namespace recording {

namespace {

// Compared with the sender passed to the constructor, so the spelling must match the caller's; any
// other text is treated as editing Start.
const QString kStopp = QStringLiteral("Stopp");

} // namespace

TfZeitstellen::TfZeitstellen(forms::ProjektForm &main, platform::Platform &platform, const QString &timestamp,
                             const QString &absender, const QString &caption)
    : m_main(main), m_platform(platform), m_timestamp(timestamp), m_wer(absender)
{
    m_form.caption = caption;
}

void TfZeitstellen::FormCreate()
{
    // the stamp cut by position: yyyy mm dd hh nn ss
    QDateTime shown = m_platform.now();
    if (records::stampcheck(m_timestamp) == records::StampValid)
        shown = records::stamptodate(m_timestamp, shown);
    m_form.t1.date = shown.date();
    // Rebuilt from hour, minute and second to drop the milliseconds of the present time, which the
    // stamp has no place for.
    m_form.t2.time = QTime(shown.time().hour(), shown.time().minute(), shown.time().second());
}

void TfZeitstellen::btOKClick()
{
    const QDate date = m_form.t1.date;
    // An invalid time counts as midnight, whereas an invalid date is refused below.
    const QTime time = m_form.t2.time.isValid() ? m_form.t2.time : QTime(0, 0);
    if (!date.isValid()) {
        m_platform.mymessagedlg(QStringLiteral("Eingabe prüfen:\r\rDatum ungültig."), platform::MsgType::Error,
                                platform::MsgButton::OK, {}, QStringLiteral("Fehler"));
        return;
    }
    // The comparisons below work on text. They follow time because a stamp runs from year down to
    // second at fixed positions: "20240301090000" sorts before "20240301100000".
    const QString value = records::nowstamp(QDateTime(date, time));

    bool conflict = false;
    const bool editingStopp = m_wer == kStopp;
    if (!editingStopp) {
        // Equal stamps are no conflict, and an empty Stopp cannot conflict at all.
        conflict = !m_main.edStopp.text.isEmpty() && m_main.edStopp.text < value;
    } else {
        // a stop without start starts at the same moment
        if (m_main.edStart.text.isEmpty())
            m_main.edStart.text = value;
        // If Start was filled just above, both sides are equal and no question is asked.
        conflict = !m_main.edStart.text.isEmpty() && value < m_main.edStart.text;
    }
    if (conflict && !resolveConflict(value, editingStopp))
        return;
    // After a conflict resolveConflict has already chosen m_timestamp, possibly a different stamp
    // than value, so it must not be overwritten here.
    if (!conflict)
        m_timestamp = value;
    m_form.modalResult = platform::mrOk;
}

bool TfZeitstellen::resolveConflict(const QString &value, bool editingStopp)
{
    // The three captions stand for Yes, No and Ignore in that order, and the switch below depends
    // on this pairing.
    const int answer = m_platform.mymessagedlg(
        QStringLiteral("Ende liegt vor Anfang!\r\rWas tun?"), platform::MsgType::Warning,
        platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Ignore,
        {QStringLiteral("Stopp=Start"), QStringLiteral("Korrigieren"), QStringLiteral("Ignorieren")},
        QStringLiteral("Problem"));
    switch (answer) {
    case platform::mrIgnore:
        // the inverted pair is what the user wants
        m_timestamp = value;
        return true;
    case platform::mrYes:
        // Start and Stopp end up equal
        if (editingStopp) {
            // With Start at 10:00 and an entered stop of 09:00, the stop becomes 10:00.
            m_timestamp = m_main.edStart.text;
        } else {
            // With Stopp at 11:00 and an entered start of 12:00, both become 12:00. Stopp is
            // written to the main form here because the caller takes over only the stamp of the
            // edited field.
            m_main.edStopp.text = value;
            m_timestamp = value;
        }
        return true;
    default:
        return false; // "Korrigieren": the dialog stays open
    }
}

void TfZeitstellen::btCancelClick()
{
    m_form.modalResult = platform::mrCancel;
}

void TfZeitstellen::generalMouseEnter(forms::ZeitstellenEditor editor)
{
    m_over = editor;
    if (editor == forms::ZeitstellenEditor::Date)
        m_form.focusControl = QStringLiteral("t1");
    else if (editor == forms::ZeitstellenEditor::Time)
        m_form.focusControl = QStringLiteral("t2");
}

void TfZeitstellen::generalMouseLeave()
{
    // Only the wheel target is cleared; the focus stays on the editor last entered.
    m_over = forms::ZeitstellenEditor::None;
}

int TfZeitstellen::generalMouseWheel(int delta) const
{
    if (m_over == forms::ZeitstellenEditor::None || delta == 0)
        return 0;
    // Only the direction counts: a delta of 120 and one of 240 both give a single Key_Up.
    return delta > 0 ? Qt::Key_Up : Qt::Key_Down;
}

namespace {

// F4 and Alt+Down open an editor's drop-down, as in a combo box.
bool dropDownKey(int key, Qt::KeyboardModifiers modifiers)
{
    // Alt is required for Down only; F4 opens the drop-down whatever modifiers are held.
    return key == Qt::Key_F4 || (key == Qt::Key_Down && modifiers & Qt::AltModifier);
}

} // namespace

bool TfZeitstellen::t1KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Tested before stepDate, so that Alt+Down opens the calendar and is not taken as a step down.
    if (dropDownKey(key, modifiers)) {
        m_form.t1DropDownOpen = true;
        return true;
    }
    const std::optional<DateStep> step = stepDate(m_form.t1.date, key, modifiers, m_form.t1Minimum, m_form.t1Maximum);
    if (!step)
        return false;
    m_form.t1.date = step->date;
    m_form.t1Section = step->section;
    return true;
}

void TfZeitstellen::t1DropDown(bool open)
{
    m_form.t1DropDownOpen = open;
}

void TfZeitstellen::t1HeuteClick()
{
    // Today is pulled to the nearest limit if it lies outside the allowed range. The calendar
    // stays open, since only the date changes.
    m_form.t1.date = std::clamp(m_platform.now().date(), m_form.t1Minimum, m_form.t1Maximum);
}

void TfZeitstellen::t1FertigClick(QDate chosen)
{
    // An invalid choice keeps the editor's date, yet the calendar closes and the focus returns all
    // the same.
    if (chosen.isValid())
        m_form.t1.date = std::clamp(chosen, m_form.t1Minimum, m_form.t1Maximum);
    m_form.t1DropDownOpen = false;
    m_form.focusControl = QStringLiteral("t1");
}

bool TfZeitstellen::t2KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    if (dropDownKey(key, modifiers)) {
        t2DropDownClick();
        return true;
    }
    const std::optional<TimeStep> step = stepTime(m_form.t2.time, key, modifiers);
    if (!step)
        return false;
    m_form.t2.time = step->time;
    m_form.t2Section = step->section;
    return true;
}

void TfZeitstellen::t2MouseDown(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        m_form.t2Section = forms::EditorSection::Hour;
    else if (button == Qt::RightButton)
        m_form.t2Section = forms::EditorSection::Minute;
    else
        return;
    m_form.focusControl = QStringLiteral("t2");
}

void TfZeitstellen::t2DropDownClick()
{
    // t2Pick is a working copy: clicks in the grid change it alone, and the editor's time changes
    // only in t2FertigClick.
    m_form.t2Pick = m_form.t2.time.isValid() ? m_form.t2.time : QTime(0, 0);
    m_form.t2DropDownOpen = true;
}

void TfZeitstellen::t2HourClick(int hour)
{
    if (hour < 0 || hour > 23)
        return;
    // Picking hour 16 on 14:05:09 gives 16:05:09; picking minute 30 after that gives 16:30:00, as
    // t2MinuteClick resets the seconds.
    m_form.t2Pick = QTime(hour, m_form.t2Pick.minute(), m_form.t2Pick.second());
}

void TfZeitstellen::t2MinuteClick(int minute)
{
    if (minute < 0 || minute > 59)
        return;
    m_form.t2Pick = QTime(m_form.t2Pick.hour(), minute, 0);
}

void TfZeitstellen::t2FertigClick()
{
    m_form.t2.time = m_form.t2Pick;
    m_form.t2DropDownOpen = false;
    m_form.focusControl = QStringLiteral("t2");
}

void TfZeitstellen::t2DropDownCloseUp()
{
    // The pick is not taken over; the next opening loads t2Pick afresh from the editor.
    m_form.t2DropDownOpen = false;
}

} // namespace recording
