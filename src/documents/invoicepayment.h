#pragma once

#include "records/inifile.h"

#include <QString>

namespace documents {

// The closing texts of an invoice or offer beside and below the totals.
struct PaymentTexts final
{
    // beside the totals: an empty line, `leistungsdatum`, an empty line and
    // the payment note (`zahlungshinweis`, or `angebotkondition` for an offer)
    QString payment;
    // the banking block's labels (`banking`), or for an offer its closing
    // words (`angebotschluss`, printed without replacements)
    QString banking1;
    // the banking block's data (`banking2`); empty for an offer, and when
    // the user emptied it, so that `banking` stands alone across the page
    QString banking2;
};

// What the closing texts say of the document.
struct PaymentInput final
{
    bool offer = false;
    // %renr%: the title text when there is one, else the document title
    QString titleLine;
    // %rdat%, dd.mm.yyyy
    QString invoiceDate;
    // %tdat%, dd.mm.yyyy
    QString dueDate;
    // %rval%: the gross total
    double gross = 0;
};

// Builds the payment note and the banking block from [Rechnung], every "|"
// a line feed: %tdat% in the payment note; %renr%, %rdat%, %tdat% and %rval%
// (the gross as amount text) in both banking texts.
PaymentTexts paymentTexts(const records::IniFile &config, const PaymentInput &input);

} // namespace documents
