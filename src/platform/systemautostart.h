#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include "registryautostart.h"
#else
#include "xdgautostart.h"
#endif

namespace platform {

// The autostart entry of the desktop the program runs on.
#ifdef Q_OS_WIN
using SystemAutostart = RegistryAutostart;
#else
using SystemAutostart = XdgAutostart;
#endif

} // namespace platform
