#include "expensesreport.h"

#include "amounttext.h"
#include "configtext.h"
#include "evaluation/evaluateentries.h"
#include "framesettings.h"
#include "records/decimal.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "reporthead.h"

#include <cmath>

namespace documents {

namespace {

// A sum counts as more than nothing only from one cent on, so that the
// rounding noise of a sum of credits and charges prints no "0,00 €".
bool aboveZero(double sum)
{
    return std::round(sum * 100) > 0;
}

// The pieces of one evaluated entry that the report prints.
struct ExpenseLine final
{
    QString category;
    QString text;
    // count × price: the stored count, the price per piece at 8 digits
    QString countPrice;
    double amount = 0;
};

ExpenseLine expenseLine(const QString &evaluated)
{
    const QStringList fields = records::decodeListText(evaluated);
    ExpenseLine line;
    line.category = fields.value(evaluation::CategoryName);
    line.text = fields.value(evaluation::Text);
    // an unreadable price counts as 1, as it did for the amount
    bool priceOk = false;
    double price = records::readMoney(fields.value(evaluation::Cost), &priceOk);
    if (!priceOk)
        price = 1;
    line.countPrice = fields.value(evaluation::Count) + QStringLiteral(" x ") + amountText(price);
    bool amountOk = false;
    line.amount = records::readDecimal(fields.value(evaluation::Amount), &amountOk);
    if (!amountOk)
        line.amount = 0;
    return line;
}

// The writing state of one pass.
class ExpensesLayout final
{
public:
    ExpensesLayout(DocumentPages &pages, const ExpensesTexts &texts)
        : m_pages(pages), m_writer(pages.writer()), m_family(pages.frame().family), m_texts(texts)
    {
    }

    void head(const QString &title, const QString &address)
    {
        m_pages.setRunningHeader(title);
        m_lower = reportHead(m_writer, m_pages.frame(), title, address);
        m_y = m_lower + 5;
    }

    // A new category: the previous one's sum, then the heading, kept on one
    // page with the text of the category's first entry.
    void sectionChange(const ExpenseLine &first, bool firstEntry)
    {
        if (!firstEntry && sectionSum())
            m_y = m_lower + 1;
        m_sectionCosts = 0;
        m_category = first.category;

        m_writer.setFont(m_family, 11, true);
        m_y += 4;
        const int headingEdge = m_writer.measure(20, m_y, 180, Alignment::Left, m_category);
        m_pages.reportBreak(m_writer.measure(25, headingEdge, 100, Alignment::Left, first.text), m_y);
        // a page break leaves the font at 9 pt regular
        m_writer.setFont(m_family, 11, true);
        m_lower = m_writer.textBox(20, m_y, 180, Alignment::Left, m_category);
        m_y = m_lower + 1;
        m_writer.setFont(m_family, 9, false);
    }

    void entry(const ExpenseLine &line)
    {
        m_total += line.amount;
        m_sectionCosts += line.amount;
        m_pages.reportBreak(m_writer.measure(25, m_y, 100, Alignment::Left, line.text), m_y);
        ++m_number;
        m_writer.textBox(20, m_y, 5, Alignment::Right, QString::number(m_number));
        m_writer.textBox(125, m_y, 40, Alignment::Right, line.countPrice);
        // the amount in full, the sums at the invoice's 8 digits
        m_writer.textBox(151, m_y, 39, Alignment::Right, records::formatMoney(line.amount, 14) + QStringLiteral(" €"));
        m_lower = m_writer.textBox(27, m_y, 110, Alignment::Left, line.text);
        m_y = m_lower + 1;
    }

    // The sum line of the current category when its costs are more than
    // nothing; true when it was drawn.
    bool sectionSum()
    {
        if (!aboveZero(m_sectionCosts))
            return false;
        QString text = m_texts.sectionSum;
        if (!m_category.isEmpty())
            text += QLatin1Char(' ') + m_category;
        text += QStringLiteral(": ") + amountText(m_sectionCosts);
        m_writer.setFont(m_family, 9, true);
        m_pages.reportBreak(m_writer.measure(20, m_y, 180, Alignment::Left, text), m_y);
        m_writer.setFont(m_family, 9, true);
        m_lower = m_writer.textBox(25, m_y, 140, Alignment::Right, text);
        m_writer.setFont(m_family, 9, false);
        return true;
    }

    // The total of all costs, 9 mm below the last text.
    void total()
    {
        if (!aboveZero(m_total))
            return;
        m_y = m_lower + 9;
        m_writer.setFont(m_family, 9, true);
        m_pages.reportBreak(m_writer.measure(90, m_y, 90, Alignment::Right, m_texts.total), m_y);
        m_writer.setFont(m_family, 9, true);
        m_lower = m_writer.textBox(25, m_y, 140, Alignment::Right, m_texts.total);
        m_writer.textBox(151, m_y, 39, Alignment::Right, amountText(m_total));
        m_writer.setFont(m_family, 9, false);
    }

    const QString &category() const { return m_category; }

private:
    DocumentPages &m_pages;
    PageWriter &m_writer;
    QString m_family;
    const ExpensesTexts &m_texts;
    int m_y = 0;
    // the lower edge of the last text drawn
    int m_lower = 0;
    int m_number = 0;
    double m_total = 0;
    double m_sectionCosts = 0;
    QString m_category;
};

} // namespace

ExpensesTexts expensesTexts(const records::IniFile &config)
{
    const QString rechnung = QStringLiteral("Rechnung");
    ExpensesTexts texts;
    texts.sectionSum = configText(config, rechnung, QStringLiteral("abschnittsumme"));
    texts.total = configText(config, rechnung, QStringLiteral("auslagensumme"));
    return texts;
}

void layoutExpenses(DocumentPages &pages, const ReportPlan &plan, const QString &address, const ExpensesTexts &texts,
                    bool grouped)
{
    ExpensesLayout layout(pages, texts);
    layout.head(plan.title, address);
    for (qsizetype i = 0; i < plan.entries.size(); ++i) {
        const ExpenseLine line = expenseLine(plan.entries.at(i));
        if (grouped && (i == 0 || line.category != layout.category()))
            layout.sectionChange(line, i == 0);
        layout.entry(line);
    }
    if (grouped)
        layout.sectionSum();
    layout.total();
}

ReportDocument buildExpensesReport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config,
                                     CanvasMaker &canvases)
{
    ReportDocument document;
    document.path = plan.path;
    const FrameSettings frame = frameSettings(config, QStringLiteral("Arial"), ownerLine(config));
    const ExpensesTexts texts = expensesTexts(config);
    const QString address = addressBlock(input.request.project);
    const bool grouped = input.request.choice.grouped;

    const PassLayout layout = [&](DocumentPages &pages) -> std::optional<DocumentFailure> {
        pages.writer().canvas().setDocumentInfo(
            DocumentInfo{input.selectorText, input.appTitle, input.appTitle, QString(), input.now});
        layoutExpenses(pages, plan, address, texts, grouped);
        return std::nullopt;
    };
    TwoPasses passes = runTwoPasses(canvases, frame, layout);
    document.pageTotal = passes.pageTotal;
    document.failure = passes.failure;
    document.canvas = std::move(passes.canvas);
    return document;
}

} // namespace documents
