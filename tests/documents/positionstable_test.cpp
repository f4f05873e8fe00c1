/*
 * Lays out the positions table of an invoice on a canvas that records drawing calls, then checks
 * page, place, width, font and wording of the texts and the sums the table keeps. Test entries are
 * encoded as list text and go through the table, the page handling and the writer down to the
 * canvas, where the tests look them up. Headings come first, because the edge they return is where
 * the rows begin; each later step likewise starts from the edge the step before it returned. The
 * sums build up in the table as rows are drawn, so they are read after the run.
 */
#include "documents/documentpages.h"
#include "documents/framesettings.h"
#include "documents/pagewriter.h"
#include "documents/positionstable.h"
#include "documents/recordingcanvas.h"
#include "records/inifile.h"
#include "records/listtext.h"

#include <QTest>

using documents::Alignment;
using documents::RecordingCanvas;

namespace {

// No-break spaces between a section sum's label and its amount. The drawn text is compared
// character by character, so ordinary spaces in the expected string would make the grouping test
// fail.
const QString kNbsp3 = QStringLiteral("\u00a0\u00a0\u00a0");

// An evaluated entry as evaluateentries gives it.
QString entry(const QString &category, int minutes, const QString &text, const QString &cost = QString(),
              const QString &count = QString(), const QString &amount = QStringLiteral("0,00"),
              const QString &flag = QStringLiteral("0"))
{
    // The order of the fields is the format the table decodes, so a swapped pair would give wrong
    // rows rather than an error here. The two time stamps are the same for each entry, one hour
    // apart, while the tests pass 0 to 135 minutes: the expected hours follow the minutes field,
    // not the stamps. With the flag "-1" an entry's time is neither shown nor valued.
    return records::encodeListText({category, QStringLiteral("20240301090000"), QStringLiteral("20240301100000"),
                                    QString::number(minutes), flag, cost, count, amount, text});
}

// A box as the recording canvas saw it: page, left, top, width.
using Box = QList<int>;

// Being a plain list of int, a box can be a test data column and be compared and nested in lists
// without registering a type of its own.
Box box(const RecordingCanvas::Text &text)
{
    // The height is not part of a box. It shows only indirectly, through the top of the next text
    // and the lower edge that the table returns.
    return Box{text.page, text.left, text.top, text.width};
}

// One pass of an invoice with a positions table, on a recording canvas.
class Table final
{
public:
    // Builds the whole chain from settings to table and leaves it on page 1, ready for headings.
    // Each test makes a fresh one, since recorded texts and sums pile up in it.
    explicit Table(const documents::PositionsOptions &options, const QString &configText = QString())
        : config(records::IniFile::fromText(configText, records::TextEncoding::Utf8Bom)), writer(canvas),
          frame(documents::frameSettings(config, QStringLiteral("Arial"), QStringLiteral("Erika Muster"))),
          pages(writer, frame, 1, 0), table(pages, documents::positionsTexts(config), options)
    {
        // The running header does not appear on page 1. The tests find it on page 2 only, and the
        // headings are the first texts on the canvas.
        pages.setRunningHeader(QStringLiteral("Kopfzeile"));
        pages.startFirstPage();
        // The millimetres expected in the tests rest on the 9 pt line of 15 px; another size would
        // shift the lower edges.
        writer.setFont(frame.family, 9, false);
    }
    // The members are tied to each other: what the table draws must end up in this object's
    // canvas, where the test looks for it. Forbidding copies keeps that chain within one object.
    Table(const Table &) = delete;
    Table &operator=(const Table &) = delete;

    // the headings below an introduction ending at `introduction`, then the rows
    int run(int introduction, const QStringList &entries)
    {
        // The headings are an argument of the call, so they are drawn before any row. With an
        // introduction ending at 120 they stand at 124 to 128, and the rows begin 4 mm further
        // down, at 132.
        return table.positions(entries, table.headings(introduction));
    }

