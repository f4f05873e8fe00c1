#pragma once

#include "autostart.h"

namespace platform {

// The autostart entry of Windows: the value "Horalis" under the current
// user's key Software\Microsoft\Windows\CurrentVersion\Run, holding the
// program file's full path.
class RegistryAutostart final : public Autostart
{
public:
    QString programFile() override;
    AutostartState state() override;
    AutostartResult set(const QStringList &arguments) override;
    AutostartResult remove() override;
};

} // namespace platform
