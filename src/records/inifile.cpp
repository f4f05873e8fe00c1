#include "inifile.h"

#include "atomicwrite.h"
#include "decimal.h"
#include "hugepages.h"
#include "projectreadcache.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace records {

namespace {

// Keys of digits and lower-case ASCII (every start stamp) are their own
// folded form and share the key's text; only the others are folded.
QString fold(const QString &name)
{
    for (const QChar ch : name) {
        const char16_t u = ch.unicode();
        if (u >= 0x80 || (u >= u'A' && u <= u'Z'))
            return name.toCaseFolded();
    }
    return name;
}

// Trims characters up to U+0020 (controls and blank) but nothing else, so a
// no-break space at either end survives.
QString trimControls(const QString &text, bool left, bool right)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    if (left) {
        while (begin < end && text.at(begin).unicode() <= 0x20)
            ++begin;
    }
    if (right) {
        while (end > begin && text.at(end - 1).unicode() <= 0x20)
            --end;
    }
    return text.mid(begin, end - begin);
}

// A value cannot span lines in the file: a line break would start a new key
// line (or even a section) on the next read, so it is stored as a blank.
QString singleLine(const QString &value)
{
    if (!value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n')))
        return value;
    QString result = value;
    result.replace(QLatin1String("\r\n"), QLatin1String(" "));
    result.replace(QLatin1Char('\r'), QLatin1Char(' '));
    result.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return result;
}

bool startsWithUtf16Mark(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}

QByteArrayView withoutUtf8Mark(const QByteArray &bytes)
{
    const QByteArrayView view(bytes);
    return view.startsWith("\xEF\xBB\xBF") ? view.sliced(3) : view;
}

// Bytes up to 0x20 are the same characters in UTF-8 and Windows-1252, and
// no other byte of either stands for one of them, so trimming them from the
// bytes trims the decoded text alike.
QByteArrayView trimBytes(QByteArrayView bytes, bool left, bool right)
{
    qsizetype begin = 0;
    qsizetype end = bytes.size();
    if (left) {
        while (begin < end && static_cast<unsigned char>(bytes[begin]) <= 0x20)
            ++begin;
    }
    if (right) {
        while (end > begin && static_cast<unsigned char>(bytes[end - 1]) <= 0x20)
            --end;
    }
    return bytes.sliced(begin, end - begin);
}

const QByteArrayView kUtf8Mark("\xEF\xBB\xBF");

// Where the line from `pos` on ends: at its CR or LF, else at `size`.
qsizetype lineEnd(const char *data, qsizetype pos, qsizetype size)
{
    const auto *feed = static_cast<const char *>(std::memchr(data + pos, '\n', size_t(size - pos)));
    const qsizetype limit = feed ? feed - data : size;
    const auto *ret = static_cast<const char *>(std::memchr(data + pos, '\r', size_t(limit - pos)));
    return ret ? ret - data : limit;
}

// A part of a line; a byte-order mark in it is a character (fromUtf8 alone
// would drop one at its start).
QString decodePart(QByteArrayView part, bool utf8)
{
    if (!utf8)
        return fromWindows1252(part.toByteArray());
    QString text;
    while (part.startsWith(kUtf8Mark)) {
        text += QChar(0xFEFF);
        part = part.sliced(3);
    }
    return text.isEmpty() ? QString::fromUtf8(part) : text + QString::fromUtf8(part);
}

// Appends text as UTF-8; runs of ASCII are copied as they are.
void appendUtf8(QByteArray &out, QStringView text)
{
    const qsizetype size = text.size();
    const QChar *chars = text.data();
    qsizetype i = 0;
    while (i < size && chars[i].unicode() < 0x80)
        ++i;
    if (i == size) {
        const qsizetype at = out.size();
        out.resize(at + size);
        char *target = out.data() + at;
        for (qsizetype j = 0; j < size; ++j)
            target[j] = char(chars[j].unicode());
        return;
    }
    out += text.toUtf8();
}

// Appends a decoded part to a reused buffer; ASCII is widened in place.
void decodeInto(QString &buffer, QByteArrayView part, bool utf8)
{
    const qsizetype size = part.size();
    const char *bytes = part.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (static_cast<unsigned char>(bytes[i]) >= 0x80) {
            buffer = decodePart(part, utf8);
            return;
        }
    }
    buffer.resize(size);
    QChar *target = buffer.data();
    for (qsizetype i = 0; i < size; ++i)
        target[i] = QChar(char16_t(bytes[i]));
}

