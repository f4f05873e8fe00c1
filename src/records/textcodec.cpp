/*
 * Turns file bytes into text and text back into bytes so that a round trip loses no character. On
 * reading, decodeText looks for a byte-order mark first and otherwise goes through
 * decodeUtf8Lines, which judges each line separately once the text as a whole fails as UTF-8. On
 * writing, encodeForWrite tries the wanted encoding through encodeText and falls back to UTF-8
 * with mark. Both Windows-1252 directions share one table and must stay mirror images of each
 * other. No state is kept between calls.
 */
#include "textcodec.h"

#include <algorithm>
#include <array>
#include <QStringDecoder>
#include <QStringEncoder>

namespace records {

namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252; 0 marks the five
// bytes the code page leaves undefined (they map to the C1 controls).
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> mark)
{
    // Input shorter than the mark cannot carry it; this also keeps the index below within the
    // array.
    if (bytes.size() < qsizetype(mark.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : mark) {
        // Where char is signed, a byte such as 0xEF is negative and would never equal the mark's
        // value without the cast.
        if (static_cast<unsigned char>(bytes[i++]) != c)
            return false;
    }
    return true;
}

// Expects the bytes after the mark, which decodeText has already cut off.
QString decodeUtf16(const QByteArray &bytes, QStringConverter::Encoding enc)
{
    QStringDecoder decoder(enc, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

} // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    QString result;
    result.reserve(bytes.size());
    for (char ch : bytes) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x80 && byte <= 0x9F) {
            // Byte 0x80 gives entry 0, U+20AC. Byte 0x81 gives a 0 entry and so becomes U+0081,
            // which toWindows1252 turns back into 0x81.
            const char16_t mapped = kHighTable[byte - 0x80];
            result.append(QChar(mapped ? mapped : char16_t(byte)));
        } else {
            result.append(QChar(char16_t(byte)));
        }
    }
    return result;
}

// Collects into a local array and assigns `out` only at the end, so a failed call leaves the
// caller's bytes untouched.
bool toWindows1252(const QString &text, QByteArray *out)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        // In these two ranges the code page and Unicode share their numbers, so U+00E4 is simply
        // byte 0xE4. The gap from 0x80 to 0x9F needs the table.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        bool found = false;
        for (std::size_t i = 0; i < kHighTable.size(); ++i) {
            // Applies the same rule for 0 entries as the decoder. U+0081 therefore finds index 1,
            // but U+0080 finds nothing, because index 0 stands for U+20AC.
            const char16_t mapped = kHighTable[i] ? kHighTable[i] : char16_t(0x80 + i);
            if (mapped == u) {
                bytes.append(char(0x80 + i));
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    *out = bytes;
    return true;
}

// Tries the whole text first, which settles the common case in one pass; the split into lines runs
// only after an error.
QString decodeUtf8Lines(const QByteArray &bytes, bool *valid)
{
    QStringDecoder whole(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = whole.decode(bytes);
    if (!whole.hasError()) {
        if (valid)
            *valid = true;
        return text;
    }
    // Line breaks are single bytes that no UTF-8 sequence contains, so each
    // line can be judged on its own.
    if (valid)
        *valid = false;
    text.clear();
    // Enough for both readings: no byte yields more than one UTF-16 unit, and a four-byte UTF-8
    // sequence yields two.
    text.reserve(bytes.size());
    qsizetype pos = 0;
    const qsizetype size = bytes.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && bytes.at(end) != '\r' && bytes.at(end) != '\n')
            ++end;
        const QByteArrayView line(bytes.constData() + pos, end - pos);
        if (line.isValidUtf8())
            text += QString::fromUtf8(line);
        else
            text += fromWindows1252(line.toByteArray());
        // The break byte is copied as it is, so CR LF survives as two breaks with an empty line
        // between them. A last line without a break gets none added.
        if (end < size)
            text += QLatin1Char(bytes.at(end));
        pos = end + 1;
    }
    return text;
}

DecodedText decodeText(const QByteArray &bytes, TextEncoding fallback)
{
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF}))
        return {decodeUtf8Lines(bytes.mid(3)), TextEncoding::Utf8Bom};
    if (startsWith(bytes, {0xFF, 0xFE}))
        return {decodeUtf16(bytes.mid(2), QStringConverter::Utf16LE), TextEncoding::Utf16LeBom};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return {decodeUtf16(bytes.mid(2), QStringConverter::Utf16BE), TextEncoding::Utf16BeBom};
    if (bytes.isEmpty())
        return {QString(), TextEncoding::Utf8Bom};

    // A project file keeps its encoding even when some lines had to be read as Windows-1252.
    if (fallback == TextEncoding::Utf8Bom)
        return {decodeUtf8Lines(bytes), TextEncoding::Utf8Bom};
    bool valid = false;
    QString text = decodeUtf8Lines(bytes, &valid);
    // plain ASCII reads the same either way and stays in the code page
    const bool ascii = std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return (c & 0x80) == 0; });
    // Bytes C3 A4 give Utf8, a lone E4 is invalid and gives Windows1252, and "abc" is valid but
    // ASCII and also gives Windows1252.
    return {text, valid && !ascii ? TextEncoding::Utf8 : TextEncoding::Windows1252};
}

bool encodeText(const QString &text, TextEncoding encoding, QByteArray *out)
{
    switch (encoding) {
    case TextEncoding::Utf8Bom:
        *out = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
        return true;
    case TextEncoding::Utf8:
        *out = text.toUtf8();
        return true;
    case TextEncoding::Utf16LeBom:
    case TextEncoding::Utf16BeBom: {
        const bool little = encoding == TextEncoding::Utf16LeBom;
        QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        *out = QByteArray(little ? "\xFF\xFE" : "\xFE\xFF", 2) + QByteArray(encoder.encode(text));
        return true;
    }
    case TextEncoding::Windows1252:
        return toWindows1252(text, out);
    }
    return false;
}

// The second check catches text such as U+00C3 U+00A4: its code page bytes C3 A4 would be read
// back as the single character U+00E4, so it is written with a mark instead.
QByteArray encodeForWrite(const QString &text, TextEncoding encoding)
{
    QByteArray bytes;
    if (!encodeText(text, encoding, &bytes)) {
        // This result needs no check, since the UTF-8 branch of encodeText has no failing path.
        encodeText(text, TextEncoding::Utf8Bom, &bytes);
        return bytes;
    }
    // A code page line whose bytes happen to be valid UTF-8 would be read
    // back as other characters.
    if (encoding == TextEncoding::Windows1252 && decodeUtf8Lines(bytes) != text)
        encodeText(text, TextEncoding::Utf8Bom, &bytes);
    return bytes;
}

} // namespace records
