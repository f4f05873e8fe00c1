#pragma once

#include <QString>
#include <QStringList>

// The one function the window module exports: the program calls it for the
// window (no command) and for the commands that draw a PDF. It makes the
// application object itself, so the window's libraries are loaded only then.
//   argc, argv  the program's own, for the application object
//   dataDir     the data folder chosen by the program; empty for its own folder
//   args        what follows "--data DIR": the command and its arguments, or
//               nothing for the window
// Returns the exit status of the program.
extern "C" {
using HoralisWindowMain = int (*)(int &argc, char **argv, const QString &dataDir, const QStringList &args);
}

namespace app {

// The exported name of that function.
inline constexpr char kWindowMainSymbol[] = "horalis_window_main";

} // namespace app
