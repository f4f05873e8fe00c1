#pragma once

#include "forms/controls.h"
#include "platform/platform.h"

#include <QString>

namespace recording {

// The key filters of the edit fields.
enum class KeyFilter
{
    Enter,  // edTelefon, edEMailAdresse, edBriefanrede, edAuftrag
    Name,   // edProjektname
    Amount, // edSatz, edBudget
    Cost,   // edAufwand, edStk
};

// What the view does with a key after the filter looked at it.
struct KeyVerdict final
{
    enum Action
    {
        Pass,
        Swallow,
        MoveNext,
        Insert
    };
    Action action = Pass;
    QString insert; // the text to insert instead, for Insert
};

// Applies a key filter to a key press (Qt key code, the typed text, whether
// Ctrl is held). Enter moves on in every filtered field; only keys that type
// characters are judged, so editing and navigation keys pass. Beeps through
// the platform when it swallows a typed key. Ctrl+V of the cost filter puts
// the clipboard's number into `field` in plain form (the view shows it with
// the caret at the end), Ctrl+C copies the field's text; both are swallowed.
KeyVerdict filterKey(KeyFilter filter, int key, const QString &text, bool ctrl, forms::Edit &field,
                     platform::Platform &platform);

// The typed project name without the characters the name filter refuses
// (for pasted text); `removed` tells whether anything was taken out.
QString filterProjectName(const QString &text, bool *removed);

} // namespace recording
