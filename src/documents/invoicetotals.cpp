#include "invoicetotals.h"

#include "amounttext.h"
#include "configtext.h"
#include "invoicevariables.h"
#include "records/configdefaults.h"
#include "records/decimal.h"
#include "records/durationtext.h"

#include <cmath>

namespace documents {

namespace {

// Appends one line to both columns; `gap` empty lines stand before it.
void addLine(InvoiceTotals &totals, const QString &label, double amount, int gap = 0)
{
    const QString breaks(gap + 1, QLatin1Char('\n'));
    totals.labels += breaks + label;
    totals.amounts += breaks + amountText(amount);
}

} // namespace

double centRound(double amount)
{
    if (!std::isfinite(amount))
        return amount;
    // 1,005 × 100 is 100,49999… as a double; its shortest form 100,5 is
    // what was typed and rounds up
    const double cents = QString::number(amount * 100, 'g', 15).toDouble();
    return std::round(cents) / 100;
}

double positionValue(int minutes, double rate)
{
    return centRound(minutes * (rate / 60));
}

double vatRate(const records::IniFile &config, bool netInvoice)
{
    if (netInvoice)
        return 0;
    bool ok = false;
    const double fallback = records::readDecimal(records::defaults::mwstsatz, &ok);
    return config.readFloat(QStringLiteral("Rechnung"), QStringLiteral("mwstsatz"), fallback);
}

InvoiceTotals invoiceTotals(const records::IniFile &config, const TotalsInput &input)
{
    InvoiceTotals totals;
    totals.timeValue = centRound(input.fixedPrice ? input.rate : input.timeValue);
    totals.billedCosts = input.fixedPrice && !input.timeOnly ? 0 : centRound(input.billedCosts);
    totals.net = centRound(totals.timeValue + totals.billedCosts);
    // without a fixed price no VAT line is printed at a rate of 0 or below,
    // so the gross (%rval%) is the printed Auftragswert
    if (input.fixedPrice || input.vatRate > 0)
        totals.vat = centRound(totals.net * input.vatRate / 100);
    totals.gross = centRound(totals.net + totals.vat);

    const QString mwstnote = invoiceSetting(config, QStringLiteral("mwstnote"));
    const QString rechnungswert = invoiceSetting(config, QStringLiteral("rechnungswert"));

    if (input.fixedPrice) {
        totals.labels = configText(config, QStringLiteral("Rechnung"), QStringLiteral("festpreis"));
        totals.amounts = amountText(totals.timeValue);
        if (totals.billedCosts != 0)
            addLine(totals, invoiceSetting(config, QStringLiteral("auslagensumme")), totals.billedCosts);
        addLine(totals, mwstnote, totals.vat);
        addLine(totals, rechnungswert, totals.gross, 1);
        return totals;
    }

    if (input.totalMinutes > 0) {
        totals.labels = records::durationtext(input.totalMinutes, true);
        totals.amounts = amountText(totals.timeValue);
    }
    // a cost sum below zero (credits) gets its line too, so the printed lines
    // still add up to the Auftragswert
    if (totals.billedCosts != 0) {
        // the cost sum stands in the label column too, under the effort column
        const QString costs = amountText(totals.billedCosts);
        if (!totals.labels.isEmpty()) {
            totals.labels += QLatin1Char('\n');
            totals.amounts += QLatin1Char('\n');
        }
        totals.labels += costs;
        totals.amounts += costs;
    }
    addLine(totals, invoiceSetting(config, QStringLiteral("auftragswert")), totals.net, 1);
    if (input.vatRate > 0) {
        addLine(totals, mwstnote, totals.vat);
        addLine(totals, rechnungswert, totals.gross, 1);
    }
    return totals;
}

} // namespace documents
