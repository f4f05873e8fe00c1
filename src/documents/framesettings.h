#pragma once

#include "records/inifile.h"

#include <QString>

namespace documents {

// What every page of a document takes from the configuration.
struct FrameSettings final
{
    // the one font family of the document
    QString family;
    // [Allgemein] `dinfalz`: the DIN 5008 fold marks instead of thirds
    bool dinFolds = false;
    // [Status] `seite` and `von` of "Seite 1 von 3"
    QString pageWord = QStringLiteral("Seite");
    QString ofWord = QStringLiteral("von");
    // the owner line; "|" separates its parts
    QString ownerLine;
    // the footer's owner line has ordinary blanks around its bullets (the
    // status report's) instead of no-break spaces
    bool plainOwnerBlanks = false;
};

// The frame settings: [Rechnung] `font` (the document's own fallback when the
// key is missing: "Segoe UI" for the invoice, "Arial" for the reports),
// [Allgemein] `dinfalz`, [Status] `seite` and `von`, and the owner line.
FrameSettings frameSettings(const records::IniFile &config, const QString &fontFallback, const QString &ownerLine);

// The owner line the program holds: [Allgemein] `inhaber`.
QString ownerLine(const records::IniFile &config);

// What the letterhead of the invoice's first page takes from the configuration.
struct LetterheadSettings final
{
    // the PNG file of [Rechnung] `logopng` under the program's folder; empty for no logo
    QString logoPath;
    // the logo's box in millimetres: [Rechnung] `logovonlinks`, `logobreite`, `logohoehe`
    int logoLeft = 120;
    int logoWidth = 15;
    int logoHeight = 45;
    // [Rechnung] `fensterbrief` and `briefkopf` as typed ("|" between parts)
    QString senderLine;
    QString briefkopf;
};

// The letterhead settings; `programFolder` is the folder the logo's name is
// relative to (backslashes in the name work as folder separators).
LetterheadSettings letterheadSettings(const records::IniFile &config, const QString &programFolder);

// A configuration text with every "|" turned into a line feed.
QString configLines(const QString &text);
// A configuration text with every "|" turned into a bullet between two
// no-break spaces, for texts on one line.
QString configBullets(const QString &text);

} // namespace documents
