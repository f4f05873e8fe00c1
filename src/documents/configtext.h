#pragma once

#include "records/inifile.h"

#include <QString>

namespace documents {

// A text of the configuration, or the default the completion writes for it
// when the key is missing. A few labels are looked up in one section but
// written by the completion to the other ([Rechnung] `unberechnet`, `kosten`,
// `nettozeit`, `festpreis`; [Status] `zusammenfassung`): their fallback is
// the default they are written with there.
QString configText(const records::IniFile &config, const QString &section, const QString &key);

} // namespace documents
