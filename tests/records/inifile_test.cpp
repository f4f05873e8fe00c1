/*
 * Tests the INI object in three ways: reading text by the rules for hand-edited files, writing
 * files whose bytes are compared, and saving while one file step fails. Changes stay in memory
 * until updateFile, which reports the failed step, the error number and a German reason.
 * openProject and openConfig differ in encoding: projects are written as UTF-8 with mark, while
 * configurations keep their encoding unless a character does not fit it. FaultySteps replaces one
 * system step by an error, and filesIn shows whether a temporary file stayed behind.
 */
#include "filesizelimit.h"
#include "records/atomicwrite.h"
#include "records/datafolder.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/projectscan.h"
#include "testfiles.h"

#include <cerrno>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace records;
using testfiles::dataPath;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// The UTF-8 byte-order mark. Tests put it before the expected bytes of project files and of newly
// created configurations.
const QByteArray kBom("\xEF\xBB\xBF");

// QStringEncoder writes no mark unless told to, so the two bytes are put in front by hand: FF FE
// for little endian, FE FF for big.
QByteArray utf16(const QString &text, bool little)
{
    QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    return QByteArray(little ? "\xFF\xFE" : "\xFE\xFF", 2) + QByteArray(encoder.encode(text));
}

// The system's file steps, one of which fails as a full disk, a broken
// drive or a missing right would make it fail.
class FaultySteps final : public FileSteps
{
public:
    // The chosen step returns the error number, and the others go to the real system.
    // FileStep::Name is checked by none of the methods below, so choosing it leaves every step
    // real. Error 0 has a meaning only for Write, where it asks for short writes; for the other
    // steps it would report success without doing the work.
    FaultySteps(FileStep step, int error) : m_step(step), m_error(error) {}

    // the program is ended before it can rename or clean up
    bool killedAtRename = false;

    int read(const QString &path, QByteArray *bytes) const override
    {
        // When it fails, the caller's byte array is left untouched, as no reading was tried.
        return m_step == FileStep::Read ? m_error : FileSteps::read(path, bytes);
    }
    int checkWritable(const QString &path) const override
    {
        return m_step == FileStep::Check ? m_error : FileSteps::checkWritable(path);
    }
    int create(const QString &path, const QString &like, int *handle) const override
    {
        // Fails before a temporary file exists, so there is none to clean up and no handle to
        // close.
        return m_step == FileStep::Create ? m_error : FileSteps::create(path, like, handle);
    }
    int write(int handle, const char *data, qint64 size, qint64 *written) const override
    {
        // Three cases in this order: a real write, an error with nothing written, and the short
        // write below.
        if (m_step != FileStep::Write)
            return FileSteps::write(handle, data, size, written);
        if (m_error != 0)
            return m_error;
        // a short write that names no error, then no progress at all
        const qint64 part = size > 1 ? size / 2 : 0;
        // Halves whatever is asked for. A caller that goes on with the rest of 10 bytes gets 5, 2,
        // 1 and 1 written and then 0 for the last byte, each time without an error. Such a caller
        // has to notice the 0, or it would loop for ever.
        return FileSteps::write(handle, data, part, written);
    }
    int sync(int handle) const override { return m_step == FileStep::Sync ? m_error : FileSteps::sync(handle); }
    int close(int handle) const override
    {
        // The real close runs first even when an error is to be reported; otherwise the handle
        // would stay open for the rest of the run.
        const int error = FileSteps::close(handle);
        return m_step == FileStep::Close ? m_error : error;
    }
    int rename(const QString &from, const QString &to) const override
    {
        return m_step == FileStep::Rename ? m_error : FileSteps::rename(from, to);
    }
    // Reports success without deleting anything, which leaves the temporary file as an ended
    // program would.
    int remove(const QString &path) const override { return killedAtRename ? 0 : FileSteps::remove(path); }

private:
    FileStep m_step;
    int m_error;
};

// Every file of a folder, hidden ones included.
QStringList filesIn(const QString &folder)
{
    // Hidden is needed because temporary files start with a dot, and System because it adds things
    // such as named pipes. Folders are never listed.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

} // namespace

