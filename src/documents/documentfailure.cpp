/*
 * Builds the German messages that end a document run, each as a DocumentFailure value under one
 * shared caption. The type is not set here, so each result keeps the struct's default, a warning.
 * Three texts are fixed; only documentNotSaved takes details from its caller.
 */
#include "documentfailure.h"

#include <QDir>

namespace documents {

namespace {

const QString kGeneralProblem = QStringLiteral("Generelles Problem");

} // namespace

DocumentFailure outputFolderMissing()
{
    return DocumentFailure{kGeneralProblem,
                           QStringLiteral("Der in der Konfigration eingestellte Ausgabepfad ist ungültig.\r"
                                          "Bitte Pfad korrigieren.\r\rAktion abgebrochen.")};
}

DocumentFailure documentFileLocked()
{
    return DocumentFailure{kGeneralProblem,
                           QStringLiteral("Die bereits vorhandene Dateiversion ist schreibgeschützt.\r\r"
                                          "Womöglich ist sie mit einem PDF-Betrachter geöffnet,\r"
                                          "der die Datei sperrt.\r\rAktion abgebrochen.")};
}

DocumentFailure logoNotLoadable()
{
    return DocumentFailure{kGeneralProblem,
                           QStringLiteral("Das Laden des als Logo angegebene Bildes ist gescheitert.\r\r"
                                          "Konfigurationsdatei („logopng“) prüfen und ob das\r"
                                          "dort angegebene Bild existiert.\r\rDruckvorgang abgebrochen.")};
}

DocumentFailure documentNotSaved(const QString &path, const QString &reason)
{
    // The path is shown with the platform's own separators, so on Windows "C:/a/b.pdf" reads
    // "C:\a\b.pdf"; the reason is inserted unchanged, so the caller must hand over text fit for
    // the user.
    return DocumentFailure{kGeneralProblem, QStringLiteral("Das Dokument konnte nicht gespeichert werden:\r") +
                                                QDir::toNativeSeparators(path) + QStringLiteral("\r\r") + reason +
                                                QStringLiteral("\r\rAktion abgebrochen.")};
}

} // namespace documents