    // Members are initialised in the order declared here, whatever the constructor's list says.
    // The writer needs the canvas, the frame needs the settings, the pages need writer and frame,
    // and the table needs pages and settings, so moving a line up could hand over an object that
    // does not exist yet.
    records::IniFile config;
    RecordingCanvas canvas;
    documents::PageWriter writer;
    documents::FrameSettings frame;
    documents::DocumentPages pages;
    documents::PositionsTable table;
};

// The rate is an amount per hour, unless a test also sets fixedPrice: then it is the whole price,
// as with the 1500 used below. At 95 per hour, 90 minutes give 142,50.
documents::PositionsOptions options(double rate = 95)
{
    documents::PositionsOptions result;
    result.rate = rate;
    return result;
}

} // namespace

// The recording canvas's 9 pt line is 15 px (4 mm); a row of one line takes
// 6 mm: 1 mm above it, 4 mm of text (rounded from the pixels), 1 mm below.
class PositionsTableTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headings_standBelowTheIntroduction()
    {
        Table table(options());
        QCOMPARE(table.table.headings(120), 132);
        const QStringList headings{QStringLiteral("Pos"), QStringLiteral("Leistung"), QStringLiteral("Aufwand"),
                                   QStringLiteral("Positionswert")};
        // Columns run from 20 to 25, 27 to 127, 129 to 159 and 161 to 191 mm, with 2 mm between
        // them. The three lists are read by the same index, so a new column needs an entry in
        // each, and the loop's limit raised.
        const QList<Box> boxes{{1, 20, 124, 5}, {1, 27, 124, 100}, {1, 129, 124, 30}, {1, 161, 124, 30}};
        const QList<Alignment> alignments{Alignment::Centre, Alignment::Left, Alignment::Right, Alignment::Right};
        for (int i = 0; i < 4; ++i) {
            const RecordingCanvas::Text text = table.canvas.find(headings.at(i));
            QCOMPARE(box(text), boxes.at(i));
            QCOMPARE(text.alignment, alignments.at(i));
            QVERIFY(text.bold);
            QCOMPARE(text.points, 9.0);
        }
    }

    // The headings never stand with less than 45 mm left below them: the
    // measured "Pos" heading ends 4 mm below its top.
    void headings_45mmRule_data()
    {
        QTest::addColumn<int>("introduction");
        QTest::addColumn<Box>("pos");
        QTest::addColumn<int>("lowerEdge");
        // top 221, heading ends at 225: 225 + 45 = 270 still fits
        QTest::newRow("ends at 225: stays") << 217 << Box{1, 20, 221, 5} << 229;
        // top 222, heading ends at 226: 271, so page 2, 4 mm below the running header
        QTest::newRow("ends at 226: moves to page 2") << 218 << Box{2, 20, 17, 5} << 25;
    }
    void headings_45mmRule()
    {
        QFETCH(int, introduction);
        QFETCH(Box, pos);
        QFETCH(int, lowerEdge);
        Table table(options());
        QCOMPARE(table.table.headings(introduction), lowerEdge);
        QCOMPARE(box(table.canvas.find(QStringLiteral("Pos"))), pos);
        // Only a page change writes these two texts: the header at the top of page 2 and the
        // footer of the page being left. The footer's total remains 1 although a second page
        // follows.
        if (pos.first() == 2) {
            // The parentheses around the box are needed: the preprocessor does not treat braces as
            // grouping, so the commas inside would split the macro's arguments.
            QCOMPARE(box(table.canvas.find(QStringLiteral("Kopfzeile"))), (Box{2, 20, 10, 171}));
            QCOMPARE(table.canvas.find(QStringLiteral("Seite 1 von 1")).page, 1);
        }
    }

    // Rows from the headings' lower edge 132 mm: which text stands where.
    void rows_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("festpreisShown");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<int>("lowerEdge");

        // One line of text: 132 + 1 puts it at 133, 4 mm of text end at 137, and 1 mm below gives
        // 138. The value is 1.5 hours at 95, so 142,50.
        QTest::newRow("a row with time")
            << QStringList{entry(QString(), 90, QStringLiteral("Beratung"))} << false
            << QStringList{QStringLiteral("1"), QStringLiteral("Beratung"), QStringLiteral("1:30 h"),
                           QStringLiteral("142,50 €")}
            << QList<Box>{{1, 20, 133, 5}, {1, 27, 133, 100}, {1, 129, 133, 30}, {1, 161, 133, 30}} << 138;
        // Time and cost are one text with a line break in each column, not two texts. Two lines
        // are 30 px, or 8 mm, so the row ends at 133 + 8 + 1 = 142.
        QTest::newRow("time and a cost: two lines in the effort and value columns")
            << QStringList{entry(QString(), 60, QStringLiteral("Montage"), QStringLiteral("12,50"), QStringLiteral("2"),
                                 QStringLiteral("25"))}
            << false
            << QStringList{QStringLiteral("1"), QStringLiteral("Montage"), QStringLiteral("1:00 h\n2 x 12,50 €"),
                           QStringLiteral("95,00 €\n25,00 €")}
            << QList<Box>{{1, 20, 133, 5}, {1, 27, 133, 100}, {1, 129, 133, 30}, {1, 161, 133, 30}} << 142;
        // A row without time or cost still draws its two right-hand texts, only empty, so they
        // count in the expected lists. The second row starts from the edge 138, with its text at
        // 139 and its end at 144.
        QTest::newRow("no time and no cost: number and text only")
            << QStringList{entry(QString(), 30, QStringLiteral("Notiz"), QString(), QString(), QStringLiteral("0,00"),
                                 QStringLiteral("-1")),
                           entry(QString(), 15, QStringLiteral("Telefonat"))}
            << false
            << QStringList{QStringLiteral("1"),
                           QStringLiteral("Notiz"),
                           QString(),
                           QString(),
                           QStringLiteral("2"),
                           QStringLiteral("Telefonat"),
                           QStringLiteral("0:15 h"),
                           QStringLiteral("23,75 €")}
            << QList<Box>{{1, 20, 133, 5}, {1, 27, 133, 100}, {1, 129, 133, 30}, {1, 161, 133, 30},
                          {1, 20, 139, 5}, {1, 27, 139, 100}, {1, 129, 139, 30}, {1, 161, 139, 30}}
            << 144;
        // Here the value text is left out altogether, not drawn empty: three texts instead of
        // four. The hours are still shown.
        QTest::newRow("a fixed price shows no value per position")
            << QStringList{entry(QString(), 90, QStringLiteral("Beratung"))} << true
            << QStringList{QStringLiteral("1"), QStringLiteral("Beratung"), QStringLiteral("1:30 h")}
            << QList<Box>{{1, 20, 133, 5}, {1, 27, 133, 100}, {1, 129, 133, 30}} << 138;
        // The tallest cell decides the height. Three lines are 45 px, rounded to 12 mm, so the
        // first row ends at 133 + 12 + 1 = 146 and the next text stands at 147.
        QTest::newRow("a text of three lines makes the row higher")
            << QStringList{entry(QString(), 60, QStringLiteral("a\nb\nc")), entry(QString(), 60, QStringLiteral("d"))}
            << false << QStringList{QStringLiteral("1"),       QStringLiteral("a\nb\nc"), QStringLiteral("1:00 h"),
                                    QStringLiteral("95,00 €"), QStringLiteral("2"),       QStringLiteral("d"),
                                    QStringLiteral("1:00 h"),  QStringLiteral("95,00 €")}
            << QList<Box>{{1, 20, 133, 5}, {1, 27, 133, 100}, {1, 129, 133, 30}, {1, 161, 133, 30},
                          {1, 20, 147, 5}, {1, 27, 147, 100}, {1, 129, 147, 30}, {1, 161, 147, 30}}
            << 152;
    }
    void rows()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, festpreisShown);
        QFETCH(QStringList, texts);
        QFETCH(QList<Box>, boxes);
        QFETCH(int, lowerEdge);
        documents::PositionsOptions rowOptions = options();
        rowOptions.festpreisShown = festpreisShown;
        rowOptions.fixedPrice = festpreisShown;
        Table table(rowOptions);
        QCOMPARE(table.run(120, entries), lowerEdge);
        // Skipping exactly four texts also shows that starting page 1 writes nothing of its own:
        // one more text there would push every expected text out of step.
        const QList<RecordingCanvas::Text> drawn = table.canvas.texts().mid(4); // after the headings
        QStringList drawnTexts;
        QList<Box> drawnBoxes;
        for (const RecordingCanvas::Text &text : drawn) {
            drawnTexts.append(text.text);
            drawnBoxes.append(box(text));
            QVERIFY(!text.bold);
            QCOMPARE(text.points, 9.0);
        }
        QCOMPARE(drawnTexts, texts);
        QCOMPARE(drawnBoxes, boxes);
    }

    // 95,00 €/h for 20 and 135 minutes and 48,30 € of costs: the position
    // values print 31,67 € and 213,75 €, and the sums add what is printed
    // (unrounded, the time value would be 245,4167 €).
    void sums_addThePrintedPositionValues()
    {
        Table table(options());
        table.run(120, {entry(QString(), 20, QStringLiteral("Abstimmung")),
                        entry(QString(), 135, QStringLiteral("Umsetzung")),
                        entry(QString(), 0, QStringLiteral("Material"), QStringLiteral("48,30"), QStringLiteral("1"),
                              QStringLiteral("48,3"), QStringLiteral("-1"))});
        // 20 minutes at 95 are 31,6667, printed as 31,67; 135 minutes are exactly 213,75. Together
        // the printed values make the 245.42 expected below. QCOMPARE allows doubles only a tiny
        // relative difference, so the unrounded sum would not pass.
        QCOMPARE(table.canvas.find(QStringLiteral("31,67 €")).page, 1);
        QCOMPARE(table.canvas.find(QStringLiteral("213,75 €")).page, 1);
        // This text is found on its own because the entry has no billed time; with time, the hours
        // would be the first line of the same text.
        QCOMPARE(table.canvas.find(QStringLiteral("1 x 48,30 €")).left, 129);
        QCOMPARE(table.table.sums().timeValue, 245.42);
        // 20 + 135 + 0 minutes. The costs are kept in a sum of their own and are not part of the
        // time value.
        QCOMPARE(table.table.sums().totalMinutes, 155);
        QCOMPARE(table.table.sums().billedCosts, 48.3);
    }

    void costs_ofAFixedPrice_billedOnlyWithTimeOnly_data()
    {
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<double>("billedCosts");
        QTest::newRow("without nur Zeit") << false << 0.0;
        QTest::newRow("with nur Zeit") << true << 25.0;
    }
    void costs_ofAFixedPrice_billedOnlyWithTimeOnly()
    {
        QFETCH(bool, timeOnly);
        QFETCH(double, billedCosts);
        documents::PositionsOptions fixed = options(1500);
        fixed.fixedPrice = true;
        fixed.festpreisShown = true;
        fixed.timeOnly = timeOnly;
        Table table(fixed);
        table.run(120, {entry(QString(), 0, QStringLiteral("Material"), QStringLiteral("12,50"), QStringLiteral("2"),
                              QStringLiteral("25"))});
        QCOMPARE(table.table.sums().billedCosts, billedCosts);
        // Page 0 is what the lookup gives when no such text was drawn. So a fixed price without
        // timeOnly leaves the cost out of the row as well as out of the sum, and the two stay in
        // step.
        QCOMPARE(table.canvas.find(QStringLiteral("2 x 12,50 €")).page, timeOnly ? 1 : 0);
    }

    void grouping_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QList<bool>>("bold");

        // heading 11 pt at 132 (ends at 137 mm), the row at 139, its section sum line at 145
        QTest::newRow("one group")
            << QStringList{entry(QStringLiteral("Beratung"), 60, QStringLiteral("Workshop"))}
            << QStringList{QStringLiteral("Beratung"),
                           QStringLiteral("1"),
                           QStringLiteral("Workshop"),
                           QStringLiteral("1:00 h"),
                           QStringLiteral("95,00 €"),
                           QStringLiteral("Abschnittssumme Beratung:") + kNbsp3 + QStringLiteral("95,00 €")}
            << QList<Box>{{1, 20, 132, 107}, {1, 20, 139, 5},   {1, 27, 139, 100},
                          {1, 129, 139, 30}, {1, 161, 139, 30}, {1, 27, 144, 132}}
            << QList<bool>{true, false, false, false, false, true};
        // A group without a name still draws a heading text, but an empty one without height: the
        // row's text moves up to 134. The first section sum stands at 139 and ends at 143, where
        // the next heading begins. Position numbers run on across groups, so the second group
        // starts with 2.
        QTest::newRow("two groups, the first without category")
            << QStringList{entry(QString(), 60, QStringLiteral("Workshop")),
                           entry(QStringLiteral("Reise"), 0, QStringLiteral("Bahn"), QStringLiteral("80"),
                                 QStringLiteral("1"), QStringLiteral("80"))}
            << QStringList{QString(),
                           QStringLiteral("1"),
                           QStringLiteral("Workshop"),
                           QStringLiteral("1:00 h"),
                           QStringLiteral("95,00 €"),
                           QStringLiteral("Abschnittssumme:") + kNbsp3 + QStringLiteral("95,00 €"),
                           QStringLiteral("Reise"),
                           QStringLiteral("2"),
                           QStringLiteral("Bahn"),
                           QStringLiteral("1 x 80,00 €"),
                           QStringLiteral("80,00 €"),
                           QStringLiteral("Abschnittssumme Reise:") + kNbsp3 + QStringLiteral("80,00 €")}
            << QList<Box>{{1, 20, 132, 107}, {1, 20, 134, 5},   {1, 27, 134, 100}, {1, 129, 134, 30},
                          {1, 161, 134, 30}, {1, 27, 139, 132}, {1, 20, 143, 107}, {1, 20, 150, 5},
                          {1, 27, 150, 100}, {1, 129, 150, 30}, {1, 161, 150, 30}, {1, 27, 155, 132}}
            << QList<bool>{true, false, false, false, false, true, true, false, false, false, false, true};
        // Neither time nor cost is billed here, so the group's sum is 0. The heading and the row
        // are drawn all the same; only the closing line is missing.
        QTest::newRow("a group whose sum is 0 gets no section sum line")
            << QStringList{entry(QStringLiteral("Intern"), 60, QStringLiteral("Notiz"), QString(), QString(),
                                 QStringLiteral("0,00"), QStringLiteral("-1"))}
            << QStringList{QStringLiteral("Intern"), QStringLiteral("1"), QStringLiteral("Notiz"), QString(), QString()}
            << QList<Box>{{1, 20, 132, 107}, {1, 20, 139, 5}, {1, 27, 139, 100}, {1, 129, 139, 30}, {1, 161, 139, 30}}
            << QList<bool>{true, false, false, false, false};
    }
    void grouping()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, texts);
        QFETCH(QList<Box>, boxes);
        QFETCH(QList<bool>, bold);
        documents::PositionsOptions grouped = options();
        grouped.grouped = true;
        Table table(grouped);
        table.run(120, entries);
        QStringList drawnTexts;
        QList<Box> drawnBoxes;
        QList<bool> drawnBold;
        for (const RecordingCanvas::Text &text : table.canvas.texts().mid(4)) {
            drawnTexts.append(text.text);
            drawnBoxes.append(box(text));
            drawnBold.append(text.bold);
        }
        QCOMPARE(drawnTexts, texts);
        QCOMPARE(drawnBoxes, boxes);
        QCOMPARE(drawnBold, bold);
        // Group headings are larger than the 9 pt rows, which is why a named one takes 5 mm
        // instead of 4.
        QCOMPARE(table.canvas.find(texts.first()).points, 11.0);
    }

    // Rows from the lower edge 260: the first ends at 265 (+ 4 = 269, fits),
    // the second would end at 271 (+ 4 = 275): the Zwischensumme below it on
    // page 1, the headings at 20 mm on page 2, the Übertrag line, the row.
    void carryOverBreak_movesTheRowToTheNextPage()
    {
        Table table(options());
        // The rows are started directly, without run(): headings ending just above 260 would break
        // the 45 mm rule and move to page 2 themselves, and the rows would then fit.
        table.table.positions(
            {entry(QString(), 90, QStringLiteral("Erste")), entry(QString(), 30, QStringLiteral("Zweite"))}, 260);
        const RecordingCanvas &canvas = table.canvas;
        QCOMPARE(box(canvas.find(QStringLiteral("Erste"))), (Box{1, 27, 261, 100}));

        const RecordingCanvas::Text zwischensumme = canvas.find(QStringLiteral("Zwischensumme:"));
        // The first row's edge is 266 and the next text would stand at 267; the line comes 2 mm
        // below that, at 269.
        QCOMPARE(box(zwischensumme), (Box{1, 27, 269, 100}));
        QVERIFY(zwischensumme.bold);
        QCOMPARE(zwischensumme.alignment, Alignment::Right);
        QList<RecordingCanvas::Text> carried;
        for (const RecordingCanvas::Text &text : canvas.textsOnPage(1)) {
            if (text.top == 269)
                carried.append(text);
        }
        QCOMPARE(carried.size(), 3);
        // The carried amounts cover the first row alone. The break has to come before the second
        // row is added to the sums, otherwise page 1 would claim 2:00 h and 190,00.
        QCOMPARE(carried.at(1).text, QStringLiteral("1:30 h"));
        QCOMPARE(box(carried.at(1)), (Box{1, 129, 269, 30}));
        QCOMPARE(carried.at(2).text, QStringLiteral("142,50 €"));
        QCOMPARE(box(carried.at(2)), (Box{1, 161, 269, 30}));
        QCOMPARE(canvas.find(QStringLiteral("Seite 1 von 1")).page, 1);

        QCOMPARE(box(canvas.find(QStringLiteral("Kopfzeile"))), (Box{2, 20, 10, 171}));
        // After a break between rows the headings stand at 20, not at 17 as when the headings
        // themselves move to a new page.
        QCOMPARE(box(canvas.find(QStringLiteral("Positionswert"))), (Box{2, 161, 20, 30}));
        QVERIFY(canvas.find(QStringLiteral("Positionswert")).bold);
        // headings end at 24: the Übertrag line at 26, the row 4 mm below it
        const RecordingCanvas::Text uebertrag = canvas.find(QStringLiteral("Übertrag:"));
        QCOMPARE(box(uebertrag), (Box{2, 27, 26, 100}));
        QVERIFY(!uebertrag.bold);
        QList<RecordingCanvas::Text> carriedOver;
        for (const RecordingCanvas::Text &text : canvas.textsOnPage(2)) {
            if (text.top == 26)
                carriedOver.append(text);
        }
        QCOMPARE(carriedOver.size(), 3);
        QCOMPARE(carriedOver.at(1).text, QStringLiteral("1:30 h"));
        QCOMPARE(carriedOver.at(2).text, QStringLiteral("142,50 €"));
        // The carried line takes 4 mm from 26 and 4 mm follow, which gives 34. That is the top of
        // the text itself: the usual 1 mm above a row is not added again.
        QCOMPARE(box(canvas.find(QStringLiteral("Zweite"))), (Box{2, 27, 34, 100}));
        QCOMPARE(box(canvas.find(QStringLiteral("2"))), (Box{2, 20, 34, 5}));
        // 142,50 + 47,50: both rows are in the sum once, and the carried line adds nothing to it.
        QCOMPARE(table.table.sums().timeValue, 190.0);
    }

    void carryOverBreak_carryText_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("festpreisShown");
        QTest::addColumn<QString>("carry");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("next");
        // The value joins time and costs, 95 + 10 = 105, while the effort text lists hours and
        // costs on separate lines. Those two lines take 8 mm, so the next row stands at 26 + 8 + 4
        // = 38 instead of 34.
        QTest::newRow("time and costs") << QStringList{entry(QString(), 60, QStringLiteral("a"), QStringLiteral("5"),
                                                             QStringLiteral("2"), QStringLiteral("10"))}
                                        << false << QStringLiteral("1:00 h\n10,00 €") << QStringLiteral("105,00 €")
                                        << 38;
        QTest::newRow("only costs: 0:00 h above them")
            << QStringList{entry(QString(), 0, QStringLiteral("a"), QStringLiteral("5"), QStringLiteral("2"),
                                 QStringLiteral("10"), QStringLiteral("-1"))}
            << false << QStringLiteral("0:00 h\n10,00 €") << QStringLiteral("10,00 €") << 38;
        // The 60 minutes carry the flag "-1" and do not show up in the carried effort, which is
        // empty. The value is still printed, as 0,00, and the label alone gives the line its usual
        // height, hence 34.
        QTest::newRow("nothing billed yet")
            << QStringList{entry(QString(), 60, QStringLiteral("a"), QString(), QString(), QStringLiteral("0,00"),
                                 QStringLiteral("-1"))}
            << false << QString() << QStringLiteral("0,00 €") << 34;
        QTest::newRow("fixed price: no value in the Zwischensumme line")
            << QStringList{entry(QString(), 60, QStringLiteral("a"))} << true << QStringLiteral("1:00 h") << QString()
            << 34;
    }
    void carryOverBreak_carryText()
    {
        QFETCH(QStringList, entries);
        QFETCH(bool, festpreisShown);
        QFETCH(QString, carry);
        QFETCH(QString, value);
        QFETCH(int, next);
        documents::PositionsOptions carryOptions = options();
        carryOptions.festpreisShown = festpreisShown;
        Table table(carryOptions);
        const int lower = table.table.positions(entries, 200);
        // 270 still fits; beyond it the next row starts below the Übertrag line
        QCOMPARE(table.table.carryOverBreak(270, lower), lower);
        QCOMPARE(table.canvas.pageCount(), 1);
        QCOMPARE(table.table.carryOverBreak(271, lower), next);
        QList<RecordingCanvas::Text> line;
        for (const RecordingCanvas::Text &text : table.canvas.textsOnPage(1)) {
            // The line is picked out by its height on the page, 2 mm below the position handed
            // over. The row drawn from 200 has its texts at 201, so they cannot be mistaken for
            // it.
            if (text.top == lower + 2)
                line.append(text);
        }
        QCOMPARE(line.first().text, QStringLiteral("Zwischensumme:"));
        QCOMPARE(line.at(1).text, carry);
        QCOMPARE(line.size(), festpreisShown ? 2 : 3);
        if (!festpreisShown)
            QCOMPARE(line.at(2).text, value);
        // the Übertrag line shows the value also for a fixed price
        QList<RecordingCanvas::Text> over;
        for (const RecordingCanvas::Text &text : table.canvas.textsOnPage(2)) {
            if (text.top == 26)
                over.append(text);
        }
        QCOMPARE(over.size(), 3);
        QCOMPARE(over.at(1).text, carry);
        // Only festpreisShown is set here, not fixedPrice, so the rate still counts per hour: 60
        // minutes give the 95,00 that is carried.
        QCOMPARE(over.at(2).text, festpreisShown ? QStringLiteral("95,00 €") : value);
    }

    void summed_data()
    {
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<int>("lowerEdge");
        // from 132: the summed row at 135; the description has two lines (ends 143)
        QTest::newRow("time and costs")
            << false << false
            << QStringList{QStringLiteral("1"),      QStringLiteral("Webseite\r\nRelaunch\r\n"),
                           QStringLiteral("2:30 h"), QStringLiteral("237,50 €"),
                           QStringLiteral("2"),      QStringLiteral("Auslagen gemäß beiliegender Aufstellung"),
                           QStringLiteral("25,00 €")}
            << QList<Box>{{1, 20, 135, 5}, {1, 27, 135, 100}, {1, 129, 135, 30}, {1, 161, 135, 30},
                          {1, 20, 145, 5}, {1, 27, 145, 100}, {1, 161, 145, 30}}
            << 152;
        // The price stands in the value column and a word replaces the hours. Without a costs row
        // the table ends 3 mm below the description, at 143 + 3 = 146.
        QTest::newRow("fixed price without nur Zeit: pauschal and no costs")
            << true << false
            << QStringList{QStringLiteral("1"), QStringLiteral("Webseite\r\nRelaunch\r\n"), QStringLiteral("pauschal"),
                           QStringLiteral("1.500,00 €")}
            << QList<Box>{{1, 20, 135, 5}, {1, 27, 135, 100}, {1, 129, 135, 30}, {1, 161, 135, 30}} << 146;
        QTest::newRow("fixed price with nur Zeit: the costs as a second position")
            << true << true
            << QStringList{QStringLiteral("1"),        QStringLiteral("Webseite\r\nRelaunch\r\n"),
                           QStringLiteral("pauschal"), QStringLiteral("1.500,00 €"),
                           QStringLiteral("2"),        QStringLiteral("Auslagen gemäß beiliegender Aufstellung"),
                           QStringLiteral("25,00 €")}
            << QList<Box>{{1, 20, 135, 5}, {1, 27, 135, 100}, {1, 129, 135, 30}, {1, 161, 135, 30},
                          {1, 20, 145, 5}, {1, 27, 145, 100}, {1, 161, 145, 30}}
            << 152;
    }
    void summed()
    {
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(QStringList, texts);
        QFETCH(QList<Box>, boxes);
        QFETCH(int, lowerEdge);
        documents::PositionsOptions summed = options(fixedPrice ? 1500 : 95);
        summed.summed = true;
        summed.fixedPrice = fixedPrice;
        summed.festpreisShown = fixedPrice;
        summed.timeOnly = timeOnly;
        // Each description line is drawn with a line break after it, the last one too, but that
        // final break adds no height: two lines take 8 mm.
        summed.descriptionLines = {QStringLiteral("Webseite"), QStringLiteral("Relaunch")};
        Table table(summed);
        QCOMPARE(table.run(120, {entry(QString(), 60, QStringLiteral("a")), entry(QString(), 90, QStringLiteral("b")),
                                 entry(QString(), 0, QStringLiteral("c"), QStringLiteral("12,50"), QStringLiteral("2"),
                                       QStringLiteral("25"), QStringLiteral("-1"))}),
                 lowerEdge);
        QStringList drawnTexts;
        QList<Box> drawnBoxes;
        for (const RecordingCanvas::Text &text : table.canvas.texts().mid(4)) {
            drawnTexts.append(text.text);
            drawnBoxes.append(box(text));
        }
        QCOMPARE(drawnTexts, texts);
        QCOMPARE(drawnBoxes, boxes);
        QCOMPARE(table.table.sums().timeValue, fixedPrice ? 1500.0 : 237.5);
        // The minutes are counted for a fixed price too, although only the price is printed.
        QCOMPARE(table.table.sums().totalMinutes, 150);
    }

    void summed_nothingBilled_leavesTheTableEmpty()
    {
        documents::PositionsOptions summed = options();
        summed.summed = true;
        Table table(summed);
        // Only the space above and below remains, 132 + 3 + 3 = 138. The entry's 60 minutes do not
        // help, as the flag "-1" keeps them from being billed.
        QCOMPARE(table.run(120, {entry(QString(), 60, QStringLiteral("a"), QString(), QString(), QStringLiteral("0,00"),
                                       QStringLiteral("-1"))}),
                 138);
        QCOMPARE(table.canvas.texts().size(), 4);
    }
};

// No window system is needed, as the canvas only records. The .moc include after it is required
// because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(PositionsTableTest)
#include "positionstable_test.moc"
