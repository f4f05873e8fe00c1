// The spreadsheet export as text: the whole file of one project with every
// option compared byte for byte, read back as XML, and the rules of its
// section sums, escaping and formulas.

#include "documents/reportcheck.h"
#include "documents/spreadsheetexport.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

const QStringList kCategories = {QString(), QStringLiteral("A: Beratung"), QStringLiteral("B: Umsetzung"),
                                 QStringLiteral("C: Reise & Material")};

// The project, the tab's options and the configuration of one export.
struct Export
{
    QTemporaryDir dir;
    ScriptedPlatform platform;
    documents::DocumentInput input;
    QString configText;
    QStringList lines;

    Export()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.now = QDateTime(QDate(2024, 3, 12), QTime(9, 15));
        input.request.categoryItems = kCategories;
        records::ProjectMasterData &project = input.request.project;
        project.name = QStringLiteral("Demo");
        project.rate = QStringLiteral("85,00");
        project.unitIndex = 2;
    }
    // The file's text; the test fails when the checks end the run.
    QString text()
    {
        const QString projectText = QStringLiteral("[Projektdaten]\nProjektname=Demo\n\n[Erfasst]\n") +
                                    lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        const records::ProjectFile project(records::IniFile::fromText(projectText, records::TextEncoding::Utf8Bom));
        const records::IniFile config = records::IniFile::fromText(configText, records::TextEncoding::Windows1252);
        const documents::ReportCheck check =
            documents::checkReport(documents::ReportKind::Export, input, project, config, {}, platform);
        if (!check.plan) {
            QTest::qFail("the export's checks ended the run", __FILE__, __LINE__);
            return QString();
        }
        return QString::fromUtf8(documents::spreadsheetExport(input, *check.plan, config));
    }
};

// The texts of the bold cells (headings and sums) after the header row.
QStringList boldCells(const QString &text)
{
    QStringList cells;
    static const QRegularExpression cell(
        QStringLiteral("<Cell ss:StyleID=\"t0\"><Data ss:Type=\"String\">([^<]*)</Data></Cell>"));
    for (auto it = cell.globalMatch(text); it.hasNext();)
        cells.append(it.next().captured(1));
    return cells.mid(8);
}

// Line `line` (from 1, "<Row>") of every entry row.
QStringList rowLines(const QString &text, int line)
{
    QStringList found;
    const QStringList all = text.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i + line <= all.size(); ++i) {
        if (all.at(i) == QLatin1String("<Row>") && all.at(i + 1).contains(QLatin1String("DateTime")))
            found.append(all.at(i + line - 1));
    }
    return found;
}

} // namespace

class SpreadsheetExportTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every option on: head data, grouping, time "ohne Berechnung", a fixed
    // price with its internal rate of 85,5; texts with the characters XML
    // reserves and a line break; a category of costs only. The file must
    // match the stored one byte for byte and read back as the texts were
    // typed.
    void allOptions_matchTheStoredFileAndReadBack()
    {
        Export run;
        records::ProjectMasterData &project = run.input.request.project;
        project.name = QStringLiteral("Müller & Söhne");
        project.order = QStringLiteral("B-4711 <eilig>");
        project.address = {QStringLiteral("Müller & Söhne GmbH"), QStringLiteral("Hauptstraße 5")};
        project.phone = QStringLiteral("030 123");
        project.email = QStringLiteral("info@example.com");
        project.description = {QStringLiteral("Webseite \"neu\""), QString(), QStringLiteral("Phase 2")};
        project.fixedPrice = true;
        project.rate = QStringLiteral("1.500,00");
        project.budget = QStringLiteral("85,50");
        documents::ReportChoice &choice = run.input.request.choice;
        choice.grouped = true;
        choice.withUnbilled = true;
        choice.withHeadData = true;
        run.lines = {
            QStringLiteral("20240305100000=20240305102000,A,0,,,\"Entwurf & \"\"Layout\"\" <neu>\",\"Kunde's Wunsch\""),
            QStringLiteral("20240306100000=20240306121500,B,0,,,Umsetzung"),
            QStringLiteral("20240306130000=20240306133000,B,-1,,,Nacharbeit"),
            QStringLiteral("20240307100000=20240307100000,C,0,\"48,30\",2,Hosting"),
            QStringLiteral("20240308090000=20240308091000,,0,,,Telefonat"),
        };
        const QString text = run.text();
        const QByteArray bytes = text.toUtf8();
        const QString golden = testfiles::dataPath(QStringLiteral("documents/export-alle-optionen.xml"));
        QCOMPARE(bytes, testfiles::readBytes(golden));

        QXmlStreamReader xml(bytes);
        QStringList worksheets;
        QStringList strings;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Worksheet"))
                worksheets.append(xml.attributes().value(QLatin1String("ss:Name")).toString());
            if (xml.isStartElement() && xml.name() == QLatin1String("Data"))
                strings.append(xml.readElementText());
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(worksheets, (QStringList{QStringLiteral("Projektdaten"), QStringLiteral("Erfasste Zeiten")}));
        QVERIFY(strings.contains(QStringLiteral("Entwurf & \"Layout\" <neu>\nKunde's Wunsch")));
        QVERIFY(strings.contains(QStringLiteral("Müller & Söhne")));
        QVERIFY(strings.contains(QStringLiteral("B-4711 <eilig>")));
        QVERIFY(strings.contains(QStringLiteral("Müller & Söhne GmbH\nHauptstraße 5")));
        QVERIFY(strings.contains(QStringLiteral("Reise & Material")));
    }

    // Section sums: a section whose sums are all zero writes none and hands
    // them on; the last section's label leaves out the blank before the
    // colon when its name is empty, a section closed inside the list keeps
    // it; a section of costs only has a blank and a comma after the colon.
    void sectionSums_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("bold");

        const QString none = QStringLiteral("20240301090000=20240301093000,,0,,,Ohne");
        const QString a30 = QStringLiteral("20240302090000=20240302093000,A,0,,,Beratung");
        const QString bCost = QStringLiteral("20240303090000=20240303090000,B,0,\"45,00\",1,Kabel");
        const QString bZero = QStringLiteral("20240303090000=20240303090000,B,0,,,Notiz");
        QTest::newRow("empty name closed inside the list, then a last section")
            << QStringList{none, a30}
            << QStringList{QString(), QStringLiteral("Abschnittssumme : 0:30h, 42,50€"), QStringLiteral("Beratung"),
                           QStringLiteral("Abschnittssumme Beratung: 0:30h, 42,50€"), QStringLiteral("Spaltensummen:")};
        QTest::newRow("empty name as the only section")
            << QStringList{none}
            << QStringList{QString(), QStringLiteral("Abschnittssumme: 0:30h, 42,50€"),
                           QStringLiteral("Spaltensummen:")};
        QTest::newRow("costs only") << QStringList{bCost}
                                    << QStringList{
                                           QStringLiteral("Umsetzung"),
                                           QStringLiteral("Abschnittssumme Umsetzung: , Kosten/Aufwände: 45,00€"),
                                           QStringLiteral("Spaltensummen:")};
        QTest::newRow("zero section carries over, no sum row")
            << QStringList{a30.left(14) + QStringLiteral("=") + a30.left(14) + QStringLiteral(",A,0,,,Null"), bCost}
            << QStringList{QStringLiteral("Beratung"), QStringLiteral("Umsetzung"),
                           QStringLiteral("Abschnittssumme Umsetzung: , Kosten/Aufwände: 45,00€"),
                           QStringLiteral("Spaltensummen:")};
        QTest::newRow("zero last section writes no sum")
            << QStringList{a30, bZero}
            << QStringList{QStringLiteral("Beratung"), QStringLiteral("Abschnittssumme Beratung: 0:30h, 42,50€"),
                           QStringLiteral("Umsetzung"), QStringLiteral("Spaltensummen:")};
    }
    void sectionSums()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, bold);
        Export run;
        run.input.request.choice.grouped = true;
        run.lines = lines;
        QCOMPARE(boldCells(run.text()), bold);
    }

    // The column sums reach back over every row between the header and the
    // sums: entries, headings, three rows per section sum, two empty rows.
    void columnSums_coverEveryRow_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("range");
        QTest::newRow("plain: three entries and two empty rows") << false << QStringLiteral("=SUM(R[-5]C:R[-1]C)");
        QTest::newRow("grouped: two headings and two sums more") << true << QStringLiteral("=SUM(R[-13]C:R[-1]C)");
    }
    void columnSums_coverEveryRow()
    {
        QFETCH(bool, grouped);
        QFETCH(QString, range);
        Export run;
        run.input.request.choice.grouped = grouped;
        run.lines = {QStringLiteral("20240302090000=20240302093000,A,0,,,Eins"),
                     QStringLiteral("20240303090000=20240303093000,A,0,,,Zwei"),
                     QStringLiteral("20240304090000=20240304093000,B,0,,,Drei")};
        const QString text = run.text();
        QCOMPARE(text.count(QStringLiteral("ss:Formula=\"") + range + QLatin1Char('"')), 4);
        QCOMPARE(text.count(QStringLiteral("<Worksheet ")), 1);
        QCOMPARE(boldCells(text).size(), grouped ? 5 : 1);
    }

    // Time "ohne Berechnung" is never charged: its row ends at its start.
    // With "mit &unberechneter Zeit" it is red and the note explains it;
    // without, it is listed only for its cost, in plain cells.
    void unbilledTime_showsNoDuration_data()
    {
        QTest::addColumn<bool>("withUnbilled");
        QTest::addColumn<QStringList>("ende");
        const QString cost = QStringLiteral("<Cell ss:StyleID=\"d2\"><Data  ss:Type=\"DateTime\">");
        const QString red = QStringLiteral("<Cell ss:StyleID=\"d2x\"><Data  ss:Type=\"DateTime\">");
        QTest::newRow("with unbilled time") << true
                                            << QStringList{red + QStringLiteral("2024-03-05T10:00:00</Data></Cell>"),
                                                           red + QStringLiteral("2024-03-06T10:00:00</Data></Cell>")};
        QTest::newRow("without: only the entry with a cost")
            << false << QStringList{cost + QStringLiteral("2024-03-06T10:00:00</Data></Cell>")};
    }
    void unbilledTime_showsNoDuration()
    {
        QFETCH(bool, withUnbilled);
        QFETCH(QStringList, ende);
        Export run;
        run.input.request.choice.withUnbilled = withUnbilled;
        run.lines = {QStringLiteral("20240305100000=20240305102000,,-1,,,Kulanz"),
                     QStringLiteral("20240306100000=20240306104000,,-1,\"12,5\",1,Kabel")};
        const QString text = run.text();
        QCOMPARE(rowLines(text, 4), ende);
        QCOMPARE(text.contains(QStringLiteral("Diese Zeiten wurden „ohne Berechnung“ erfasst")), withUnbilled);
        QCOMPARE(text.contains(QLatin1String("ss:ID=\"t1x\"")), withUnbilled);
        QCOMPARE(rowLines(text, 7).last(), QStringLiteral("<Cell ss:StyleID=\"w1") +
                                               (withUnbilled ? QStringLiteral("x") : QString()) +
                                               QStringLiteral("\"><Data ss:Type=\"Number\">12.5</Data></Cell>"));
    }

    // The Dauer formula rounds whole minutes up to the billing unit's units
    // per hour, which the ninth cell shows; the rate is written as formulas
    // read numbers, with a decimal point.
    void formulas_data()
    {
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("dauer");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("perHour");
        QTest::newRow("15 minutes, whole rate")
            << 2 << QStringLiteral("85,00") << QStringLiteral("=ROUNDUP (ROUND((RC[-1]-RC[-2])*1440;0)*4/60;0)/4/24")
            << QStringLiteral("=RC[-1]*24*85") << QStringLiteral("4");
        QTest::newRow("1 minute, rate with decimals")
            << 0 << QStringLiteral("85,50") << QStringLiteral("=ROUNDUP (ROUND((RC[-1]-RC[-2])*1440;0)*60/60;0)/60/24")
            << QStringLiteral("=RC[-1]*24*85.5") << QStringLiteral("60");
        QTest::newRow("60 minutes, rate with thousands")
            << 4 << QStringLiteral("1.234,56") << QStringLiteral("=ROUNDUP (ROUND((RC[-1]-RC[-2])*1440;0)*1/60;0)/1/24")
            << QStringLiteral("=RC[-1]*24*1234.56") << QStringLiteral("1");
        QTest::newRow("no unit chosen counts as 1 minute")
            << -1 << QStringLiteral("0,10") << QStringLiteral("=ROUNDUP (ROUND((RC[-1]-RC[-2])*1440;0)*60/60;0)/60/24")
            << QStringLiteral("=RC[-1]*24*0.1") << QStringLiteral("60");
    }
    void formulas()
    {
        QFETCH(int, unitIndex);
        QFETCH(QString, rate);
        QFETCH(QString, dauer);
        QFETCH(QString, value);
        QFETCH(QString, perHour);
        Export run;
        run.input.request.project.unitIndex = unitIndex;
        run.input.request.project.rate = rate;
        run.lines = {QStringLiteral("20240305100000=20240305102000,,0,,,Entwurf")};
        const QString text = run.text();
        QCOMPARE(rowLines(text, 5).value(0),
                 QStringLiteral("<Cell ss:StyleID=\"d3\" ss:Formula=\"") + dauer + QStringLiteral("\"></Cell>"));
        QCOMPARE(rowLines(text, 6).value(0),
                 QStringLiteral("<Cell ss:StyleID=\"w1\" ss:Formula=\"") + value + QStringLiteral("\"></Cell>"));
        QCOMPARE(rowLines(text, 9).value(0), QStringLiteral("<Cell ss:StyleID=\"t1\"><Data ss:Type=\"String\">") +
                                                 perHour + QStringLiteral("</Data></Cell>"));
    }

    void escapeSheetText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("reserved characters, ampersand once")
            << QStringLiteral("a&b<c>d\"e'f &amp;") << QStringLiteral("a&amp;b&lt;c&gt;d&quot;e&apos;f &amp;amp;");
        QTest::newRow("umlauts and breaks stay") << QStringLiteral("Größe\tä\r\nü") << QStringLiteral("Größe\tä\r\nü");
        QTest::newRow("characters XML cannot hold are left out")
            << QStringLiteral("a\u0001b\u001Fc") + QChar(0xFFFF) << QStringLiteral("abc");
    }
    void escapeSheetText()
    {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(documents::escapeSheetText(text), escaped);
    }

    // A control character in a hand-edited entry text still gives a file
    // that reads as XML.
    void controlCharacterInEntry_keepsTheFileWellFormed()
    {
        Export run;
        run.lines = {QStringLiteral("20240305100000=20240305102000,,0,,,Ent\u0007wurf")};
        QXmlStreamReader xml(run.text());
        while (!xml.atEnd())
            xml.readNext();
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    }
};

QTEST_GUILESS_MAIN(SpreadsheetExportTest)
#include "spreadsheetexport_test.moc"
