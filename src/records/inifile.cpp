#include "inifile.h"

#include "atomicwrite.h"
#include "decimal.h"
#include "projectreadcache.h"

#include <cerrno>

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

// A part of a line; a byte-order mark in it is a character (fromUtf8 alone
// would drop one at its start).
QString decodePart(QByteArrayView part, bool utf8)
{
    if (!utf8)
        return fromwindows1252(part.toByteArray());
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
    const std::optional<FileIdentity> identity = cache ? fileidentity(path) : std::nullopt;
    if (identity) {
        if (const IniFile *kept = cache->find(path, *identity))
            return *kept;
    }
    IniFile ini = open(path, TextEncoding::Utf8Bom, steps);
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
    // A project file in UTF-8 (with or without mark) is parsed from its
    // bytes line by line, without first decoding it whole.
    if (fallback == TextEncoding::Utf8Bom && !startsWithUtf16Mark(bytes)) {
        ini.m_encoding = TextEncoding::Utf8Bom;
        ini.parseBytes(withoutUtf8Mark(bytes), nullptr);
        return ini;
    }
    const DecodedText decoded = decodetext(bytes, fallback);
    ini.m_encoding = decoded.encoding;
    ini.parse(decoded.text);
    return ini;
}

IniFile IniFile::openProjectSections(const QString &path, const QStringList &sections, const FileSteps &steps)
{
    IniFile ini;
    ini.m_path = path;
    ini.m_partial = true;
    if (path.isEmpty())
        return ini;
    QByteArray bytes;
    const int error = steps.read(path, &bytes);
    if (error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG)
        return ini;
    ini.m_existed = true;
    if (error != 0) {
        ini.m_readResult = FileResult::failure(FileStep::Read, error);
        return ini;
    }
    QStringList wanted;
    for (const QString &section : sections)
        wanted.append(section.toCaseFolded());
    if (startsWithUtf16Mark(bytes)) {
        const IniFile whole = fromText(decodetext(bytes, TextEncoding::Utf8Bom).text, TextEncoding::Utf8Bom);
        for (const Section &section : whole.m_sections) {
            if (wanted.contains(section.name.toCaseFolded())) {
                ini.m_sectionIndex.insert(section.name.toCaseFolded(), ini.m_sections.size());
                ini.m_sections.append(section);
            }
        }
        return ini;
    }
    ini.parseBytes(withoutUtf8Mark(bytes), &wanted);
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

void IniFile::parseBytes(QByteArrayView bytes, const QStringList *wanted)
{
    // As decodetext reads them: a file that is valid UTF-8 is decoded whole,
    // which drops a second mark at its start; else each line on its own,
    // which drops one at the start of a valid line.
    const bool wholeValid = bytes.isValidUtf8();
    if (wholeValid && bytes.startsWith(kUtf8Mark))
        bytes = bytes.sliced(3);
    Section *current = nullptr;
    bool skipping = false;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        QByteArrayView raw(data + pos, end - pos);
        pos = end + 1;
        if (!wholeValid && raw.startsWith(kUtf8Mark) && raw.isValidUtf8())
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
                const bool utf8 = line.isValidUtf8();
                const QString name = decodePart(trimBytes(line.sliced(1, line.size() - 2), true, true), utf8);
                skipping = wanted && !wanted->contains(name.toCaseFolded());
                current = skipping ? nullptr : &sectionForWrite(name);
                continue;
            }
        }
        if (skipping || !current)
            continue;
        const bool utf8 = line.isValidUtf8();
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            appendLine(*current, decodePart(line, utf8), QString());
        else
            appendLine(*current, decodePart(trimBytes(line.first(eq), false, true), utf8),
                       decodePart(trimBytes(line.sliced(eq + 1), true, false), utf8));
    }
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    const auto it = m_sectionIndex.constFind(name.toCaseFolded());
    return it == m_sectionIndex.constEnd() ? nullptr : &m_sections[*it];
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
    m_sections.append(Section{name, {}, {}, 0});
    return m_sections.last();
}

void IniFile::reindexSections()
{
    m_sectionIndex.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.insert(m_sections.at(i).name.toCaseFolded(), i);
}

const IniFile::Line *IniFile::findLine(const Section &section, const QString &key)
{
    const auto it = section.index.constFind(fold(key));
    if (it == section.index.constEnd())
        return nullptr;
    return &section.lines.at(it->first);
}

void IniFile::appendLine(Section &section, const QString &key, const QString &value)
{
    const qsizetype at = section.lines.size();
    section.lines.append(Line{key, value, -1, false});
    Slot &slot = section.index[fold(key)];
    if (slot.first < 0)
        slot.first = at;
    else
        section.lines[slot.last].next = at;
    slot.last = at;
}

