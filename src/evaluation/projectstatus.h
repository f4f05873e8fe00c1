#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class Platform;
}
namespace records {
class IniFile;
}

namespace evaluation {

// The values the project data tab shows at the moment the status is asked
// for, saved or not: a changed rate can be tried out before it is saved.
struct StatusValues final
{
    QString rate;   // edSatz: hourly rate, or the fixed price
    QString budget; // edBudget: budget, or the internal hourly rate
    bool fixedPrice = false;
    int unit = 1;              // billing unit in minutes (cbTeiler's value)
    bool timeOnly = false;     // "nur Zeit": costs do not use up the budget
    bool recordedOnly = false; // "nur Erfassung": invoiced values do not
    // the document list: "Neue", then one item per stored invoice
    QStringList documentItems{QStringLiteral("Neue")};
};

// One stored invoice as its two sections hold it: the invoice data section
// (rate, unit, the fixed price billed) and its archived entries, evaluated
// with the invoice's own unit.
struct InvoiceRecord final
{
    QString rate = QStringLiteral("1,00"); // "Satz" as stored
    bool hasSumme = false;
    QString summe;        // "Summe" as stored
    bool nurZeit = false; // "NurZeit"
    QStringList entries;  // evaluated entries
};

// The budget meter as the tab draws it: range, value already clamped, the
// percentage and the bar colour ("#RRGGBB").
struct StatusMeter final
{
    int minimum = 1;
    int maximum = 2;
    int value = 1;
    int percent = 0;
    bool percentShown = true;
    QString colour;
    bool visible = false;
};

// Everything the tab "Status" shows, as numbers and as the fields' texts.
struct ProjectStatus final
{
    // the rate and budget fields after the rate check; `rateFilled` when
    // one of them was empty and got the configured minimum
    QString rate;
    QString budget;
    bool rateFilled = false;

    int openCount = 0;
    int billableCount = 0;
    double openBillableMinutes = 0;
    double openUnbilledMinutes = 0;
    double openCosts = 0;
    double openTimeValue = 0;

    bool hasInvoices = false;
    double invoicedBillableMinutes = 0;
    double invoicedUnbilledMinutes = 0;
    double invoicedTimeValue = 0;
    double invoicedCosts = 0;

    // per minute; after the invoices that of the last invoice
    double minuteRate = 0;
    double budgetAmount = 0;
    bool hasBudget = false;
    double remainingBudget = 0;

    // texts of the fields, named after their controls
    QString anzahlAlle;
    QString anzahlAbrechnen;
    QString zeitUnberechnet;
    QString zeitAbrechnen;
    QString gesamtdauer;
    QString summeAufwand;
    QString summeArbeit;
    QString bereitsAbgerechnet;
    QString summeProjekt;
    QString projektAlles;
    QString gesamtZeitUnberechnet;
    QString gesamtzeit;
    QString verbleibendesBudget;
    QString verbleibendesBudgetCaption; // empty: the label stays as it is
    bool verbleibendesBudgetVisible = false;
    QString projektstatus; // the budget line, or "Projekt ohne Budget"
    StatusMeter meter;
    QString overBudget;
    bool overBudgetVisible = false;
};

// The warning of the rate check, shown when a rate field was empty.
QString minimumRateWarning();

// The billing unit in minutes of an item of cbTeiler (0..4 → 1, 5, 15, 30,
// 60); no item chosen counts as 1, rounding nothing.
int teilerMinutes(int itemIndex);

// The document list as the project file keeps it ([Projektdaten] "Rechnung",
// "Neue" when absent), as loading a project fills the document selector.
QStringList storedDocumentItems(const records::IniFile &project);

// An amount rounded to 8 significant digits with thousands separators and
// two decimals ("1.234.567,90"); more than eight integer digits give the
// exponent form. Empty when the number is not finite.
QString shortMoneyText(double number);

// Fills an empty rate of a normal project with [Allgemein] "internersatz",
// or the internal rate of a fixed-price project that does not sort above
// "0,00" with "mindestbudget". True when a field was filled.
bool rateCheck(StatusValues &values, const records::IniFile &config);

// The arithmetic on entries that are already evaluated: the open ones and
// those of each stored invoice. Beeps, as moneytext does, for a rate or
// budget that is no amount (it counts as 1) and for a figure too large to
// show. The rate check is the caller's.
ProjectStatus billingStatus(const StatusValues &values, const QStringList &openEntries,
                            const QList<InvoiceRecord> &invoices, platform::Platform &platform);

// The whole status of a project: the rate check with the configuration
// (warning through the decision dialog), the open entries of "Erfasst" with
// a running recording's buffer counted like any entry, the invoices named by
// the document list, all evaluated with the category selector's items.
// Reads the files, writes none.
ProjectStatus projectStatus(StatusValues values, const records::IniFile &project, const records::IniFile &config,
                            const QStringList &categoryItems, platform::Platform &platform);

} // namespace evaluation
