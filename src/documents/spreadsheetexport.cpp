/*
 * Builds the whole workbook as XML text in memory and returns its UTF-8 bytes. The styles come
 * first, then on request the sheet of project data, then the sheet of entries with its headings,
 * rows, column sums and closing notes. SheetWriter collects the bytes; the entry rows go straight
 * into its buffer, put together from parts that rowParts prepares once. Duration, value and line
 * sum are written as formulas that find other cells by their distance, so the column order and the
 * row count must match what is written. The cell helpers insert text unchanged, so variable text
 * has to be escaped before it reaches them.
 */
#include "spreadsheetexport.h"

#include "amounttext.h"
#include "configtext.h"
#include "evaluation/evaluateentries.h"
#include "records/durationtext.h"
#include "records/listtext.h"
#include "records/listtextreader.h"
#include "records/moneytext.h"
#include "records/projectfile.h"
#include "records/stamp.h"

#include <algorithm>
#include <array>

namespace documents {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Collects the pieces of the file in UTF-8, each followed by CR LF.
class SheetWriter final
{
public:
    void piece(const QString &text)
    {
        m_bytes += text.toUtf8();
        m_bytes += "\r\n";
    }
    // Several lines that form one piece.
    void piece(std::initializer_list<QString> lines)
    {
        // The line break goes before each line but the first, and one more closes the piece. An
        // empty last string therefore leaves an empty line in the file.
        bool first = true;
        for (const QString &line : lines) {
            if (!first)
                m_bytes += "\r\n";
            m_bytes += line.toUtf8();
            first = false;
        }
        m_bytes += "\r\n";
    }
    // The bytes so far, for the rows that are written directly.
    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

// The fixed parts of an entry row in one style variant (plain or "x"),
// between the values that change from row to row.
struct RowParts final
{
    QByteArray text;     // "<Row>", the Beschreibung cell up to its text
    QByteArray date;     // after the text: Datum up to the start
    QByteArray anfang;   // Anfang up to the start
    QByteArray ende;     // Ende up to the stop
    QByteArray auslagen; // Dauer, €/h, then Auslagen up to the amount
    QByteArray tail;     // Zeilensumme, the units per hour, the row's end
};

// The text goes in as it is, so a caller with variable text must escape it first.
QString stringCell(const QString &style, const QString &text)
{
    return QStringLiteral("<Cell ss:StyleID=\"") + style + QStringLiteral("\"><Data ss:Type=\"String\">") + text +
           QStringLiteral("</Data></Cell>");
}

// The cell carries no stored value; the result appears once the spreadsheet program calculates it.
// The formula stands inside a quoted attribute and must not contain a plain double quote.
QString formulaCell(const QString &style, const QString &formula)
{
    return QStringLiteral("<Cell ss:StyleID=\"") + style + QStringLiteral("\" ss:Formula=\"") + formula +
           QStringLiteral("\"></Cell>");
}

// Builds the fixed markup of a row for one style variant. Each part after the first begins by
// closing the cell that the previous value was written into, so parts and values must alternate in
// exactly the order of the struct's fields. `x` is added to each style name: empty gives "t1" or
// "d1", "x" gives "t1x" or "d1x".
RowParts rowParts(const QString &x, const QString &dauer, const QString &value, const QString &lineSum,
                  const QString &perHour)
{
    const QString dateOpen = QStringLiteral("\"><Data  ss:Type=\"DateTime\">");
    const QString close = QStringLiteral("</Data></Cell>");
    RowParts parts;
    parts.text = (QStringLiteral("<Row>\r\n<Cell ss:StyleID=\"t1") + x + QStringLiteral("\"><Data ss:Type=\"String\">"))
                     .toUtf8();
    parts.date = (close + QStringLiteral("<Cell ss:StyleID=\"d1") + x + dateOpen).toUtf8();
    parts.anfang = (close + QStringLiteral("\r\n<Cell ss:StyleID=\"d2") + x + dateOpen).toUtf8();
    // Start and stop share style and markup: this closes the start's cell and opens the one for
    // the stop.
    parts.ende = parts.anfang;
    parts.auslagen = (close + QStringLiteral("\r\n") + formulaCell(QStringLiteral("d3") + x, dauer) +
                      QStringLiteral("\r\n") + formulaCell(QStringLiteral("w1") + x, value) +
                      QStringLiteral("\r\n<Cell ss:StyleID=\"w1") + x + QStringLiteral("\"><Data ss:Type=\"Number\">"))
                         .toUtf8();
    // The line sum follows the costs directly, as its formula adds the two cells to its left. The
    // units per hour land in a ninth cell, to the right of the last heading.
    parts.tail =
        (close + QStringLiteral("\r\n") + formulaCell(QStringLiteral("w1") + x, lineSum) + QStringLiteral("\r\n") +
         stringCell(QStringLiteral("t1") + x, perHour) + QStringLiteral("\r\n\r\n</Row>\r\n"))
            .toUtf8();
    return parts;
}

// A style: alignment, font, number format, in this order.
QString style(const QString &id, bool wrap, const QString &font, const QString &format)
{
    QString text = QStringLiteral("<Style ss:ID=\"") + id + QStringLiteral("\"><Alignment ss:Vertical=\"Top\"") +
                   (wrap ? QStringLiteral(" ss:WrapText=\"1\"/>") : QStringLiteral("/>")) + font;
    if (!format.isEmpty())
        text += QStringLiteral("<NumberFormat ss:Format=\"") + format + QStringLiteral("\"/>");
    return text + QStringLiteral("</Style>");
}

// The style names defined here are the ones the cells refer to: "d1" date, "d2" time, "d3"
// duration, "w1" money, "t1" wrapped text and "t0" the same in bold. The "x" variants in bold red
// are written only with `withUnbilled`, the same condition under which the entry loop uses them;
// the two conditions have to stay in step.
void writeStyles(SheetWriter &sheet, bool withUnbilled)
{
    const QString date = QStringLiteral("[$-407]dd.mm.yy");
    const QString time = QStringLiteral("hh:mm:ss");
    const QString duration = QStringLiteral("[hh]:mm\\ \\h");
    const QString money = QStringLiteral("#,##0.00\\ [$€-407];[RED]\\-#,##0.00\\ [$€-407]");
    const QString bold = QStringLiteral("<Font ss:Bold=\"1\"/>");
    sheet.piece({
        QStringLiteral("<Styles>"),
        style(QStringLiteral("d1"), false, QString(), date),
        style(QStringLiteral("d2"), false, QString(), time),
        style(QStringLiteral("d3"), false, QString(), duration),
        style(QStringLiteral("w1"), false, QString(), money),
        style(QStringLiteral("t1"), true, QString(), QString()) + style(QStringLiteral("t0"), true, bold, QString()),
    });
    if (withUnbilled) {
        const QString red = QStringLiteral("<Font ss:Bold=\"1\" ss:Color=\"#FF0000\"/>");
        sheet.piece({
            style(QStringLiteral("d1x"), false, red, date),
            style(QStringLiteral("d2x"), false, red, time),
            style(QStringLiteral("d3x"), false, red, duration),
            style(QStringLiteral("w1x"), false, red, money),
            style(QStringLiteral("t1x"), true, red, QString()),
        });
    }
    sheet.piece(QStringLiteral("</Styles>"));
}

// Label and value are inserted unchanged, so the value has to come in escaped.
QString dataRow(const QString &label, const QString &value)
{
    return QStringLiteral("<Row><Cell><Data ss:Type=\"String\">") + label +
           QStringLiteral("</Data></Cell><Cell><Data ss:Type=\"String\">") + value +
           QStringLiteral("</Data></Cell></Row>");
}

// The sheet "Projektdaten": the project data as shown, the description one
// row per paragraph, and the day of the export.
void writeProjectSheet(SheetWriter &sheet, const records::ProjectMasterData &shown, const QDate &today)
{
    sheet.piece({
        QStringLiteral("<Worksheet ss:Name=\"Projektdaten\">"),
        QStringLiteral("<Table>"),
        QStringLiteral("<Column ss:Index=\"1\" ss:Width=\"120\"/>"),
        QStringLiteral("<Column ss:Index=\"2\"  ss:Width=\"400\"/>"),
    });
    QStringList address;
    for (const QString &line : shown.address)
        address.append(escapeSheetText(line));
    sheet.piece(dataRow(QStringLiteral("Projekt:"), escapeSheetText(shown.name)));
    sheet.piece(dataRow(QStringLiteral("Auftragskennzeichen:"), escapeSheetText(shown.order)));
    // The address lines share one cell, joined by line breaks after each was escaped on its own.
    sheet.piece(dataRow(QStringLiteral("Anschrift:"), address.join(kCrLf)));
    sheet.piece(dataRow(QStringLiteral("Telefon:"), escapeSheetText(shown.phone)));
    sheet.piece(dataRow(QStringLiteral("E-Mail:"), escapeSheetText(shown.email)));
    sheet.piece(QStringLiteral("<Row><Cell><Data ss:Type=\"String\">Projektbeschreibung:</Data></Cell></Row>"));
    // The empty first cell moves each paragraph into the second column, below the other values.
    for (const QString &line : shown.description) {
        sheet.piece(QStringLiteral("<Row><Cell/><Cell><Data ss:Type=\"String\">") + escapeSheetText(line) +
                    QStringLiteral("</Data></Cell></Row>"));
    }
    sheet.piece(QStringLiteral("<Row/><Row/><Row/><Row><Cell><Data ss:Type=\"String\">Ausgabedatum:</Data></Cell>"
                               "<Cell ss:StyleID=\"d1\"><Data  ss:Type=\"DateTime\">") +
                today.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("</Data></Cell></Row>"));
    sheet.piece({QStringLiteral("</Table>"), QStringLiteral("</Worksheet>")});
}

// The sums of one category section.
struct SectionSums final
{
    // Both times are in minutes, the costs in euros.
    qint64 billable = 0;
    qint64 unbilled = 0;
    double costs = 0;