bool isAscii(QByteArrayView bytes)
{
    for (const char ch : bytes) {
        if (static_cast<unsigned char>(ch) >= 0x80)
            return false;
    }
    return true;
}

char16_t lowerAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? char16_t(ch - 'A' + 'a') : char16_t(ch);
}

// The tag of an ASCII key, from its bytes or from its folded text alike.
template<typename Units, typename Lower>
quint16 keyTag(const Units &units, Lower lower)
{
    quint32 tag = 0;
    for (const auto unit : units)
        tag = tag * 31 + lower(unit);
    return quint16(tag ^ (tag >> 16));
}

// FNV-1a over UTF-16 code units, so an ASCII key hashes alike from its
// bytes and from its text.
constexpr quint64 kHashStart = 14695981039346656037ULL;
constexpr quint64 kHashPrime = 1099511628211ULL;

quint64 hashStep(quint64 hash, char16_t unit)
{
    return (hash ^ unit) * kHashPrime;
}

quint64 hashText(QStringView text)
{
    quint64 hash = kHashStart;
    for (const QChar ch : text)
        hash = hashStep(hash, ch.unicode());
    return hash;
}

// A section looked up more often than this gets its index of keys, when it
// has more lines than a scan would cost.
constexpr int kScansBeforeIndex = 4;
constexpr qsizetype kLinesWithoutIndex = 16;
// From this many lines (three quarters of a megabyte of line table) a
// section's table is large enough for huge pages.
constexpr qsizetype kLinesOnHugePages = 32768;

bool readWholeNumber(const QString &text, int *value)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    if (ok)
        *value = number;
    return ok;
}

} // namespace

IniFile IniFile::openProject(const QString &path, const FileSteps &steps)
{
    // the identity is taken before reading: a change meanwhile only makes
    // the next open read again
    ProjectReadCache *cache = &steps == &FileSteps::system() ? ProjectReadCache::active() : nullptr;
    const std::optional<FileIdentity> identity = cache ? fileIdentity(path) : std::nullopt;
    IniFile ini;
    if (identity) {
        if (const IniFile *kept = cache->find(path, *identity))
            return *kept;
        // the bytes a look at some sections read just before
        if (const QByteArray *readBefore = cache->findBytes(path, *identity)) {
            const QByteArray bytes = *readBefore;
            ini.m_path = path;
            ini.m_existed = true;
            ini.parseFile(bytes, TextEncoding::Utf8Bom);
        }
    }
    if (!ini.m_existed)
        ini = open(path, TextEncoding::Utf8Bom, steps);
    // whatever form the file had, it is written back as a project file must be
    ini.m_encoding = TextEncoding::Utf8Bom;
    if (identity && ini.existed() && !ini.readFailed())
        cache->keep(path, *identity, ini);
    return ini;
}

IniFile IniFile::openConfig(const QString &path, const FileSteps &steps)
{
    return open(path, TextEncoding::Windows1252, steps);
}

IniFile IniFile::fromText(const QString &text, TextEncoding encoding)
{
    IniFile ini;
    ini.m_encoding = encoding;
    ini.parse(text);
    return ini;
}

IniFile IniFile::open(const QString &path, TextEncoding fallback, const FileSteps &steps)
{
    IniFile ini;
    ini.m_path = path;
    // a file that does not exist yet is written as UTF-8 with byte-order mark
    ini.m_encoding = TextEncoding::Utf8Bom;
    if (path.isEmpty())
        return ini;
    QByteArray bytes;
    const int error = steps.read(path, &bytes);
    // no file there, and none can be there
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return ini;
    ini.m_existed = true;
    // a folder, a pipe or a device of that name is no file to read or replace
    if (error != 0) {
        ini.m_readResult = FileResult::failure(FileStep::Read, error);
        return ini;
    }
    ini.parseFile(bytes, fallback);
    return ini;
}

void IniFile::parseFile(const QByteArray &bytes, TextEncoding fallback)
{
    // A project file in UTF-8 (with or without mark) is parsed from its
    // bytes line by line, without first decoding it whole.
    if (fallback == TextEncoding::Utf8Bom && !startsWithUtf16Mark(bytes)) {
        m_encoding = TextEncoding::Utf8Bom;
        parseBytes(bytes, bytes.size() - withoutUtf8Mark(bytes).size(), nullptr);
        return;
    }
    const DecodedText decoded = decodeText(bytes, fallback);
    m_encoding = decoded.encoding;
    parse(decoded.text);
}

