#pragma once

#include "forms/projektcontext.h"
#include "platform/platform.h"

#include <QString>

namespace recording {

// The two stamp fields of the recording tab.
enum class StampField
{
    Start, // edStart
    Stopp, // edStopp
};

// What the view does with a key pressed in a stamp field.
enum class StampKey
{
    Swallow,  // nothing can be typed
    MoveNext, // the focus moves to the next control
    ShowMenu, // the field's context menu opens below its left edge
};

// The protected Start and Stopp fields: their context menu ("&Löschen",
// "&Jetzt", "&Bearbeiten"), keys, hints, the checks on leaving and the
// duration label under them. The stamps change only through these handlers,
// so no mistyped stamp can be saved.
class StampFields final
{
public:
    explicit StampFields(forms::ProjektContext &context);

    // the context menu pmZeit, opened on `field`
    void pmZLeerenClick(StampField field);
    void pmzJetztClick(StampField field);
    // Opens the time stamp dialog for the field; the field takes the
    // dialog's stamp when it is closed with "&Setzen".
    void pmzBearbeitenClick(StampField field);

    // A key pressed in either field (Qt key code, modifiers held).
    static StampKey edstartkeydown(int key, const platform::Modifiers &held);

    // the focus arriving at Start or Stopp
    void edstartenter();
    void edstoppenter();
    // either field losing the focus: an invalid stamp is refused
    void edstartexit(StampField field);

    // the mouse resting on a field shows its stamp as date and time in the
    // field's label
    void edStartMouseEnter();
    void edStoppMouseEnter();
    void edStartMouseLeave();
    void edStoppMouseLeave();

    // Either field's text changed: lbSumTime shows the duration of Start to
    // Stopp, "00:00 h" while either is empty.
    void erfchangetime();

private:
    forms::Edit &edit(StampField field);

    forms::ProjektContext &m_ctx;
};

} // namespace recording
