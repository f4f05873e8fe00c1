/*
 * Joins folder, title and project name into a file path, or returns an empty string when the
 * folder is empty or isFileNamePart rejects either name.
 */
#include "documentpath.h"

#include "records/projectpath.h"

namespace documents {

QString documentFilePath(const QString &outputFolder, const QString &title, const QString &projectName,
                         const QString &extension)
{
    if (outputFolder.isEmpty() || !records::isFileNamePart(title) || !records::isFileNamePart(projectName))
        return QString();
    return outputFolder + title + QLatin1Char('-') + projectName + extension;
}

} // namespace documents