IniFile IniFile::openProjectSections(const QString &path, const QStringList &sections, const FileSteps &steps)
{
    IniFile ini;
    ini.m_path = path;
    ini.m_partial = true;
    if (path.isEmpty())
        return ini;
    ProjectReadCache *cache = &steps == &FileSteps::system() ? ProjectReadCache::active() : nullptr;
    const std::optional<FileIdentity> identity = cache ? fileIdentity(path) : std::nullopt;
    QByteArray bytes;
    const int error = steps.read(path, &bytes);
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return ini;
    ini.m_existed = true;
    if (error != 0) {
        ini.m_readResult = FileResult::failure(FileStep::Read, error);
        return ini;
    }
    // a command that looks at its project's sections reads it whole next
    if (identity && !cache->find(path, *identity))
        cache->keepBytes(path, *identity, bytes);
    QStringList wanted;
    for (const QString &section : sections)
        wanted.append(section.toCaseFolded());
    if (startsWithUtf16Mark(bytes)) {
        const IniFile whole = fromText(decodeText(bytes, TextEncoding::Utf8Bom).text, TextEncoding::Utf8Bom);
        for (const Section &section : whole.m_sections) {
            if (wanted.contains(section.name.toCaseFolded())) {
                ini.m_sectionIndex.insert(section.name.toCaseFolded(), ini.m_sections.size());
                ini.m_sections.append(section);
            }
        }
        return ini;
    }
    ini.parseBytes(bytes, bytes.size() - withoutUtf8Mark(bytes).size(), &wanted);
    return ini;
}

void IniFile::parse(const QString &text)
{
    Section *current = nullptr;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && text.at(end) != QLatin1Char('\r') && text.at(end) != QLatin1Char('\n'))
            ++end;
        const QString line = trimControls(text.mid(pos, end - pos), true, true);
        if (end < size && text.at(end) == QLatin1Char('\r') && end + 1 < size && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        pos = end + 1;

        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            current = &sectionForWrite(trimControls(line.mid(1, line.size() - 2), true, true));
            continue;
        }
        if (!current)
            continue;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            appendLine(*current, line, QString());
        else
            appendLine(*current, trimControls(line.left(eq), false, true), trimControls(line.mid(eq + 1), true, false));
    }
}

void IniFile::parseBytes(const QByteArray &bytes, qsizetype start, const QStringList *wanted)
{
    // A whole file keeps its bytes and each line only where its key and
    // value stand; a look at some sections decodes their few lines at once
    // and lets go of the bytes.
    const bool keep = !wanted;
    if (keep)
        m_bytes = bytes;
    const char *base = keep ? m_bytes.constData() : bytes.constData();
    const QByteArrayView body(base + start, bytes.size() - start);
    // As decodeText reads them: a file that is valid UTF-8 is decoded whole,
    // which drops a second mark at its start; else each line on its own,
    // which drops one at the start of a valid line. A line is valid when
    // the whole is, so a look at some sections checks the whole only for a
    // later line that starts with a mark.
    std::optional<bool> wholeValid;
    if (keep)
        wholeValid = body.isValidUtf8();
    const auto isWholeValid = [&wholeValid, body] {
        if (!wholeValid)
            wholeValid = body.isValidUtf8();
        return *wholeValid;
    };
    Section *current = nullptr;
    bool skipping = false;
    const char *data = body.data();
    const qsizetype size = body.size();
    qsizetype pos = 0;
    while (pos < size) {
        // Outside the sections wanted only a section's line counts, and that
        // has a "[": the lines up to the one with the next are passed over.
        if (skipping || !current) {
            const auto *bracket = static_cast<const char *>(std::memchr(data + pos, '[', size_t(size - pos)));
            if (!bracket)
                break;
            qsizetype lineStart = bracket - data;
            while (lineStart > pos && data[lineStart - 1] != '\r' && data[lineStart - 1] != '\n')
                --lineStart;
            pos = lineStart;
        }
        const qsizetype end = lineEnd(data, pos, size);
        QByteArrayView raw(data + pos, end - pos);
        const bool first = pos == 0;
        pos = end + 1;
        if (raw.startsWith(kUtf8Mark) && raw.isValidUtf8() && (first || !isWholeValid()))
            raw = raw.sliced(3);
        // CR LF is a line end and an empty line, which is skipped alike
        const QByteArrayView line = trimBytes(raw, true, true);
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 2) {
                if (skipping || !current)
                    continue;
            } else {
                const bool utf8 = wholeValid.value_or(false) || line.isValidUtf8();
                const QString name = decodePart(trimBytes(line.sliced(1, line.size() - 2), true, true), utf8);
                skipping = wanted && !wanted->contains(name.toCaseFolded());
                current = skipping ? nullptr : &sectionForWrite(name);
                continue;
            }
        }
        if (skipping || !current)
            continue;
        const bool utf8 = wholeValid.value_or(false) || line.isValidUtf8();
        const qsizetype eq = line.indexOf('=');
        const QByteArrayView key = eq < 0 ? line : trimBytes(line.first(eq), false, true);
        const QByteArrayView value = eq < 0 ? line.sliced(line.size()) : trimBytes(line.sliced(eq + 1), true, false);
        constexpr qsizetype kFar = std::numeric_limits<quint32>::max();
        if (!keep || key.size() > std::numeric_limits<qint32>::max() ||
            value.size() > std::numeric_limits<qint32>::max() || key.data() - base > kFar ||
            value.data() - key.data() > kFar) {
            appendLine(*current, decodePart(key, utf8), decodePart(value, utf8));
            continue;
        }
        Line entry;
        entry.keyAt = quint32(key.data() - base);
        entry.valueGap = quint32(value.data() - key.data());
        entry.keyLength = qint32(key.size());
        entry.valueLength = qint32(value.size());
        entry.flags = quint8((utf8 ? 0 : Windows1252) | (isAscii(key) ? AsciiKey : 0));
        if (entry.flags & AsciiKey)
            entry.tag = keyTag(key, [](char ch) { return quint32(lowerAscii(ch)); });
        const qsizetype room = current->lines.capacity();
        current->lines.append(entry);
        // the room a long section's table grew by comes on huge pages
        if (current->lines.capacity() != room && room >= kLinesOnHugePages)
            adviseHugePages(current->lines.constData(), current->lines.capacity() * qsizetype(sizeof(Line)));
        if (current->indexed)
            indexLine(*current, current->lines.size() - 1);
    }
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    beforeChange();
    const auto it = m_sectionIndex.constFind(name.toCaseFolded());
    if (it == m_sectionIndex.constEnd())
        return nullptr;
    Section *section = &m_sections[*it];
    ownLines(*section);
    return section;
}

