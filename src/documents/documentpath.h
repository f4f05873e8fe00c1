#pragma once

#include <QString>

namespace documents {

// True when a document title or project name can stand in a file name
// without changing where the file goes: not empty, no "/", "\" or ":"
// (a drive or, on some systems, a stream of another file), no control
// character. Titles come from configuration texts and the project file.
bool isfilenamepart(const QString &text);

// The file of a document: output folder (ending with a separator) + title +
// "-" + project name + ".pdf". Empty when title or project name could lead
// the path out of the folder; the caller then stops before writing.
QString documentfilepath(const QString &outputFolder, const QString &title, const QString &projectName);

} // namespace documents
