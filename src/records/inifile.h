#pragma once

#include "fileresult.h"
#include "filesteps.h"
#include "textcodec.h"

#include <functional>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace records {

// The in-memory copy of an INI file (project or configuration file). Reading
// follows the hand-editing rules of the program's files: lines are trimmed,
// empty lines and ";" comments are skipped, a "[name]" line opens a section,
// anything else is key=value split at the first "=", lines before the first
// section are dropped, names compare without regard to case. Writing puts
// every section as its header, its keys in first-added order and one empty
// line, with CR LF line ends, replacing the file atomically.
class IniFile final
{
public:
    // A project file: always written as UTF-8 with byte-order mark, whatever
    // it was read as.
    static IniFile openProject(const QString &path, const FileSteps &steps = FileSteps::system());
    // The configuration file: a byte-order mark decides, else valid UTF-8 is
    // UTF-8 and anything else Windows-1252; it is written back in the same
    // form. A new file becomes UTF-8 with byte-order mark.
    static IniFile openConfig(const QString &path, const FileSteps &steps = FileSteps::system());
    // Parses text as if read from a file (used by tests and fuzzers).
    static IniFile fromText(const QString &text, TextEncoding encoding);
    // A project file read for a look at some sections only: the lines of
    // every other section are skipped unread, so the object holds just the
    // named sections. It refuses to write, as it does not hold the whole file.
    static IniFile openProjectSections(const QString &path, const QStringList &sections,
                                       const FileSteps &steps = FileSteps::system());

    QString path() const { return m_path; }
    TextEncoding encoding() const { return m_encoding; }
    // True when the file was on disk when it was opened.
    bool existed() const { return m_existed; }
    // True when the file exists but could not be read; such an object is
    // empty and refuses to write, so a file it could not read is never lost.
    bool readFailed() const { return !m_readResult.ok(); }
    // Why the file could not be read; success when it could or did not exist.
    FileResult readResult() const { return m_readResult; }

    QString readString(const QString &section, const QString &key, const QString &fallback) const;
    int readInteger(const QString &section, const QString &key, int fallback) const;
    bool readBool(const QString &section, const QString &key, bool fallback) const;
    // A decimal in the German form ("19,0"); the fallback when absent or no number.
    double readFloat(const QString &section, const QString &key, double fallback) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    // The keys of a section in file order.
    QStringList readSection(const QString &section) const;
    // The lines of a section as "key=value", in file order.
    QStringList readSectionValues(const QString &section) const;
    // Calls visit(key, value) for every line of a section in file order, without building a list; stops early when
    // visit returns false.
    void forEachLine(const QString &section,
                     const std::function<bool(QStringView key, QStringView value)> &visit) const;

    // Sets the lines of a section, "key=value" as readSectionValues gives
    // them, keys given twice included; a new section goes to the end.
    void writeSectionValues(const QString &section, const QStringList &lines);

    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);

    // The file's text as it would be written (without byte-order mark).
    QString toText() const;
    // Writes the whole file atomically (writefileatomically). On failure the
    // file on disk is left as it was and the result says why; a file that
    // could not be read gives its read failure and is never replaced.
    FileResult updateFile(const FileSteps &steps = FileSteps::system()) const;
    // The same, for callers that only pass on the German reason.
    bool updateFile(QString *reason) const;

private:
    struct Line final
    {
        QString key;
        QString value;
        // the next line with the same folded key, -1 when none
        qsizetype next = -1;
        // deleted; dropped when the section is compacted
        bool removed = false;
    };
    // The lines of one folded key: the first, which is read and written,
    // and the last, where the next one is chained.
    struct Slot final
    {
        qsizetype first = -1;
        qsizetype last = -1;
    };
    struct Section final
    {
        QString name;
        QList<Line> lines;
        // folded key -> its lines
        QHash<QString, Slot> index;
        qsizetype removedCount = 0;
    };

    static IniFile open(const QString &path, TextEncoding fallback, const FileSteps &steps);
    void parse(const QString &text);
    // Parses the bytes of a file in UTF-8 (lines that are no valid UTF-8 in
    // Windows-1252), as decodetext reads them; with `wanted` (folded names)
    // only the lines of those sections.
    void parseBytes(QByteArrayView bytes, const QStringList *wanted);
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &sectionForWrite(const QString &name);
    static const Line *findLine(const Section &section, const QString &key);
    static void appendLine(Section &section, const QString &key, const QString &value);
    static void reindex(Section &section);
    static void compact(Section &section);
    void reindexSections();
    QByteArray utf8Bytes() const;

    // folded section name -> position in m_sections
    QHash<QString, qsizetype> m_sectionIndex;
    // refuses to write: it holds only some sections
    bool m_partial = false;

    QString m_path;
    TextEncoding m_encoding = TextEncoding::Utf8Bom;
    bool m_existed = false;
    FileResult m_readResult;
    QList<Section> m_sections;
};

} // namespace records
