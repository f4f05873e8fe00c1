#pragma once

#include "platform.h"

#include <QPixmap>

namespace platform {

// The window icon with the taskbar state painted on: a red dot while a
// recording runs, and a small bar along the bottom edge for the progress
// (green normal, red error, yellow paused, blue throughout when
// indeterminate; none without progress).
QPixmap badgedIcon(const QPixmap &base, TaskbarState state, int value, int maximum, bool running);

} // namespace platform
