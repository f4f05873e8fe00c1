// The status report laid out on the recording canvas: the head with and
// without head data, the entries' columns, the category sections and their
// sums, the summary, and the page breaks.

#include "documents/recordingcanvas.h"
#include "documents/reportcheck.h"
#include "documents/statusreport.h"
#include "recordingcanvases.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using documents::Alignment;
using documents::RecordingCanvas;
using Text = RecordingCanvas::Text;

namespace {

// Joins a label to its unit in the summary's expectations and replaces the blanks of the page
// header, so a comparison with an ordinary blank would fail there.
const QChar kNbsp(0x00a0);
// The title for a project with an order reference; head() expects it without the second line when
// the order is empty. The date is that of input.now in Run.
const QString kTitle = QStringLiteral("Demo\nB-4711\nProjektstatus\n11.03.2024");
// The two address lines, then email and phone, in one box. The text must match the project data
// set in Run, since the tests find the box by it.
const QString kAddress = QStringLiteral("Muster GmbH\nHauptstraße 5\ninfo@muster.de\n0123 456789");

// The project, the tab's choice and the configuration of one report.
struct Run
{
    // Declared first and so destroyed last: the folder is still there while the other members are
    // torn down.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    // Holds a measuring and a printing canvas. build() hands out a reference to the printing one,
    // so the Run must outlive what the test does with it.
    RecordingCanvases canvases;
    documents::DocumentInput input;
    QString entryLines;
    documents::ReportDocument report;

    Run()
    {
        // Made before the checks run, so that the program folder they are given already contains
        // this folder.
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.appTitle = QStringLiteral("Horalis");
        input.selectorText = QStringLiteral("Demo");
        // A fixed clock: the expected title ends in 11.03.2024 whatever the day of the test run.
        input.now = QDateTime(QDate(2024, 3, 11), QTime(9, 15));
        // An entry names its category by the letter alone; the section headings show the text
        // after the colon, so "A" leads to "Entwurf". The empty first item stands for entries
        // without a category.
        input.request.categoryItems = {QString(), QStringLiteral("A: Entwurf"), QStringLiteral("B: Umsetzung")};
        records::ProjectMasterData &project = input.request.project;
        project.name = QStringLiteral("Demo");
        project.address = {QStringLiteral("Muster GmbH"), QStringLiteral("Hauptstraße 5")};
        project.email = QStringLiteral("info@muster.de");
        project.phone = QStringLiteral("0123 456789");
        project.order = QStringLiteral("B-4711");
        project.description = {QStringLiteral("Webseite erneuern")};
        // An hourly rate as long as fixedPrice is off: 75 minutes give 1.25 x 95,00 = 118,75. With
        // fixedPrice on, the same field holds the agreed price.
        project.rate = QStringLiteral("95,00");
        // The hourly rate used for the net value of time when a fixed price covers everything: 75
        // minutes then count 1.25 x 60,00 = 75,00.
        project.budget = QStringLiteral("60,00");
        // Index 0 is the unit of 1 minute, which the billing sentence in head_data() names.
        project.unitIndex = 0;
    }
    // Replaces earlier lines rather than adding to them, and has an effect only before build(),
    // which puts the text into the project file.
    void entries(const QStringList &lines) { entryLines = lines.join(QLatin1Char('\n')); }