// The in-memory INI object: the reading rules of hand-edited files, the
// exact bytes it writes, the encodings and the files it must not overwrite.
class IniFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_handEditingRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Where this is false, the value column is not used and the test expects the fallback.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::newRow("line trimmed") << QStringLiteral("[A]\n   k = v   \n") << QStringLiteral("A")
                                      << QStringLiteral("k") << true << QStringLiteral("v");
        QTest::newRow("value loses its leading blank") << QStringLiteral("[A]\nk=  Wert\n") << QStringLiteral("A")
                                                       << QStringLiteral("k") << true << QStringLiteral("Wert");
        QTest::newRow("value loses trailing blanks") << QStringLiteral("[A]\nk=Wert \t \n") << QStringLiteral("A")
                                                     << QStringLiteral("k") << true << QStringLiteral("Wert");
        // U+00A0 belongs to the value and must stay. QString::trimmed would remove it, as Qt
        // counts it as a space, so the trimming here has to be narrower.
        QTest::newRow("no-break space is no blank") << QStringLiteral("[A]\nk=\u00A0v\u00A0\n") << QStringLiteral("A")
                                                    << QStringLiteral("k") << true << QStringLiteral("\u00A0v\u00A0");
        QTest::newRow("section name trimmed") << QStringLiteral("[  A  ]\nk=v") << QStringLiteral("A")
                                              << QStringLiteral("k") << true << QStringLiteral("v");
        // Ü and Ä need Unicode case rules; a comparison that folds only the letters A to Z would
        // miss both names.
        QTest::newRow("names without regard to case")
            << QStringLiteral("[Übersicht]\nÄnderung=1") << QStringLiteral("übersicht") << QStringLiteral("äNDERUNG")
            << true << QStringLiteral("1");
        QTest::newRow("line before the first section dropped")
            << QStringLiteral("k=v\n[A]\n") << QStringLiteral("A") << QStringLiteral("k") << false << QString();
        // Looked up with its semicolon, to show that the line was not stored as a key of that
        // name.
        QTest::newRow("comment skipped") << QStringLiteral("[A]\n  ;k=v\n") << QStringLiteral("A")
                                         << QStringLiteral(";k") << false << QString();
        // The whole line becomes the key, with an empty value, so it is not lost when the file is
        // saved.
        QTest::newRow("line without equals sign") << QStringLiteral("[A]\nNurText\n") << QStringLiteral("A")
                                                  << QStringLiteral("nurtext") << true << QString();
        // Only the first equals sign separates; the value keeps the second one together with its
        // blanks.
        QTest::newRow("split at the first equals sign") << QStringLiteral("[A]\nk = a = b") << QStringLiteral("A")
                                                        << QStringLiteral("k") << true << QStringLiteral("a = b");
        QTest::newRow("empty value is present")
            << QStringLiteral("[A]\nk=\n") << QStringLiteral("A") << QStringLiteral("k") << true << QString();
        // The key under [a] is found in section A, although [B] stands between the two headers.
        QTest::newRow("duplicate section header merges")
            << QStringLiteral("[A]\nk=1\n[B]\nx=2\n[a]\nm=3") << QStringLiteral("A") << QStringLiteral("m") << true
            << QStringLiteral("3");
        QTest::newRow("duplicate key: the first counts") << QStringLiteral("[A]\nk=1\nK=2") << QStringLiteral("A")
                                                         << QStringLiteral("k") << true << QStringLiteral("1");
        // A header needs its closing bracket as well; without one the line is kept as a key with
        // no value.
        QTest::newRow("stray bracket is a key")
            << QStringLiteral("[A]\n[\n") << QStringLiteral("A") << QStringLiteral("[") << true << QString();
        QTest::newRow("CR alone ends a line") << QStringLiteral("[A]\rk=v\rm=w") << QStringLiteral("A")
                                              << QStringLiteral("m") << true << QStringLiteral("w");
    }
    void read_handEditingRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);
        const IniFile ini = IniFile::fromText(text, TextEncoding::Utf8Bom);
        QCOMPARE(ini.valueExists(section, key), present);
        // The odd fallback tells an absent key from a present one with an empty value; an empty
        // fallback would make both look alike.
        QCOMPARE(ini.readString(section, key, QStringLiteral("<fehlt>")), present ? value : QStringLiteral("<fehlt>"));
    }

    void read_numbersWithFallback_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("integer");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<double>("decimal");
        // fallbacks: 42, true, 7,5
        QTest::newRow("12") << QStringLiteral("12") << 12 << true << 12.0;
        QTest::newRow("0") << QStringLiteral("0") << 0 << false << 0.0;
        QTest::newRow("-1") << QStringLiteral("-1") << -1 << true << -1.0;
        // An empty value counts as no number, so all three readers return their fallbacks, just as
        // for a word.
        QTest::newRow("empty") << QString() << 42 << true << 7.5;
        QTest::newRow("word") << QStringLiteral("ja") << 42 << true << 7.5;
        // The comma separates decimals, so 19,0 is a decimal but no integer. The flag falls back
        // together with the integer.
        QTest::newRow("German decimal") << QStringLiteral("19,0") << 42 << true << 19.0;
        QTest::newRow("dot is no decimal separator") << QStringLiteral("19.5") << 42 << true << 7.5;
        // One more than the largest 32-bit int, 2147483647: the integer must fall back and not
        // wrap to a negative number, while a double holds it exactly.
        QTest::newRow("too big for an integer") << QStringLiteral("2147483648") << 42 << true << 2147483648.0;
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 42 << true << 7.5;
        // Accepted as a decimal, 1 times 10 squared, but not as an integer.
        QTest::newRow("exponent") << QStringLiteral("1E2") << 42 << true << 100.0;
    }
    void read_numbersWithFallback()
    {
        QFETCH(QString, value);
        QFETCH(int, integer);
        QFETCH(bool, flag);
        QFETCH(double, decimal);
        const IniFile ini = IniFile::fromText(QStringLiteral("[A]\nk=") + value, TextEncoding::Windows1252);
        // The fallbacks 42 and 7.5 equal none of the numbers in the rows, so a fallback cannot
        // pass for a value that was read.
        QCOMPARE(ini.readInteger(QStringLiteral("A"), QStringLiteral("k"), 42), integer);
        QCOMPARE(ini.readBool(QStringLiteral("A"), QStringLiteral("k"), true), flag);
        QCOMPARE(ini.readFloat(QStringLiteral("A"), QStringLiteral("k"), 7.5), decimal);
        // an absent key gives the fallback as well
        QCOMPARE(ini.readBool(QStringLiteral("A"), QStringLiteral("fehlt"), false), false);
    }

    void write_projectFile_goldenBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Mein_Projekt.ini"));
        IniFile ini = IniFile::openProject(path);
        QVERIFY(!ini.existed());
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QStringLiteral("Mein Projekt"));
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Satz"), QStringLiteral("80,00"));
        ini.writeBool(QStringLiteral("Projektdaten"), QStringLiteral("Fest"), true);
        ini.writeInteger(QStringLiteral("Projektdaten"), QStringLiteral("Teiler"), 2);
        ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), QStringLiteral("20240311090000"));
        ini.writeBool(QStringLiteral("Status"), QStringLiteral("last"), true);
        ini.writeString(QStringLiteral("Alt"), QStringLiteral("x"), QStringLiteral("1"));
        // The entry's fields are packed into a single value, since a key has only one line in the
        // file.
        ini.writeString(
            QStringLiteral("Erfasst"), QStringLiteral("20240311090000"),
            encodeListText(makeEntry(QStringLiteral("20240311101500"), QString(), QStringLiteral("-1"),
                                     QStringLiteral("1,00"), QString(),
                                     {QStringLiteral("Automatisch erfasster Zeiteintrag."), QStringLiteral("Test")})));
        // a changed key keeps its place and its first spelling
        ini.writeString(QStringLiteral("projektdaten"), QStringLiteral("SATZ"), QStringLiteral("95,00"));
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Anschrift"),
                        encodeListText({QStringLiteral("Müller GmbH"), QStringLiteral("Straße 1")}));
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Kommentar"), QString());
        // Section and key are written in another case than before and must still hit the same
        // line; likewise for the section erased next.
        ini.deleteKey(QStringLiteral("STATUS"), QStringLiteral("Last"));
        ini.eraseSection(QStringLiteral("alt"));
        QVERIFY(ini.updateFile());
        // The golden file fixes the order of sections and keys, the line ends and the mark in one
        // comparison.
        QCOMPARE(readBytes(path), readBytes(dataPath(QStringLiteral("records/ini/written.ini"))));
        QVERIFY(IniFile::openProject(path).existed());
    }

    void rewrite_handEditedFile_goldenBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Mein_Projekt.ini"));
        writeBytes(path, readBytes(dataPath(QStringLiteral("records/ini/handedited.in.ini"))));
        const IniFile ini = IniFile::openProject(path);
        QCOMPARE(ini.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()),
                 QStringLiteral("Mein Projekt"));
        // The key that occurs twice is listed twice, in both spellings, although a lookup returns
        // the first. Dropping the second would lose a line the user typed.
        QCOMPARE(ini.readSection(QStringLiteral("PROJEKTDATEN")),
                 (QStringList{QStringLiteral("Projektname"), QStringLiteral("Satz"), QStringLiteral("ohneGleich"),
                              QStringLiteral("Formel"), QStringLiteral("Budget"), QStringLiteral("PROJEKTNAME")}));
        QCOMPARE(ini.readSectionValues(QStringLiteral("Status")), QStringList{QStringLiteral("Active=")});
        // Nothing was changed, yet the expected file is another fixture than the input: saving
        // alone brings a hand-edited file into the written form.
        QVERIFY(ini.updateFile());
        QCOMPARE(readBytes(path), readBytes(dataPath(QStringLiteral("records/ini/handedited.ini"))));
    }

    void deleteKey_removesEveryLineOfTheKey()
    {
        IniFile ini = IniFile::fromText(QStringLiteral("[Status]\nlast=1\nActive=x\nLAST=1\n"), TextEncoding::Utf8Bom);
        // Both last and LAST must go. If only the first were removed, the second would be found by
        // the next lookup and the key would seem to have come back.
        ini.deleteKey(QStringLiteral("status"), QStringLiteral("last"));
        QCOMPARE(ini.readSection(QStringLiteral("Status")), QStringList{QStringLiteral("Active")});
        QCOMPARE(ini.readString(QStringLiteral("Status"), QStringLiteral("active"), QString()), QStringLiteral("x"));
    }

    void writeSectionValues_keepsKeysGivenTwiceAndAppendsNewSections()
    {
        IniFile ini = IniFile::fromText(QStringLiteral("[Erfasst]\nalt=1\n[Status]\nlast=1\n"), TextEncoding::Utf8Bom);
        // Replaces the whole section, so alt disappears, and keeps two lines with the same key.
        // Calling writeString twice could not do this, as the second call would change the first
        // line.
        ini.writeSectionValues(QStringLiteral("erfasst"), {QStringLiteral("20240311=a"), QStringLiteral("20240311=b")});
        ini.writeSectionValues(QStringLiteral("Neu"), {QStringLiteral("k=v\n[X]")});

        // The existing section stays in its place before Status, while the new one goes to the
        // end. The line break in its raw line became a blank, so [X] opens no section.
        QCOMPARE(ini.toText(), QStringLiteral("[Erfasst]\r\n20240311=a\r\n20240311=b\r\n\r\n"
                                              "[Status]\r\nlast=1\r\n\r\n[Neu]\r\nk=v [X]\r\n\r\n"));
        QCOMPARE(ini.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311"), QString()), QStringLiteral("a"));
        QVERIFY(!ini.valueExists(QStringLiteral("Erfasst"), QStringLiteral("alt")));
    }

    void write_lineBreaksInNames_cannotAddLines()
    {
        IniFile ini = IniFile::fromText(QString(), TextEncoding::Utf8Bom);
        // Written as it is, this value would open a section Status and set Active there. CR LF
        // counts as one break and gives one blank: eins [Status] Active=1.
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("eins\r\n[Status]\nActive=1"));
        ini.writeString(QStringLiteral("A"), QStringLiteral("x\n[B]"), QStringLiteral("v"));
        ini.writeString(QStringLiteral("C\r\n[D]"), QStringLiteral("y"), QStringLiteral("w"));
        // Parses the written text again, because a line smuggled in would only show up after
        // reading.
        const IniFile reread = IniFile::fromText(ini.toText(), TextEncoding::Utf8Bom);
        QCOMPARE(reread.sections(), (QStringList{QStringLiteral("A"), QStringLiteral("C [D]")}));
        QCOMPARE(reread.readString(QStringLiteral("A"), QStringLiteral("k"), QString()),
                 QStringLiteral("eins [Status] Active=1"));
        QCOMPARE(reread.readString(QStringLiteral("A"), QStringLiteral("x [B]"), QString()), QStringLiteral("v"));
    }

    void encoding_byteOrderMarkKept_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("UTF-8") << QStringLiteral("utf8bom.ini") << TextEncoding::Utf8Bom;
        QTest::newRow("UTF-16 LE") << QStringLiteral("utf16le.ini") << TextEncoding::Utf16LeBom;
        QTest::newRow("UTF-16 BE") << QStringLiteral("utf16be.ini") << TextEncoding::Utf16BeBom;
        QTest::newRow("Windows-1252 without mark") << QStringLiteral("cp1252.ini") << TextEncoding::Windows1252;
    }
    void encoding_byteOrderMarkKept()
    {
        QFETCH(QString, fixture);
        QFETCH(TextEncoding, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hrconfig.ini"));
        const QByteArray original = readBytes(dataPath(QStringLiteral("records/encoding/") + fixture));
        writeBytes(path, original);
        // Opened and saved without a change, the file must come back byte for byte, so these
        // fixtures are already in the written form.
        const IniFile ini = IniFile::openConfig(path);
        QCOMPARE(ini.encoding(), encoding);
        // The Euro sign and the bullet are bytes 80 and 95 in Windows-1252, where Latin-1 has
        // control characters, so reading the file as Latin-1 would fail here.
        QCOMPARE(ini.readString(QStringLiteral("Allgemein"), QStringLiteral("inhaber"), QString()),
                 QStringLiteral("Grüße € • Straße"));
        QVERIFY(ini.updateFile());
        QCOMPARE(readBytes(path), original);
    }

    void encoding_windows1252_growsToUtf8OnlyWhenNeeded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hrconfig.ini"));
        writeBytes(path, readBytes(dataPath(QStringLiteral("records/encoding/cp1252.ini"))));

        IniFile ini = IniFile::openConfig(path);
        // The code page has the Euro sign, so one more value does not change the encoding: the
        // file ends with the byte 80 and gets no mark.
        ini.writeString(QStringLiteral("Rechnung"), QStringLiteral("waehrung"), QStringLiteral("€"));
        QVERIFY(ini.updateFile());
        QByteArray bytes = readBytes(path);
        QVERIFY(!bytes.startsWith(kBom));
        QVERIFY(bytes.endsWith("waehrung=\x80\r\n\r\n"));

        // a character the code page lacks: UTF-8 with mark, nothing lost
        ini = IniFile::openConfig(path);
        // Neither the arrow nor the Omega exists in Windows-1252, so the whole file moves to
        // UTF-8, and the mark tells the next reader.
        ini.writeString(QStringLiteral("Rechnung"), QStringLiteral("pfeil"), QStringLiteral("→ Ω"));
        QVERIFY(ini.updateFile());
        bytes = readBytes(path);
        QVERIFY(bytes.startsWith(kBom));
        const IniFile reread = IniFile::openConfig(path);
        QCOMPARE(reread.encoding(), TextEncoding::Utf8Bom);
        QCOMPARE(reread.toText(), ini.toText());
        // The bytes 81, 8D, 8F, 90 and 9D have no character in Windows-1252. They are read as
        // control characters of the same number, so they survive the change to UTF-8 as well.
        QCOMPARE(reread.readString(QStringLiteral("Allgemein"), QStringLiteral("roh"), QString()),
                 QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
    }

    void encoding_readAndWrittenBack_data()
    {
        // Chooses between openProject and openConfig, because the same bytes are written back
        // differently by the two.
        QTest::addColumn<bool>("project");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        const QString zubehoer = QStringLiteral("[K]\r\nZ=Zubehör\r\n");
        // What three of the project rows below must end up as, whatever encoding they came in.
        const QByteArray utf8 = kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
        // a configuration saved by an editor as UTF-8 without mark is read as
        // UTF-8 and keeps its form; one in the code page keeps its bytes
        QTest::newRow("config in UTF-8 without mark")
            << false << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n") << QStringLiteral("Zubehör")
            << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
        // F6 followed by r is no UTF-8 sequence, so the file is read in the code page, where 80 is
        // the Euro sign.
        QTest::newRow("config in Windows-1252")
            << false << QByteArray("[K]\r\nZ=Zubeh\xF6r \x80\r\n\r\n") << QStringLiteral("Zubehör €")
            << QByteArray("[K]\r\nZ=Zubeh\xF6r \x80\r\n\r\n");
        // a line added in a UTF-8 editor is read as UTF-8 all the same
        QTest::newRow("config in Windows-1252 with one UTF-8 line")
            << false << QByteArray("[K]\r\nY=\xF6\r\nZ=Zubeh\xC3\xB6r\r\n\r\n") << QStringLiteral("Zubehör")
            << QByteArray("[K]\r\nY=\xF6\r\nZ=Zubeh\xF6r\r\n\r\n");
        // Encoding and mark stay; the additional CR LF is the empty line written after each
        // section.
        QTest::newRow("config in UTF-16 LE") << false << utf16(zubehoer, true) << QStringLiteral("Zubehör")
                                             << utf16(zubehoer + QStringLiteral("\r\n"), true);
        // project files are UTF-8 with mark, whatever they were read as
        QTest::newRow("project in UTF-8 without mark")
            << true << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n") << QStringLiteral("Zubehör") << utf8;
        // The two characters grow from one byte each to two and three: F6 becomes C3 B6, and 80
        // becomes E2 82 AC.
        QTest::newRow("project in Windows-1252")
            << true << QByteArray("[K]\r\nZ=Zubeh\xF6r \x80\r\n") << QStringLiteral("Zubehör €")
            << kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r \xE2\x82\xAC\r\n\r\n");
        // The mark promises UTF-8 but the F6 breaks it. The line is then read in the code page,
        // and the rewritten file fulfils what its mark says.
        QTest::newRow("project with mark but not UTF-8")
            << true << kBom + QByteArray("[K]\r\nZ=Zubeh\xF6r\r\n") << QStringLiteral("Zubehör") << utf8;
        QTest::newRow("project in UTF-16 LE") << true << utf16(zubehoer, true) << QStringLiteral("Zubehör") << utf8;
        QTest::newRow("project in UTF-16 BE") << true << utf16(zubehoer, false) << QStringLiteral("Zubehör") << utf8;
        // one line from a Latin-1 editor garbles no other line
        QTest::newRow("project with one line in Windows-1252")
            << true << kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\nX=Gr\xFC\xDF\xE9\r\nY=\xC3\xA9t\xC3\xA9\r\n")
            << QStringLiteral("Zubehör")
            << kBom +
                   QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\nX=Gr\xC3\xBC\xC3\x9F\xC3\xA9\r\nY=\xC3\xA9t\xC3\xA9\r\n\r\n");
        // FC is read as Windows-1252 and C3 B6 as UTF-8 within one file, so the decision is made
        // line by line. The plain LF ends become CR LF.
        QTest::newRow("project without mark with one line in Windows-1252")
            << true << QByteArray("[K]\nX=\xFC\nZ=Zubeh\xC3\xB6r\n") << QStringLiteral("Zubehör")
            << kBom + QByteArray("[K]\r\nX=\xC3\xBC\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
    }
    void encoding_readAndWrittenBack()
    {
        QFETCH(bool, project);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("datei.ini"));
        writeBytes(path, bytes);
        const IniFile ini = project ? IniFile::openProject(path) : IniFile::openConfig(path);
        QCOMPARE(ini.readString(QStringLiteral("K"), QStringLiteral("Z"), QString()), value);
        QVERIFY(ini.updateFile());
        QCOMPARE(readBytes(path), written);
    }

    void encoding_newConfig_isUtf8WithMark()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hrconfig.ini"));
        IniFile ini = IniFile::openConfig(path);
        ini.writeString(QStringLiteral("Kategorien"), QStringLiteral("Z"), QStringLiteral("Zubehör"));
        QVERIFY(ini.updateFile());
        // With no file to take an encoding from, a configuration starts as UTF-8 with mark; the
        // code page is only kept for files that already use it.
        QCOMPARE(readBytes(path), kBom + QByteArray("[Kategorien]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n"));
    }

    void missingFile_readsEmpty_writingCreatesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("neu.ini"));
        IniFile ini = IniFile::openConfig(path);
        QVERIFY(!ini.existed());
        // A file that does not exist is no read failure. Were it one, updateFile would refuse and
        // a new file could never be created.
        QVERIFY(!ini.readFailed());
        QVERIFY(ini.sections().isEmpty());
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("vorgabe")),
                 QStringLiteral("vorgabe"));
        // Opening and reading leave the disk alone; the file appears with updateFile.
        QVERIFY(!QFile::exists(path));
        ini.writeInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
        QVERIFY(ini.updateFile());
        QCOMPARE(readBytes(path), kBom + QByteArray("[A]\r\nk=1\r\n\r\n"));
    }

    // A file that could not be read must not be replaced by one holding
    // only the keys set since: neither when a save could not replace it
    // anyway (a folder) nor when it could (a pipe, a file the disk fails to
    // read, one without read permission).
    // A file whose size the system does not know beforehand (Linux's /proc
    // says 0) is read to its end all the same.
    void read_fileOfUnknownSize_readToItsEnd()
    {
        const QString path = QStringLiteral("/proc/self/mountinfo");
        QFile reference(path);
        // Skipped where /proc does not exist or the system reports a real size, since the case
        // cannot be shown there.
        if (!reference.open(QIODevice::ReadOnly) || QFileInfo(path).size() != 0)
            QSKIP("needs a file of unknown size");
        const QByteArray expected = reference.readAll();
        QVERIFY(!expected.isEmpty());
        QByteArray bytes;
        // A reader that trusts the reported size would ask for 0 bytes and return an empty text
        // without any error. For a configuration, the next save would then wipe the file.
        QCOMPARE(FileSteps::system().read(path, &bytes), 0);
        QCOMPARE(bytes, expected);
    }

    void unreadableFile_refusesToWrite_data()
    {
        QTest::addColumn<QString>("kind");
        // 0 lets the real system fail on the folder or the pipe; any other number is returned by
        // the faulty read of an ordinary file.
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        const QString cannot = QStringLiteral("Die Datei kann nicht gelesen werden. ");
        QTest::newRow("folder") << QStringLiteral("folder") << 0
                                << cannot + QStringLiteral("Unter diesem Namen liegt ein Ordner.");
        // Opening a pipe for reading normally waits for a writer. The kind of file has to be found
        // out before that, or the test would hang.
        QTest::newRow("named pipe") << QStringLiteral("pipe") << 0
                                    << cannot + QStringLiteral("Unter diesem Namen liegt keine gewöhnliche Datei.");
        QTest::newRow("read error of the disk")
            << QStringLiteral("file") << EIO
            << cannot + QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
        QTest::newRow("no read permission")
            << QStringLiteral("file") << EACCES << cannot + QStringLiteral("Es fehlt die Leseberechtigung.");
    }
    void unreadableFile_refusesToWrite()
    {
        QFETCH(QString, kind);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt.ini"));
        const QByteArray before = kBom + QByteArray("[Projektdaten]\r\nProjektname=Projekt\r\n\r\n");
        // Puts one of three things under the project's name: a folder, a named pipe or an ordinary
        // file.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            writeBytes(path, before);

        // error 0: the system's own reading fails
        const FaultySteps steps(error ? FileStep::Read : FileStep::Name, error);
        IniFile ini = IniFile::openProject(path, steps);
        QVERIFY(ini.existed());
        // Both flags are set: something is there, but its content is unknown. That pair separates
        // this case from a file that does not exist.
        QVERIFY(ini.readFailed());
        QCOMPARE(ini.readResult().reason(), reason);
        ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), QStringLiteral("20240311090000"));
        // Uses the system's own steps, with which the ordinary file could be replaced. The refusal
        // therefore comes from the failed read the object remembers, which is why the step
        // reported is Read.
        const FileResult written = ini.updateFile();
        QVERIFY(!written);
        QCOMPARE(written.step(), FileStep::Read);
        QCOMPARE(written.reason(), reason);
        QString text;
        // The overload with a text pointer must refuse too and hand over the same reason.
        QVERIFY(!ini.updateFile(&text));
        QCOMPARE(text, reason);

        // the file is what it was, and nothing was left beside it
        const QFileInfo info(path);
        if (kind == QLatin1String("folder"))
            QVERIFY(info.isDir());
        else if (kind == QLatin1String("pipe"))
            QVERIFY(!info.isFile() && !info.isDir() && info.exists());
        else
            QCOMPARE(readBytes(path), before);
        // The pipe appears in the list because filesIn asks for system files; the folder does not,
        // which leaves that list empty.
        QCOMPARE(filesIn(dir.path()),
                 kind == QLatin1String("folder") ? QStringList() : QStringList{QStringLiteral("Projekt.ini")});

        // An empty path is no read problem but a missing name, so it gets a reason of its own.
        IniFile unnamed = IniFile::openProject(QString());
        unnamed.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
        QCOMPARE(unnamed.updateFile().reason(), QStringLiteral("Kein gültiger Dateiname."));
    }

    // Each step of the atomic write is checked: when one fails, the old file
    // stays, no temporary file is left, and the reason says in German what
    // happened.
    void failedStep_leavesTheOldFile_data()
    {
        QTest::addColumn<FileStep>("step");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // EACCES has a meaning for each step: the file itself is write-protected here, the folder
        // refuses new files at Create, and at Read the permission to read is absent.
        QTest::newRow("read-only file") << FileStep::Check << EACCES
                                        << QStringLiteral("Die Datei ist schreibgeschützt.");
        QTest::newRow("read-only drive") << FileStep::Create << EROFS
                                         << QStringLiteral("Der Datenträger ist schreibgeschützt.");
        QTest::newRow("folder without write permission")
            << FileStep::Create << EACCES << QStringLiteral("Im Ordner der Datei darf nicht geschrieben werden.");
        QTest::newRow("full disk") << FileStep::Write << ENOSPC << QStringLiteral("Der Datenträger ist voll.");
        QTest::newRow("short write without error")
            << FileStep::Write << 0
            << QStringLiteral(
                   "Die Datei konnte nicht vollständig geschrieben werden; vermutlich ist der Datenträger voll.");
        QTest::newRow("sync fails") << FileStep::Sync << EIO
                                    << QStringLiteral("Der Datenträger meldet einen Ein-/Ausgabefehler.");
        // Some file systems report a lack of space only when the file is closed. Ignoring this
        // result would rename an incomplete file over the good one.
        QTest::newRow("full disk found at close")
            << FileStep::Close << EDQUOT << QStringLiteral("Der Datenträger ist voll.");
        QTest::newRow("rename refused") << FileStep::Rename << EBUSY
                                        << QStringLiteral("Die Datei ist von einem anderen Programm belegt.");
        // An error without a sentence of its own is shown with its number. The expected text takes
        // the number from EXDEV, so it holds on any system.
        QTest::newRow("rename fails otherwise")
            << FileStep::Rename << EXDEV
            << QStringLiteral("Die Datei konnte nicht ersetzt werden. (Systemfehler %1)").arg(EXDEV);
    }
    void failedStep_leavesTheOldFile()
    {
        QFETCH(FileStep, step);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt.ini"));
        const QByteArray before = kBom + QByteArray("[A]\r\nk=alt\r\n\r\n");
        writeBytes(path, before);
        // Opened with the system's steps, so the content is known and only the save below meets
        // the fault.
        IniFile ini = IniFile::openProject(path);
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("neu"));

        const FileResult written = ini.updateFile(FaultySteps(step, error));
        QVERIFY(!written);
        QCOMPARE(written.step(), step);
        QCOMPARE(written.error(), error);
        QCOMPARE(written.reason(), reason);
        // The old bytes must still be there, since the new content goes to a temporary file and
        // replaces the old one only by the final rename.
        QCOMPARE(readBytes(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("Projekt.ini")});

        // and the same object saves once the fault is gone
        QVERIFY(ini.updateFile());
        // The value set before the failure is still in memory and needs no second writeString.
        QCOMPARE(readBytes(path), kBom + QByteArray("[A]\r\nk=neu\r\n\r\n"));
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("Projekt.ini")});
    }

    void failedWrite_leavesTheFileAsItWas_data()
    {
        QTest::addColumn<int>("size");
        // Both sizes exceed the limit of 64 bytes set below. With 200 characters the file would
        // take 214 bytes: 3 for the mark, 5 for the header line, 204 for the key's line and 2 for
        // the empty line.
        QTest::newRow("small file") << 200;
        QTest::newRow("larger than one write") << 100'000;
    }
    void failedWrite_leavesTheFileAsItWas()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt.ini"));
        const QByteArray before = kBom + QByteArray("[A]\r\nk=alt\r\n\r\n");
        writeBytes(path, before);
        IniFile ini = IniFile::openProject(path);
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QString(size, QLatin1Char('x')));
        QString error;
        {
            // The inner block ends the limit's life before the results are checked.
            const FileSizeLimit full(64);
            QVERIFY(!ini.updateFile(&error));
        }
        QCOMPARE(error, QStringLiteral("Die Datei ist zu groß für den Datenträger."));
        QCOMPARE(readBytes(path), before);
        QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("Projekt.ini")});

        // Opening a file in a folder that does not exist is no failure yet. The save reports it
        // and does not create the folder.
        const IniFile elsewhere = IniFile::openProject(dir.filePath(QStringLiteral("fehlt/Projekt.ini")));
        QCOMPARE(elsewhere.updateFile().reason(), QStringLiteral("Der Ordner der Datei existiert nicht."));
    }

    void write_keepsAccessRights_andFollowsLinks()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt.ini"));
        writeBytes(path, kBom + QByteArray("[A]\r\nk=alt\r\n\r\n"));
        // Rights a newly created file would hardly have by chance. Saving puts a new file in the
        // old one's place, so they have to be carried over.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // Read back instead of compared with the flags above, because Qt also reports the current
        // user's rights.
        const QFile::Permissions rights = QFile::permissions(path);
        const QString link = dir.filePath(QStringLiteral("Verweis.ini"));
        QVERIFY(QFile::link(path, link));
        IniFile ini = IniFile::openProject(link);
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("neu"));
        QVERIFY(ini.updateFile());
        // A rename onto the link itself would turn it into an ordinary file and leave the target
        // with the old content. The link must stay, and the new bytes must arrive in the file it
        // points to.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(readBytes(path), kBom + QByteArray("[A]\r\nk=neu\r\n\r\n"));
        QCOMPARE(QFile::permissions(path), rights);
    }

    // A program ended between writing and renaming leaves its temporary file;
    // it is never listed as a project, and the next write in the folder
    // removes it once it is stale. Files of the user that merely look alike
    // stay.
    void staleTemporaryFile_neverListed_andRemovedByTheNextWrite()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        QVERIFY(QDir().mkpath(folder.projectsFolder()));
        // The name is appended without a separator, so projectsFolder already ends in one.
        const QString path = folder.projectsFolder() + QStringLiteral("Projekt.ini");
        writeBytes(path, kBom + QByteArray("[Projektdaten]\r\nProjektname=Projekt\r\n\r\n"));
        IniFile ini = IniFile::openProject(path);
        ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), QStringLiteral("20240311090000"));
        FaultySteps killed(FileStep::Rename, EINTR);
        // The rename fails and the removal only pretends to work, which together leave the folder
        // as after a program ended in between.
        killed.killedAtRename = true;
        QVERIFY(!ini.updateFile(killed));

        QStringList files = filesIn(folder.projectsFolder());
        // The project and one stray file; its name is partly made up at run time, so it is found
        // by taking the known one out.
        QCOMPARE(files.size(), 2);
        files.removeOne(QStringLiteral("Projekt.ini"));
        const QString stray = files.value(0);
        QVERIFY2(isTemporaryFileName(stray), qPrintable(stray));
        QCOMPARE(listProjects(folder).items, QStringList{QStringLiteral("Projekt")});

        // the user's own files, and a temporary file of a write going on now
        const QStringList userFiles{QStringLiteral("Projekt.ini.backup"), QStringLiteral("Projekt.ini.AbC123"),
                                    QStringLiteral(".Projekt.ini.horalis-tmp"),
                                    QStringLiteral(".Projekt.ini.AbC12.horalis-tmp"),
                                    QStringLiteral("Projekt.ini.AbC123.horalis-tmp")};
        // Each of these misses the pattern in some way: no ending, no leading dot, no middle part,
        // or a middle part of five characters instead of six. Deleting by the ending alone would
        // destroy a user's file.
        for (const QString &name : userFiles)
            writeBytes(folder.projectsFolder() + name, QByteArray("meins"));
        // Matches the pattern exactly and is spared only for its age, as another program may still
        // be writing it.
        const QString fresh = QStringLiteral(".Projekt.ini.Zz9Zz9.horalis-tmp");
        writeBytes(folder.projectsFolder() + fresh, QByteArray("läuft"));
        // A folder with a matching name, to show that the clean-up removes files only.
        QVERIFY(QDir().mkdir(folder.projectsFolder() + QStringLiteral(".Ordner.ini.AbC123.horalis-tmp")));

        // still fresh: a write now leaves it alone
        const IniFile other = IniFile::openProject(folder.projectsFolder() + QStringLiteral("Anderes.ini"));
        // Saving another project in the same folder starts the clean-up, but the stray file is
        // only moments old and has to stay.
        QVERIFY(other.updateFile());
        QVERIFY(filesIn(folder.projectsFolder()).contains(stray));

        QFile strayFile(folder.projectsFolder() + stray);
        QVERIFY(strayFile.open(QIODevice::ReadWrite));
        // Setting the time needs an open file. Two minutes back is old enough to count as stale,
        // so the test need not wait.
        QVERIFY(strayFile.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
        strayFile.close();
        // The same call as before; only the age of the stray file has changed, so its removal can
        // have no other cause.
        QVERIFY(other.updateFile());
        QStringList expected =
            userFiles + QStringList{fresh, QStringLiteral("Anderes.ini"), QStringLiteral("Projekt.ini")};
        expected.sort();
        QStringList left = filesIn(folder.projectsFolder());
        // Both lists are sorted in the same way, because the order of a folder listing need not be
        // that of QStringList::sort.
        left.sort();
        QCOMPARE(left, expected);
        QVERIFY(QFileInfo(folder.projectsFolder() + QStringLiteral(".Ordner.ini.AbC123.horalis-tmp")).isDir());
        // Anderes.ini was saved without any project data, so it is listed with a request to check
        // it. The temporary files and the look-alikes do not appear at all.
        QCOMPARE(listProjects(folder).items,
                 (QStringList{QStringLiteral("Projekt"), QStringLiteral("PRÜFEN! Anderes.ini")}));
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "inifile_test.moc"
