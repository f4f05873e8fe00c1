/*
 * Feeds broken and random bytes to the decoding, the INI reader and the list reader and checks
 * that what was read survives being written and read again. The first test takes fixed samples
 * through a real file and compares sections and one value with what is expected. The second makes
 * 3000 inputs from a fixed seed and knows no expected values, so it only demands that a further
 * round trip changes nothing. Both pass the parsed object to readEverything, so that the other
 * readers meet the same damage.
 */
#include "readeverything.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/textcodec.h"
#include "testfiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace records;
using testfiles::dataPath;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// Handed to readString as the default, so a missing key can be told from a key without a value.
// The rows for stray brackets and NUL bytes expect the empty text, not this one.
const QString kAbsent = QStringLiteral("<fehlt>");

// What writing `text` in `encoding` and reading it back gives.
QString rewritten(const QString &text, TextEncoding encoding, TextEncoding fallback)
{
    // The caller passes the same fallback as for its first decoding, so both readings follow the
    // same rule when the bytes don't settle the encoding.
    const DecodedText decoded = decodeText(encodeForWrite(text, encoding), fallback);
    // The text goes through the INI reader once more, so the result can be compared directly with
    // an earlier toText().
    return IniFile::fromText(decoded.text, decoded.encoding).toText();
}

QByteArray fixtureBytes(const QString &relative)
{
    return readBytes(dataPath(QStringLiteral("records/") + relative));
}

} // namespace

