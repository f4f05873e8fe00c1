// The expenses report laid out on the recording canvas: running numbers,
// the columns of an entry, category headings and sums, the total; and one
// real PDF read back with poppler.

#include "documents/expensesreport.h"
#include "documents/outputfile.h"
#include "documents/recordingcanvas.h"
#include "documents/reportcheck.h"
#include "pdfwords.h"
#include "platform/pdfcanvas.h"
#include "recordingcanvases.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"

#include <algorithm>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using documents::Alignment;
using documents::RecordingCanvas;

namespace {

// One text box as the layout must ask for it; top -1 stands for any top.
struct Box
{
    // The defaults describe the plainest text of the report, 9 pt regular and left-aligned, so a
    // row spells out just what differs. Positions and widths are in millimetres.
    QString text;
    int left = 0;
    int width = 0;
    Alignment alignment = Alignment::Left;
    bool bold = false;
    double points = 9;
    int top = -1;
};

// An entry line of [Erfasst] with a cost: day of March 2024, category
// letter, billing flag, price, count, text.
QString cost(int day, const QString &category, const QString &price, const QString &count, const QString &text,
             const QString &flag = QStringLiteral("0"))
{
    const QString stamp = QStringLiteral("202403%1100000").arg(day, 2, 10, QLatin1Char('0'));
    // The same stamp is written as key and as first value, so the entry carries a cost but no
    // working time. Price and text are quoted because a comma inside them, as in 12,50, would
    // otherwise start a new field; the count stays bare and must not contain one.
    return stamp + QLatin1Char('=') + stamp + QLatin1Char(',') + category + QLatin1Char(',') + flag +
           QStringLiteral(",\"") + price + QStringLiteral("\",") + count + QStringLiteral(",\"") + text +
           QLatin1Char('"');
}

// The project, the tab's choice and the configuration of one report.
struct Run
{
    // The folder is deleted together with the Run, so a saved report has to be read while its Run
    // is still in scope.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    documents::DocumentInput input;

    Run()
    {
        // The output folder is made beforehand; layout() expects the report's path inside it.
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.appTitle = QStringLiteral("Horalis");
        input.selectorText = QStringLiteral("Demo");
        // A fixed time keeps the date in the heads predictable: 11.03.2024 on the first page and
        // in the header of the following ones.
        input.now = QDateTime(QDate(2024, 3, 11), QTime(9, 15));
        input.request.project.name = QStringLiteral("Demo");
        input.request.project.address = {QStringLiteral("Muster GmbH"), QStringLiteral("Hauptstraße 5")};
        input.request.choice.documentItems = {QStringLiteral("Neue")};
        input.request.choice.documentIndex = 0;
        // The letter before the colon is what an entry line stores, the rest is the name in
        // headings and sums: an entry with A appears under "Material". The empty first item stands
        // for no category.
        input.request.categoryItems = {QString(), QStringLiteral("A: Material"), QStringLiteral("B: Reisen")};
    }
    static records::IniFile config()
    {
        // The bar in inhaber separates two parts that the footer joins with a bullet, as the first
        // row of layout_data() expects.
        return records::IniFile::fromText(
            QStringLiteral("[Allgemein]\ninhaber=Max Mustermann|Webdesign\n\n[Rechnung]\nfont=Liberation Sans\n"),
            records::TextEncoding::Windows1252);
    }
    // The report of `lines` built on `canvases`; its plan through the
    // report's own checks.
    documents::ReportDocument build(const QStringList &lines, bool grouped, documents::CanvasMaker &canvases)
    {
        // Grouping is part of the request, so it has to be set before the check reads the input.
        input.request.choice.grouped = grouped;
        // The lines become the [Erfasst] section of a project that exists in memory alone; no
        // project file is written.
        const records::ProjectFile project(records::IniFile::fromText(
            QStringLiteral("[Erfasst]\n") + lines.join(QLatin1Char('\n')) + QLatin1Char('\n'),
            records::TextEncoding::Utf8Bom));
        const documents::ReportCheck check =
            documents::checkReport(documents::ReportKind::Expenses, input, project, config(), {}, platform);
        // A refused check gives a document without a canvas. The callers verify the canvas first,
        // so a refusal fails there and not through a null pointer later.
        if (!check.plan)
            return documents::ReportDocument{};
        // This lays the report out but does not save it; the PDF test calls saveDocument itself.
        return documents::buildExpensesReport(input, *check.plan, config(), canvases);
    }
};

// Everything but the top has to agree exactly, so a text in the right place with the wrong weight
// or size does not count. qFuzzyCompare works relative to the values and would be of no use near
// 0, which point sizes such as 9, 11 and 14 do not reach.
bool matches(const RecordingCanvas::Text &text, const Box &box)
{
    return text.text == box.text && text.left == box.left && text.width == box.width &&
           text.alignment == box.alignment && text.bold == box.bold && qFuzzyCompare(text.points, box.points) &&
           (box.top < 0 || text.top == box.top);
}

// Page and drawing order are ignored: one matching box anywhere in the document is enough. Tests
// that care about the page look at the texts themselves.
bool hasBox(const RecordingCanvas &canvas, const Box &box)
{
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        if (matches(text, box))
            return true;
    }
    return false;
}

