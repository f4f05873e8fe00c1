#pragma once

#include "platform/platform.h"

#include <QString>

namespace documents {

// The plain message of the document actions: one button "&Verstanden" under
// the caption "Generelles Problem".
void documentnotice(platform::Platform &platform, const QString &message,
                    platform::MsgType type = platform::MsgType::Warning);

} // namespace documents
