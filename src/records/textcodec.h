#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// The byte forms an INI file can have on disk. A byte-order mark decides when
// present; without one, configuration files are Windows-1252.
enum class TextEncoding { Utf8Bom, Utf16LeBom, Utf16BeBom, Windows1252 };

struct DecodedText final
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Reads bytes whose encoding is announced by a byte-order mark; bytes without
// a mark are read as `fallback` (UTF-8 bytes that are not valid UTF-8 fall
// back to Windows-1252 so that no character is replaced on the next write).
DecodedText decodetext(const QByteArray &bytes, TextEncoding fallback);

// Writes text in the given encoding, byte-order mark included. Returns false
// when `encoding` is Windows-1252 and the text holds a character that code
// page cannot represent.
bool encodetext(const QString &text, TextEncoding encoding, QByteArray *out);

// The bytes a file is written with: `encoding`, except that a Windows-1252
// text holding a character that code page cannot represent is written as
// UTF-8 with byte-order mark rather than losing the character.
QByteArray encodeforwrite(const QString &text, TextEncoding encoding);

QString fromwindows1252(const QByteArray &bytes);
bool towindows1252(const QString &text, QByteArray *out);

} // namespace records
