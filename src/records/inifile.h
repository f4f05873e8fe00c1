#pragma once

#include "fileresult.h"
#include "filesteps.h"
#include "textcodec.h"

#include <functional>
#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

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
    // The same for the keys alone, none of the values decoded.
    void forEachKey(const QString &section, const std::function<bool(QStringView key)> &visit) const;

    // Sets the lines of a section, "key=value" as readSectionValues gives
    // them, keys given twice included; a new section goes to the end.
    void writeSectionValues(const QString &section, const QStringList &lines);

    // Puts key=value as the first line of the section; every other line of
    // the key goes, and of a key that stands several times only its first
    // line stays. The other lines keep their order.
    void writeFirst(const QString &section, const QString &key, const QString &value);

    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);

    // The file's text as it would be written (without byte-order mark).
    QString toText() const;
    // Writes the whole file atomically (writeFileAtomically). On failure the
    // file on disk is left as it was and the result says why; a file that
    // could not be read gives its read failure and is never replaced.
    FileResult updateFile(const FileSteps &steps = FileSteps::system()) const;
    // The same, for callers that only pass on the German reason.
    bool updateFile(QString *reason) const;

private:
    // lets go of a copy it keeps when that copy is about to change
    friend class ProjectReadCache;

    // A line of a section. A line read from a project file's bytes holds
    // only where its trimmed key and value stand in them; one written by
    // the program (or read from decoded text) holds its two strings in the
    // section's `owned` list, the key at `keyAt` and the value after it.
    struct Line final
    {
        // offsets in the bytes of up to 4 GiB (a line beyond holds its
        // strings), so that a record takes 24 bytes
        quint32 keyAt = 0;
        // where the value stands, counted from `keyAt`
        quint32 valueGap = 0;
        qint32 keyLength = 0;
        qint32 valueLength = 0;
        // the next line with the same folded key, -1 when none (only while
        // the section has its index)
        mutable qint32 next = -1;
        quint8 flags = 0;
        // a short hash of the folded key of an AsciiKey line read from the
        // bytes, so that a scan compares few keys
        quint16 tag = 0;
    };
    static_assert(sizeof(Line) == 24);
    enum LineFlag : quint8
    {
        // deleted; dropped when the section is compacted
        Removed = 1,
        // key and value are strings of the section's `owned` list
        Owned = 2,
        // the bytes are no valid UTF-8 and read as Windows-1252
        Windows1252 = 4,
        // the key's bytes are all ASCII, so they compare folded byte by byte
        AsciiKey = 8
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
        QList<QString> owned;
        qsizetype removedCount = 0;
        // Looked up a few times, a section gets an index of its folded keys
        // by their hash; keys of another key's hash go to `overflow`.
        mutable int lookups = 0;
        mutable bool indexed = false;
        mutable QHash<quint64, Slot> index;
        mutable QHash<QString, Slot> overflow;
    };
    // The folded form of a line's key: the bytes of an ASCII key, else its
    // decoded and folded text.
    struct FoldedKey final
    {
        QByteArrayView ascii;
        QString text;
        bool isAscii = false;
    };

    static IniFile open(const QString &path, TextEncoding fallback, const FileSteps &steps);
    void parse(const QString &text);
    // The bytes of a file, in `fallback` when they carry no byte-order mark.
    void parseFile(const QByteArray &bytes, TextEncoding fallback);
    // Parses the bytes of a file in UTF-8 (lines that are no valid UTF-8 in
    // Windows-1252) from `start` on, as decodeText reads them; with `wanted`
    // (folded names) only the lines of those sections, decoded at once.
    void parseBytes(const QByteArray &bytes, qsizetype start, const QStringList *wanted);
    Section *findSection(const QString &name);
    const Section *findSection(const QString &name) const;
    Section &sectionForWrite(const QString &name);
    // Gives the section a table of lines of its own before a change.
    static void ownLines(Section &section);
    // Before a change: a read cache lets go of the copy it keeps of this
    // object, which would make the change copy the tables.
    void beforeChange();

    // forEachLine and forEachKey: without `withValues` the values stay
    // undecoded and visit gets empty ones.
    void visitLines(const QString &section, bool withValues,
                    const std::function<bool(QStringView key, QStringView value)> &visit) const;
    QByteArrayView keyBytes(const Line &line) const;
    QByteArrayView valueBytes(const Line &line) const;
    QString lineKey(const Section &section, const Line &line) const;
    QString lineValue(const Section &section, const Line &line) const;
    FoldedKey foldedKey(const Section &section, const Line &line) const;
    static bool sameKey(const FoldedKey &a, const FoldedKey &b);
    static bool matches(const FoldedKey &key, QStringView folded);
    static quint64 hashOf(const FoldedKey &key);
    // The position of the first line of a key, -1 when none.
    qsizetype findLine(const Section &section, const QString &key) const;
    const Slot *findSlot(const Section &section, const QString &folded) const;
    void indexLine(const Section &section, qsizetype at) const;
    void buildIndex(const Section &section) const;
    void appendLine(Section &section, const QString &key, const QString &value);
    void compact(Section &section);
    void reindexSections();
    // The bytes to write, in pieces: views of the read bytes and of what
    // was encoded anew into `encoded`.
    QList<QByteArrayView> utf8Pieces(QByteArray *encoded) const;
    bool readsBackAsItself() const;

    // folded section name -> position in m_sections
    QHash<QString, qsizetype> m_sectionIndex;
    // refuses to write: it holds only some sections
    bool m_partial = false;

    QString m_path;
    TextEncoding m_encoding = TextEncoding::Utf8Bom;
    bool m_existed = false;
    FileResult m_readResult;
    // the bytes the lines read from a file stand in
    QByteArray m_bytes;
    QList<Section> m_sections;
};

} // namespace records
