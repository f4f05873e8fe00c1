#pragma once

#include "platform/platform.h"

#include <QString>

namespace documents {

// A message that a document routine has due. The routine only says so; the
// handler shows it as the program's plain notice (one button "&Verstanden"
// under the caption "Generelles Problem").
struct Notice final
{
    QString text;
    platform::MsgType type = platform::MsgType::Warning;

    bool operator==(const Notice &) const = default;
};

} // namespace documents
