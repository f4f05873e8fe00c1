/*
 * Turns the open entries of a plan into a status report laid out in two passes. The entries are
 * decoded once into rows, and a fresh layout object then draws these rows in each pass. Within a
 * pass the vertical position runs down the page: entries, headings and sum blocks are measured
 * first, then a page break is asked for with the lower edge they would reach, then they are drawn
 * and the position moves below them. The sums of the report and of the current section grow side
 * by side; the section's start again at each change of category, the report's are printed at the
 * end.
 */
#include "statusreport.h"

#include "amounttext.h"
#include "configtext.h"
#include "evaluation/evaluateentries.h"
#include "framesettings.h"
#include "records/durationtext.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/projectfile.h"
#include "records/stamp.h"
#include "reporthead.h"

#include <algorithm>

namespace documents {

namespace {

// Both sections hold the keys "unberechnet" and "kosten", so the section decides which label is
// read: this one for the section sums, [Status] for the summary.
const QString kRechnung = QStringLiteral("Rechnung");
const QString kStatus = QStringLiteral("Status");
// Ties a unit such as "(h)" to the last word of its label. Lines wrap at plain blanks only, and a
// unit on a line of its own would shift the labels below it against their values.
const QChar kNoBreak(0x00a0);

// The report's texts, each from its own section with the report's default.
struct StatusTexts final
{
    QString zeichen;
    QString pauschtext;
    QString zeitteiler;
    QString pauschplus;
    QString aufwand;
    // the section sum block's labels
    QString abschnittsumme;
    QString sectionUnbilled;
    QString nettozeit;
    QString sectionCosts;
    // [Status] `geldwert`: section sums and summary
    QString geldwert;
    // the summary's labels
    QString gesamtzahl;
    QString unberechnet;
    QString kosten;
    QString nettoalles;
    QString festpreis;
    QString festzeit;
    QString festalles;
    QString zusammenfassung;
};

StatusTexts statusTexts(const records::IniFile &config)
{
    const auto text = [&config](const QString &section, const char *key) {
        return configText(config, section, QLatin1String(key));
    };
    // Only the three billing sentences pass through configLines; the labels are used as they are
    // read.
    StatusTexts texts;
    texts.zeichen = text(kRechnung, "zeichen");
    texts.pauschtext = configLines(text(kRechnung, "pauschtext"));
    texts.zeitteiler = configLines(text(kRechnung, "zeitteiler"));
    texts.pauschplus = configLines(text(kRechnung, "pauschplus"));
    texts.aufwand = text(kStatus, "aufwand");
    texts.abschnittsumme = text(kRechnung, "abschnittsumme");
    texts.sectionUnbilled = text(kRechnung, "unberechnet");
    texts.nettozeit = text(kRechnung, "nettozeit");
    texts.sectionCosts = text(kRechnung, "kosten");
    texts.geldwert = text(kStatus, "geldwert");
    texts.gesamtzahl = text(kStatus, "gesamtzahl");
    texts.unberechnet = text(kStatus, "unberechnet");
    texts.kosten = text(kStatus, "kosten");
    texts.nettoalles = text(kStatus, "nettoalles");
    texts.festpreis = text(kStatus, "festpreis");
    texts.festzeit = text(kStatus, "festzeit");
    texts.festalles = text(kStatus, "festalles");
    texts.zusammenfassung = text(kStatus, "zusammenfassung");
    return texts;
}

// A stored amount; one that is no number counts as 1, as in the evaluation.
double amountOf(const QString &text)
{
    bool ok = false;
    const double number = records::readMoney(text, &ok);
    return ok ? number : 1;
}

// The billing sentence of the head data: the fixed price, or the billing
// unit and the hourly rate when the rate is above 2, and the costs' note
// when they are billed apart.
QString billingText(const StatusTexts &texts, const records::ProjectMasterData &shown, int unitMinutes)
{
    // The templates are copied before the replacement, because QString::replace changes the string
    // it is called on and both passes use the same texts. An hourly rate of exactly 2 or less
    // gives no sentence, so the result is then empty or just the note on the costs.
    const double shownRate = records::moneytext(shown.rate).number;
    QString text;
    if (shown.fixedPrice) {
        text = QString(texts.pauschtext).replace(QLatin1String("%fix%"), numberText(shownRate));
    } else if (shownRate > 2) {
        text = QString(texts.zeitteiler)
                   .replace(QLatin1String("%int%"), records::unitItem(unitMinutes))
                   .replace(QLatin1String("%hr%"), numberText(shownRate));
    }
    if (shown.timeOnly)
        text += QLatin1Char(' ') + texts.pauschplus;
    return text;
}

// Minutes and costs of the whole report or of one section.
struct Sums final
{
    // Minutes stay whole numbers here and become hours or money only when they are printed, so no
    // rounding builds up from entry to entry.
    qint64 billableMinutes = 0;
    qint64 unbilledMinutes = 0;
    double costs = 0;
};

// An entry as the report shows it, worked out once for both passes.
struct StatusRow final
{
    QString category;
    // the left column: start, stop, duration and the cost line
    QString times;
    // the right column
    QString text;
    qint64 minutes = 0;
    bool billable = false;
    // time "ohne Berechnung" (flag -1) is marked beside its times
    bool marked = false;
    bool hasCost = false;
    double amount = 0;
};

// A field beyond the end of a short entry reads as an empty text, and minutes that are no number
// read as 0, so a damaged entry still gives a row and is counted in the summary.
QList<StatusRow> statusRows(const QStringList &entries, const StatusTexts &texts)
{
    QList<StatusRow> rows;
    rows.reserve(entries.size());
    for (const QString &entry : entries) {
        const QStringList fields = records::decodeListText(entry);
        StatusRow row;
        row.category = fields.value(evaluation::CategoryName);
        row.text = fields.value(evaluation::Text);
        row.minutes = fields.value(evaluation::Minutes).toLongLong();
        // Only the exact text "0" makes the time billable. Every other flag, an empty one
        // included, puts the minutes into the unbilled sum, but only "-1" also gets the mark.
        const QString flag = fields.value(evaluation::BillingFlag);
        row.billable = flag == QLatin1String("0");
        row.marked = flag == QLatin1String("-1");
        QString costLine;
        const QString cost = fields.value(evaluation::Cost);
        // An empty cost field means no cost line and nothing added to the sums. Otherwise the line
        // shows count and single price, while the sums take the separate Amount field and do not
        // multiply the two again.
        if (!cost.isEmpty()) {
            row.hasCost = true;
            row.amount = amountOf(fields.value(evaluation::Amount));
            costLine = QLatin1Char('\n') + texts.aufwand + QLatin1Char(' ') + fields.value(evaluation::Count) +
                       QStringLiteral(" x ") + numberText(amountOf(cost)) + QStringLiteral(" €");
        }
        // Start and stop stand on two lines, and the cost line, when there is one, brings its own
        // leading line break and becomes the third.
        row.times = records::stamptext(fields.value(evaluation::Start)) + QStringLiteral(" -\n") +
                    records::stamptext(fields.value(evaluation::Stop)) + QStringLiteral(" = ") +
                    records::durationtext(double(row.minutes), true) + costLine;
        rows.append(std::move(row));
    }
    return rows;
}

// One pass of the status report on its pages: the first page's head, the
// head data ("m&it Kopfdaten"), the entries with their times, costs and
// texts, the category headings and section sums when grouped, and the
// summary. The last footer is the frame's.
class StatusLayout final
{
public:
    StatusLayout(DocumentPages &pages, const DocumentInput &input, const ReportPlan &plan, const StatusTexts &texts,
                 const QList<StatusRow> &rows)
        : m_pages(pages), m_writer(pages.writer()), m_family(pages.frame().family), m_input(input), m_plan(plan),
          m_texts(texts), m_rows(rows)
    {
    }

