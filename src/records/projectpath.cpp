/*
 * Turns a project name or selector item into its .ini path in the projects folder: "My Job"
 * becomes My_Job.ini.
 */
#include "projectpath.h"

namespace records {

QString withoutRunningMark(const QString &item)
{
    QString name = item;
    // Removes every occurrence, not just a leading one.
    name.remove(runningmark);
    return name;
}

bool isFileNamePart(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == u'/' || u == u'\\' || u == u':' || u == 0x7F)
            return false;
    }
    return true;
}

QString namefilepath(const DataFolder &folder, const QString &name)
{
    // Checked before the path is built; the empty result is the failure signal.
    if (!isFileNamePart(name))
        return QString();
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return folder.projectsFolder() + file + QLatin1String(".ini");
}

QString projectfilepath(const DataFolder &folder, const QString &selectedItem)
{
    return namefilepath(folder, withoutRunningMark(selectedItem));
}

} // namespace records
