#include "documentpath.h"

#include "records/projectpath.h"

namespace documents {

QString documentfilepath(const QString &outputFolder, const QString &title, const QString &projectName,
                         const QString &extension)
{
    if (outputFolder.isEmpty() || !records::isfilenamepart(title) || !records::isfilenamepart(projectName))
        return QString();
    return outputFolder + title + QLatin1Char('-') + projectName + extension;
}

} // namespace documents
