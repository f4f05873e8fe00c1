#include "projectpath.h"

namespace records {

QString withoutrunningmark(const QString &item)
{
    QString name = item;
    name.remove(runningmark);
    return name;
}

bool isfilenamepart(const QString &text)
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
    if (!isfilenamepart(name))
        return QString();
    QString file = name;
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    return folder.projectsFolder() + file + QLatin1String(".ini");
}

QString projectfilepath(const DataFolder &folder, const QString &selectedItem)
{
    return namefilepath(folder, withoutrunningmark(selectedItem));
}

} // namespace records