    // Checks and builds the report; the printing pass's canvas.
    const RecordingCanvas &build()
    {
        // The project file carries just the name and the entries; the rest of the project data
        // comes from input. [Erfasst] has to be the last section, because the entry lines are
        // appended straight after its heading.
        const records::ProjectFile project(records::IniFile::fromText(
            QStringLiteral("[Projektdaten]\nProjektname=Demo\n\n[Erfasst]\n") + entryLines + QLatin1Char('\n'),
            records::TextEncoding::Utf8Bom));
        // The bar separates the owner's lines: the head shows them one below the other, the footer
        // on one line with a bullet between them.
        const records::IniFile config = records::IniFile::fromText(
            QStringLiteral("[Allgemein]\ninhaber=Max Mustermann|Webdesign\n"), records::TextEncoding::Windows1252);
        // The checks come first because the layout needs the plan they produce. The empty braces
        // leave the parameter before the platform at its default value.
        const documents::ReportCheck check =
            documents::checkReport(documents::ReportKind::Status, input, project, config, {}, platform);
        // A QVERIFY cannot stand here, since it returns without a value and this method returns a
        // reference. The warning names the cause, and the tests then fail on boxes that were not
        // drawn.
        if (!check.plan) {
            qWarning("the report's checks ended without a plan");
            return canvases.printing;
        }
        // Kept in the Run so that a test can compare the report's page total with the pages of the
        // canvases.
        report = documents::buildStatusReport(input, *check.plan, config, canvases);
        return canvases.printing;
    }
};

// The boxes whose text begins with `start`, in drawing order.
QList<Text> startingWith(const RecordingCanvas &canvas, const QString &start)
{
    // Stays empty when nothing matches, so callers check for that, or for the size, before they
    // take the first or last box.
    QList<Text> found;
    for (const Text &text : canvas.texts()) {
        if (text.text.startsWith(start))
            found.append(text);
    }
    return found;
}

// The left column of the entry that starts at `start` (dd.mm.yyyy, hh:nn:ss).
Text leftColumn(const RecordingCanvas &canvas, const QString &start)
{
    // The blank, hyphen and line break follow the start time in the left column, so no other box
    // with the same date is taken. Without a match the result is a default Text, whose page is 0.
    const QList<Text> found = startingWith(canvas, start + QStringLiteral(" -\n"));
    return found.isEmpty() ? Text{} : found.first();
}

// Positions and widths are in millimetres, and the defaults are those of body text. A failed
// comparison leaves only this function: the failure is recorded, but the calling test goes on.
void checkBox(const Text &text, int left, int top, int width, Alignment alignment, double points = 9, bool bold = false)
{
    // Page 0 marks a box that was not found. Checked first, it gives a clear message instead of a
    // puzzling difference in the coordinates.
    QVERIFY2(text.page > 0, "box not drawn");
    QCOMPARE(text.left, left);
    QCOMPARE(text.top, top);
    QCOMPARE(text.width, width);
    QCOMPARE(text.alignment, alignment);
    QCOMPARE(text.points, points);
    QCOMPARE(text.bold, bold);
}

// The fields after start=end are category, billing flag, cost, quantity and text, with further
// paragraphs behind the text. This one is 10:00 to 11:15 with flag 0, so 75 billable minutes
// without a cost.
const QString kEntry75 = QStringLiteral("20240305100000=20240305111500,,0,,,Entwurf");
// Flag -1 means "ohne Berechnung": the 30 minutes bring no money, but the cost still counts with 2
// x 48,30 = 96,60. The quotes keep the decimal comma from splitting the field.
const QString kUnbilledCost = QStringLiteral("20240306100000=20240306103000,,-1,\"48,30\",2,Hosting");
// Unbilled and without a cost, so the report drops it: it is neither drawn nor counted in the
// summary.
const QString kUnbilledNoCost = QStringLiteral("20240307100000=20240307110000,,-1,,,Telefonat");

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the suffix _data. The
// tests set up a new Run, build it and then look only at what was recorded, so no row depends on
// an earlier one.
class StatusReportTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The head: owner line and title, the address block, and with "m&it
    // Kopfdaten" the order reference, the description and the billing
    // sentence, each below the one before; the entries 5 mm below the last.
    void head_data()
    {
        // The names and types of the columns must agree with the QFETCH lines in head(); Qt Test
        // looks them up by name at run time.
        QTest::addColumn<bool>("headData");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QString>("billing");

        // The leading blank separates the note from the fixed price sentence. The row where the
        // note stands alone expects the same blank at its start.
        const QString plus =
            QStringLiteral(" Angefallene Aufwandskosten werden gemäß der beiliegenden Aufstellung abgerechnet.");
        // The rate of 95,00 would call for a billing sentence, so this row shows that the sentence
        // depends on the head data too.
        QTest::newRow("without head data")
            << false << QStringLiteral("B-4711") << QStringLiteral("95,00") << false << false << QString();
        // Together with the next row this fixes the limit: the hourly sentence appears only for a
        // rate above 2,00.
        QTest::newRow("rate 2,00: no billing sentence")
            << true << QString() << QStringLiteral("2,00") << false << false << QString();
        QTest::newRow("rate 2,01: billing sentence, order reference")
            << true << QStringLiteral("B-4711") << QStringLiteral("2,01") << false << false
            << QStringLiteral("Arbeitszeit wird in Einheiten à 1 Minute mit einem Stundensatz von 2,01 € netto "
                              "abgerechnet.");
        QTest::newRow("rate 2,00 with costs apart: the costs' note alone")
            << true << QString() << QStringLiteral("2,00") << false << true << plus;
        // With a fixed price the rate field is quoted as the price, and the hourly sentence gives
        // way to the one on the fixed price.
        QTest::newRow("fixed price with costs apart")
            << true << QString() << QStringLiteral("1.500,00") << true << true
            << QStringLiteral("Für die Arbeiten wurde der Pauschalpreis von 1.500,00 € netto vereinbart.") + plus;
    }
    void head()
    {
        QFETCH(bool, headData);
        QFETCH(QString, order);
        QFETCH(QString, rate);
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(QString, billing);

        Run run;
        // The choice and the project data have to be changed before build(), which reads them
        // once.
        run.input.request.choice.withHeadData = headData;
        records::ProjectMasterData &project = run.input.request.project;
        project.order = order;
        project.rate = rate;
        project.fixedPrice = fixedPrice;
        project.timeOnly = timeOnly;
        run.entries({kEntry75});
        const RecordingCanvas &canvas = run.build();

        // An empty order takes its whole line out of the title, so the title box may end higher.
        // The address below is therefore measured from the box's own lower edge.
        const QString title = order.isEmpty() ? QStringLiteral("Demo\nProjektstatus\n11.03.2024") : kTitle;
        // Owner and title start at the same height: the owner covers 20 to 100 mm, the title 110
        // to 190 mm.
        checkBox(canvas.find(QStringLiteral("Max Mustermann\nWebdesign")), 20, 20, 80, Alignment::Left, 14, true);
        const Text titleBox = canvas.find(title);
        checkBox(titleBox, 110, 20, 80, Alignment::Right, 14, true);
        const Text address = canvas.find(kAddress);
        checkBox(address, 20, titleBox.lowerEdge + 2, 100, Alignment::Left);

        // Follows the lower edge of the last block the row expects. Blocks left out do not move
        // it, so the entry check at the end fits each combination.
        int lastEdge = address.lowerEdge;
        // Looked up in every row: where the line is not expected, the page of 0 proves that it was
        // not drawn.
        const Text zeichen = canvas.find(QStringLiteral("Ihr Zeichen: B-4711"));
        if (headData && !order.isEmpty()) {
            checkBox(zeichen, 20, address.lowerEdge, 100, Alignment::Left);
            lastEdge = zeichen.lowerEdge;
        } else {
            QCOMPARE(zeichen.page, 0);
        }
        const Text description = canvas.find(QStringLiteral("Webseite erneuern"));
        if (headData) {
            // The 5 mm gap lies above the description, whether the address or the order reference
            // is the block before it.
            checkBox(description, 20, lastEdge + 5, 170, Alignment::Left);
            lastEdge = description.lowerEdge;
        } else {
            QCOMPARE(description.page, 0);
        }
        if (!billing.isEmpty()) {
            const Text sentence = canvas.find(billing);
            // Joins the description without a gap. The rows with a sentence all have head data, so
            // the description is there to measure from.
            checkBox(sentence, 20, description.lowerEdge, 170, Alignment::Left);
            lastEdge = sentence.lowerEdge;
        }
        // Works in both directions: the hourly sentence must be there when the row expects it, and
        // no box may start like it otherwise, which a lookup of the expected text alone would not
        // notice.
        QVERIFY(startingWith(canvas, QStringLiteral("Arbeitszeit")).isEmpty() ==
                !billing.startsWith(QStringLiteral("Arbeitszeit")));
        QVERIFY(startingWith(canvas, QStringLiteral("Für die")).isEmpty() == !fixedPrice);
        // Without head data lastEdge is still the lower edge of the address, so the entries then
        // start 5 mm below that.
        QCOMPARE(leftColumn(canvas, QStringLiteral("05.03.2024, 10:00:00")).top, lastEdge + 5);
        QCOMPARE(canvas.info().title, QStringLiteral("Demo"));
        QCOMPARE(canvas.info().author, QStringLiteral("Horalis"));
    }

