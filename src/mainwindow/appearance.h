#pragma once

#include "records/inifile.h"

#include <QString>

namespace mainwindow {

// The appearance choices of rgAussehen, also the stored [Aussehen] mode.
enum Appearance : int { AppearanceSystem = 0, AppearanceLight, AppearanceDark };

// True for a mode the appearance selector offers.
bool isAppearance(int mode);

// The window style of an appearance: "Windows", "Windows11 Modern Light", or
// for the dark one the style named by [Aussehen] theme of `config`.
QString appearanceStyle(int mode, const records::IniFile &config);

} // namespace mainwindow
