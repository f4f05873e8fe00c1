#pragma once

#include "records/inifile.h"

#include <QDate>
#include <QString>

namespace documents {

// The date form of invoices (%rdat%, %tdat%, the stored `Datum`): dd.mm.yyyy.
QString invoicedatetext(const QDate &date);
// A date text in that form; an invalid date when the text is none.
QDate readinvoicedate(const QString &text);

// [Rechnung] `zahlungsziel`: days from the invoice date to the due date;
// 30 when missing or not a whole number.
int paymentterm(const records::IniFile &config);

// The due date text (%tdat%): the invoice date plus the payment term. A
// stored invoice date that is no date (hand-edited) counts from `today`.
QString duedatetext(const QString &invoiceDate, const records::IniFile &config, const QDate &today);

} // namespace documents
