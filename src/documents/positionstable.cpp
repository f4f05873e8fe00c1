/*
 * Prints the billed positions as a four-column table, either one row per evaluated entry or a
 * summed position, and gathers the sums for the totals. A caller runs headings first, passes the
 * returned edge to positions and reads sums afterwards. Both layouts take their entries through
 * readPosition, so they agree on what is billed. The row layout asks carryOverBreak before it
 * draws; on a full page that method closes the table with the sums so far and returns a top on the
 * next page. No method clears the sums, so one table serves one document.
 */
#include "positionstable.h"

#include "amounttext.h"
#include "configtext.h"
#include "evaluation/evaluateentries.h"
#include "invoicetotals.h"
#include "records/decimal.h"
#include "records/durationtext.h"
#include "records/listtext.h"
#include "records/moneytext.h"

#include <algorithm>

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");
// three no-break spaces between a section sum's label and its amount
const QString kSectionGap = QStringLiteral("\u00a0\u00a0\u00a0");

QString configText(const records::IniFile &config, const char *key)
{
    // The namespace has to be written out: a plain call would find only this two-argument helper,
    // which hides the shared three-argument function.
    return documents::configText(config, kRechnung, QLatin1String(key));
}

// The parts of one evaluated entry that the table bills.
struct Position final
{
    QString category;
    QString text;
    // billable time: billing flag "0" and at least one rounded minute
    bool timeBilled = false;
    int minutes = 0;
    double timeValue = 0;
    // billed cost: an amount, and either no fixed price or "nur Zeit"
    bool costBilled = false;
    QString count;
    double price = 0;
    double amount = 0;
};

Position readPosition(const QString &line, const PositionsOptions &options)
{
    QStringList fields = records::decodeListText(line);
    // Padding a short entry with empty fields keeps every at() below within range.
    while (fields.size() < evaluation::EvaluatedFieldCount)
        fields.append(QString());
    Position position;
    position.category = fields.at(evaluation::CategoryName);
    position.text = fields.at(evaluation::Text);
    bool ok = false;
    const int minutes = fields.at(evaluation::Minutes).toInt(&ok);
    // Minutes that are not an integer count as 0, so such an entry bills no time but can still
    // bill its cost.
    position.minutes = ok ? minutes : 0;
    position.timeBilled = fields.at(evaluation::BillingFlag) == QLatin1String("0") && position.minutes >= 1;
    if (position.timeBilled)
        position.timeValue = positionValue(position.minutes, options.rate);
    bool amountOk = false;
    const double amount = records::readDecimal(fields.at(evaluation::Amount), &amountOk);
    // The amount only has to differ from 0, so a negative one is billed as well.
    position.costBilled = amountOk && amount != 0 && (!options.fixedPrice || options.timeOnly);
    if (position.costBilled) {
        position.amount = centRound(amount);
        position.count = fields.at(evaluation::Count);
        bool priceOk = false;
        position.price = records::readMoney(fields.at(evaluation::Cost), &priceOk);
        // An unreadable unit cost is shown as 1. The billed amount is not affected, because it
        // comes from its own field.
        if (!priceOk)
            position.price = 1;
    }
    return position;
}

QString duration(int minutes)
{
    return records::durationtext(minutes, true);
}

} // namespace

PositionsTexts positionsTexts(const records::IniFile &config)
{
    // The values fill the struct by position, so their order must match the fields of
    // PositionsTexts. All are strings, and a swapped pair would still compile.
    return PositionsTexts{
        configText(config, "spaltepos"),      configText(config, "spalteleistung"), configText(config, "spalteaufwand"),
        configText(config, "spaltesumme"),    configText(config, "zwischensumme"),  configText(config, "uebertrag"),
        configText(config, "abschnittsumme"), configText(config, "pauschkurz"),     configText(config, "auslagennote")};
}

// The pages are kept by reference and must outlive the table; texts and options are copied, so
// later changes to the caller's objects have no effect here.
PositionsTable::PositionsTable(DocumentPages &pages, const PositionsTexts &texts, const PositionsOptions &options)
    : m_pages(pages), m_writer(pages.writer()), m_texts(texts), m_options(options)
{
}

void PositionsTable::font(double points, bool bold)
{
    m_writer.setFont(m_pages.frame().family, points, bold);
}

int PositionsTable::columnHeadings(int top)
{
    // The columns span 20 to 25, 27 to 127, 129 to 159 and 161 to 191 mm. Rows, sums and
    // carry-over lines repeat these numbers, so a column has to be moved in all of them.
    font(9, true);
    m_writer.textBox(20, top, 5, Alignment::Centre, m_texts.pos);
    m_writer.textBox(27, top, 100, Alignment::Left, m_texts.leistung);
    m_writer.textBox(129, top, 30, Alignment::Right, m_texts.aufwand);
    return m_writer.textBox(161, top, 30, Alignment::Right, m_texts.summe);
}