void IniFile::beforeChange()
{
    if (!m_sections.isDetached()) {
        if (ProjectReadCache *cache = ProjectReadCache::active())
            cache->letGo(*this);
    }
}

void IniFile::ownLines(Section &section)
{
    // A table shared with a copy (the one a read cache keeps) is copied
    // before its first change; a large one onto huge pages in one go, with
    // room for what is added, rather than page by page as the list would.
    if (section.lines.isDetached() || section.lines.size() < kLinesOnHugePages)
        return;
    QList<Line> own;
    own.reserve(section.lines.size() + section.lines.size() / 8);
    adviseHugePages(own.constData(), own.capacity() * qsizetype(sizeof(Line)));
    own.append(section.lines);
    section.lines = std::move(own);
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    const auto it = m_sectionIndex.constFind(name.toCaseFolded());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections.at(*it);
}

IniFile::Section &IniFile::sectionForWrite(const QString &name)
{
    if (Section *section = findSection(name))
        return *section;
    m_sectionIndex.insert(name.toCaseFolded(), m_sections.size());
    Section section;
    section.name = name;
    m_sections.append(section);
    return m_sections.last();
}

void IniFile::reindexSections()
{
    m_sectionIndex.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.insert(m_sections.at(i).name.toCaseFolded(), i);
}

QByteArrayView IniFile::keyBytes(const Line &line) const
{
    return QByteArrayView(m_bytes.constData() + line.keyAt, line.keyLength);
}

QByteArrayView IniFile::valueBytes(const Line &line) const
{
    return QByteArrayView(m_bytes.constData() + line.keyAt + line.valueGap, line.valueLength);
}

QString IniFile::lineKey(const Section &section, const Line &line) const
{
    if (line.flags & Owned)
        return section.owned.at(line.keyAt);
    return decodePart(keyBytes(line), !(line.flags & Windows1252));
}

QString IniFile::lineValue(const Section &section, const Line &line) const
{
    if (line.flags & Owned)
        return section.owned.at(line.keyAt + 1);
    return decodePart(valueBytes(line), !(line.flags & Windows1252));
}

IniFile::FoldedKey IniFile::foldedKey(const Section &section, const Line &line) const
{
    if (!(line.flags & Owned) && (line.flags & AsciiKey))
        return FoldedKey{keyBytes(line), QString(), true};
    return FoldedKey{QByteArrayView(), fold(lineKey(section, line)), false};
}

