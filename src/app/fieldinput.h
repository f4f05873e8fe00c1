#pragma once

#include "forms/controls.h"
#include "mainwindow/tfprojekt.h"

#include <QString>

namespace app {

// Types `value` into the empty edit field `control` key by key through the
// field's key filter, as a user at the window would: a key the filter turns
// into another character ("." into "," in an amount) is typed as that one.
// False when the field refuses a key (the window would beep) or would move
// on at a line break; the field then holds what was typed before.
bool typeInto(mainwindow::tfprojekt &window, const QString &control, forms::Edit &field, const QString &value);

} // namespace app