int PositionsTable::headings(int introductionLowerEdge)
{
    int top = introductionLowerEdge + 4;
    // The font is set before measuring, since the measured height depends on it.
    font(9, true);
    // the headings never stand on a page with less than 45 mm left below them
    m_pages.roomCheck(m_writer.measure(20, top, 5, Alignment::Centre, m_texts.pos) + 45, top);
    const int lowerEdge = columnHeadings(top) + 4;
    font(9, false);
    return lowerEdge;
}

int PositionsTable::positions(const QStringList &entries, int top)
{
    return m_options.summed ? summedPosition(entries, top) : rows(entries, top);
}

int PositionsTable::sectionSumLine(int top)
{
    QString text = m_texts.abschnittsumme;
    if (!m_groupName.isEmpty())
        text += QLatin1Char(' ') + m_groupName;
    text += QLatin1Char(':') + kSectionGap + amountText(m_sectionSum);
    font(9, true);
    m_writer.measure(27, top, 132, Alignment::Right, text);
    // The sum needs 9 mm above the page limit: with a limit of 270, a top of 261 stays and 262
    // moves to the next page.
    top = carryOverBreak(top + 9, top);
    // A page break leaves the regular font set, so bold is chosen again before drawing.
    font(9, true);
    // The box ends at 159 mm, the right edge of the effort column.
    const int lowerEdge = m_writer.textBox(27, top, 132, Alignment::Right, text);
    // The next category starts its own sum from zero.
    m_sectionSum = 0;
    return lowerEdge;
}

int PositionsTable::rows(const QStringList &entries, int top)
{
    font(9, false);
    // Measured once in the regular row font; it gives a row with an empty text the height of one
    // line.
    const int oneLine = m_writer.lineHeight();
    int lower = top;
    int number = 0;
    for (const QString &line : entries) {
        const Position position = readPosition(line, m_options);
        const bool first = number == 0;
        // The count runs on across categories, so position numbers are unique within the table.
        ++number;

        // A category is compared only with the one before it. Entries have to arrive ordered by
        // category, or the same heading is printed again.
        if (m_options.grouped && (first || position.category != m_groupName)) {
            if (!first && m_sectionSum > 0)
                lower = sectionSumLine(lower);
            int groupTop = lower;
            m_groupName = position.category;
            // the heading keeps three lines of room below it on its page
            font(11, true);
            // Three blank lines are measured along with the name but never drawn; they only
            // reserve the room.
            const int measured =
                m_writer.measure(20, groupTop, 107, Alignment::Left, m_groupName + QStringLiteral("\n \n \n "));
            groupTop = carryOverBreak(measured + 9, groupTop);
            font(11, true);
            lower = m_writer.textBox(20, groupTop, 107, Alignment::Left, m_groupName) + 1;
            font(9, false);
        }

        int rowTop = lower + 1;
        int rowBottom = rowTop + oneLine;
        rowBottom = std::max(rowBottom, m_writer.measure(27, rowTop, 100, Alignment::Left, position.text));
        // The break is checked before this row enters the sums, so the Zwischensumme covers just
        // the rows already printed.
        rowTop = carryOverBreak(rowBottom + 4, rowTop);
        font(9, false);
        m_writer.textBox(20, rowTop, 5, Alignment::Centre, QString::number(number));
        rowBottom = m_writer.textBox(27, rowTop, 100, Alignment::Left, position.text) + 1;

        QString effort;
        QString value;
        QString separator;
        if (position.timeBilled) {
            effort = duration(position.minutes);
            value = amountText(position.timeValue);
            // The line break is set only when time is billed, so a cost stands on the second line
            // of a mixed row and on the first line otherwise. Time worth 90 with a cost of 12
            // prints two lines and adds 102 to the section sum.
            separator = QStringLiteral("\n");
            m_sums.timeValue += position.timeValue;
            m_sums.totalMinutes += position.minutes;
            m_sectionSum += position.timeValue;
        }
        if (position.costBilled) {
            effort += separator + position.count + QStringLiteral(" x ") + amountText(position.price);
            value += separator + amountText(position.amount);
            m_sums.billedCosts += position.amount;
            m_sectionSum += position.amount;
        }
        // The effort box may be taller than the text; value has the same line breaks, so its own
        // edge is not asked for.
        rowBottom = std::max(rowBottom, m_writer.textBox(129, rowTop, 30, Alignment::Right, effort) + 1);
        // a fixed-price invoice shows no value per position
        if (!m_options.festpreisShown)
            m_writer.textBox(161, rowTop, 30, Alignment::Right, value);
        lower = rowBottom;
    }
    // No further category follows to trigger the last section's sum.
    if (m_options.grouped && m_sectionSum > 0)
        lower = sectionSumLine(lower);
    return lower;
}

