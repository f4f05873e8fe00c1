#pragma once

#include "forms/projektcontext.h"

namespace recording {

// A project was renamed from `from` to `to`: where the automatic recording
// names it (the stored [Automatik] `projekt`, the field on the tab "Auto"
// and the project started at start-up), it gets the new name, so that the next start and the end of the
// automatic recording still find it. False when the configuration file could
// not be written (the user has been told).
bool followAutoProject(forms::ProjektContext &ctx, const QString &from, const QString &to);

} // namespace recording
