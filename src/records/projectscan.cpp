/*
 * Builds the project selector's list from the .ini files of the projects folder, with running
 * projects marked and counted. scanProjects may also start the automatic recording and uses up the
 * "last" mark, while listProjects runs the same loop without writing. listNamedProject gives the
 * same kind of result for one project without walking the folder.
 */
#include "projectscan.h"

#include "inifile.h"
#include "projectitems.h"
#include "projectkeys.h"
#include "projectpath.h"
#include "stamp.h"

#include <QDir>

namespace records {

QString uncheckedProjectItem(const QString &fileName)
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
        // One file can fail twice in a pass, at the start stamp and at the "last" mark. Only the
        // first failure is noted, and both lists grow together so that their indexes match.
        if (!scan.unwritableFiles.contains(path)) {
            scan.unwritableFiles.append(path);
            scan.unwritableReasons.append(result.reason());
        }
    };
    for (const QString &fileName : files) {
        const QString path = dir.filePath(fileName);
        // the two sections the list needs; the whole file only to change it
        IniFile ini = IniFile::openProjectSections(path, {data, status});
        const bool named = ini.valueExists(data, keys::projektname);
        const QString name = ini.readString(data, keys::projektname, QString());
        const QString item = named ? name : uncheckedProjectItem(fileName);

        // an empty configured name names no project, not every unnamed file
        if (changeFiles && autoRecording && named && !autoProject.isEmpty() && name == autoProject) {
            scan.autoProjectFound = true;
            // A recording that already runs keeps its start stamp.
            if (ini.readString(status, active, QString()).isEmpty()) {
                // The full object replaces the partial one, so the write below also carries the
                // open entries and invoice sections.
                ini = IniFile::openProject(path);
                ini.writeString(status, active, nowstamp(now));
                if (const FileResult written = ini.updateFile(); !written) {
                    // a recording that is not stored is not running
                    ini.deleteKey(status, active);
                    noteunwritable(path, written);
                }
            }
        }

        // Read after the automatic start, so a project started just now is marked and counted too.
        if (!ini.readString(status, active, QString()).isEmpty()) {
            scan.items.append(runningmark + item);
            // Every name is closed by a CR: running projects A and B give "A\rB\r", in file order
            // and not in the sorted order of the items.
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
            // At this point the object may hold two sections only, so the whole file is opened
            // before the change.
            ini = IniFile::openProject(path);
            ini.deleteKey(status, keys::last);
            if (const FileResult written = ini.updateFile(); !written)
                noteunwritable(path, written);
        }
    }
    sortProjectItems(scan.items);
    return scan;
}

} // namespace

ProjectScan scanProjects(const DataFolder &folder, bool autoRecording, const QString &autoProject, const QDateTime &now)
{
    return scan(folder, true, autoRecording, autoProject, now);
}

ProjectScan listProjects(const DataFolder &folder)
{
    // The null time is never turned into a stamp, because nowstamp is reached only when files may
    // be changed.
    return scan(folder, false, false, QString(), QDateTime());
}

std::optional<ProjectScan> listNamedProject(const DataFolder &folder, const QString &name)
{
    const QString path = namefilepath(folder, name);
    if (name.isEmpty() || path.isEmpty())
        return std::nullopt;
    const IniFile ini = IniFile::openProjectSections(path, {keys::projektdaten, keys::status});
    // The stored name must match exactly, since different names can share a file: "A B" and "A_B"
    // both lead to A_B.ini.
    if (!ini.valueExists(keys::projektdaten, keys::projektname) ||
        ini.readString(keys::projektdaten, keys::projektname, QString()) != name)
        return std::nullopt;
    ProjectScan scan;
    if (!ini.readString(keys::status, keys::active, QString()).isEmpty()) {
        scan.items.append(runningmark + name);
        scan.startedProjects = name + QLatin1Char('\r');
        scan.runningCount = 1;
    } else {
        scan.items.append(name);
    }
    if (ini.readBool(keys::status, keys::last, false))
        scan.lastProject = name;
    return scan;
}

} // namespace records