bool IniFile::matches(const FoldedKey &key, QStringView folded)
{
    if (!key.isAscii)
        return key.text == folded;
    const qsizetype size = key.ascii.size();
    if (size != folded.size())
        return false;
    const char *bytes = key.ascii.data();
    for (qsizetype i = 0; i < size; ++i) {
        if (lowerAscii(bytes[i]) != folded[i].unicode())
            return false;
    }
    return true;
}

bool IniFile::sameKey(const FoldedKey &a, const FoldedKey &b)
{
    if (!b.isAscii)
        return matches(a, b.text);
    if (!a.isAscii)
        return matches(b, a.text);
    if (a.ascii.size() != b.ascii.size())
        return false;
    for (qsizetype i = 0; i < a.ascii.size(); ++i) {
        if (lowerAscii(a.ascii[i]) != lowerAscii(b.ascii[i]))
            return false;
    }
    return true;
}

quint64 IniFile::hashOf(const FoldedKey &key)
{
    if (!key.isAscii)
        return hashText(key.text);
    quint64 hash = kHashStart;
    for (const char ch : key.ascii)
        hash = hashStep(hash, lowerAscii(ch));
    return hash;
}

namespace {

QString foldedText(QByteArrayView ascii)
{
    QString text(ascii.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < ascii.size(); ++i)
        text[i] = QChar(lowerAscii(ascii[i]));
    return text;
}

} // namespace

// Files are hand-edited, so a key may stand twice: its lines are chained
// from the first (which is read) to the last (after which a new one goes).
void IniFile::indexLine(const Section &section, qsizetype at) const
{
    const FoldedKey key = foldedKey(section, section.lines.at(at));
    const auto chain = [&](Slot &slot) {
        if (slot.first < 0)
            slot.first = at;
        else
            section.lines.at(slot.last).next = qint32(at);
        slot.last = at;
    };
    if (!section.overflow.isEmpty()) {
        const auto it = section.overflow.find(key.isAscii ? foldedText(key.ascii) : key.text);
        if (it != section.overflow.end()) {
            chain(*it);
            return;
        }
    }
    const quint64 hash = hashOf(key);
    const auto it = section.index.find(hash);
    if (it == section.index.end()) {
        section.index.insert(hash, Slot{at, at});
        return;
    }
    if (sameKey(foldedKey(section, section.lines.at(it->first)), key)) {
        chain(*it);
        return;
    }
    // another key of the same hash
    chain(section.overflow[key.isAscii ? foldedText(key.ascii) : key.text]);
}

void IniFile::buildIndex(const Section &section) const
{
    section.index.clear();
    section.overflow.clear();
    section.index.reserve(section.lines.size());
    for (const Line &line : section.lines)
        line.next = -1;
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        if (!(section.lines.at(i).flags & Removed))
            indexLine(section, i);
    }
    section.indexed = true;
}

const IniFile::Slot *IniFile::findSlot(const Section &section, const QString &folded) const
{
    const auto it = section.index.constFind(hashText(folded));
    if (it != section.index.constEnd() && matches(foldedKey(section, section.lines.at(it->first)), folded))
        return &*it;
    if (section.overflow.isEmpty())
        return nullptr;
    const auto other = section.overflow.constFind(folded);
    return other == section.overflow.constEnd() ? nullptr : &*other;
}

qsizetype IniFile::findLine(const Section &section, const QString &key) const
{
    const QString folded = fold(key);
    // a few lookups scan the lines; a section looked up often is indexed
    if (!section.indexed && ++section.lookups > kScansBeforeIndex && section.lines.size() > kLinesWithoutIndex)
        buildIndex(section);
    if (section.indexed) {
        const Slot *slot = findSlot(section, folded);
        return slot ? slot->first : -1;
    }
    bool asciiQuery = true;
    for (const QChar ch : folded)
        asciiQuery = asciiQuery && ch.unicode() < 0x80;
    const quint16 tag = asciiQuery ? keyTag(folded, [](QChar ch) { return quint32(ch.unicode()); }) : 0;
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        const Line &line = section.lines.at(i);
        if (line.flags & Removed)
            continue;
        if (!(line.flags & Owned) && (line.flags & AsciiKey)) {
            if (asciiQuery && line.tag == tag && line.keyLength == folded.size() &&
                matches(FoldedKey{keyBytes(line), QString(), true}, folded))
                return i;
            continue;
        }
        if (fold(lineKey(section, line)) == folded)
            return i;
    }
    return -1;
}

