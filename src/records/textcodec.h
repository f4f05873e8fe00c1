#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// The byte forms an INI file can have on disk. A byte-order mark decides when
// present; a configuration file without one is UTF-8 when its bytes are
// valid UTF-8 beyond ASCII, else Windows-1252.
enum class TextEncoding
{
    Utf8Bom,
    Utf16LeBom,
    Utf16BeBom,
    Windows1252,
    Utf8
};

struct DecodedText final
{
    QString text;
    TextEncoding encoding = TextEncoding::Windows1252;
};

// Reads bytes whose encoding is announced by a byte-order mark. UTF-8 is read
// line by line: a line that is not valid UTF-8 (a hand edit in a Latin-1
// editor) is read as Windows-1252, so no character is replaced and every
// other line stays exactly as it was. Bytes without a mark are read so too.
// They count as `fallback` when that is UTF-8 with mark (project files);
// otherwise (the configuration) as UTF-8 without mark when every line is
// valid UTF-8 and one goes beyond ASCII, else as Windows-1252, so that a code
// page file stays one. Empty bytes count as UTF-8 with mark, as a new file.
DecodedText decodeText(const QByteArray &bytes, TextEncoding fallback);

// UTF-8 read line by line as above; `valid` tells whether every line was.
QString decodeUtf8Lines(const QByteArray &bytes, bool *valid = nullptr);

// Writes text in the given encoding, byte-order mark included. Returns false
// when `encoding` is Windows-1252 and the text holds a character that code
// page cannot represent.
bool encodeText(const QString &text, TextEncoding encoding, QByteArray *out);

// The bytes a file is written with: `encoding`, except that a Windows-1252
// text holding a character that code page cannot represent, or one that
// would read back differently (a line whose code page bytes are valid
// UTF-8), is written as UTF-8 with byte-order mark rather than changing.
QByteArray encodeForWrite(const QString &text, TextEncoding encoding);

QString fromWindows1252(const QByteArray &bytes);
bool toWindows1252(const QString &text, QByteArray *out);

} // namespace records
