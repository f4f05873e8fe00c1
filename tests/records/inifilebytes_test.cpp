// A project file is parsed from its bytes line by line; it must read exactly
// as the whole decoded text does. Deleting keys and the look at some
// sections only.

#include "records/inifile.h"
#include "records/textcodec.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace records;

namespace {

// What a reader sees of the file: every section with its lines, in order.
QString contents(const IniFile &file)
{
    QString text;
    for (const QString &section : file.sections())
        text += QLatin1Char('[') + section + QStringLiteral("]\n") +
                file.readSectionValues(section).join(QLatin1Char('\n')) + QLatin1Char('\n');
    return text;
}

} // namespace

class IniFileBytesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsAsTheDecodedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("crlf with blanks and comments")
            << QByteArray("\xEF\xBB\xBFvorher=1\r\n[ Erfasst ]\r\n; Notiz\r\n  a = 1 \r\n\r\nb\r\n[x\r\nc==2\r\n");
        QTest::newRow("lone cr and lf") << QByteArray("[S]\ra=1\n\rb=2\r\r\nc=3");
        QTest::newRow("a latin-1 line among utf-8 lines")
            << QByteArray("\xEF\xBB\xBF[Projektdaten]\r\nName=M\xC3\xBCller\r\nOrt=K\xF6ln \x80\r\n");
        QTest::newRow("a broken sequence at a line end") << QByteArray("[S]\r\nk=\xE2\x82\r\nl=\xE2\x82\xAC\r\n");
        QTest::newRow("second mark in a valid file") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=v\r\n");
        QTest::newRow("second mark in a broken file") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=\xFF\r\n");
        QTest::newRow("marks inside lines") << QByteArray("[S]\r\n \xEF\xBB\xBFk=\xEF\xBB\xBF\xEF\xBB\xBFv\r\n"
                                                          "\xEF\xBB\xBFl=1\r\n");
        QTest::newRow("marks at line starts in a broken file")
            << QByteArray("[S]\r\n\xEF\xBB\xBFk=1\r\n \xEF\xBB\xBFl=2\r\nm=\xFF\r\n\xEF\xBB\xBF[T]\r\n");
        QTest::newRow("sections again in other case")
            << QByteArray("[Status]\r\naktiv=1\r\n[status]\r\nAktiv=2\r\nletzter=1\r\n[STATUS]\r\n");
        QTest::newRow("controls and no-break spaces") << QByteArray("[S]\r\n\t\x01k\x02 =\xC2\xA0v\xC2\xA0\x1F\r\n");
        QTest::newRow("empty header and bracket lines") << QByteArray("[]\r\n[\r\n]\r\nk=v\r\n[ ]\r\nx=y");
    }

    void readsAsTheDecodedText()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writebytes(path, bytes);
        const IniFile read = IniFile::openProject(path);
        const IniFile decoded = IniFile::fromText(decodetext(bytes, TextEncoding::Utf8Bom).text, TextEncoding::Utf8Bom);
        QCOMPARE(contents(read), contents(decoded));
        QCOMPARE(read.toText(), decoded.toText());
        // and the bytes it writes are those of the text
        QVERIFY(read.updateFile());
        QCOMPARE(testfiles::readbytes(path), encodeforwrite(decoded.toText(), TextEncoding::Utf8Bom));
    }

    // Every line of a key goes, also when the key stands several times;
    // what is written afterwards keeps the order of the rest and appends.
    void deletesEveryLineOfAKey()
    {
        IniFile file =
            IniFile::fromText(QStringLiteral("[S]\r\na=1\r\nb=2\r\nA=3\r\nc=4\r\na=5\r\n"), TextEncoding::Utf8Bom);
        file.deleteKey(QStringLiteral("s"), QStringLiteral("a"));
        QCOMPARE(file.readSection(QStringLiteral("S")), QStringList({QStringLiteral("b"), QStringLiteral("c")}));
        QVERIFY(!file.valueExists(QStringLiteral("S"), QStringLiteral("a")));
        file.writeString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("6"));
        file.writeString(QStringLiteral("S"), QStringLiteral("b"), QStringLiteral("7"));
        QCOMPARE(file.toText(), QStringLiteral("[S]\r\nb=7\r\nc=4\r\na=6\r\n\r\n"));
    }

    // Deleting most keys of a large section one by one, as a save does
    // with the entries it moves, leaves exactly the others.
    void deletesManyKeys()
    {
        QString text = QStringLiteral("[E]\r\n");
        for (int i = 0; i < 5000; ++i)
            text += QStringLiteral("k%1=%1\r\n").arg(i);
        IniFile file = IniFile::fromText(text, TextEncoding::Utf8Bom);
        for (int i = 0; i < 5000; ++i) {
            if (i % 7 != 3)
                file.deleteKey(QStringLiteral("E"), QStringLiteral("k%1").arg(i));
        }
        QStringList kept;
        for (int i = 3; i < 5000; i += 7)
            kept.append(QStringLiteral("k%1").arg(i));
        QCOMPARE(file.readSection(QStringLiteral("E")), kept);
        QCOMPARE(file.readString(QStringLiteral("E"), QStringLiteral("k4994"), QString()), QStringLiteral("4994"));
        file.eraseSection(QStringLiteral("e"));
        QVERIFY(!file.sectionExists(QStringLiteral("E")));
    }

    void readsOnlyTheNamedSections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        const QByteArray bytes("\xEF\xBB\xBF[Projektdaten]\r\nProjektname=P\r\n[Erfasst]\r\n20240101080000=x\r\n"
                               "[ status ]\r\naktiv=20240101090000\r\n[Erfasst]\r\n[x]\r\n");
        testfiles::writebytes(path, bytes);
        const IniFile file =
            IniFile::openProjectSections(path, {QStringLiteral("projektdaten"), QStringLiteral("Status")});
        QCOMPARE(file.sections(), QStringList({QStringLiteral("Projektdaten"), QStringLiteral("status")}));
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("aktiv"), QString()),
                 QStringLiteral("20240101090000"));
        // it holds only part of the file and never replaces it
        QVERIFY(!file.updateFile());
        QCOMPARE(testfiles::readbytes(path), bytes);
    }
};

QTEST_GUILESS_MAIN(IniFileBytesTest)
#include "inifilebytes_test.moc"
