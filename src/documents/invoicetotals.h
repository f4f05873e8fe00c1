#pragma once

#include "records/inifile.h"

#include <QString>

namespace documents {

// An amount rounded to the cent, half away from zero, on the shortest
// decimal form of the double (so 0,125 becomes 0,13, not 0,12).
double centRound(double amount);

// The value of one position of billable time: minutes × rate / 60, rounded
// to the cent as the positions table prints it. The time value of the
// totals is the sum of these, so the printed positions add up to the net.
double positionValue(int minutes, double rate);

// The VAT rate in percent: [Rechnung] `mwstsatz` (19 when missing or no
// number); 0 for a net invoice ("Netto-Rec&hnung").
double vatRate(const records::IniFile &config, bool netInvoice);

// What the positions collected and how the document bills them.
struct TotalsInput final
{
    // the sum of the position values of billable time (each rounded to the cent)
    double timeValue = 0;
    // the sum of the billable rounded minutes
    int totalMinutes = 0;
    // the sum of the billed costs
    double billedCosts = 0;
    // the hourly rate, or the fixed price
    double rate = 0;
    // in percent; 0 for a net invoice
    double vatRate = 0;
    // the fixed price flag of the document (stored for a reprint)
    bool fixedPrice = false;
    // "nur Zeit" as checked now: costs are billed on top of the fixed price
    bool timeOnly = false;
};

// The totals block under the positions: two texts of as many lines, the
// labels and their amounts, and the figures they print. Every figure is a
// whole number of cents and the printed figures add up: net = time value
// (or the fixed price) + billed costs, VAT = net × rate / 100 rounded to the
// cent, gross = net + VAT.
struct InvoiceTotals final
{
    QString labels;
    QString amounts;
    // the time value as billed: the fixed price for a fixed-price document
    double timeValue = 0;
    // the costs as billed: 0 for a fixed price without "nur Zeit"
    double billedCosts = 0;
    double net = 0;
    double vat = 0;
    // the gross total, %rval%
    double gross = 0;
};

// Fixed price: Projektpauschale, the costs with "nur Zeit", the VAT line
// (also at a rate of 0) and Rechnungswert. Otherwise: the time line (total
// duration and time value) when time was billed, the cost line (the cost sum
// in both columns) when costs were, Auftragswert, and only at a VAT rate
// above 0 the VAT line and Rechnungswert. A cost sum below zero (credits)
// is shown like any other, so that the lines add up.
InvoiceTotals invoiceTotals(const records::IniFile &config, const TotalsInput &input);

} // namespace documents