    // Unbilled time counts here although the sum text does not show it, so a section with nothing
    // but unbilled time still gets its sum row.
    bool any() const { return double(billable + unbilled) + costs > 0; }
};

// The text of a section sum: the label, the category, then the billable
// time with its value and the costs, each only when there are any.
QString sectionSumText(const QString &label, const SectionSums &sums, double rate, const QString &costLabel)
{
    QString text = label + QStringLiteral(": ");
    if (sums.billable > 0)
        text += records::durationtext(double(sums.billable)) + QStringLiteral("h, ") +
                numberText(double(sums.billable) * rate / 60) + QStringLiteral("€");
    if (sums.costs > 0)
        text += QStringLiteral(", ") + costLabel + QLatin1Char(' ') + numberText(sums.costs) + QStringLiteral("€");
    return text;
}

// Writes three rows: an empty one, the sum and another empty one. The caller has to add 3 to its
// row count, or the column sums would miss the topmost rows.
void writeSectionSum(SheetWriter &sheet, const QString &text)
{
    sheet.piece({QStringLiteral("<Row/><Row>"), stringCell(QStringLiteral("t0"), escapeSheetText(text)),
                 QStringLiteral("</Row><Row/>")});
}

// The escaped text; with `lineFeeds`, each line feed as "&#10;" too.
QString escapeText(QStringView text, bool lineFeeds)
{
    // True for a character that can be copied unchanged. The five XML special characters, control
    // characters other than tab, carriage return and line feed, and the code units 0xFFFE and
    // 0xFFFF are not plain. A line feed is plain only while `lineFeeds` is off. The halves of a
    // surrogate pair pass one by one, so the pair stays whole.
    const auto plain = [lineFeeds](char16_t u) {
        return (u >= 0x20 && u != u'&' && u != u'<' && u != u'>' && u != u'"' && u != u'\'' && u < 0xFFFE) ||
               u == u'\t' || u == u'\r' || (u == u'\n' && !lineFeeds);
    };
    // most texts hold nothing to escape
    const QChar *begin = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size && plain(begin[i].unicode()))
        ++i;
    if (i == size)
        return text.toString();