void IniFile::appendLine(Section &section, const QString &key, const QString &value)
{
    Line line;
    line.keyAt = quint32(section.owned.size());
    line.flags = Owned;
    section.owned.append(key);
    section.owned.append(value);
    section.lines.append(line);
    if (section.indexed)
        indexLine(section, section.lines.size() - 1);
}

void IniFile::compact(Section &section)
{
    section.lines.removeIf([](const Line &line) { return line.flags & Removed; });
    section.removedCount = 0;
    if (section.indexed)
        buildIndex(section);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const Section *s = findSection(section);
    if (!s)
        return fallback;
    const qsizetype at = findLine(*s, key);
    return at >= 0 ? lineValue(*s, s->lines.at(at)) : fallback;
}

int IniFile::readInteger(const QString &section, const QString &key, int fallback) const
{
    int value = fallback;
    if (!readWholeNumber(readString(section, key, QString()), &value))
        return fallback;
    return value;
}

bool IniFile::readBool(const QString &section, const QString &key, bool fallback) const
{
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double fallback) const
{
    bool ok = false;
    const double value = readDecimal(readString(section, key, QString()), &ok);
    return ok ? value : fallback;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // names get the same treatment as values: a line break in a section name
    // or key would otherwise smuggle extra lines into the file
    Section &s = sectionForWrite(singleLine(section));
    const QString name = singleLine(key);
    const qsizetype at = findLine(s, name);
    if (at < 0) {
        appendLine(s, name, singleLine(value));
        return;
    }
    if (s.lines.at(at).flags & Owned) {
        s.owned[s.lines.at(at).keyAt + 1] = singleLine(value);
        return;
    }
    // the line read keeps its key and place and gets the new value
    const QString lineName = lineKey(s, s.lines.at(at));
    Line &line = s.lines[at];
    line.keyAt = quint32(s.owned.size());
    line.flags = quint8((line.flags & ~(Windows1252 | AsciiKey)) | Owned);
    s.owned.append(lineName);
    s.owned.append(singleLine(value));
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const Section *s = findSection(section);
    return s && findLine(*s, key) >= 0;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &section : m_sections)
        names.append(section.name);
    return names;
}

QStringList IniFile::readSection(const QString &section) const
{
    QStringList keys;
    if (const Section *s = findSection(section)) {
        keys.reserve(s->lines.size() - s->removedCount);
        for (const Line &line : s->lines) {
            if (!(line.flags & Removed))
                keys.append(lineKey(*s, line));
        }
    }
    return keys;
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    QStringList lines;
    if (const Section *s = findSection(section)) {
        lines.reserve(s->lines.size() - s->removedCount);
        for (const Line &line : s->lines) {
            if (!(line.flags & Removed))
                lines.append(lineKey(*s, line) + QLatin1Char('=') + lineValue(*s, line));
        }
    }
    return lines;
}

void IniFile::forEachLine(const QString &section,
                          const std::function<bool(QStringView key, QStringView value)> &visit) const
{
    visitLines(section, true, visit);
}

void IniFile::forEachKey(const QString &section, const std::function<bool(QStringView key)> &visit) const
{
    visitLines(section, false, [&visit](QStringView key, QStringView) { return visit(key); });
}

void IniFile::visitLines(const QString &section, bool withValues,
                         const std::function<bool(QStringView key, QStringView value)> &visit) const
{
    const Section *s = findSection(section);
    if (!s)
        return;
    QString key;
    QString value;
    for (const Line &line : s->lines) {
        if (line.flags & Removed)
            continue;
        if (line.flags & Owned) {
            if (!visit(s->owned.at(line.keyAt), withValues ? QStringView(s->owned.at(line.keyAt + 1)) : QStringView()))
                return;
            continue;
        }
        const bool utf8 = !(line.flags & Windows1252);
        decodeInto(key, keyBytes(line), utf8);
        if (withValues)
            decodeInto(value, valueBytes(line), utf8);
        if (!visit(key, value))
            return;
    }
}

void IniFile::writeSectionValues(const QString &section, const QStringList &lines)
{
    Section &s = sectionForWrite(singleLine(section));
    s.lines.clear();
    s.owned.clear();
    s.index.clear();
    s.overflow.clear();
    s.indexed = false;
    s.lookups = 0;
    s.removedCount = 0;
    s.lines.reserve(lines.size());
    s.owned.reserve(2 * lines.size());
    for (const QString &text : lines) {
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        appendLine(s, singleLine(eq < 0 ? text : text.left(eq)), eq < 0 ? QString() : singleLine(text.mid(eq + 1)));
    }
}

