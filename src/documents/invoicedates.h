#pragma once

#include "records/inifile.h"

#include <QDate>
#include <QString>

namespace documents {

// The date form of invoices (%rdat%, %tdat%, the stored `Datum`): dd.mm.yyyy.
QString invoiceDateText(const QDate &date);
// A date text in that form; an invalid date when the text is none.
QDate readInvoiceDate(const QString &text);

// [Rechnung] `zahlungsziel`: days from the invoice date to the due date;
// 30 when missing or not a whole number.
int paymentTerm(const records::IniFile &config);

// The due date text (%tdat%): the invoice date plus the payment term. A
// stored invoice date that is no date (hand-edited) counts from `today`.
QString dueDateText(const QString &invoiceDate, const records::IniFile &config, const QDate &today);

} // namespace documents
