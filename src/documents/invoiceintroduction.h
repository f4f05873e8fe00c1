#pragma once

#include "records/inifile.h"

#include <QString>
#include <QStringList>

namespace documents {

// What the introduction of an invoice or offer depends on: the report
// options, the project data as shown and the working rate.
struct IntroductionInput final
{
    // "&Projektbeschreibung drucken": the description goes before the text
    bool printDescription = false;
    // "Standard-Text &weglassen": the description replaces the text (only
    // with printDescription)
    bool descriptionOnly = false;
    // "kein Std.&-Satz": no fixed-price, time-unit or pauschplus sentence
    bool noRateText = false;
    // "Festpre&is" as it is checked now
    bool fixedPrice = false;
    // "nur Zeit": costs are billed on top of the fixed price
    bool timeOnly = false;
    // the hourly rate, or the fixed price
    double rate = 0;
    // the billing unit as its item reads, "15 Minuten"
    QString unitItem;
    // the project description, one item per line
    QStringList description;
};

// The introduction block below the salutation, beginning with an empty line:
// [Rechnung] `einleitung`, with the description before it or instead of it,
// then the sentence on the fixed price (`pauschtext`, %fix%) or on the time
// unit and rate (`zeitteiler`, %int%, %hr%; only for a rate above 2) and, with
// "nur Zeit", `pauschplus`. The salutation ends with a comma, so the text
// after it begins in lower case; a description printed first is lower-cased
// at its start and the text after it upper-cased.
QString invoiceIntroduction(const records::IniFile &config, const IntroductionInput &input);

} // namespace documents
