/*
 * Runs documents::configText against small configurations held in memory and compares the label it
 * returns. Each data row supplies the file's text, a section, a key and the expected label; the
 * test parses the text into an IniFile and asks for that one label. The rows set a key that is
 * present against one that is missing, a value that stands in the other section, and a key without
 * any default.
 */
#include "documents/configtext.h"
#include "records/inifile.h"

#include <QTest>

// Which text a document label reads: its own key, or the completion's default
// for it, also for the labels the completion writes to the other section.
class ConfigTextTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void configText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString empty;
        QTest::newRow("missing key gives the default written to its section")
            << empty << QStringLiteral("Status") << QStringLiteral("statusbericht") << QStringLiteral("Projektstatus");
        QTest::newRow("present key wins")
            << QStringLiteral("[Status]\nstatusbericht=Stand\n") << QStringLiteral("Status")
            << QStringLiteral("statusbericht") << QStringLiteral("Stand");
        // The two sections share the default text, not the value: the next row puts a kosten of
        // its own into Status and still expects the default for Rechnung.
        QTest::newRow("Rechnung kosten falls back to the Status default")
            << empty << QStringLiteral("Rechnung") << QStringLiteral("kosten") << QStringLiteral("Kosten/Aufwände:");
        QTest::newRow("Rechnung kosten is not read from Status")
            << QStringLiteral("[Status]\nkosten=Spesen:\n") << QStringLiteral("Rechnung") << QStringLiteral("kosten")
            << QStringLiteral("Kosten/Aufwände:");
        // A key in the section asked for wins even where the completion itself would not have put
        // it there.
        QTest::newRow("Rechnung kosten added by hand is read")
            << QStringLiteral("[Rechnung]\nkosten=Spesen:\n") << QStringLiteral("Rechnung") << QStringLiteral("kosten")
            << QStringLiteral("Spesen:");
        QTest::newRow("Rechnung unberechnet") << empty << QStringLiteral("Rechnung") << QStringLiteral("unberechnet")
                                              << QStringLiteral("ohne Berechnung:");
        QTest::newRow("Rechnung nettozeit")
            << empty << QStringLiteral("Rechnung") << QStringLiteral("nettozeit") << QStringLiteral("Nettowert Zeit:");
        QTest::newRow("Rechnung festpreis") << empty << QStringLiteral("Rechnung") << QStringLiteral("festpreis")
                                            << QStringLiteral("Projektpauschale:");
        // The same fallback in the other direction, from Status to the default of Rechnung.
        QTest::newRow("Status zusammenfassung falls back to the Rechnung default")
            << empty << QStringLiteral("Status") << QStringLiteral("zusammenfassung")
            << QStringLiteral("Zusammenfassung");
        // Without a default the result is an empty text, not an error; QCOMPARE treats null and
        // empty strings as equal.
        QTest::newRow("key the completion never writes")
            << empty << QStringLiteral("Rechnung") << QStringLiteral("nirgends") << QString();
    }
    void configText()
    {
        QFETCH(QString, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        // The text is already a QString here, and the umlauts in the expected labels come from the
        // defaults, not from this file text.
        const records::IniFile config = records::IniFile::fromText(file, records::TextEncoding::Windows1252);
        QCOMPARE(documents::configText(config, section, key), expected);
    }
};

QTEST_GUILESS_MAIN(ConfigTextTest)
#include "configtext_test.moc"
