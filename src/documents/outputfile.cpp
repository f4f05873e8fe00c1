/*
 * Finds the folder and file a document goes to and saves it there. Each step returns a failure
 * instead of a result when it cannot go on. The folder from outputFolder ends with "/", which
 * outputFile relies on when it joins folder and title in its message.
 */
#include "outputfile.h"

#include "documentpath.h"
#include "records/configdefaults.h"
#include "records/fileinuse.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

OutputPath outputFolder(const QString &programFolder, const records::IniFile &config)
{
    QString setting =
        config.readString(QStringLiteral("Allgemein"), QStringLiteral("druckpfad"), records::defaults::druckpfad);
    setting.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // cleanPath merges the doubled separators: "C:/Prog" and "/Ausgabe/" give "C:/Prog/Ausgabe".
    const QString folder = QDir::cleanPath(programFolder + QLatin1Char('/') + setting);
    // Also false when the path names a plain file.
    if (!QFileInfo(folder).isDir())
        return OutputPath{QString(), outputFolderMissing()};
    // cleanPath removed the closing "/" except at a root such as "C:/", where a second one must
    // not be added.
    return OutputPath{folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'), std::nullopt};
}

OutputPath outputFile(const QString &outputFolder, const QString &title, const QString &projectName,
                      const QString &extension)
{
    const QString path = documentFilePath(outputFolder, title, projectName, extension);
    if (path.isEmpty()) {
        // There is no usable path here, so the name is joined by hand to let the message show what
        // was tried.
        return OutputPath{
            QString(),
            documentNotSaved(outputFolder + title + QLatin1Char('-') + projectName + extension,
                             QStringLiteral("Titel oder Projektname enthalten Zeichen, die in "
                                            "einem Dateinamen nicht stehen können.")),
        };
    }
    if (std::optional<DocumentFailure> locked = lockedFileCheck(path))
        return OutputPath{QString(), locked};
    return OutputPath{path, std::nullopt};
}

std::optional<DocumentFailure> lockedFileCheck(const QString &path)
{
    if (records::fileinuse(path))
        return documentFileLocked();
    return std::nullopt;
}

std::optional<DocumentFailure> saveDocument(Canvas &canvas, const QString &path)
{
    const SaveResult saved = canvas.save(path);
    if (!saved.ok)
        return documentNotSaved(path, saved.reason);
    return std::nullopt;
}

} // namespace documents