void IniFile::writeFirst(const QString &section, const QString &key, const QString &value)
{
    Section &s = sectionForWrite(singleLine(section));
    const QString name = singleLine(key);
    // the index chains the later lines of a key from its first
    buildIndex(s);
    QList<bool> dropped(s.lines.size(), false);
    for (const Line &line : std::as_const(s.lines)) {
        if (!(line.flags & Removed) && line.next >= 0)
            dropped[line.next] = true;
    }
    if (const Slot *slot = findSlot(s, fold(name))) {
        for (qsizetype at = slot->first; at >= 0; at = s.lines.at(at).next)
            dropped[at] = true;
    }
    // the lines that stay keep where they stand in the bytes read
    QList<Line> lines;
    lines.reserve(s.lines.size() + 1);
    adviseHugePages(lines.constData(), lines.capacity() * qsizetype(sizeof(Line)));
    Line first;
    first.keyAt = quint32(s.owned.size());
    first.flags = Owned;
    s.owned.append(name);
    s.owned.append(singleLine(value));
    lines.append(first);
    for (qsizetype i = 0; i < s.lines.size(); ++i) {
        Line line = s.lines.at(i);
        if ((line.flags & Removed) || dropped.at(i))
            continue;
        line.next = -1;
        lines.append(line);
    }
    s.lines = std::move(lines);
    s.removedCount = 0;
    s.index.clear();
    s.overflow.clear();
    s.indexed = false;
    s.lookups = 0;
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    // nothing to delete changes nothing, so a copy kept by a read cache stays
    const Section *found = std::as_const(*this).findSection(section);
    if (!found || findLine(*found, key) < 0)
        return;
    Section *s = findSection(section);
    const qsizetype first = findLine(*s, key);
    const auto remove = [s](qsizetype at) {
        Line &line = s->lines[at];
        line.flags |= Removed;
        if (line.flags & Owned) {
            s->owned[line.keyAt] = QString();
            s->owned[line.keyAt + 1] = QString();
        }
        ++s->removedCount;
    };
    const QString folded = fold(key);
    if (s->indexed) {
        // every line of the key goes, each found through the chain of its
        // key, so that deleting many keys costs no more than the lines deleted
        const auto walk = [&](const Slot &slot) {
            for (qsizetype at = slot.first; at >= 0; at = s->lines.at(at).next)
                remove(at);
        };
        const auto it = s->index.find(hashText(folded));
        if (it != s->index.end() && it->first == first) {
            walk(*it);
            s->index.erase(it);
        } else {
            const auto other = s->overflow.find(folded);
            if (other != s->overflow.end()) {
                walk(*other);
                s->overflow.erase(other);
            }
        }
    } else {
        for (qsizetype at = first; at < s->lines.size(); ++at) {
            const Line &line = s->lines.at(at);
            if (!(line.flags & Removed) && matches(foldedKey(*s, line), folded))
                remove(at);
        }
    }
    // the deleted lines go once they are the larger part
    if (s->removedCount > 64 && s->removedCount * 2 > s->lines.size())
        compact(*s);
}

