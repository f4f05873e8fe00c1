/*
 * Writes a configuration byte for byte, runs `products` on it and compares exit status, output and
 * error text. Filled, damaged, empty and absent catalogues all count as success; a configuration
 * that cannot be read ends with status 1, a superfluous argument with 2.
 */
#include "commandfixture.h"
#include "testfiles.h"

#include <QTest>

// `products` lists the catalogue as the text field's menu shows it.
class ProductsCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { makeFolder(); }

    void list_data()
    {
        QTest::addColumn<QByteArray>("config"); // null: no configuration file
        QTest::addColumn<QString>("out");
        // Each product prints as five fields with four tabs: the name, the first three values,
        // then the text lines joined by " / ". The empty middle line of Zubehör stays as a gap,
        // and the two "0" values are not shown.
        QTest::newRow("products in file order")
            << QByteArray("[Rechnung]\r\nmwstsatz=19,0\r\n\r\n[Produkte]\r\n"
                          "Zubeh\xc3\xb6r=\"Z\",\"21,04\",\"2\",\"0\",\"0\",\"Zeile eins\",,Drei\r\n"
                          "Abo=\"\",\"9,90\",\"1\",\"-1\",\"-1\",\r\n")
            << QStringLiteral("Zubehör\tZ\t21,04\t2\tZeile eins /  / Drei\nAbo\t\t9,90\t1\t\n");
        // Missing values become empty fields, so the four tabs are there even for a line without
        // "=".
        QTest::newRow("damaged line shows what it has")
            << QByteArray("[Produkte]\r\nKurz=\"S\",\"1,00\"\r\nOhne Wert\r\n")
            << QStringLiteral("Kurz\tS\t1,00\t\t\nOhne Wert\t\t\t\t\n");
        QTest::newRow("empty catalogue") << QByteArray("[Produkte]\r\n")
                                         << QStringLiteral("Keine Produkte angelegt.\n");
        QTest::newRow("no configuration file") << QByteArray() << QStringLiteral("Keine Produkte angelegt.\n");
    }
    void list()
    {
        QFETCH(QByteArray, config);
        QFETCH(QString, out);
        // An empty array is not null, so only the row built with QByteArray() skips the file.
        if (!config.isNull())
            testfiles::writeBytes(folder().configPath(), config);
        const Result result = run({QStringLiteral("products")});
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, out);
        QCOMPARE(result.err, QString());
    }

    void unreadableConfiguration_endsWithMessage()
    {
        // A directory in the file's place exists but cannot be read as a file, whatever the user's
        // rights.
        QVERIFY(QDir().mkpath(folder().configPath()));
        const Result result = run({QStringLiteral("products")});
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY(result.err.startsWith(QStringLiteral("Die Konfiguration konnte nicht gelesen werden")));
    }

    void extraArgument_isWrongUsage()
    {
        const Result result = run({QStringLiteral("products"), QStringLiteral("Abo")});
        QCOMPARE(result.status, 2);
        QVERIFY(result.err.contains(QStringLiteral("products")));
        QCOMPARE(result.out, QString());
    }
};

QTEST_GUILESS_MAIN(ProductsCommandTest)
#include "productscommand_test.moc"
