#pragma once

#include "forms/controls.h"
#include "platform/platform.h"

#include <QString>

namespace recording {

// The key filters of the edit fields.
enum class KeyFilter {
    Enter,  // edTelefon, edEMailAdresse, edBriefanrede, edAuftrag
    Name,   // edProjektname
    Amount, // edSatz, edBudget
    Cost,   // edAufwand, edStk
};

// What the view does with a key after the filter looked at it.
struct KeyVerdict final
{
    enum Action { Pass, Swallow, MoveNext, Insert };
    Action action = Pass;
    QString insert; // the text to insert instead, for Insert
};

// Applies a key filter to a key press (Qt key code, the typed text, whether
// Ctrl is held). Beeps through the platform when it swallows a key; Ctrl+V
// and Ctrl+C of the cost filter work on `field` and the clipboard.
KeyVerdict filterkey(KeyFilter filter, int key, const QString &text, bool ctrl, forms::Edit &field,
                     platform::Platform &platform);

// The typed project name without the characters the name filter refuses
// (for pasted text); `removed` tells whether anything was taken out.
QString filterprojectname(const QString &text, bool *removed);

} // namespace recording