void IniFile::eraseSection(const QString &section)
{
    beforeChange();
    const qsizetype removed =
        m_sections.removeIf([&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
    if (removed > 0)
        reindexSections();
}

QString IniFile::toText() const
{
    QString text;
    const QLatin1String crlf("\r\n");
    for (const Section &section : m_sections) {
        text += QLatin1Char('[') + section.name + QLatin1Char(']') + crlf;
        for (const Line &line : section.lines) {
            if (!(line.flags & Removed))
                text += lineKey(section, line) + QLatin1Char('=') + lineValue(section, line) + crlf;
        }
        text += crlf;
    }
    return text;
}

// The bytes of toText() in UTF-8 with byte-order mark: a line read as UTF-8
// and unchanged is written from the bytes read, as its key and value are
// exactly what it decodes to.
QList<QByteArrayView> IniFile::utf8Pieces(QByteArray *encoded) const
{
    // Lines read from the file go out as the bytes they were read from; a
    // run of them that stood in the file just as they are written (key, "=",
    // value, CR LF) stays one piece. Everything else is encoded anew into
    // `encoded`, which may grow meanwhile: its pieces are kept as offsets.
    struct Piece final
    {
        bool read = false;
        qsizetype at = 0;
        qsizetype size = 0;
    };
    QList<Piece> pieces;
    const auto add = [&pieces](bool read, qsizetype at, qsizetype size) {
        if (size == 0)
            return;
        if (!pieces.isEmpty() && pieces.last().read == read && pieces.last().at + pieces.last().size == at)
            pieces.last().size += size;
        else
            pieces.append({read, at, size});
    };
    const auto addEncoded = [&](auto &&write) {
        const qsizetype at = encoded->size();
        write();
        add(false, at, encoded->size() - at);
    };
    const char *base = m_bytes.constData();
    const qsizetype readSize = m_bytes.size();
    addEncoded([&] { encoded->append("\xEF\xBB\xBF"); });
    for (const Section &section : m_sections) {
        addEncoded([&] {
            encoded->append('[');
            appendUtf8(*encoded, section.name);
            encoded->append("]\r\n");
        });
        for (const Line &line : section.lines) {
            if (line.flags & Removed)
                continue;
            if (line.flags & (Owned | Windows1252)) {
                addEncoded([&] {
                    appendUtf8(*encoded, lineKey(section, line));
                    encoded->append('=');
                    appendUtf8(*encoded, lineValue(section, line));
                    encoded->append("\r\n");
                });
                continue;
            }
            const qsizetype keyEnd = qsizetype(line.keyAt) + line.keyLength;
            const qsizetype valueAt = qsizetype(line.keyAt) + line.valueGap;
            const qsizetype valueEnd = valueAt + line.valueLength;
            const bool asWritten = valueAt == keyEnd + 1 && base[keyEnd] == '=' && valueEnd + 2 <= readSize &&
                                   base[valueEnd] == '\r' && base[valueEnd + 1] == '\n';
            if (asWritten) {
                add(true, line.keyAt, valueEnd + 2 - line.keyAt);
                continue;
            }
            add(true, line.keyAt, line.keyLength);
            addEncoded([&] { encoded->append('='); });
            add(true, valueAt, line.valueLength);
            addEncoded([&] { encoded->append("\r\n"); });
        }
        addEncoded([&] { encoded->append("\r\n"); });
    }
    QList<QByteArrayView> views;
    views.reserve(pieces.size());
    for (const Piece &piece : pieces)
        views.append(QByteArrayView((piece.read ? base : encoded->constData()) + piece.at, piece.size));
    return views;
}

FileResult IniFile::updateFile(const FileSteps &steps) const
{
    if (m_path.isEmpty())
        return FileResult::failure(FileStep::Name, 0);
    // what could not be read would be replaced by only the keys set since
    if (!m_readResult.ok())
        return m_readResult;
    // holding only some sections, it would drop the others
    if (m_partial)
        return FileResult::failure(FileStep::Check, EPERM);
    ProjectReadCache *cache = ProjectReadCache::active();
    if (cache)
        cache->forget(m_path);
    if (m_encoding != TextEncoding::Utf8Bom)
        return writeFileAtomically(m_path, encodeForWrite(toText(), m_encoding), steps);
    QByteArray encoded;
    const FileResult result = writeFileAtomically(m_path, utf8Pieces(&encoded), steps);
    // The file now holds what this object holds: the next open gives it
    // without reading, as long as nobody changes the file meanwhile.
    if (result.ok() && cache && &steps == &FileSteps::system() && readsBackAsItself()) {
        if (const std::optional<FileIdentity> identity = fileIdentity(m_path)) {
            IniFile written = *this;
            written.m_existed = true;
            cache->keep(m_path, *identity, written);
        }
    }
    return result;
}

// Whether reading the written file gives this object again. Lines read
// from the file do; a name, key or value set by the program may not, when
// the reading rules would trim it, take it for a comment or a section, or
// split it at an "=" of the key.
bool IniFile::readsBackAsItself() const
{
    const auto trimmed = [](const QString &text) { return trimControls(text, true, true) == text; };
    for (const Section &section : m_sections) {
        if (!trimmed(section.name) || section.name.startsWith(QChar(0xFEFF)))
            return false;
        for (const Line &line : section.lines) {
            if ((line.flags & (Owned | Removed)) != Owned)
                continue;
            const QString &key = section.owned.at(line.keyAt);
            const QString &value = section.owned.at(line.keyAt + 1);
            if (!trimmed(key) || !trimmed(value) || key.contains(QLatin1Char('=')) || key.startsWith(QLatin1Char(';')))
                return false;
            if (key.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']')))
                return false;
        }
    }
    return true;
}

bool IniFile::updateFile(QString *reason) const
{
    const FileResult result = updateFile();
    if (reason)
        *reason = result.reason();
    return result.ok();
}

} // namespace records