    // Meant to be called once per object: the sums, counters and section name get their starting
    // values from the field initialisers and are not reset here.
    void run()
    {
        const records::ProjectMasterData &shown = m_input.request.project;
        const ReportChoice &choice = m_input.request.choice;
        m_writer.canvas().setDocumentInfo(
            DocumentInfo{m_input.selectorText, m_input.appTitle, m_input.appTitle, QString(), m_input.now});
        m_pages.setRunningHeader(m_plan.title);

        const int addressEdge = reportHead(m_writer, m_pages.frame(), m_plan.title, addressBlock(shown));
        m_y = addressEdge + 5;
        if (choice.withHeadData)
            headData(addressEdge);

        for (qsizetype i = 0; i < m_rows.size(); ++i)
            entry(i, m_rows.at(i));
        // the last section's heading stands even when its sums are 0
        if (choice.grouped)
            sectionSums();
        summary();
    }

private:
    // Measuring depends on the current font, so each step that switches to the bold heading font
    // comes back here before the next text is measured.
    void regular() { m_writer.setFont(m_family, 9, false); }
    // A block must be placed by the value of m_y after this call. A position worked out before it
    // may belong to the page that has just been left.
    void pageBreak(int lowerEdge) { m_pages.reportBreak(lowerEdge, m_y); }

