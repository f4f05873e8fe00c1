/*
 * Converts invoice dates between QDate and their one text form and derives the due date, so
 * written and read texts always share the same pattern.
 */
#include "invoicedates.h"

#include "records/configdefaults.h"

namespace documents {

namespace {

const QString kDateForm = QStringLiteral("dd.MM.yyyy");

} // namespace

QString invoiceDateText(const QDate &date)
{
    return date.toString(kDateForm);
}

QDate readInvoiceDate(const QString &text)
{
    return QDate::fromString(text.trimmed(), kDateForm);
}

int paymentTerm(const records::IniFile &config)
{
    return config.readInteger(QStringLiteral("Rechnung"), QStringLiteral("zahlungsziel"),
                              records::defaults::zahlungsziel.toInt());
}

QString dueDateText(const QString &invoiceDate, const records::IniFile &config, const QDate &today)
{
    QDate date = readInvoiceDate(invoiceDate);
    if (!date.isValid())
        date = today;
    // 05.03. with a term of 30 days gives 04.04.; addDays handles the ends of months and years.
    return invoiceDateText(date.addDays(paymentTerm(config)));
}

} // namespace documents