void IniFile::reindex(Section &section)
{
    section.index.clear();
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        Line &line = section.lines[i];
        line.next = -1;
        Slot &slot = section.index[fold(line.key)];
        if (slot.first < 0)
            slot.first = i;
        else
            section.lines[slot.last].next = i;
        slot.last = i;
    }
}

void IniFile::compact(Section &section)
{
    section.lines.removeIf([](const Line &line) { return line.removed; });
    section.removedCount = 0;
    reindex(section);
}

QString IniFile::readString(const QString &section, const QString &key, const QString &fallback) const
{
    const Section *s = findSection(section);
    if (!s)
        return fallback;
    const Line *line = findLine(*s, key);
    return line ? line->value : fallback;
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
    const double value = readdecimal(readString(section, key, QString()), &ok);
    return ok ? value : fallback;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // names get the same treatment as values: a line break in a section name
    // or key would otherwise smuggle extra lines into the file
    Section &s = sectionForWrite(singleLine(section));
    const QString name = singleLine(key);
    const QString folded = fold(name);
    const auto it = s.index.constFind(folded);
    if (it != s.index.constEnd()) {
        s.lines[it->first].value = singleLine(value);
        return;
    }
    appendLine(s, name, singleLine(value));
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
    return s && findLine(*s, key);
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
        for (const Line &line : s->lines) {
            if (!line.removed)
                keys.append(line.key);
        }
    }
    return keys;
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    QStringList lines;
    if (const Section *s = findSection(section)) {
        for (const Line &line : s->lines) {
            if (!line.removed)
                lines.append(line.key + QLatin1Char('=') + line.value);
        }
    }
    return lines;
}

void IniFile::writeSectionValues(const QString &section, const QStringList &lines)
{
    Section &s = sectionForWrite(singleLine(section));
    s.lines.clear();
    s.index.clear();
    s.removedCount = 0;
    for (const QString &text : lines) {
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        appendLine(s, singleLine(eq < 0 ? text : text.left(eq)), eq < 0 ? QString() : singleLine(text.mid(eq + 1)));
    }
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    if (!s)
        return;
    // every line of the key goes, each found through the chain of its key,
    // so that deleting many keys costs no more than the lines deleted
    const auto it = s->index.constFind(fold(key));
    if (it == s->index.constEnd())
        return;
    for (qsizetype at = it->first; at >= 0;) {
        Line &line = s->lines[at];
        line.removed = true;
        line.key.clear();
        line.value.clear();
        ++s->removedCount;
        at = line.next;
    }
    s->index.erase(it);
    // the deleted lines go once they are the larger part
    if (s->removedCount > 64 && s->removedCount * 2 > s->lines.size())
        compact(*s);
}

void IniFile::eraseSection(const QString &section)
{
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
            if (!line.removed)
                text += line.key + QLatin1Char('=') + line.value + crlf;
        }
        text += crlf;
    }
    return text;
}

// The bytes of toText() in UTF-8 with byte-order mark, made without the
// whole text in between.
QByteArray IniFile::utf8Bytes() const
{
    qsizetype estimate = 3;
    for (const Section &section : m_sections) {
        estimate += section.name.size() + 6;
        for (const Line &line : section.lines)
            estimate += line.key.size() + line.value.size() + 3;
    }
    QByteArray bytes;
    // a little room for characters beyond ASCII
    bytes.reserve(estimate + estimate / 8);
    bytes.append("\xEF\xBB\xBF");
    for (const Section &section : m_sections) {
        bytes.append('[');
        appendUtf8(bytes, section.name);
        bytes.append("]\r\n");
        for (const Line &line : section.lines) {
            if (line.removed)
                continue;
            appendUtf8(bytes, line.key);
            bytes.append('=');
            appendUtf8(bytes, line.value);
            bytes.append("\r\n");
        }
        bytes.append("\r\n");
    }
    return bytes;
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
    if (ProjectReadCache *cache = ProjectReadCache::active())
        cache->forget(m_path);
    if (m_encoding == TextEncoding::Utf8Bom)
        return writefileatomically(m_path, utf8Bytes(), steps);
    return writefileatomically(m_path, encodeforwrite(toText(), m_encoding), steps);
}

bool IniFile::updateFile(QString *reason) const
{
    const FileResult result = updateFile();
    if (reason)
        *reason = result.reason();
    return result.ok();
}

void IniFile::forEachLine(const QString &section,
                          const std::function<bool(QStringView key, QStringView value)> &visit) const
{
    const Section *s = findSection(section);
    if (!s)
        return;
    for (const Line &line : s->lines) {
        if (!line.removed && !visit(line.key, line.value))
            return;
    }
}

} // namespace records