    void headData(int addressEdge)
    {
        const records::ProjectMasterData &shown = m_input.request.project;
        regular();
        // With an order its line starts right at the address edge and the description follows 5
        // below it. Without one m_y still holds the address edge plus 5 from run(), and the
        // description starts there.
        if (!shown.order.isEmpty())
            m_y = m_writer.textBox(20, addressEdge, 100, Alignment::Left,
                                   m_texts.zeichen + QLatin1Char(' ') + shown.order) +
                  5;
        // Each text box returns its lower edge, which is the top of the next one, so a longer
        // description pushes the billing sentence down.
        const int descriptionEdge =
            m_writer.textBox(20, m_y, 170, Alignment::Left, shown.description.join(QLatin1Char('\n')));
        m_y = m_writer.textBox(20, descriptionEdge, 170, Alignment::Left,
                               billingText(m_texts, shown, m_plan.unitMinutes)) +
              5;
    }

    void entry(qsizetype index, const StatusRow &row)
    {
        ++m_listed;
        // This has to come before the entry is added to the sums, or its minutes would be printed
        // with the section before it. The test for index 0 opens a section even when the first
        // category is empty and so equals the initial name. Only neighbouring entries are
        // compared: a category that comes back later opens a second section.
        if (m_input.request.choice.grouped && (index == 0 || row.category != m_sectionName))
            sectionChange(index, row.category, row.text);

        if (row.billable) {
            m_total.billableMinutes += row.minutes;
            m_section.billableMinutes += row.minutes;
            ++m_billable;
        } else {
            m_total.unbilledMinutes += row.minutes;
            m_section.unbilledMinutes += row.minutes;
        }
        // Costs count in full whatever the billing flag says; the flag decides about the time
        // only.
        if (row.hasCost) {
            m_total.costs += row.amount;
            m_section.costs += row.amount;
        }

        // Both columns are measured with the same left edges and widths as they are drawn with
        // below, and the longer one decides, so an entry moves to the next page as a whole.
        pageBreak(std::max({m_y, m_writer.measure(20, m_y, 50, Alignment::Left, row.times),
                            m_writer.measure(80, m_y, 110, Alignment::Left, row.text)}));
        // The two lines of the mark stand beside start and stop. Its lower edge is not needed,
        // since the times fill at least two lines themselves.
        if (row.marked)
            m_writer.textBox(18, m_y, 5, Alignment::Left, QStringLiteral("¤\n¤"));
        const int leftEdge = m_writer.textBox(20, m_y, 50, Alignment::Left, row.times);
        const int rightEdge = m_writer.textBox(80, m_y, 110, Alignment::Left, row.text);
        m_y = std::max({m_y, leftEdge, rightEdge}) + 2;
    }

