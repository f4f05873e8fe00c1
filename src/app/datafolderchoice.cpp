/*
 * Settles one data folder per run from the --data option, the program's location and the write
 * permission. dataFolderFor gathers these facts, chooseDataFolder decides on them alone without
 * touching the disk, and the result goes back to the caller. programFolder supplies the location
 * and has to run first.
 */
#include "datafolderchoice.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace app {

QString chooseDataFolder(const DataFolderFacts &facts)
{
    if (!facts.dataOption.isEmpty())
        return facts.dataOption;
    // Example: not installed and writable gives the program folder; either condition failing gives
    // the user's folder.
    return facts.installed || !facts.programFolderWritable ? facts.userFolder : facts.programFolder;
}

QString userDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/horalis");
}

bool installedProgram(const QString &programFolder)
{
    const QDir folder(programFolder);
    // Both must hold: a folder that merely happens to be called "bin" does not count without the
    // desktop entry.
    return folder.dirName() == QLatin1String("bin") &&
           QFileInfo::exists(folder.filePath(QStringLiteral("../share/applications/org.horalis.Horalis.desktop")));
}

QString dataFolderFor(const QString &dataOption, const QString &programFolder)
{
    DataFolderFacts facts;
    facts.dataOption = dataOption;
    facts.programFolder = programFolder;
    facts.programFolderWritable = QFileInfo(programFolder).isWritable();
    facts.installed = installedProgram(programFolder);
    facts.userFolder = userDataFolder();
    const QString chosen = chooseDataFolder(facts);
    // Compared as path text, so --data naming exactly this path also makes it; no other choice is
    // created here.
    if (chosen == facts.userFolder)
        QDir().mkpath(chosen);
    return chosen;
}

QString programFolder(const char *argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    if (self.exists())
        return QFileInfo(self.canonicalFilePath()).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(argv0)).absolutePath();
}

} // namespace app
