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
    return divideround(*numerator, *denominator);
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

bool CostCalculators::fail()
{
    m_ctx.platform.beep();
    return false;
}

bool CostCalculators::pmkBruttoNettoClick()
{
    if (!prepare())
        return false;
    const records::IniFile config = records::openconfig(m_ctx.folder);
    QString rateText = config.readString(QStringLiteral("Rechnung"), QStringLiteral("mwstsatz"), QString());
    // a rate that is no number counts as the default, as for the invoice
    if (!readexactdecimal(rateText))
        rateText = records::defaults::mwstsatz;
    const std::optional<ExactDecimal> cost = readexactdecimal(m_ctx.form.edAufwand.text);
    const std::optional<ExactDecimal> rate = readexactdecimal(rateText);
    if (!cost || !rate)
        return fail();
    // c/10^s / (1 + r/10^t / 100) in cents = c·10^(t+4) / (10^s · (10^(t+2) + r))
    const std::optional<qint64> result =
        cents(times(cost->mantissa, powerof10(rate->scale + 4)),
              times(powerof10(cost->scale), plus(powerof10(rate->scale + 2), rate->mantissa)));
    if (!result)
        return fail();
    m_ctx.form.edAufwand.text = centsmoneytext(*result);
    return true;
}

bool CostCalculators::pmkStueckpreisClick()
{
    if (!prepare())
        return false;
    const std::optional<ExactDecimal> cost = readexactdecimal(m_ctx.form.edAufwand.text);
    const std::optional<ExactDecimal> count = readexactdecimal(m_ctx.form.edStk.text);
    if (!cost || !count)
        return fail();
    // c/10^s / (n/10^u) in cents = c·10^(u+2) / (10^s · n)
    const std::optional<qint64> result =
        cents(times(cost->mantissa, powerof10(count->scale + 2)), times(powerof10(cost->scale), count->mantissa));
    if (!result)
        return fail();
    m_ctx.form.edAufwand.text = centsmoneytext(*result);
    return true;
}

bool CostCalculators::pmkGesamtpreisClick()
{
    if (!prepare())
        return false;
    const std::optional<ExactDecimal> cost = readexactdecimal(m_ctx.form.edAufwand.text);
    const std::optional<ExactDecimal> count = readexactdecimal(m_ctx.form.edStk.text);
    if (!cost || !count)
        return fail();
    // c/10^s · n/10^u in cents = c·n·100 / 10^(s+u)
    const std::optional<qint64> result =
        cents(times(times(cost->mantissa, count->mantissa), 100), powerof10(cost->scale + count->scale));
    if (!result)
        return fail();
    m_ctx.form.edAufwand.text = centsmoneytext(*result);
    m_ctx.form.edStk.text = QStringLiteral("1");
    return true;
}

} // namespace recording