    void sectionChange(qsizetype index, const QString &category, const QString &firstText)
    {
        regular();
        // The old section is closed while m_section and m_sectionName still describe it; both are
        // replaced only afterwards. Before the first entry there is no section to close, and one
        // whose minutes and costs add up to 0 gets no sum block here.
        if (index > 0 && m_section.billableMinutes + m_section.unbilledMinutes + m_section.costs > 0)
            sectionSums();
        m_section = Sums{};
        m_sectionName = category;
        // the heading goes to the next page together with its first entry
        const int entryEdge = std::max(m_writer.measure(20, m_y, 50, Alignment::Left, QStringLiteral("\n\n\n\n")),
                                       m_writer.measure(80, m_y, 110, Alignment::Left, firstText));
        // The heading is measured below the entry although it is drawn above it, because only the
        // height of both together matters for the break. The times of the entry are not passed in,
        // so four line breaks stand for them.
        pageBreak(m_writer.measure(20, entryEdge + 1, 180, Alignment::Left, category));
        m_writer.setFont(m_family, 11, true);
        m_y = m_writer.textBox(20, m_y, 180, Alignment::Left, category) + 1;
        regular();
    }

    // The sums of the section being closed, headed by its name.
    void sectionSums()
    {
        QString labels = m_texts.abschnittsumme;
        if (!m_sectionName.isEmpty())
            labels += QLatin1Char(' ') + m_sectionName;
        labels += QLatin1Char(':');
        QString values;
        if (m_section.unbilledMinutes > 0) {
            labels += QLatin1Char('\n') + m_texts.sectionUnbilled + QStringLiteral(" (h)");
            values += QLatin1Char('\n') + records::durationtext(double(m_section.unbilledMinutes));
        }
        if (m_section.billableMinutes > 0) {
            labels += QLatin1Char('\n') + m_texts.geldwert + QStringLiteral(" (h)");
            values += QLatin1Char('\n') + records::durationtext(double(m_section.billableMinutes));
            labels += QLatin1Char('\n') + m_texts.nettozeit + QStringLiteral(" (€)");
            // Minutes times hourly rate over 60: 120 minutes at a rate of 85 give 170.
            values += QLatin1Char('\n') + numberText(double(m_section.billableMinutes) * m_plan.rate / 60);
        }
        if (m_section.costs > 0) {
            labels += QLatin1Char('\n') + m_texts.sectionCosts + QStringLiteral(" (€)");
            values += QLatin1Char('\n') + numberText(m_section.costs);
        }
        regular();
        // The block starts 5 below m_y, and this is worked out anew for each box because the break
        // comes in between.
        pageBreak(m_writer.measure(170, m_y + 5, 20, Alignment::Right, values));
        m_writer.textBox(90, m_y + 5, 70, Alignment::Right, labels);
        m_y = m_writer.textBox(170, m_y + 5, 20, Alignment::Right, values) + 1;
    }

