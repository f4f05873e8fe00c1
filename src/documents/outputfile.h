#pragma once

#include "canvas.h"
#include "documentfailure.h"
#include "records/inifile.h"

#include <optional>
#include <QString>

namespace documents {

// A path, or why there is none.
struct OutputPath final
{
    QString path;
    std::optional<DocumentFailure> failure;
};

// The output folder: the program's folder followed by [Allgemein]
// `druckpfad` (default "\Ausgabe\"; backslashes work as folder separators),
// ending with "/". It must exist.
OutputPath outputFolder(const QString &programFolder, const records::IniFile &config);

// The document's file in the output folder: title + "-" + project name +
// extension. A title or name that a file name cannot hold (or that would lead
// out of the folder) fails as the save would. When the file exists and
// another program holds it, the locked-file message.
OutputPath outputFile(const QString &outputFolder, const QString &title, const QString &projectName,
                      const QString &extension = QStringLiteral(".pdf"));

// The locked-file check alone (the invoice checks the test print's file).
std::optional<DocumentFailure> lockedFileCheck(const QString &path);

// Saves the printing pass's document, replacing an existing file.
std::optional<DocumentFailure> saveDocument(Canvas &canvas, const QString &path);

} // namespace documents
