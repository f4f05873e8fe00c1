#pragma once

#include <QString>

namespace app {

// What decides where the data live.
struct DataFolderFacts final
{
    QString dataOption;           // the folder named with --data; empty without
    QString programFolder;        // the folder of the program file
    bool programFolderWritable{}; // the user may write into it
    bool installed{};             // the installation's files lie beside the program
    QString userFolder;           // the user's own data folder for Horalis
};

// The data folder: the one named with --data; else the program's own folder,
// as for a copy on a removable drive; but an installed program, or one in a
// folder the user may not write, keeps its data in the user's own folder.
QString chooseDataFolder(const DataFolderFacts &facts);

// The user's own data folder: "horalis" in $XDG_DATA_HOME, that is
// ~/.local/share/horalis unless set otherwise.
QString userDataFolder();

// True when `programFolder` is the "bin" folder of an installation: the
// program's desktop entry lies in "../share/applications".
bool installedProgram(const QString &programFolder);

// The data folder of this run for the program file in `programFolder`; the
// user's folder is made when it is chosen and missing.
QString dataFolderFor(const QString &dataOption, const QString &programFolder);

// The folder of the running program file, before the application object
// exists; `argv0` when the system does not tell.
QString programFolder(const char *argv0);

} // namespace app
