#include "projectscan.h"

#include "inifile.h"
#include "projectitems.h"
#include "projectpath.h"
#include "stamp.h"

#include <QDir>

namespace records {

QString uncheckedprojectitem(const QString &fileName)
{
    return QStringLiteral("PRÜFEN! ") + fileName;
}

ProjectScan scanprojects(const DataFolder &folder, bool autoRecording, const QString &autoProject,
                         const QDateTime &now)
{
    ProjectScan scan;
    const QDir dir(folder.projectsFolder());
    const QStringList files =
        dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString &fileName : files) {
        IniFile ini = IniFile::openProject(dir.filePath(fileName));
        const QString name = ini.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString());
        const QString item = ini.valueExists(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"))
            ? name
            : uncheckedprojectitem(fileName);

        if (autoRecording && ini.valueExists(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"))
            && name == autoProject) {
            scan.autoProjectFound = true;
            if (ini.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()).isEmpty()) {
                ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), nowstamp(now));
                ini.updateFile();
            }
        }

        if (!ini.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()).isEmpty()) {
            scan.items.append(runningmark + item);
            scan.startedProjects += name + QLatin1Char('\r');
            ++scan.runningCount;
        } else {
            scan.items.append(item);
        }

        if (ini.readBool(QStringLiteral("Status"), QStringLiteral("last"), false)) {
            scan.lastProject = name;
            ini.deleteKey(QStringLiteral("Status"), QStringLiteral("last"));
            ini.updateFile();
        }
    }
    sortprojectitems(scan.items);
    return scan;
}

} // namespace records