// Adds up all entries first and then prints at most two positions, time or fixed price and costs.
// It is meant to run once per table: the time value is assigned, while minutes and costs keep
// adding up.
int PositionsTable::summedPosition(const QStringList &entries, int top)
{
    double timeValue = 0;
    for (const QString &line : entries) {
        const Position position = readPosition(line, m_options);
        if (position.timeBilled) {
            timeValue += position.timeValue;
            m_sums.totalMinutes += position.minutes;
        }
        if (position.costBilled)
            m_sums.billedCosts += position.amount;
    }
    // the one position prints the sum of the values the rows would print,
    // so a summed and a per-entry invoice bill the same net
    m_sums.timeValue = centRound(timeValue);

    font(9, false);
    int rowTop = top + 3;
    int lastBottom = rowTop;
    int number = 1;
    if (m_sums.totalMinutes > 0 || m_options.fixedPrice) {
        QString description;
        for (const QString &descriptionLine : m_options.descriptionLines)
            description += descriptionLine + QStringLiteral("\r\n");
        // For a fixed price the rate option holds the price itself, so the value summed from the
        // minutes is replaced. The minutes stay in the sums.
        if (m_options.fixedPrice)
            m_sums.timeValue = centRound(m_options.rate);
        int bottom = m_writer.textBox(20, rowTop, 5, Alignment::Centre, QStringLiteral("1"));
        bottom = std::max(bottom, m_writer.textBox(27, rowTop, 100, Alignment::Left, description));
        bottom = std::max(bottom,
                          m_writer.textBox(129, rowTop, 30, Alignment::Right,
                                           m_options.fixedPrice ? m_texts.pauschkurz : duration(m_sums.totalMinutes)));
        bottom = std::max(bottom, m_writer.textBox(161, rowTop, 30, Alignment::Right, amountText(m_sums.timeValue)));
        lastBottom = bottom;
        rowTop = bottom + 2;
        number = 2;
    }
    if (m_sums.billedCosts > 0 && (!m_options.fixedPrice || m_options.timeOnly)) {
        // Costs become position 2 after a time or fixed-price position and position 1 when they
        // stand alone.
        int bottom = m_writer.textBox(20, rowTop, 5, Alignment::Centre, QString::number(number));
        bottom = std::max(bottom, m_writer.textBox(27, rowTop, 100, Alignment::Left, m_texts.auslagennote));
        bottom = std::max(bottom, m_writer.textBox(161, rowTop, 30, Alignment::Right, amountText(m_sums.billedCosts)));
        lastBottom = bottom;
    }
    // With nothing printed, lastBottom is still the starting row, so a top of 100 returns 106.
    return lastBottom + 3;
}

int PositionsTable::carryOverBreak(int lowerEdge, int rowTop)
{
    // An edge exactly on the limit still fits. The font is left as it was in this case, whereas a
    // break ends in regular 9 pt.
    if (lowerEdge <= DocumentPages::kLowerLimit)
        return rowTop;

    const double carried = m_sums.timeValue + m_sums.billedCosts;
    QString carry;
    if (carried > 0)
        carry = duration(m_sums.totalMinutes);
    if (m_sums.billedCosts > 0)
        carry += (carry.isEmpty() ? QString() : QStringLiteral("\n")) + amountText(m_sums.billedCosts);

    font(9, true);
    // rowTop is where the next row would have stood, so this line falls just below the last
    // printed one.
    m_writer.textBox(27, rowTop + 2, 100, Alignment::Right, m_texts.zwischensumme);
    m_writer.textBox(129, rowTop + 2, 30, Alignment::Right, carry);
    if (!m_options.festpreisShown)
        m_writer.textBox(161, rowTop + 2, 30, Alignment::Right, amountText(carried));

    m_pages.pageChange();
    const int headingsBottom = columnHeadings(20);

    font(9, false);
    const int top = headingsBottom + 2;
    m_writer.textBox(27, top, 100, Alignment::Right, m_texts.uebertrag);
    const int carryBottom = std::max(m_writer.textBox(129, top, 30, Alignment::Right, carry), top);
    const int valueBottom = m_writer.textBox(161, top, 30, Alignment::Right, amountText(carried));
    // The caller's next row starts 4 mm below the taller of the two carried boxes.
    return std::max(carryBottom, valueBottom) + 4;
}

} // namespace documents
