#include "inifile.h"

#include "atomicwrite.h"
#include "decimal.h"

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
    IniFile ini = open(path, TextEncoding::Utf8Bom, steps);
    // whatever form the file had, it is written back as a project file must be
    ini.m_encoding = TextEncoding::Utf8Bom;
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
    const DecodedText decoded = decodetext(bytes, fallback);
    ini.m_encoding = decoded.encoding;
    ini.parse(decoded.text);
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
        Line entry;
        if (eq < 0) {
            entry.key = line;
        } else {
            entry.key = trimControls(line.left(eq), false, true);
            entry.value = trimControls(line.mid(eq + 1), true, false);
        }
        const QString folded = fold(entry.key);
        if (!current->index.contains(folded))
            current->index.insert(folded, current->lines.size());
        current->lines.append(entry);
    }
}

IniFile::Section *IniFile::findSection(const QString &name)
{
    for (Section &section : m_sections) {
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

const IniFile::Section *IniFile::findSection(const QString &name) const
{
    for (const Section &section : m_sections) {
        if (section.name.compare(name, Qt::CaseInsensitive) == 0)
            return &section;
    }
    return nullptr;
}

IniFile::Section &IniFile::sectionForWrite(const QString &name)
{
    if (Section *section = findSection(name))
        return *section;
    m_sections.append(Section{name, {}, {}});
    return m_sections.last();
}

const IniFile::Line *IniFile::findLine(const Section &section, const QString &key)
{
    const auto it = section.index.constFind(fold(key));
    if (it == section.index.constEnd())
        return nullptr;
    return &section.lines.at(*it);
}

void IniFile::reindex(Section &section)
{
    section.index.clear();
    for (qsizetype i = 0; i < section.lines.size(); ++i) {
        const QString folded = fold(section.lines.at(i).key);
        if (!section.index.contains(folded))
            section.index.insert(folded, i);
    }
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
        s.lines[*it].value = singleLine(value);
        return;
    }
    s.index.insert(folded, s.lines.size());
    s.lines.append(Line{name, singleLine(value)});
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
        for (const Line &line : s->lines)
            keys.append(line.key);
    }
    return keys;
}

QStringList IniFile::readSectionValues(const QString &section) const
{
    QStringList lines;
    if (const Section *s = findSection(section)) {
        for (const Line &line : s->lines)
            lines.append(line.key + QLatin1Char('=') + line.value);
    }
    return lines;
}

void IniFile::writeSectionValues(const QString &section, const QStringList &lines)
{
    Section &s = sectionForWrite(singleLine(section));
    s.lines.clear();
    for (const QString &text : lines) {
        const qsizetype eq = text.indexOf(QLatin1Char('='));
        Line line;
        line.key = singleLine(eq < 0 ? text : text.left(eq));
        line.value = eq < 0 ? QString() : singleLine(text.mid(eq + 1));
        s.lines.append(line);
    }
    reindex(s);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    Section *s = findSection(section);
    if (!s)
        return;
    const QString folded = fold(key);
    const auto removed = s->lines.removeIf([&](const Line &line) { return fold(line.key) == folded; });
    if (removed > 0)
        reindex(*s);
}

void IniFile::eraseSection(const QString &section)
{
    m_sections.removeIf([&](const Section &s) { return s.name.compare(section, Qt::CaseInsensitive) == 0; });
}

QString IniFile::toText() const
{
    QString text;
    const QLatin1String crlf("\r\n");
    for (const Section &section : m_sections) {
        text += QLatin1Char('[') + section.name + QLatin1Char(']') + crlf;
        for (const Line &line : section.lines)
            text += line.key + QLatin1Char('=') + line.value + crlf;
        text += crlf;
    }
    return text;
}

FileResult IniFile::updateFile(const FileSteps &steps) const
{
    if (m_path.isEmpty())
        return FileResult::failure(FileStep::Name, 0);
    // what could not be read would be replaced by only the keys set since
    if (!m_readResult.ok())
        return m_readResult;
    return writefileatomically(m_path, encodeforwrite(toText(), m_encoding), steps);
}

bool IniFile::updateFile(QString *reason) const
{
    const FileResult result = updateFile();
    if (reason)
        *reason = result.reason();
    return result.ok();
}

} // namespace records
