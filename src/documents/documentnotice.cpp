/*
 * Passes a message to the platform's dialog; callers choose its text and type, not the caption or
 * button.
 */
#include "documentnotice.h"

namespace documents {

void documentnotice(platform::Platform &platform, const QString &message, platform::MsgType type)
{
    platform.mymessagedlg(message, type, platform::MsgButton::OK, {QStringLiteral("&Verstanden")},
                          QStringLiteral("Generelles Problem"));
}

} // namespace documents
