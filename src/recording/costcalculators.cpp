#include "costcalculators.h"

#include "exactdecimal.h"
#include "records/configdefaults.h"
#include "records/configfile.h"

#include <optional>
#include <QtNumeric>

namespace recording {

namespace {

// a × b, empty on overflow
std::optional<qint64> times(std::optional<qint64> a, std::optional<qint64> b)
{
    qint64 product = 0;
    if (!a || !b || qMulOverflow(*a, *b, &product))
        return std::nullopt;
    return product;
}

std::optional<qint64> plus(std::optional<qint64> a, std::optional<qint64> b)
{
    qint64 sum = 0;
    if (!a || !b || qAddOverflow(*a, *b, &sum))
        return std::nullopt;
    return sum;
}

// numerator / denominator in whole cents; empty on overflow or division by zero
std::optional<qint64> cents(std::optional<qint64> numerator, std::optional<qint64> denominator)
{
    if (!numerator || !denominator)
        return std::nullopt;
    return divideRound(*numerator, *denominator);
}

// `formula` over the cost and a second figure, in cents; empty when either
// text is no number or the result does not fit
std::optional<qint64> applied(const QString &costText, const QString &figureText,
                              std::optional<qint64> (*formula)(const ExactDecimal &cost, const ExactDecimal &figure))
{
    const std::optional<ExactDecimal> cost = readExactDecimal(costText);
    const std::optional<ExactDecimal> figure = readExactDecimal(figureText);
    if (!cost || !figure)
        return std::nullopt;
    return formula(*cost, *figure);
}

} // namespace

CostCalculators::CostCalculators(forms::ProjektContext &context) : m_ctx(context) {}

bool CostCalculators::prepare()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.edAufwand.text.isEmpty())
        return false;
    if (form.edStk.text.isEmpty())
        form.edStk.text = QStringLiteral("1");
    return true;
}

bool CostCalculators::setCost(std::optional<qint64> result)
{
    if (!result) {
        m_ctx.platform.beep();
        return false;
    }
    m_ctx.form.edAufwand.text = centsMoneyText(*result);
    return true;
}

bool CostCalculators::pmkBruttoNettoClick()
{
    if (!prepare())
        return false;
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    QString rateText = config.readString(QStringLiteral("Rechnung"), QStringLiteral("mwstsatz"), QString());
    // a rate that is no number counts as the default, as for the invoice
    if (!readExactDecimal(rateText))
        rateText = records::defaults::mwstsatz;
    return setCost(applied(m_ctx.form.edAufwand.text, rateText, [](const ExactDecimal &cost, const ExactDecimal &rate) {
        // c/10^s / (1 + r/10^t / 100) in cents = c·10^(t+4) / (10^s · (10^(t+2) + r))
        return cents(times(cost.mantissa, powerOf10(rate.scale + 4)),
                     times(powerOf10(cost.scale), plus(powerOf10(rate.scale + 2), rate.mantissa)));
    }));
}

bool CostCalculators::pmkStueckpreisClick()
{
    if (!prepare())
        return false;
    return setCost(applied(m_ctx.form.edAufwand.text, m_ctx.form.edStk.text,
                           [](const ExactDecimal &cost, const ExactDecimal &count) {
                               // c/10^s / (n/10^u) in cents = c·10^(u+2) / (10^s · n)
                               return cents(times(cost.mantissa, powerOf10(count.scale + 2)),
                                            times(powerOf10(cost.scale), count.mantissa));
                           }));
}

bool CostCalculators::pmkGesamtpreisClick()
{
    if (!prepare())
        return false;
    const bool done = setCost(applied(
        m_ctx.form.edAufwand.text, m_ctx.form.edStk.text, [](const ExactDecimal &cost, const ExactDecimal &count) {
            // c/10^s · n/10^u in cents = c·n·100 / 10^(s+u)
            return cents(times(times(cost.mantissa, count.mantissa), 100), powerOf10(cost.scale + count.scale));
        }));
    if (done)
        m_ctx.form.edStk.text = QStringLiteral("1");
    return done;
}

} // namespace recording
