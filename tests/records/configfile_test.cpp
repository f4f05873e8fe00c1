/*
 * Checks how a configuration is completed with defaults, for a new file, an empty one and files
 * with gaps. The helper complete opens the folder's configuration, adds what it lacks and writes
 * it; the tests then compare the bytes on disk with a fixture. The last test looks at the example
 * product's line by itself.
 */
#include "records/configdefaults.h"
#include "records/configfile.h"
#include "records/listtext.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace records;
using testfiles::dataPath;
using testfiles::readBytes;
using testfiles::writeBytes;

// The completion of hrconfig.ini, compared byte for byte with hand-written
// files in tests/data/records/config.
class ConfigFileTest : public QObject
{
    Q_OBJECT

private:
    static QByteArray fixture(const QString &name)
    {
        const QString path = dataPath(QStringLiteral("records/config/") + name);
        // Stops the whole run with the path. QVERIFY cannot be used here, because its bare return
        // does not fit a function that returns a value.
        if (!QFile::exists(path))
            qFatal("missing fixture %s", qPrintable(path));
        return readBytes(path);
    }

    // Opens, completes and writes the configuration of `folder`.
    static void complete(const DataFolder &folder)
    {
        IniFile config = openFolderConfig(folder);
        completeConfig(config);
        // A failure returns from this helper only; the calling test is marked as failed but runs
        // on to its comparison.
        QVERIFY(config.updateFile());
    }

private Q_SLOTS:
    void complete_noFile_writesEveryDefaultAsUtf8WithMark()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        complete(folder);
        // The same fixture serves as input in the next test, so a freshly written file also has to
        // count as complete.
        QCOMPARE(readBytes(folder.configPath()), fixture(QStringLiteral("new.ini")));
    }

    void complete_existingFile_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        // Rows naming one file twice demand that nothing changes; the .in.ini files are inputs
        // with something to add or to normalise.
        QTest::newRow("complete file stays as it is") << QStringLiteral("new.ini") << QStringLiteral("new.ini");
        QTest::newRow("complete file in Windows-1252 keeps its code page")
            << QStringLiteral("cp1252.ini") << QStringLiteral("cp1252.ini");
        // Each gap has a fixture pair of its own, so a failing row points to the default
        // concerned.
        QTest::newRow("only mwstsatz missing") << QStringLiteral("mwstsatz-missing.in.ini")
                                               << QStringLiteral("mwstsatz-missing.ini");
        QTest::newRow("Dinfalz with capital D") << QStringLiteral("dinfalz-capital.in.ini")
                                                << QStringLiteral("dinfalz-capital.ini");
        QTest::newRow("empty Kategorien, Automatik without eintrag")
            << QStringLiteral("present-sections.in.ini") << QStringLiteral("present-sections.ini");
        QTest::newRow("no Kategorien section") << QStringLiteral("kategorien-missing.in.ini")
                                               << QStringLiteral("kategorien-missing.ini");
        QTest::newRow("hand-edited file without Produkte") << QStringLiteral("produkte-missing.in.ini")
                                                           << QStringLiteral("produkte-missing.ini");
        QTest::newRow("no Automatik section") << QStringLiteral("automatik-missing.in.ini")
                                              << QStringLiteral("automatik-missing.ini");
        QTest::newRow("empty values stay empty") << QStringLiteral("empty-value.in.ini")
                                                 << QStringLiteral("empty-value.ini");
        QTest::newRow("UTF-8 with mark stays UTF-8") << QStringLiteral("utf8-bom.in.ini")
                                                     << QStringLiteral("utf8-bom.ini");
        // saved by a UTF-8 editor: read as UTF-8, completed in UTF-8
        QTest::newRow("UTF-8 without mark stays UTF-8 without mark")
            << QStringLiteral("utf8-nobom.in.ini") << QStringLiteral("utf8-nobom.ini");
    }
    void complete_existingFile()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // Placed under the name DataFolder gives, so that complete finds it and does not start a
        // new file.
        writeBytes(folder.configPath(), fixture(input));
        complete(folder);
        QCOMPARE(readBytes(folder.configPath()), fixture(expected));
        // a second completion finds nothing to add
        complete(folder);
        QCOMPARE(readBytes(folder.configPath()), fixture(expected));
    }

    void complete_emptyFileOnDisk_getsNoExampleProduct()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        // Creates a file of zero bytes. It exists, and so it is treated differently from no file
        // at all.
        writeBytes(folder.configPath(), QByteArray());
        IniFile config = openFolderConfig(folder);
        completeConfig(config);
        // The categories are filled in, the catalogue is left out. Both are checked in memory;
        // nothing is written back.
        QVERIFY(!config.sectionExists(QStringLiteral("Produkte")));
        QCOMPARE(config.readString(QStringLiteral("Kategorien"), QStringLiteral("Z"), QString()),
                 QStringLiteral("Zubehör"));
    }

    void exampleproduct_readsAsTheEditorWritesIt()
    {
        const QStringList fields = decodeListText(exampleProductLine());
        // The order is the one the products editor uses: category, price, amount and two flags.
        // The price has a decimal comma, so it survives only as a quoted field.
        QCOMPARE(fields.mid(0, 5), (QStringList{QStringLiteral("S"), QStringLiteral("21,04"), QStringLiteral("1"),
                                                QStringLiteral("0"), QStringLiteral("0")}));
        // Five values and three lines of description: a title, an empty line and a longer text.
        QCOMPARE(fields.size(), 8);
        QVERIFY(fields.at(5).startsWith(QStringLiteral("Brimbel")));
        QCOMPARE(fields.at(6), QString());
        QVERIFY(fields.at(7).size() > fields.at(5).size());
        // Looks at the raw line, since decoding drops the quotes: an unquoted S or 1 would give
        // the same fields above but not the editor's bytes.
        QVERIFY(exampleProductLine().startsWith(QStringLiteral("\"S\",\"21,04\",\"1\",\"0\",\"0\",")));
    }
};

QTEST_GUILESS_MAIN(ConfigFileTest)
#include "configfile_test.moc"
