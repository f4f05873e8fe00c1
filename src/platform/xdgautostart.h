#pragma once

#include "autostart.h"

namespace platform {

// The autostart entry of a freedesktop.org desktop: the file
// "Horalis.desktop" in the folder "autostart" of the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config).
class XdgAutostart final : public Autostart
{
public:
    // The entry file's full path, as the environment names it now.
    static QString entryPath();

    QString programFile() override;
    AutostartState state() override;
    AutostartResult set(const QStringList &arguments) override;
    AutostartResult remove() override;
};

} // namespace platform