    QString escaped;
    escaped.reserve(size + size / 4);
    // `run` is where the plain text not yet copied begins. It starts at 0, not at `i`, so that the
    // first append also takes the plain beginning that the search above skipped. For "a<b", the
    // "<" at index 1 copies "a", sets `run` to 2 and adds "&lt;"; the append after the loop brings
    // "b".
    qsizetype run = 0;
    for (; i < size; ++i) {
        const char16_t u = begin[i].unicode();
        if (plain(u))
            continue;
        escaped.append(begin + run, i - run);
        run = i + 1;
        switch (u) {
        case u'&':
            escaped += QLatin1String("&amp;");
            break;
        case u'<':
            escaped += QLatin1String("&lt;");
            break;
        case u'>':
            escaped += QLatin1String("&gt;");
            break;
        case u'"':
            escaped += QLatin1String("&quot;");
            break;
        case u'\'':
            escaped += QLatin1String("&apos;");
            break;
        case u'\n':
            escaped += QLatin1String("&#10;");
            break;
        default:
            // a character that an XML file cannot hold is left out
            break;
        }
    }
    escaped.append(begin + run, size - run);
    return escaped;
}

} // namespace

// Line feeds stay as they are; the entry texts take the other variant, which turns them into
// character references.
QString escapeSheetText(const QString &text)
{
    return escapeText(text, false);
}

