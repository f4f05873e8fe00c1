#include "filesizelimit.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace records;
using testfiles::datapath;
using testfiles::readbytes;
using testfiles::writebytes;

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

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
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");
        QTest::newRow("line trimmed") << QStringLiteral("[A]\n   k = v   \n") << QStringLiteral("A")
                                      << QStringLiteral("k") << true << QStringLiteral("v");
        QTest::newRow("value loses its leading blank")
            << QStringLiteral("[A]\nk=  Wert\n") << QStringLiteral("A") << QStringLiteral("k") << true
            << QStringLiteral("Wert");
        QTest::newRow("value loses trailing blanks") << QStringLiteral("[A]\nk=Wert \t \n") << QStringLiteral("A")
                                                     << QStringLiteral("k") << true << QStringLiteral("Wert");
        QTest::newRow("no-break space is no blank") << QStringLiteral("[A]\nk=\u00A0v\u00A0\n") << QStringLiteral("A")
                                                    << QStringLiteral("k") << true << QStringLiteral("\u00A0v\u00A0");
        QTest::newRow("section name trimmed") << QStringLiteral("[  A  ]\nk=v") << QStringLiteral("A")
                                              << QStringLiteral("k") << true << QStringLiteral("v");
        QTest::newRow("names without regard to case")
            << QStringLiteral("[Übersicht]\nÄnderung=1") << QStringLiteral("übersicht") << QStringLiteral("äNDERUNG")
            << true << QStringLiteral("1");
        QTest::newRow("line before the first section dropped")
            << QStringLiteral("k=v\n[A]\n") << QStringLiteral("A") << QStringLiteral("k") << false << QString();
        QTest::newRow("comment skipped") << QStringLiteral("[A]\n  ;k=v\n") << QStringLiteral("A")
                                         << QStringLiteral(";k") << false << QString();
        QTest::newRow("line without equals sign") << QStringLiteral("[A]\nNurText\n") << QStringLiteral("A")
                                                  << QStringLiteral("nurtext") << true << QString();
        QTest::newRow("split at the first equals sign") << QStringLiteral("[A]\nk = a = b") << QStringLiteral("A")
                                                        << QStringLiteral("k") << true << QStringLiteral("a = b");
        QTest::newRow("empty value is present") << QStringLiteral("[A]\nk=\n") << QStringLiteral("A")
                                                << QStringLiteral("k") << true << QString();
        QTest::newRow("duplicate section header merges")
            << QStringLiteral("[A]\nk=1\n[B]\nx=2\n[a]\nm=3") << QStringLiteral("A") << QStringLiteral("m") << true
            << QStringLiteral("3");
        QTest::newRow("duplicate key: the first counts") << QStringLiteral("[A]\nk=1\nK=2") << QStringLiteral("A")
                                                         << QStringLiteral("k") << true << QStringLiteral("1");
        QTest::newRow("stray bracket is a key") << QStringLiteral("[A]\n[\n") << QStringLiteral("A")
                                                << QStringLiteral("[") << true << QString();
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
        QTest::newRow("empty") << QString() << 42 << true << 7.5;
        QTest::newRow("word") << QStringLiteral("ja") << 42 << true << 7.5;
        QTest::newRow("German decimal") << QStringLiteral("19,0") << 42 << true << 19.0;
        QTest::newRow("dot is no decimal separator") << QStringLiteral("19.5") << 42 << true << 7.5;
        QTest::newRow("too big for an integer") << QStringLiteral("2147483648") << 42 << true << 2147483648.0;
        QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 42 << true << 7.5;
        QTest::newRow("exponent") << QStringLiteral("1E2") << 42 << true << 100.0;
    }
    void read_numbersWithFallback()
    {
        QFETCH(QString, value);
        QFETCH(int, integer);
        QFETCH(bool, flag);
        QFETCH(double, decimal);
        const IniFile ini = IniFile::fromText(QStringLiteral("[A]\nk=") + value, TextEncoding::Windows1252);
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
        ini.writeString(QStringLiteral("Erfasst"), QStringLiteral("20240311090000"),
                        encodelisttext(makeentry(QStringLiteral("20240311101500"), QString(), QStringLiteral("-1"),
                                                 QStringLiteral("1,00"), QString(),
                                                 {QStringLiteral("Automatisch erfasster Zeiteintrag."),
                                                  QStringLiteral("Test")})));
        // a changed key keeps its place and its first spelling
        ini.writeString(QStringLiteral("projektdaten"), QStringLiteral("SATZ"), QStringLiteral("95,00"));
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Anschrift"),
                        encodelisttext({QStringLiteral("Müller GmbH"), QStringLiteral("Straße 1")}));
        ini.writeString(QStringLiteral("Projektdaten"), QStringLiteral("Kommentar"), QString());
        ini.deleteKey(QStringLiteral("STATUS"), QStringLiteral("Last"));
        ini.eraseSection(QStringLiteral("alt"));
        QVERIFY(ini.updateFile());
        QCOMPARE(readbytes(path), readbytes(datapath(QStringLiteral("records/ini/written.ini"))));
        QVERIFY(IniFile::openProject(path).existed());
    }

    void rewrite_handEditedFile_goldenBytes()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Mein_Projekt.ini"));
        writebytes(path, readbytes(datapath(QStringLiteral("records/ini/handedited.in.ini"))));
        const IniFile ini = IniFile::openProject(path);
        QCOMPARE(ini.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()),
                 QStringLiteral("Mein Projekt"));
        QCOMPARE(ini.readSection(QStringLiteral("PROJEKTDATEN")),
                 (QStringList{QStringLiteral("Projektname"), QStringLiteral("Satz"), QStringLiteral("ohneGleich"),
                              QStringLiteral("Formel"), QStringLiteral("Budget"), QStringLiteral("PROJEKTNAME")}));
        QCOMPARE(ini.readSectionValues(QStringLiteral("Status")), QStringList{QStringLiteral("Active=")});
        QVERIFY(ini.updateFile());
        QCOMPARE(readbytes(path), readbytes(datapath(QStringLiteral("records/ini/handedited.ini"))));
    }

    void deleteKey_removesEveryLineOfTheKey()
    {
        IniFile ini = IniFile::fromText(QStringLiteral("[Status]\nlast=1\nActive=x\nLAST=1\n"), TextEncoding::Utf8Bom);
        ini.deleteKey(QStringLiteral("status"), QStringLiteral("last"));
        QCOMPARE(ini.readSection(QStringLiteral("Status")), QStringList{QStringLiteral("Active")});
        QCOMPARE(ini.readString(QStringLiteral("Status"), QStringLiteral("active"), QString()), QStringLiteral("x"));
    }

    void writeSectionValues_keepsKeysGivenTwiceAndAppendsNewSections()
    {
        IniFile ini = IniFile::fromText(QStringLiteral("[Erfasst]\nalt=1\n[Status]\nlast=1\n"), TextEncoding::Utf8Bom);
        ini.writeSectionValues(QStringLiteral("erfasst"), {QStringLiteral("20240311=a"), QStringLiteral("20240311=b")});
        ini.writeSectionValues(QStringLiteral("Neu"), {QStringLiteral("k=v\n[X]")});

        QCOMPARE(ini.toText(), QStringLiteral("[Erfasst]\r\n20240311=a\r\n20240311=b\r\n\r\n"
                                              "[Status]\r\nlast=1\r\n\r\n[Neu]\r\nk=v [X]\r\n\r\n"));
        QCOMPARE(ini.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311"), QString()), QStringLiteral("a"));
        QVERIFY(!ini.valueExists(QStringLiteral("Erfasst"), QStringLiteral("alt")));
    }

    void write_lineBreaksInNames_cannotAddLines()
    {
        IniFile ini = IniFile::fromText(QString(), TextEncoding::Utf8Bom);
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("eins\r\n[Status]\nActive=1"));
        ini.writeString(QStringLiteral("A"), QStringLiteral("x\n[B]"), QStringLiteral("v"));
        ini.writeString(QStringLiteral("C\r\n[D]"), QStringLiteral("y"), QStringLiteral("w"));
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
        const QByteArray original = readbytes(datapath(QStringLiteral("records/encoding/") + fixture));
        writebytes(path, original);
        const IniFile ini = IniFile::openConfig(path);
        QCOMPARE(ini.encoding(), encoding);
        QCOMPARE(ini.readString(QStringLiteral("Allgemein"), QStringLiteral("inhaber"), QString()),
                 QStringLiteral("Grüße € • Straße"));
        QVERIFY(ini.updateFile());
        QCOMPARE(readbytes(path), original);
    }

    void encoding_windows1252_growsToUtf8OnlyWhenNeeded()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("hrconfig.ini"));
        writebytes(path, readbytes(datapath(QStringLiteral("records/encoding/cp1252.ini"))));

        IniFile ini = IniFile::openConfig(path);
        ini.writeString(QStringLiteral("Rechnung"), QStringLiteral("waehrung"), QStringLiteral("€"));
        QVERIFY(ini.updateFile());
        QByteArray bytes = readbytes(path);
        QVERIFY(!bytes.startsWith(kBom));
        QVERIFY(bytes.endsWith("waehrung=\x80\r\n\r\n"));

        // a character the code page lacks: UTF-8 with mark, nothing lost
        ini = IniFile::openConfig(path);
        ini.writeString(QStringLiteral("Rechnung"), QStringLiteral("pfeil"), QStringLiteral("→ Ω"));
        QVERIFY(ini.updateFile());
        bytes = readbytes(path);
        QVERIFY(bytes.startsWith(kBom));
        const IniFile reread = IniFile::openConfig(path);
        QCOMPARE(reread.encoding(), TextEncoding::Utf8Bom);
        QCOMPARE(reread.toText(), ini.toText());
        QCOMPARE(reread.readString(QStringLiteral("Allgemein"), QStringLiteral("roh"), QString()),
                 QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
    }

    void encoding_withoutMark_data()
    {
        QTest::addColumn<bool>("project");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("written");
        // a configuration saved by an editor as UTF-8 without mark: the
        // umlaut arrives as two characters and keeps its bytes
        QTest::newRow("config in UTF-8 without mark")
            << false << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n") << QStringLiteral("ZubehÃ¶r")
            << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
        QTest::newRow("project in UTF-8 without mark")
            << true << QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n") << QStringLiteral("Zubehör")
            << kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
        QTest::newRow("project in Windows-1252")
            << true << QByteArray("[K]\r\nZ=Zubeh\xF6r \x80\r\n") << QStringLiteral("Zubehör €")
            << kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r \xE2\x82\xAC\r\n\r\n");
        QTest::newRow("project with mark but not UTF-8")
            << true << kBom + QByteArray("[K]\r\nZ=Zubeh\xF6r\r\n") << QStringLiteral("Zubehör")
            << kBom + QByteArray("[K]\r\nZ=Zubeh\xC3\xB6r\r\n\r\n");
    }
    void encoding_withoutMark()
    {
        QFETCH(bool, project);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, value);
        QFETCH(QByteArray, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("datei.ini"));
        writebytes(path, bytes);
        const IniFile ini = project ? IniFile::openProject(path) : IniFile::openConfig(path);
        QCOMPARE(ini.readString(QStringLiteral("K"), QStringLiteral("Z"), QString()), value);
        QVERIFY(ini.updateFile());
        QCOMPARE(readbytes(path), written);
    }

    void missingFile_readsEmpty_writingCreatesIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("neu.ini"));
        IniFile ini = IniFile::openConfig(path);
        QVERIFY(!ini.existed());
        QVERIFY(!ini.readFailed());
        QVERIFY(ini.sections().isEmpty());
        QCOMPARE(ini.readString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("vorgabe")),
                 QStringLiteral("vorgabe"));
        QVERIFY(!QFile::exists(path));
        ini.writeInteger(QStringLiteral("A"), QStringLiteral("k"), 1);
        QVERIFY(ini.updateFile());
        QCOMPARE(readbytes(path), QByteArray("[A]\r\nk=1\r\n\r\n"));
    }

    void unreadableFile_refusesToWrite()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ordner.ini"));
        QVERIFY(QDir().mkdir(path));
        IniFile ini = IniFile::openProject(path);
        QVERIFY(ini.existed());
        QVERIFY(ini.readFailed());
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
        QString error;
        QVERIFY(!ini.updateFile(&error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(path).isDir());

        IniFile unnamed = IniFile::openProject(QString());
        unnamed.writeString(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
        QVERIFY(!unnamed.updateFile());
    }

    void failedWrite_leavesTheFileAsItWas_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("buffered write") << 200;
        QTest::newRow("write past the buffer") << 100'000;
    }
    void failedWrite_leavesTheFileAsItWas()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt.ini"));
        const QByteArray before = kBom + QByteArray("[A]\r\nk=alt\r\n\r\n");
        writebytes(path, before);
        IniFile ini = IniFile::openProject(path);
        ini.writeString(QStringLiteral("A"), QStringLiteral("k"), QString(size, QLatin1Char('x')));
        QString error;
        {
            const FileSizeLimit full(64);
            QVERIFY(!ini.updateFile(&error));
        }
        QVERIFY(!error.isEmpty());
        QCOMPARE(readbytes(path), before);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Projekt.ini")});

        const IniFile elsewhere = IniFile::openProject(dir.filePath(QStringLiteral("fehlt/Projekt.ini")));
        QVERIFY(!elsewhere.updateFile());
    }
};

QTEST_GUILESS_MAIN(IniFileTest)
#include "inifile_test.moc"
