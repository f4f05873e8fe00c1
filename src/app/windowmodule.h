#pragma once

#include <QString>
#include <QStringList>

namespace app {

// The file of the window module for the program file in `programFolder`:
// beside the program (the build tree, Windows), else where the installation
// puts it relative to its "bin" folder. Never looked up anywhere else.
QString windowModulePath(const QString &programFolder);

// Loads the window module and runs the window (empty `args`) or the command
// that draws a PDF in it. When the module cannot be loaded, says so in German
// with its path and the reason and returns 1.
int runWindowModule(int &argc, char **argv, const QString &programFolder, const QString &dataDir,
                    const QStringList &args);

} // namespace app
