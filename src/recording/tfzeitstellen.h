#pragma once

#include "forms/projektform.h"
#include "forms/zeitstellenform.h"
#include "platform/platform.h"

#include <qnamespace.h>
#include <QString>

namespace recording {

// The time stamp dialog ("Zeitstempel setzen") without its widgets: it owns
// the dialog's form state, reads the recording tab's Start and Stopp and
// refuses a stop before the start unless the user accepts it. The view
// shows it modally until `modalResult()` is set.
class TfZeitstellen final
{
public:
    // `main` is the main window's form, whose Start and Stopp the dialog
    // reads (and sets where the answer says so); `timestamp` the stamp to
    // show; `absender` "Start" or "Stopp", the field being edited; `caption`
    // the dialog's caption.
    TfZeitstellen(forms::ProjektForm &main, platform::Platform &platform, const QString &timestamp,
                  const QString &absender, const QString &caption);

    forms::ZeitstellenForm &form() { return m_form; }
    const forms::ZeitstellenForm &form() const { return m_form; }
    // the stamp carried into and (with result 1) out of the dialog
    QString timestamp() const { return m_timestamp; }
    QString Absender() const { return m_wer; }
    int modalResult() const { return m_form.modalResult; }

    // Puts the stamp into the date and time editors. A text that is no
    // stamp (a hand-edited file) shows the present moment.
    void FormCreate();
    // "&Setzen": closes with result 1 unless the date is impossible or the
    // user wants to correct a stop before the start.
    void btOKClick();
    // "&Abbruch": closes with result 2.
    void btCancelClick();

    // The mouse entering or leaving an editor; entering gives it the focus.
    void generalMouseEnter(forms::ZeitstellenEditor editor);
    void generalMouseLeave();
    forms::ZeitstellenEditor lbMouseCurrentlyOver() const { return m_over; }
    // A mouse-wheel turn (positive: away from the user): the key the
    // focused editor gets pressed and released instead (Qt::Key_Up or
    // Qt::Key_Down); 0 when no editor is under the mouse. The turn itself is
    // always used up.
    int generalMouseWheel(int delta) const;

    // A key pressed in the date editor: true when it stepped the date (see
    // `stepDate`) or opened the calendar (F4, Alt+Down), false when the key
    // is left to the editor.
    bool t1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The calendar drop-down opening or closing by the editor's own means
    // (a click on its arrow, a click beside it, Escape).
    void t1DropDown(bool open);
    // "Heute" in the calendar: the date editor shows today.
    void t1HeuteClick();
    // "Fertig" in the calendar: its date goes into the editor, which closes
    // the drop-down.
    void t1FertigClick(QDate chosen);

    // A key pressed in the time editor: true when it stepped the time (see
    // `stepTime`) or opened the drop-down (F4, Alt+Down), false when the key
    // is left to the editor.
    bool t2KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // A mouse button pressed in the time editor: the left one picks the
    // hours for typing and the page keys, the right one the minutes.
    void t2MouseDown(Qt::MouseButton button);
    // The drop-down of hours and minutes opens with the editor's time.
    void t2DropDownClick();
    void t2HourClick(int hour);
    // A minute of the grid; the seconds become 0.
    void t2MinuteClick(int minute);
    // "Fertig": the picked time goes into the editor, the drop-down closes.
    void t2FertigClick();
    // The drop-down closed without "Fertig" (Escape, a click beside it).
    void t2DropDownCloseUp();

private:
    // The answer to a stop before the start; false: stay open.
    bool resolveConflict(const QString &value, bool editingStopp);

    forms::ProjektForm &m_main;
    platform::Platform &m_platform;
    forms::ZeitstellenForm m_form;
    QString m_timestamp;
    QString m_wer;
    forms::ZeitstellenEditor m_over = forms::ZeitstellenEditor::None;
};

} // namespace recording
