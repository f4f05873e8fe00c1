#pragma once

#include <QString>

// The names of the project file's sections and keys. Only the records
// library spells them; the rest of the program reads and writes the
// project file through ProjectFile (projectfile.h) or these names.
namespace records::keys {

inline const QString projektdaten = QStringLiteral("Projektdaten");
inline const QString status = QStringLiteral("Status");
inline const QString erfasst = QStringLiteral("Erfasst");
inline const QString active = QStringLiteral("Active");
inline const QString last = QStringLiteral("last");
inline const QString projektname = QStringLiteral("Projektname");

// [Projektdaten]
inline const QString kommentar = QStringLiteral("Kommentar");
inline const QString anschrift = QStringLiteral("Anschrift");
inline const QString email = QStringLiteral("EMail");
inline const QString telefon = QStringLiteral("Telefon");
inline const QString anrede = QStringLiteral("Anrede");
inline const QString auftrag = QStringLiteral("Auftrag");
inline const QString satz = QStringLiteral("Satz");
inline const QString teiler = QStringLiteral("Teiler");
inline const QString budget = QStringLiteral("Budget");
inline const QString nurzeit = QStringLiteral("NurZeit");
inline const QString fest = QStringLiteral("Fest");
inline const QString budgetkontrolle = QStringLiteral("Budgetkontrolle");
inline const QString rechnung = QStringLiteral("Rechnung");

// an invoice data section (besides Satz, Teiler, Fest, NurZeit, Kommentar)
inline const QString summe = QStringLiteral("Summe");
inline const QString datum = QStringLiteral("Datum");
inline const QString ersatztitel = QStringLiteral("Ersatztitel");

// the first item of the document list: a new document
inline const QString neue = QStringLiteral("Neue");

} // namespace records::keys