// Damaged and hand-edited files through all readers, and a seeded fuzz of
// the text decoding, the INI reader and the list text reader.
class RobustnessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void damagedFiles_readWithoutHarm_data()
    {
        // The project column picks the opener, openProject or openConfig. The sections are
        // compared as a list, so their order counts too, and one key stands in for the content.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("project");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        const QString erfasst = QStringLiteral("Erfasst");
        const QString daten = QStringLiteral("Projektdaten");
        const QString stamp = QStringLiteral("20240311090000");
        // The same garbage is read as a project here and as a configuration in the next row. Both
        // have to end with no sections and the default for the key.
        QTest::newRow("binary garbage as project")
            << fixtureBytes(QStringLiteral("damaged/garbage.bin")) << true << QStringList() << daten
            << QStringLiteral("Projektname") << kAbsent;
        QTest::newRow("binary garbage as configuration")
            << fixtureBytes(QStringLiteral("damaged/garbage.bin")) << false << QStringList()
            << QStringLiteral("Rechnung") << QStringLiteral("letzterenr") << kAbsent;
        // the cut-off code unit becomes a replacement character
        QTest::newRow("truncated UTF-16")
            << fixtureBytes(QStringLiteral("damaged/truncated-utf16.ini")) << true << QStringList{erfasst} << erfasst
            << stamp << QStringLiteral("20240311101500,A\uFFFD");
        // The INI reader doesn't count the fields of an entry, so the short line comes back as it
        // stands.
        QTest::newRow("entry with fewer than five fields")
            << fixtureBytes(QStringLiteral("damaged/short-entry.ini")) << true << QStringList{erfasst} << erfasst
            << stamp << QStringLiteral("20240311101500,A");
        // Without its closing bracket, [Status opens no section. The line counts as a key of the
        // section above it, and as it has no equals sign, its value is empty.
        QTest::newRow("stray brackets") << fixtureBytes(QStringLiteral("damaged/stray-bracket.ini")) << true
                                        << QStringList{daten} << daten << QStringLiteral("[Status") << QString();
        // readString leaves quotes in place, so the opening one remains part of the value and the
        // comma behind it cuts nothing off.
        QTest::newRow("unterminated quote")
            << fixtureBytes(QStringLiteral("damaged/unterminated-quote.ini")) << true << QStringList{erfasst} << erfasst
            << stamp << QStringLiteral("20240311101500,,0,,,\"nicht beendet, noch offen");
        // a NUL at the end of a line is trimmed like a blank
        QTest::newRow("NUL bytes") << fixtureBytes(QStringLiteral("damaged/nul-bytes.ini")) << true
                                   << QStringList{QStringLiteral("Projekt") + QChar(0) + QStringLiteral("daten"),
                                                  QStringLiteral("Status")}
                                   << QStringLiteral("Status") << QStringLiteral("Active") << QString();
        QTest::newRow("only a byte-order mark") << fixtureBytes(QStringLiteral("damaged/only-bom.ini")) << true
                                                << QStringList() << daten << QStringLiteral("Projektname") << kAbsent;
        // In UTF-8 the byte C3 needs a continuation byte after it. Read as Windows-1252, C3
        // followed by a bracket gives "Ã(", so the text is decoded that way despite its mark
        // instead of being filled with replacement characters.
        QTest::newRow("mark but not UTF-8")
            << fixtureBytes(QStringLiteral("damaged/invalid-utf8.ini")) << true << QStringList{daten} << daten
            << QStringLiteral("Projektname") << QStringLiteral("Müller Ã(");
        QTest::newRow("CR line ends") << fixtureBytes(QStringLiteral("damaged/lone-cr.ini")) << true
                                      << QStringList{daten} << daten << QStringLiteral("Teiler") << QStringLiteral("3");
        // This value is not turned into numbers by readString and has to come back letter for
        // letter.
        QTest::newRow("numbers that are none")
            << fixtureBytes(QStringLiteral("damaged/bad-numbers.ini")) << true << QStringList{daten, erfasst} << erfasst
            << QStringLiteral("2024031109") << QStringLiteral("kaputt,,x,abc,");
        // With the opening quote the value has 300,001 characters, and neither a closing quote nor
        // a line end follows. All of it must come back, so no fixed line length may cut it.
        const QByteArray longValue(300'000, 'x');
        QTest::newRow("very long line") << QByteArray("[Erfasst]\r\n20240311090000=\"") + longValue << true
                                        << QStringList{erfasst} << erfasst << stamp
                                        << QStringLiteral("\"") + QString::fromLatin1(longValue);
    }
    void damagedFiles_readWithoutHarm()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, project);
        QFETCH(QStringList, sections);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Datei.ini"));
        writeBytes(path, bytes);
        // Each call opens the path again, so the same opener serves before and after the write and
        // the second object owes nothing to the first.
        auto open = [&] { return project ? IniFile::openProject(path) : IniFile::openConfig(path); };

        const IniFile ini = open();
        QVERIFY(readEverything(ini));
        QCOMPARE(ini.sections(), sections);
        QCOMPARE(ini.readString(section, key, kAbsent), value);
        // reading never changes the file
        QCOMPARE(readBytes(path), bytes);

        // what was read is written and read back as the same text
        QVERIFY(ini.updateFile());
        const IniFile reread = open();
        // The text is compared and not the bytes, as damage need not be written back byte for
        // byte: half a UTF-16 unit, once read as U+FFFD, is written as that character.
        QCOMPARE(reread.toText(), ini.toText());
        QCOMPARE(reread.readString(section, key, kAbsent), value);
    }

    void fuzz_decodeReadWriteRead_isStable()
    {
        // The fixed seed gives the same inputs on each run, so a failing round can be repeated. An
        // added or removed draw shifts all the rounds after it.
        QRandomGenerator random(20240311);
        // The NUL is added by count, because a QByteArray made from a literal would end at it and
        // lose all that follows.
        static const QByteArray alphabet =
            QByteArray("[]=;\",\r\n \t") + QByteArray(1, '\0') +
            QByteArray("aZ09\x80\x81\x9d\xa0\xc3\xa4\xb6\xe2\x82\xac\xef\xbb\xbf\xff\xfe\xd8\xdc");
        static const QList<QByteArray> marks{QByteArray(), QByteArray("\xEF\xBB\xBF"), QByteArray("\xFF\xFE"),
                                             QByteArray("\xFE\xFF")};
        // The samples are picked by position, so a fixture added to or taken from these folders
        // also changes what later rounds are made of.
        QList<QByteArray> seeds;
        for (const QString &folder :
             {QStringLiteral("damaged"), QStringLiteral("config"), QStringLiteral("ini"), QStringLiteral("encoding")}) {
            const QDir dir(dataPath(QStringLiteral("records/") + folder));
            for (const QString &name : dir.entryList(QDir::Files))
                seeds.append(readBytes(dir.filePath(name)));
        }
        // A wrong data path would give empty folder listings without an error. This stops the test
        // before it takes a sample from an empty list.
        QVERIFY(seeds.size() > 20);
        // Gives a position from 0 to size - 1. An empty size is raised to 1, since bounded() needs
        // a range, and then gives 0: fine for inserting into an empty array, but not for reading
        // from it.
        auto pick = [&](qsizetype size) { return qsizetype(random.bounded(int(qMax<qsizetype>(size, 1)))); };

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Datei.ini"));
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes;
            if (round % 2 == 0) {
                // random bytes from what INI files are made of, behind any mark
                bytes = marks.at(pick(marks.size()));
                // The length runs from 0 to 399, so an input can also be empty or a bare mark.
                const int length = random.bounded(400);
                for (int i = 0; i < length; ++i)
                    bytes.append(alphabet.at(pick(alphabet.size())));
            } else {
                // a fixture with a few flipped, inserted, removed or repeated bytes
                bytes = seeds.at(pick(seeds.size()));
                // One to six edits, each on the result of the one before, which is why the
                // position is picked anew from the current size.
                const int edits = 1 + random.bounded(6);
                for (int e = 0; e < edits; ++e) {
                    const qsizetype at = pick(bytes.size());
                    switch (random.bounded(4)) {
                    case 0:
                        // Earlier removals, or a fixture without content, can leave no bytes. The
                        // position is then 0, but there is no byte there to overwrite.
                        if (!bytes.isEmpty())
                            bytes[at] = char(random.bounded(256));
                        break;
                    case 1:
                        bytes.insert(at, alphabet.at(pick(alphabet.size())));
                        break;
                    case 2:
                        // Takes out up to 15 bytes. Near the end fewer are left, and remove() then
                        // stops at the end.
                        bytes.remove(at, random.bounded(16));
                        break;
                    default:
                        // Doubles a piece of up to 31 bytes in place. mid() has made its copy
                        // before the insertion moves the bytes, so the piece isn't disturbed.
                        bytes.insert(at, bytes.mid(at, random.bounded(32)));
                        break;
                    }
                }
            }
            // A failure prints the first 120 bytes of the input as 240 hex digits, because the raw
            // bytes could hold a NUL or break the output.
            const QByteArray shown = bytes.left(120).toHex();
            // The fallback can change how the same bytes are decoded, so each input has to hold up
            // under both.
            for (TextEncoding fallback : {TextEncoding::Utf8Bom, TextEncoding::Windows1252}) {
                const DecodedText decoded = decodeText(bytes, fallback);
                const IniFile ini = IniFile::fromText(decoded.text, decoded.encoding);
                QVERIFY2(readEverything(ini), shown.constData());
                // Stability is measured from this text on and not from the input. The first
                // reading may tidy up, but writing and reading the result must then give exactly
                // the same text.
                const QString text = ini.toText();
                QVERIFY2(rewritten(text, decoded.encoding, fallback) == text, shown.constData());
                for (const QString &section : ini.sections()) {
                    for (const QString &line : ini.readSectionValues(section)) {
                        // Cuts at the first equals sign: for k=a,b it is at 1, so the list text
                        // starts at 2 with a,b. For a line without one, indexOf gives -1 and the
                        // whole line is used.
                        const QStringList items = decodeListText(line.mid(line.indexOf(QLatin1Char('=')) + 1));
                        // The items are compared and not the list text, as encoding may quote
                        // differently from the input. The items themselves must not change.
                        QVERIFY2(decodeListText(encodeListText(items)) == items, shown.constData());
                    }
                }
            }
            // the raw text as a list value
            const QStringList items = decodeListText(QString::fromLatin1(bytes));
            // Latin-1 makes one character of each byte, so the list reader also meets line ends
            // and NULs, which a value from an INI line would not bring it in this form.
            QVERIFY2(decodeListText(encodeListText(items)) == items, shown.constData());

            // now and then the whole way through a real file
            if (round % 50 == 0) {
                // Done in rounds 0, 50 and so on to 2950, 60 times in all. Each time the file from
                // the time before is replaced at the same path.
                writeBytes(path, bytes);
                const IniFile project = IniFile::openProject(path);
                QVERIFY(project.updateFile());
                // Opened again from disk, the project must give the text it had before the write,
                // which takes in the file handling that the checks in memory pass by.
                QCOMPARE(IniFile::openProject(path).toText(), project.toText());
            }
        }
    }
};

QTEST_GUILESS_MAIN(RobustnessTest)
#include "robustness_test.moc"
