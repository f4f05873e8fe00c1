#pragma once

#include <QString>

namespace documents {

// The file of a document: output folder (ending with a separator) + title +
// "-" + project name + extension (".pdf", ".xml"). Empty when title or project name could lead
// the path out of the folder; the caller then stops before writing.
QString documentFilePath(const QString &outputFolder, const QString &title, const QString &projectName,
                         const QString &extension = QStringLiteral(".pdf"));

} // namespace documents