    void summary()
    {
        const records::ProjectMasterData &shown = m_input.request.project;
        const QString unitHours = QString(kNoBreak) + QStringLiteral("(h)");
        const QString unitEuro = QString(kNoBreak) + QStringLiteral("(€)");
        // line 1 of both columns stays empty for the heading
        QString labels =
            QLatin1Char('\n') + m_texts.gesamtzahl + QLatin1Char('\n') + m_texts.geldwert + QLatin1Char('\n');
        // The line break at the end and the one that begins the next part leave an empty line
        // between the counts and the sums. The label `geldwert` serves twice, here for the number
        // of billable entries and below for their hours.
        QString values = QLatin1Char('\n') + QString::number(m_listed) + QLatin1Char('\n') +
                         QString::number(m_billable) + QLatin1Char('\n');
        if (m_total.unbilledMinutes > 0) {
            labels += QLatin1Char('\n') + m_texts.unberechnet + unitHours;
            values += QLatin1Char('\n') + records::durationtext(double(m_total.unbilledMinutes));
        }
        if (m_total.billableMinutes > 0) {
            labels += QLatin1Char('\n') + m_texts.geldwert + unitHours;
            values += QLatin1Char('\n') + records::durationtext(double(m_total.billableMinutes));
            labels += QLatin1Char('\n') + m_texts.nettozeit + unitEuro;
            values += QLatin1Char('\n') + numberText(double(m_total.billableMinutes) * m_plan.rate / 60);
        }
        if (m_total.costs > 0) {
            labels += QLatin1Char('\n') + m_texts.kosten + unitEuro;
            values += QLatin1Char('\n') + numberText(m_total.costs);
        }
        // Unlike the lines above, the total is printed even when it is 0. Unbilled minutes do not
        // enter it: 120 billable minutes at a rate of 85 with costs of 12.50 give 182.50.
        labels += QStringLiteral("\n\n") + m_texts.nettoalles + unitEuro;
        values +=
            QStringLiteral("\n\n") + numberText(m_plan.rate / 60 * double(m_total.billableMinutes) + m_total.costs);
        // The fixed price is shown in addition to the total and does not change it. It has to stay
        // the last part, because its labels have one line more than its values and anything after
        // it would be out of step.
        if (shown.fixedPrice) {
            // the fixed price stands beside the first of its two label lines
            labels += QStringLiteral("\n\n") + m_texts.festpreis + unitEuro + QLatin1Char('\n') +
                      (shown.timeOnly ? m_texts.festzeit : m_texts.festalles);
            values += QStringLiteral("\n\n") + records::moneytext(shown.rate).text;
        }

        regular();
        m_y += 9;
        // The labels are measured because they have as many lines as the values, or one more with
        // a fixed price.
        pageBreak(m_writer.measure(20, m_y, 170, Alignment::Right, labels));
        m_writer.textBox(110, m_y, 50, Alignment::Right, labels);
        m_writer.textBox(170, m_y, 20, Alignment::Right, values);
        // The heading goes into the empty first line at the same m_y. It is drawn last so that
        // both columns are still written in the regular font.
        m_writer.setFont(m_family, 11, true);
        m_writer.textBox(20, m_y, 100, Alignment::Left, m_texts.zusammenfassung);
        regular();
    }

    // The references point to objects of the caller, so a layout must not outlive the pass it is
    // made for.
    DocumentPages &m_pages;
    PageWriter &m_writer;
    QString m_family;
    const DocumentInput &m_input;
    const ReportPlan &m_plan;
    const StatusTexts &m_texts;
    const QList<StatusRow> &m_rows;

    int m_y = 0;
    qint64 m_listed = 0;
    qint64 m_billable = 0;
    Sums m_total;
    // Also filled when the report is not grouped, but then nothing prints it.
    Sums m_section;
    QString m_sectionName;
};

} // namespace

ReportDocument buildStatusReport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config,
                               CanvasMaker &canvases)
{
    ReportDocument report;
    report.path = plan.path;
    FrameSettings frame = frameSettings(config, QStringLiteral("Arial"), ownerLine(config));
    frame.plainOwnerBlanks = true;
    const StatusTexts texts = statusTexts(config);
    const QList<StatusRow> rows = statusRows(plan.entries, texts);
    // The layout captures the local texts and rows by reference, which holds because both passes
    // are finished when runTwoPasses returns. It has no failure of its own to report.
    const PassLayout layout = [&](DocumentPages &pages) -> std::optional<DocumentFailure> {
        StatusLayout(pages, input, plan, texts, rows).run();
        return std::nullopt;
    };
    TwoPasses passes = runTwoPasses(canvases, frame, layout);
    report.pageTotal = passes.pageTotal;
    report.failure = std::move(passes.failure);
    report.canvas = std::move(passes.canvas);
    return report;
}

} // namespace documents
