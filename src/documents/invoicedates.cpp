#include "invoicedates.h"

#include "records/configdefaults.h"

namespace documents {

namespace {

const QString kDateForm = QStringLiteral("dd.MM.yyyy");

} // namespace

QString invoicedatetext(const QDate &date)
{
    return date.toString(kDateForm);
}

QDate readinvoicedate(const QString &text)
{
    return QDate::fromString(text.trimmed(), kDateForm);
}

int paymentterm(const records::IniFile &config)
{
    return config.readInteger(QStringLiteral("Rechnung"), QStringLiteral("zahlungsziel"),
                              records::defaults::zahlungsziel.toInt());
}

QString duedatetext(const QString &invoiceDate, const records::IniFile &config, const QDate &today)
{
    QDate date = readinvoicedate(invoiceDate);
    if (!date.isValid())
        date = today;
    return invoicedatetext(date.addDays(paymentterm(config)));
}

} // namespace documents