// The number gets a decimal point whatever the system's language, as in "85.5", with up to 15
// significant digits. That hides the binary trace in a value such as 0.1.
QString formulaRate(double rate)
{
    return QString::number(rate, 'g', 15);
}

QByteArray spreadsheetExport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config)
{
    const records::ProjectMasterData &shown = input.request.project;
    const ReportChoice &choice = input.request.choice;
    const QString rechnung = QStringLiteral("Rechnung");
    const QString sumLabel = escapeSheetText(configText(config, rechnung, QStringLiteral("abschnittsumme")));
    const QString costLabel = escapeSheetText(configText(config, rechnung, QStringLiteral("kosten")));
    // At least 1, because the next line divides by it.
    const int unit = std::max(plan.unitMinutes, 1);
    // Whole units per hour by integer division: 15 minutes give 4, 60 give 1. A unit of more than
    // 60 minutes would give 0, which the duration formula divides by, so 1 is the least.
    const QString perHour = QString::number(std::max(60 / unit, 1));
    const QString rate = formulaRate(plan.rate);

    SheetWriter sheet;
    // A rough estimate of the size, so that the buffer seldom has to grow while the rows are
    // added; it sets no limit.
    sheet.bytes().reserve(4096 + plan.entries.size() * 1100);
    sheet.piece(QStringLiteral("<?xml version=\"1.0\"?>"));
    sheet.piece(QStringLiteral(
        "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\" "
        "xmlns:html=\"http://www.w3.org/TR/REC-html40\" xml:lang=\"de\">"));
    writeStyles(sheet, choice.withUnbilled);
    if (choice.withHeadData)
        writeProjectSheet(sheet, shown, input.now.date());

    sheet.piece({QStringLiteral("<Worksheet ss:Name=\"Erfasste Zeiten\">"), QStringLiteral("<Table>"),
                 QStringLiteral("<Column ss:Index=\"1\" ss:Width=\"400\"/>"), QString()});
    {
        // The formulas count columns from their own cell, so a column moved or added here needs
        // the same change in rowParts, in the formulas below and in the row of column sums.
        QString header = QStringLiteral("<Row>");
        for (const char16_t *heading :
             {u"Beschreibung", u"Datum", u"Anfang", u"Ende", u"Dauer", u"€/h", u"Auslagen", u"Zeilensumme"})
            header += kCrLf + stringCell(QStringLiteral("t0"), QString::fromUtf16(heading));
        sheet.piece(header + kCrLf + QStringLiteral("</Row>"));
    }

    // Dauer: the time between Anfang and Ende in whole minutes, rounded up to
    // whole billing units. Whole minutes first, as the evaluation counts
    // them; and multiplying by the units per hour before dividing keeps an
    // exact multiple of the unit exact, where dividing by 1/N would leave a
    // trace above it that rounds up to one unit more.
    const QString dauer = QStringLiteral("=ROUNDUP (ROUND((RC[-1]-RC[-2])*1440;0)*") + perHour +
                          QStringLiteral("/60;0)/") + perHour + QStringLiteral("/24");
    // The duration is a fraction of a day, so times 24 gives hours, and those times the rate give
    // the value.
    const QString value = QStringLiteral("=RC[-1]*24*") + rate;
    const QString lineSum = QStringLiteral("=RC[-1]+RC[-2]");
    const RowParts plain = rowParts(QString(), dauer, value, lineSum, perHour);
    const RowParts red = rowParts(QStringLiteral("x"), dauer, value, lineSum, perHour);

    // rows written after the header row; the column sums reach back over them
    qint64 rows = 0;
    SectionSums section;
    QString current;
    bool started = false;
    // each entry's fields as views into its text, read without a list
    records::ListTextReader reader;
    std::array<QStringView, evaluation::EvaluatedFieldCount> fields;
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        // Cleared for each entry, so that one with fewer fields does not keep values of the entry
        // before. Fields beyond the array's size are read but ignored.
        fields.fill(QStringView());
        reader.reset(plan.entries.at(i));
        QStringView item;
        for (std::size_t field = 0; reader.next(item); ++field) {
            if (field < fields.size())
                fields.at(field) = item;
        }
        const QStringView name = fields.at(evaluation::CategoryName);
        // A new section begins whenever the name differs from that of the previous entry, so the
        // entries must arrive ordered by category, or one category would be split into several
        // sections. `started` is needed because `current` begins empty, and a first entry without
        // a category name would otherwise get no heading row.
        if (choice.grouped && (!started || name != current)) {
            // a section whose sums are all zero gets no sum row; its sums
            // carry over into the next one
            if (started && section.any()) {
                writeSectionSum(sheet,
                                sectionSumText(sumLabel + QLatin1Char(' ') + current, section, plan.rate, costLabel));
                rows += 3;
                section = SectionSums();
            }
            // An own copy, since it is compared with the names of later entries after the fields
            // have been refilled.
            current = name.toString();
            sheet.piece({QStringLiteral("<Row>"), stringCell(QStringLiteral("t0"), escapeSheetText(current)),
                         QStringLiteral("</Row>")});
            rows += 1;
            started = true;
        }

        const QStringView start = fields.at(evaluation::Start);
        QStringView stop = fields.at(evaluation::Stop);
        const qint64 minutes = fields.at(evaluation::Minutes).toLongLong();
        QString x;
        if (fields.at(evaluation::BillingFlag) != QLatin1String("0")) {
            section.unbilled += minutes;
            // time "ohne Berechnung" is never charged: its row shows 0:00 h
            stop = start;
            if (choice.withUnbilled)
                x = QStringLiteral("x");
        } else {
            section.billable += minutes;
        }
        QString amount = fields.at(evaluation::Amount).toString();
        if (!fields.at(evaluation::Cost).isEmpty()) {
            bool ok = false;
            // Read before the comma is replaced below, while the amount still has the form of the
            // list text. An amount that cannot be read leaves the section's costs unchanged.
            const double number = records::readMoney(amount, &ok);
            if (ok)
                section.costs += number;
        }
        // A number cell needs a decimal point: "12,50" becomes "12.50".
        amount.replace(QLatin1Char(','), QLatin1Char('.'));

        const QByteArray text = escapeText(fields.at(evaluation::Text), true).toUtf8();
        const QByteArray startIso = records::stampiso(start).toUtf8();
        const RowParts &parts = x.isEmpty() ? plain : red;
        QByteArray &out = sheet.bytes();
        out += parts.text;
        out += text;
        // The start is written twice, once for the date column and once for the start column;
        // their styles show the day or the time of the same stamp.
        out += parts.date;
        out += startIso;
        out += parts.anfang;
        out += startIso;
        out += parts.ende;
        out += records::stampiso(stop).toUtf8();
        out += parts.auslagen;
        out += amount.toUtf8();
        out += parts.tail;
        rows += 1;
    }
    // The loop writes a section's sum only when the next section begins, so the last one is
    // written here.
    if (choice.grouped && started && section.any()) {
        const QString label = current.isEmpty() ? sumLabel : sumLabel + QLatin1Char(' ') + current;
        writeSectionSum(sheet, sectionSumText(label, section, plan.rate, costLabel));
        rows += 3;
    }
    sheet.piece(QStringLiteral("<Row/><Row/>"));
    // The two empty rows count as well, as they lie between the entries and the sums. A single
    // ungrouped entry gives 1 + 2 = 3, and R[-3] is that entry's row, just below the headings.
    rows += 2;

    const QString sum = QStringLiteral("=SUM(R[-") + QString::number(rows) + QStringLiteral("]C:R[-1]C)");
    sheet.piece({
        QStringLiteral("<Row>"),
        stringCell(QStringLiteral("t0"), QStringLiteral("Spaltensummen:")) + QStringLiteral("<Cell/><Cell/><Cell/>"),
        formulaCell(QStringLiteral("d3"), sum),
        formulaCell(QStringLiteral("w1"), sum),
        formulaCell(QStringLiteral("w1"), sum),
        formulaCell(QStringLiteral("w1"), sum),
        QStringLiteral("</Row>"),
    });

    sheet.piece({QStringLiteral("<Row/><Row><Cell><Data ss:Type=\"String\">Zeiten werden je angefangene Einheit á ") +
                     escapeSheetText(records::unitItem(unit)) + QStringLiteral(" abgerechnet.</Data></Cell></Row>"),
                 QString()});
    if (choice.withUnbilled) {
        sheet.piece(QStringLiteral("<Row/><Row/><Row><Cell ss:StyleID=\"t1x\"><Data ss:Type=\"String\">Diese Zeiten "
                                   "wurden „ohne Berechnung“ erfasst = „Dauer 0:00h“.</Data></Cell></Row>"));
    }
    // With a fixed price the plan's rate is the internal one, and this note tells the reader so.
    if (shown.fixedPrice) {
        sheet.piece({
            QStringLiteral("<Row/><Row/><Row>"),
            stringCell(QStringLiteral("t1"), QStringLiteral("Für das Projekt ist ein Festpreis vereinbart.")) +
                QStringLiteral("</Row>"),
            QStringLiteral("<Row>") +
                stringCell(QStringLiteral("t1"), QStringLiteral("Es wird mit dem „Internen Stundensatz“ gerechnet.")),
            QStringLiteral("</Row>"),
        });
    }
    sheet.piece({QStringLiteral("</Table>"), QStringLiteral("</Worksheet>"), QStringLiteral("</Workbook>")});
    // Hands the buffer over without copying it; the writer is not used after this.
    return std::move(sheet.bytes());
}

} // namespace documents
