#pragma once

#include "datafolder.h"
#include "inifile.h"

namespace records {

// Opens the configuration file "hrconfig.ini" of the data folder (a missing
// file gives an empty object). Readers open it when they need a setting and
// read each key with their own fallback; nothing is cached.
IniFile openFolderConfig(const DataFolder &folder);

// Adds every missing section and key with its default (configdefaults.h),
// never changing a key that is present (also when empty; names compared
// without regard to case). Added keys go to the end of their section, new
// sections to the end of the file. [Kategorien] and [Automatik] are only
// added when their section is missing, the example product only when the
// file did not exist on disk when `ini` was opened. Does not write.
void completeConfig(IniFile &ini);

} // namespace records
