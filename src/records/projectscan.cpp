#include "projectscan.h"

#include "inifile.h"
#include "projectitems.h"
#include "projectkeys.h"
#include "projectpath.h"
#include "stamp.h"

#include <QDir>

namespace records {

QString uncheckedprojectitem(const QString &fileName)
{
    return QStringLiteral("PRÜFEN! ") + fileName;
}

namespace {

ProjectScan scan(const DataFolder &folder, bool changeFiles, bool autoRecording, const QString &autoProject,
                 const QDateTime &now)
{
    ProjectScan scan;
    const QDir dir(folder.projectsFolder());
    const QStringList files =
        dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    const QString &data = keys::projektdaten;
    const QString &status = keys::status;
    const QString &active = keys::active;
    auto noteunwritable = [&scan](const QString &path, const FileResult &result) {
        if (!scan.unwritableFiles.contains(path)) {
            scan.unwritableFiles.append(path);
            scan.unwritableReasons.append(result.reason());
        }
    };
    for (const QString &fileName : files) {
        const QString path = dir.filePath(fileName);
        IniFile ini = IniFile::openProject(path);
        const bool named = ini.valueExists(data, keys::projektname);
        const QString name = ini.readString(data, keys::projektname, QString());
        const QString item = named ? name : uncheckedprojectitem(fileName);

        // an empty configured name names no project, not every unnamed file
        if (changeFiles && autoRecording && named && !autoProject.isEmpty() && name == autoProject) {
            scan.autoProjectFound = true;
            if (ini.readString(status, active, QString()).isEmpty()) {
                ini.writeString(status, active, nowstamp(now));
                if (const FileResult written = ini.updateFile(); !written) {
                    // a recording that is not stored is not running
                    ini.deleteKey(status, active);
                    noteunwritable(path, written);
                }
            }
        }

        if (!ini.readString(status, active, QString()).isEmpty()) {
            scan.items.append(runningmark + item);
            scan.startedProjects += name + QLatin1Char('\r');
            ++scan.runningCount;
        } else {
            scan.items.append(item);
        }

        if (ini.readBool(status, keys::last, false)) {
            // selected all the same; the mark stays when it cannot be removed
            scan.lastProject = name;
            if (!changeFiles)
                continue;
            ini.deleteKey(status, keys::last);
            if (const FileResult written = ini.updateFile(); !written)
                noteunwritable(path, written);
        }
    }
    sortprojectitems(scan.items);
    return scan;
}

} // namespace

ProjectScan scanprojects(const DataFolder &folder, bool autoRecording, const QString &autoProject, const QDateTime &now)
{
    return scan(folder, true, autoRecording, autoProject, now);
}

ProjectScan listprojects(const DataFolder &folder)
{
    return scan(folder, false, false, QString(), QDateTime());
}

} // namespace records