    // An entry's two columns side by side; time "ohne Berechnung" carries
    // the mark beside both lines of its times, a cost its own line.
    void entry_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("marked");

        // An empty cost field adds no "Aufwand" line: the left column ends with the duration, here
        // 1:15 h.
        QTest::newRow("75 minutes") << kEntry75
                                    << QStringLiteral("05.03.2024, 10:00:00 -\n05.03.2024, 11:15:00 = 1:15 h")
                                    << QStringLiteral("Entwurf") << false;
        // Equal start and end times give 0:00 h and the entry is still drawn. The field after the
        // text becomes a second paragraph on its own line.
        QTest::newRow("0 minutes, two paragraphs")
            << QStringLiteral("20240305100000=20240305100000,,0,,,Notiz,\"zweiter Absatz\"")
            << QStringLiteral("05.03.2024, 10:00:00 -\n05.03.2024, 10:00:00 = 0:00 h")
            << QStringLiteral("Notiz\nzweiter Absatz") << false;
        QTest::newRow("ohne Berechnung with a cost")
            << kUnbilledCost
            << QStringLiteral("06.03.2024, 10:00:00 -\n06.03.2024, 10:30:00 = 0:30 h\nAufwand: 2 x 48,30 €")
            << QStringLiteral("Hosting") << true;
        // The stored 1234,5 is shown with a thousands dot and two decimals. Flag 0 keeps the mark
        // away although the entry has a cost.
        QTest::newRow("cost of thousands")
            << QStringLiteral("20240306100000=20240306100000,,0,\"1234,5\",1,Server")
            << QStringLiteral("06.03.2024, 10:00:00 -\n06.03.2024, 10:00:00 = 0:00 h\nAufwand: 1 x 1.234,50 €")
            << QStringLiteral("Server") << false;
    }
    void entry()
    {
        QFETCH(QString, line);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, marked);

        Run run;
        run.entries({line});
        const RecordingCanvas &canvas = run.build();
        const Text leftBox = canvas.find(left);
        // The top is compared with itself, since head() already fixes where the entries start.
        // What matters here is that the text and the mark share this top.
        checkBox(leftBox, 20, leftBox.top, 50, Alignment::Left);
        checkBox(canvas.find(right), 80, leftBox.top, 110, Alignment::Left);
        // The mark has two lines even when a cost adds a third line to the left column. It starts
        // 2 mm to the left of that column.
        const Text mark = canvas.find(QStringLiteral("¤\n¤"));
        if (marked)
            checkBox(mark, 18, leftBox.top, 5, Alignment::Left);
        else
            QCOMPARE(mark.page, 0);
    }

    // The summary: counts on the lines below the empty first line, which
    // holds the heading; time and cost lines only when there is time or
    // cost; the fixed price beside the first of its two label lines.
    void summary_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QString>("values");

        // The leading line break leaves the first line empty for the heading, which is a box of
        // its own at the same height. The value texts need the same line breaks, or the numbers
        // slip beside the wrong labels.
        const QString counts = QStringLiteral("\nEinträge gesamt:\nabrechenbar:\n");
        const QString h = QString(kNbsp) + QStringLiteral("(h)");
        const QString euro = QString(kNbsp) + QStringLiteral("(€)");
        const QString all = QStringLiteral("\nohne Berechnung:") + h + QStringLiteral("\nabrechenbar:") + h +
                            QStringLiteral("\nNettowert Zeit:") + euro + QStringLiteral("\nKosten/Aufwände:") + euro +
                            QStringLiteral("\n\nNettowert gesamt:") + euro;
        // The only entry is dropped, so both counts are 0 and the lines for time and costs are
        // missing. The net total remains with 0,00.
        QTest::newRow("every entry dropped")
            << QStringList{kUnbilledNoCost} << false << false << counts + QStringLiteral("\n\nNettowert gesamt:") + euro
            << QStringLiteral("\n0\n0\n\n\n0,00");
        // Of three entries two are counted and one is billable. The time gives 1.25 x 95,00 =
        // 118,75, the cost 2 x 48,30 = 96,60, together 215,35; the unbilled 0:30 is listed but
        // adds nothing.
        QTest::newRow("time and costs, the dropped entry not counted")
            << QStringList{kEntry75, kUnbilledCost, kUnbilledNoCost} << false << false << counts + all
            << QStringLiteral("\n2\n1\n\n0:30\n1:15\n118,75\n96,60\n\n215,35");
        // The 75,00 come from 1.25 hours at the budget field's 60,00, not from the rate field,
        // which holds the price. The price has its own line and does not enter the net total.
        QTest::newRow("fixed price for everything, internal rate")
            << QStringList{kEntry75} << true << false
            << counts + QStringLiteral("\nabrechenbar:") + h + QStringLiteral("\nNettowert Zeit:") + euro +
                   QStringLiteral("\n\nNettowert gesamt:") + euro + QStringLiteral("\n\nProjektpauschale:") + euro +
                   QStringLiteral("\n(für alles)")
            << QStringLiteral("\n1\n1\n\n1:15\n75,00\n\n75,00\n\n1.500,00");
        // There is no billable time, so the line for its net value is missing and the total is the
        // cost alone, 96,60. timeOnly changes the note below the price to "(für Arbeitszeit)".
        QTest::newRow("fixed price for the time")
            << QStringList{kUnbilledCost} << true << true
            << counts + QStringLiteral("\nohne Berechnung:") + h + QStringLiteral("\nKosten/Aufwände:") + euro +
                   QStringLiteral("\n\nNettowert gesamt:") + euro + QStringLiteral("\n\nProjektpauschale:") + euro +
                   QStringLiteral("\n(für Arbeitszeit)")
            << QStringLiteral("\n1\n0\n\n0:30\n96,60\n\n96,60\n\n1.500,00");
    }
    void summary()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(QString, labels);
        QFETCH(QString, values);

        Run run;
        run.input.request.project.fixedPrice = fixedPrice;
        run.input.request.project.timeOnly = timeOnly;
        // Follows the double use of the field: the agreed price for the fixed price rows, the
        // hourly rate for the others.
        run.input.request.project.rate = fixedPrice ? QStringLiteral("1.500,00") : QStringLiteral("95,00");
        run.entries(lines);
        const RecordingCanvas &canvas = run.build();

        const Text labelBox = canvas.find(labels);
        const QList<Text> all = canvas.texts();
        // If the labels are not found, the message shows the text of the last box drawn, or
        // nothing when the canvas is empty.
        QVERIFY2(labelBox.page > 0, qPrintable(all.isEmpty() ? QString() : all.last().text));
        // Labels end at 160 mm and values at 190 mm, both right-aligned. The equal tops keep each
        // number on the line of its label.
        checkBox(labelBox, 110, labelBox.top, 50, Alignment::Right);
        checkBox(canvas.find(values), 170, labelBox.top, 20, Alignment::Right);
        checkBox(canvas.find(QStringLiteral("Zusammenfassung")), 20, labelBox.top, 100, Alignment::Left, 11, true);
        // 9 mm below the last entry (its lower edge + 2) or the head
        const QList<Text> entries = startingWith(canvas, QStringLiteral("0"));
        // The value box starts with a line break, so the prefix "0" finds only the left columns of
        // entries dated the 1st to the 9th. This holds while the left column is at least as tall
        // as the text beside it. With no entry the summary starts 5 + 9 = 14 mm below the address.
        const int above = entries.isEmpty() ? canvas.find(kAddress).lowerEdge + 5 : entries.last().lowerEdge + 2;
        QCOMPARE(labelBox.top, above + 9);
    }

    // Grouped by category: a heading before each section's first entry and
    // a sum block after it, left out for a section whose sums are all 0
    // when another follows; the last section's block always has its heading.
    void sections_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("headings");
        QTest::addColumn<QStringList>("blockLabels");
        QTest::addColumn<QStringList>("blockValues");

        // No time and no cost, so all sums of its section are 0. It has category A as hourA does,
        // which lets the rows put a zero section first or last.
        const QString zeroA = QStringLiteral("20240305100000=20240305100000,A,0,,,Skizze");
        const QString hourA = QStringLiteral("20240305110000=20240305120000,A,0,,,Entwurf");
        const QString zeroB = QStringLiteral("20240306100000=20240306100000,B,0,,,Notiz");
        // Unbilled time with a cost: the block lists 0:30 without billing and 3 x 10,00 = 30,00,
        // and has no line for billable time.
        const QString mixedB = QStringLiteral("20240306110000=20240306113000,B,-1,\"10,00\",3,Material");
        const QString hour = QStringLiteral("Abschnittssumme Entwurf:\nabrechenbar: (h)\nNettowert Zeit: (€)");
        // Two headings but one block: section A is all zeros and another section follows, so only
        // its heading and entry are drawn.
        QTest::newRow("zero section followed by another")
            << QStringList{zeroA, mixedB} << QStringList{QStringLiteral("Entwurf"), QStringLiteral("Umsetzung")}
            << QStringList{QStringLiteral("Abschnittssumme Umsetzung:\nohne Berechnung: (h)\nKosten/Aufwände: (€)")}
            << QStringList{QStringLiteral("\n0:30\n30,00")};
        // Section B is just as empty but comes last, so its block stays with the heading line
        // alone, beside an empty value text.
        QTest::newRow("last section with zero sums keeps its heading line")
            << QStringList{hourA, zeroB} << QStringList{QStringLiteral("Entwurf"), QStringLiteral("Umsetzung")}
            << QStringList{hour, QStringLiteral("Abschnittssumme Umsetzung:")}
            << QStringList{QStringLiteral("\n1:00\n95,00"), QString()};
        // The section without a category also gets a heading, with empty text, and its block names
        // no category. 15 minutes at 95,00 give 23,75.
        QTest::newRow("without category, then a category")
            << QStringList{QStringLiteral("20240304100000=20240304101500,,0,,,Anruf"), hourA}
            << QStringList{QString(), QStringLiteral("Entwurf")}
            << QStringList{QStringLiteral("Abschnittssumme:\nabrechenbar: (h)\nNettowert Zeit: (€)"), hour}
            << QStringList{QStringLiteral("\n0:15\n23,75"), QStringLiteral("\n1:00\n95,00")};
    }
    void sections()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, headings);
        QFETCH(QStringList, blockLabels);
        QFETCH(QStringList, blockValues);

        Run run;
        run.input.request.choice.grouped = true;
        run.entries(lines);
        const RecordingCanvas &canvas = run.build();

        QList<qsizetype> headingIndices;
        QList<Text> labelBoxes;
        QList<Text> valueBoxes;
        const QList<Text> texts = canvas.texts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const Text &text = texts.at(i);
            // Size and weight pick out the headings, because an empty heading could not be found
            // by its text. The summary's heading looks the same and is left out by name.
            if (text.points == 11 && text.bold && text.text != QLatin1String("Zusammenfassung"))
                headingIndices.append(i);
            if (text.text.startsWith(QLatin1String("Abschnittssumme"))) {
                labelBoxes.append(text);
                // The values are drawn directly after their labels. value() gives a default Text
                // if the labels were the last box, where at() would assert.
                valueBoxes.append(texts.value(i + 1));
            }
        }
        // A wrong number of headings ends the test here, before the loop would index past the end
        // of the list.
        QCOMPARE(headingIndices.size(), headings.size());
        for (qsizetype i = 0; i < headings.size(); ++i) {
            const Text &heading = texts.at(headingIndices.at(i));
            QCOMPARE(heading.text, headings.at(i));
            // Only the left edge, width and style are compared; the height is checked through the
            // first entry below.
            checkBox(heading, 20, heading.top, 180, Alignment::Left, 11, true);
            // the section's first entry follows 1 mm below its heading
            qsizetype next = headingIndices.at(i) + 1;
            // Skips other boxes, such as the mark of an unbilled entry, until a text contains the
            // line end between start and end time.
            while (next < texts.size() && !texts.at(next).text.contains(QLatin1String(" -\n")))
                ++next;
            QVERIFY(next < texts.size());
            QCOMPARE(texts.at(next).top, heading.lowerEdge + 1);
        }
        QCOMPARE(labelBoxes.size(), blockLabels.size());
        for (qsizetype i = 0; i < blockLabels.size(); ++i) {
            QCOMPARE(labelBoxes.at(i).text, blockLabels.at(i));
            QCOMPARE(valueBoxes.at(i).text, blockValues.at(i));
            checkBox(labelBoxes.at(i), 90, labelBoxes.at(i).top, 70, Alignment::Right);
            checkBox(valueBoxes.at(i), 170, labelBoxes.at(i).top, 20, Alignment::Right);
        }
        // the last block stands 5 mm below the last entry
        const QList<Text> entries = startingWith(canvas, QStringLiteral("0"));
        // Each entry is followed by 2 mm of space, and the block stands 5 mm below that. last()
        // has a box to return, since the sizes were compared above and every row expects a block.
        QCOMPARE(labelBoxes.last().top, entries.last().lowerEdge + 2 + 5);
    }

    // Without grouping there are neither headings nor sum blocks.
    void ungrouped_hasNoSections()
    {
        Run run;
        // The entries have categories, so only the missing grouping choice keeps the sections
        // away. Their texts equal the category names: a heading would start at 20 mm, an entry's
        // text starts at 80 mm.
        run.entries({QStringLiteral("20240305110000=20240305120000,A,0,,,Entwurf"),
                     QStringLiteral("20240306110000=20240306120000,B,0,,,Umsetzung")});
        const RecordingCanvas &canvas = run.build();
        QVERIFY(startingWith(canvas, QStringLiteral("Abschnittssumme")).isEmpty());
        QCOMPARE(canvas.find(QStringLiteral("Entwurf")).left, 80);
        QCOMPARE(canvas.find(QStringLiteral("Umsetzung")).left, 80);
    }

    // A heading never stands alone at the foot of a page: for every height
    // of the section above, the next heading shares its page with its first
    // entry, and some heights move it although it alone would still fit.
    void heading_keptWithItsFirstEntry()
    {
        int moved = 0;
        // The number of lines shifts the end of section A step by step across the end of page 1,
        // so that the break falls at different places around the next heading.
        for (int lines = 40; lines <= 62; ++lines) {
            Run run;
            run.input.request.choice.grouped = true;
            QStringList paragraphs;
            for (int i = 0; i < lines; ++i)
                paragraphs.append(QStringLiteral("Zeile"));
            // The paragraphs make one tall entry in section A. The text in section B differs from
            // its category name, so the lookup of "Umsetzung" can only mean the heading.
            run.entries({QStringLiteral("20240305100000=20240305110000,A,0,,,") + paragraphs.join(QLatin1Char(',')),
                         QStringLiteral("20240306100000=20240306110000,B,0,,,Programmierung")});
            const RecordingCanvas &canvas = run.build();
            const Text heading = canvas.find(QStringLiteral("Umsetzung"));
            const Text entry = leftColumn(canvas, QStringLiteral("06.03.2024, 10:00:00"));
            QVERIFY(heading.bold);
            QCOMPARE(entry.page, heading.page);
            QCOMPARE(entry.top, heading.lowerEdge + 1);
            const QList<Text> blocks = startingWith(canvas, QStringLiteral("Abschnittssumme Entwurf"));
            QCOMPARE(blocks.size(), 1);
            const Text &block = blocks.first();
            // Looks only at heights where the break falls exactly between the sum block and the
            // heading; in the others the block has moved too, or the heading still fits.
            if (heading.page == 2 && block.page == 1) {
                QCOMPARE(heading.top, 30);
                // the heading alone would have fit below the block
                if (block.lowerEdge + (heading.lowerEdge - heading.top) <= 270)
                    ++moved;
            }
        }
        // Without this the test could pass although no height ever produced the case it is about.
        QVERIFY(moved > 0);
    }

    // Three pages: every footer counts "Seite n von 3" with the owner line
    // in ordinary blanks; pages 2 and 3 start with the title on one centred
    // line and go on at 30 mm.
    void pagebreaks_footersAndHeader()
    {
        Run run;
        QStringList lines;
        // 28 days with two half hours each give 56 entries of two lines, enough for three pages.
        // The first line reads 20240301080000=20240301083000.
        for (int day = 1; day <= 28; ++day) {
            for (int hour = 8; hour <= 9; ++hour)
                lines.append(QString::asprintf("202403%02d%02d0000=202403%02d%02d3000,,0,,,Arbeit,\"zweite Zeile\"",
                                               day, hour, day, hour));
        }
        run.entries(lines);
        const RecordingCanvas &canvas = run.build();
        // The footer on page 1 already names the total, so the measuring pass has to arrive at the
        // same number of pages as the printing pass.
        QCOMPARE(run.report.pageTotal, 3);
        QCOMPARE(canvas.pageCount(), 3);
        QCOMPARE(run.canvases.measuring.pageCount(), 3);

        // No-break spaces take the place of all blanks here, while the footers below are compared
        // with ordinary ones.
        const QString header =
            QStringLiteral("Demo • B-4711 • Projektstatus • 11.03.2024").replace(QLatin1Char(' '), kNbsp);
        for (int page = 1; page <= 3; ++page) {
            const QList<Text> onPage = canvas.textsOnPage(page);
            QVERIFY(!onPage.isEmpty());
            QList<Text> footers;
            for (const Text &text : onPage) {
                // The height of 280 mm lies below the text area, so it tells footers from the rest
                // of the page.
                if (text.top == 280)
                    footers.append(text);
            }
            QCOMPARE(footers.size(), 2);
            QCOMPARE(footers.at(0).text, QStringLiteral("Seite %1 von 3").arg(page));
            checkBox(footers.at(0), 100, 280, 91, Alignment::Right);
            QCOMPARE(footers.at(1).text, QStringLiteral("Max Mustermann • Webdesign"));
            checkBox(footers.at(1), 20, 280, 150, Alignment::Left);
            if (page == 1)
                continue;
            // The header is the first box drawn on a following page, and the box after it is the
            // first of the continued content.
            QCOMPARE(onPage.at(0).text, header);
            checkBox(onPage.at(0), 20, 12, 170, Alignment::Centre);
            QCOMPARE(onPage.at(1).top, 30);
            for (const Text &text : onPage)
                QVERIFY2(text.lowerEdge <= 270 || text.top == 280, qPrintable(text.text));
        }
    }
};

// Runs the slots with a QCoreApplication and needs no display. The moc file is included below
// because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(StatusReportTest)
#include "statusreport_test.moc"