// Searches for a part of a text, unlike hasBox, so that an absent "Material" also rules out a line
// such as "Abschnittssumme Material: 5,00 €".
bool containsText(const RecordingCanvas &canvas, const QString &part)
{
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        if (text.text.contains(part))
            return true;
    }
    return false;
}

// The running numbers as drawn, in drawing order.
QList<RecordingCanvas::Text> numbers(const RecordingCanvas &canvas)
{
    QList<RecordingCanvas::Text> found;
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        // A number is recognised by its column alone, 5 mm wide from 20 and right-aligned. If the
        // layout moves that column, this condition has to move with it, or the list comes back
        // empty.
        if (text.left == 20 && text.width == 5 && text.alignment == Alignment::Right)
            found.append(text);
    }
    return found;
}

// The colon sets the total's label apart from the title "Auslagenübersicht".
const QString kTotalLabel = QStringLiteral("Auslagen:");

} // namespace

// Needed for a test column of this type. The macro specialises a template of Qt and therefore
// stands at global scope, outside the anonymous namespace that holds Box.
Q_DECLARE_METATYPE(QList<Box>)

class ExpensesReportTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before everything else and skips all tests if it fails, so a missing
    // tool is reported by its name and not as a puzzling failure of the PDF test.
    void initTestCase()
    {
        for (const char *program : {"pdftotext", "qpdf"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(), program);
    }

    // Each row gives the entry lines, the boxes that must be drawn and the text parts that must
    // appear nowhere. Boxes not listed are not an error, so what has to be missing needs its place
    // in the last column.
    void layout_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QStringList>("absent");

        const Alignment right = Alignment::Right;
        // 12.345.678,91 has ten digits. The amount column keeps them all, while the price beside
        // the count, the category's sum and the total are rounded to eight, which gives
        // 12.345.679,00. The right-aligned columns end at 20 + 5 = 25, 125 + 40 = 165 and 151 + 39
        // = 190, the edges the PDF test measures.
        QTest::newRow("an amount in full in its line, sums and total at 8 digits")
            << true << QStringList{cost(5, QStringLiteral("A"), QStringLiteral("12.345.678,91"), QStringLiteral("1"),
                                        QStringLiteral("Server"))}
            << QList<Box>{
                   {QStringLiteral("Material"), 20, 180, Alignment::Left, true, 11},
                   {QStringLiteral("1"), 20, 5, right},
                   {QStringLiteral("1 x 12.345.679,00 €"), 125, 40, right},
                   {QStringLiteral("12.345.678,91 €"), 151, 39, right},
                   {QStringLiteral("Server"), 27, 110},
                   {QStringLiteral("Abschnittssumme Material: 12.345.679,00 €"), 25, 140, right, true},
                   {kTotalLabel, 25, 140, right, true},
                   {QStringLiteral("12.345.679,00 €"), 151, 39, right, true},
                   // the frame's footer: no-break spaces around the bullet
                   {QStringLiteral("Max Mustermann\u00a0•\u00a0Webdesign"), 20, 150, Alignment::Left, false, 9, 280},
                   {QStringLiteral("Seite 1 von 1"), 100, 91, right, false, 9, 280},
               }
            << QStringList();
        // 5,00 and -5,00 cancel out, so Material has a heading and two entries but no sum line.
        // Both entries still use up a number, which makes the ticket number 3, and the total is
        // just its 2 x 1,50 = 3,00.
        QTest::newRow("a category adding up to 0 gets its heading but no sum")
            << true
            << QStringList{cost(5, QStringLiteral("A"), QStringLiteral("5,00"), QStringLiteral("1"),
                                QStringLiteral("Kabel")),
                           cost(6, QStringLiteral("A"), QStringLiteral("-5,00"), QStringLiteral("1"),
                                QStringLiteral("Gutschrift Kabel")),
                           cost(7, QStringLiteral("B"), QStringLiteral("1,50"), QStringLiteral("2"),
                                QStringLiteral("Fahrkarte"))}
            << QList<Box>{
                   {QStringLiteral("Material"), 20, 180, Alignment::Left, true, 11},
                   {QStringLiteral("-5,00 €"), 151, 39, right},
                   {QStringLiteral("Reisen"), 20, 180, Alignment::Left, true, 11},
                   {QStringLiteral("3"), 20, 5, right},
                   {QStringLiteral("Abschnittssumme Reisen: 3,00 €"), 25, 140, right, true},
                   {QStringLiteral("3,00 €"), 151, 39, right, true},
               }
            << QStringList{QStringLiteral("Abschnittssumme Material")};
        // The categories are still in the entries, but their names must not show. The total is
        // 5,00 + 2 x 1,50 = 8,00.
        QTest::newRow("without grouping no headings and no sums")
            << false
            << QStringList{cost(5, QStringLiteral("A"), QStringLiteral("5,00"), QStringLiteral("1"),
                                QStringLiteral("Kabel")),
                           cost(7, QStringLiteral("B"), QStringLiteral("1,50"), QStringLiteral("2"),
                                QStringLiteral("Fahrkarte"))}
            << QList<Box>{
                   {QStringLiteral("2"), 20, 5, right},
                   {QStringLiteral("8,00 €"), 151, 39, right, true},
               }
            << QStringList{QStringLiteral("Material"), QStringLiteral("Reisen"), QStringLiteral("Abschnittssumme")};
        // The consultation has no cost and the free sample a price of 0, so neither is listed and
        // neither takes a number: the parking fee between them is number 1. Its flag -1 does not
        // keep its 2 x 7,50 = 15,00 out of the total.
        QTest::newRow("costs of entries ohne Berechnung are listed and counted, entries without cost are not")
            << false
            << QStringList{QStringLiteral("20240305100000=20240305110000,,0,,,Beratung"),
                           cost(6, QString(), QStringLiteral("7,50"), QStringLiteral("2"), QStringLiteral("Parken"),
                                QStringLiteral("-1")),
                           cost(7, QString(), QStringLiteral("0,00"), QStringLiteral("1"),
                                QStringLiteral("Muster kostenlos"))}
            << QList<Box>{
                   {QStringLiteral("1"), 20, 5, right},
                   {QStringLiteral("2 x 7,50 €"), 125, 40, right},
                   {QStringLiteral("15,00 €"), 151, 39, right, true},
               }
            << QStringList{QStringLiteral("Beratung"), QStringLiteral("Muster kostenlos")};
    }

    void layout()
    {
        QFETCH(bool, grouped);
        QFETCH(QStringList, lines);
        QFETCH(QList<Box>, boxes);
        QFETCH(QStringList, absent);

        Run run;
        RecordingCanvases canvases;
        const documents::ReportDocument document = run.build(lines, grouped, canvases);
        // QVERIFY leaves the function on failure, so nothing below looks at a report that was not
        // built.
        QVERIFY(document.canvas);
        QVERIFY(!document.failure);
        QCOMPARE(document.path, run.dir.path() + QStringLiteral("/Ausgabe/Auslagen-Demo.pdf"));
        for (const Box &box : boxes)
            QVERIFY2(hasBox(canvases.printing, box), qPrintable(box.text));
        for (const QString &part : absent)
            QVERIFY2(!containsText(canvases.printing, part), qPrintable(part));
        // the head of the first page
        QVERIFY(hasBox(canvases.printing, {QStringLiteral("Auslagenübersicht\nDemo\n11.03.2024"), 110, 80,
                                           Alignment::Right, true, 14, 20}));
        QCOMPARE(canvases.printing.info().title, QStringLiteral("Demo"));
        QCOMPARE(canvases.printing.info().author, QStringLiteral("Horalis"));
    }

    // The total stands 9 mm below the last text drawn: the last entry's
    // text, or the last category's sum.
    void total_standsNineMillimetresBelowTheLastText_data()
    {
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<QString>("last");
        // The ticket's two text fields are drawn as one box with a line break, so the gap has to
        // be measured from the lower edge of a text of several lines.
        QTest::newRow("without grouping") << false << QStringLiteral("Fahrkarte\nHin und zurück");
        QTest::newRow("grouped") << true << QStringLiteral("Abschnittssumme Reisen: 3,00 €");
    }

    void total_standsNineMillimetresBelowTheLastText()
    {
        QFETCH(bool, grouped);
        QFETCH(QString, last);
        Run run;
        RecordingCanvases canvases;
        // The second entry is written out because cost() can add just one text field, and this one
        // needs two.
        QVERIFY(run.build({cost(5, QStringLiteral("A"), QStringLiteral("5,00"), QStringLiteral("1"),
                                QStringLiteral("Kabel")),
                           QStringLiteral("20240307100000=20240307100000,B,0,\"1,50\",2,Fahrkarte,\"Hin und zurück\"")},
                          grouped, canvases)
                    .canvas);
        const RecordingCanvas::Text lastText = canvases.printing.find(last);
        QVERIFY(lastText.page == 1);
        // Measured from lowerEdge, not from the top, so the gap stays 9 mm however many lines the
        // last text has.
        QCOMPARE(canvases.printing.find(kTotalLabel).top, lastText.lowerEdge + 9);
    }

    // Numbers run on across categories and pages; a heading never stands
    // alone at the foot of a page, whatever the length of the section above.
    void numbers_runAcrossCategoriesAndPages()
    {
        // Remembers whether some length really pushed the heading over a page break. Without it
        // the loop could pass without ever meeting the case it is meant for.
        bool headingMoved = false;
        // Trying 31 lengths in a row spares the test from knowing how many entries fit on a page.
        // The upper end has to keep the report within two pages, since the footer is compared with
        // "Seite 2 von 2" below.
        for (int before = 20; before <= 50; ++before) {
            QStringList lines;
            for (int i = 0; i < before; ++i)
                lines.append(QStringLiteral("202403%1%20000=202403%1%20000,A,0,\"1,00\",1,Kabel")
                                 .arg(1 + i / 10, 2, 10, QLatin1Char('0'))
                                 .arg(10 + i % 10));
            // A single entry in category B comes last, so the last number drawn belongs to the
            // heading "Reisen".
            lines.append(
                cost(29, QStringLiteral("B"), QStringLiteral("2,00"), QStringLiteral("1"), QStringLiteral("Bahn")));
            Run run;
            RecordingCanvases canvases;
            QVERIFY(run.build(lines, true, canvases).canvas);
            const RecordingCanvas &canvas = canvases.printing;

            const QList<RecordingCanvas::Text> drawn = numbers(canvas);
            // One number for each entry of the first category plus the one of the second. Headings
            // and sums must not take any, and a page break must not repeat one.
            QCOMPARE(drawn.size(), before + 1);
            for (qsizetype i = 0; i < drawn.size(); ++i)
                QCOMPARE(drawn.at(i).text, QString::number(i + 1));
            const RecordingCanvas::Text heading = canvas.find(QStringLiteral("Reisen"));
            // Heading and first entry on the same page is the rule itself; the next check keeps
            // the heading inside the text area, which ends at 270.
            QCOMPARE(heading.page, drawn.last().page);
            QVERIFY(heading.lowerEdge <= 270);
            // also after the page break, which leaves 9 pt regular behind
            QVERIFY(heading.bold);
            QCOMPARE(heading.points, 11.0);
            // Page 2 with a top of 30 marks a heading that was moved to the start of the new page
            // instead of following entries there.
            headingMoved = headingMoved || (heading.page == 2 && heading.top == 30);
            // The layout runs on a measuring and a printing canvas. Both have to break pages
            // alike, or the "von 2" in the footer would be wrong.
            QCOMPARE(canvases.measuring.pageCount(), canvas.pageCount());
            if (canvas.pageCount() > 1) {
                const QList<RecordingCanvas::Text> second = canvas.textsOnPage(2);
                QVERIFY(!second.isEmpty());
                // The header has to be the first text drawn on a new page, before any entry.
                const RecordingCanvas::Text header = second.first();
                QCOMPARE(header.text, QStringLiteral("Auslagenübersicht\u00a0•\u00a0Demo\u00a0•\u00a011.03.2024"));
                QCOMPARE(header.top, 12);
                QCOMPARE(header.alignment, Alignment::Centre);
                QVERIFY(hasBox(canvas, {QStringLiteral("Seite 2 von 2"), 100, 91, Alignment::Right, false, 9, 280}));
            }
        }
        QVERIFY2(headingMoved, "no length put the heading at the foot of a page");
    }

    // A real PDF: where poppler finds the columns, and qpdf's check.
    void pdf_columnsWhereTheLayoutPutsThem()
    {
        Run run;
        // The real canvas maker takes the place of the recording one, while Run and the layout
        // code stay the same.
        platform::PdfCanvasMaker maker;
        const documents::ReportDocument document = run.build(
            {cost(5, QStringLiteral("A"), QStringLiteral("12,50"), QStringLiteral("2"), QStringLiteral("Kabel")),
             cost(6, QStringLiteral("B"), QStringLiteral("12.345.678,91"), QStringLiteral("1"),
                  QStringLiteral("Server"))},
            true, maker);
        QVERIFY(document.canvas);
        // saveDocument returns a value only when it fails, hence the negation.
        QVERIFY(!documents::saveDocument(*document.canvas, document.path));

        const QList<pdfwords::Word> words = pdfwords::read(document.path);
        const pdfwords::Word server = pdfwords::find(words, 1, QStringLiteral("Server"));
        QCOMPARE(server.page, 1);
        // Half a millimetre is allowed because the edges come from the measured glyphs and not
        // from the box; the box starts at 27.
        QVERIFY2(qAbs(server.left - 27) <= 0.5, qPrintable(QString::number(server.left)));
        // A bare "2" also stands in the line of the cable as its count, so the search is tied to
        // the height of "Server".
        const pdfwords::Word number = pdfwords::findNear(words, 1, QStringLiteral("2"), server.top);
        QVERIFY2(qAbs(number.right - 25) <= 0.5, qPrintable(QString::number(number.right)));
        QVERIFY(pdfwords::findNear(words, 1, QStringLiteral("12.345.678,91"), server.top).page == 1);
        // the two "€" of the line: count × price ends at 165, the amount at 190
        QList<double> euroEdges;
        for (const pdfwords::Word &word : words) {
            // Words within 1 mm of the top of "Server" count as its line; this leaves out the euro
            // signs of the other entry, the sums and the total.
            if (word.page == 1 && word.text == QStringLiteral("€") && qAbs(word.top - server.top) < 1)
                euroEdges.append(word.right);
        }
        QCOMPARE(euroEdges.size(), 2);
        // Sorted by position, so the checks do not depend on the order in which the words were
        // read.
        std::sort(euroEdges.begin(), euroEdges.end());
        QVERIFY2(qAbs(euroEdges.at(0) - 165) <= 0.5, qPrintable(QString::number(euroEdges.at(0))));
        QVERIFY2(qAbs(euroEdges.at(1) - 190) <= 0.5, qPrintable(QString::number(euroEdges.at(1))));
        const pdfwords::Word label = pdfwords::find(words, 1, QStringLiteral("Auslagen:"));
        // The label's box runs from 25 over 140 mm, so its right edge falls on the same 165 as the
        // count column.
        QVERIFY2(qAbs(label.right - 165) <= 0.5, qPrintable(QString::number(label.right)));

        const pdfwords::ToolRun check =
            pdfwords::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), document.path});
        // qpdf --check exits with 0 only if it found neither errors nor warnings.
        QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    }
};

// Unlike the guiless tests, this one starts a GUI application, which Qt needs for working with
// fonts.
QTEST_MAIN(ExpensesReportTest)
#include "expensesreport_test.moc"
