/*
 * Forms an invoice number from a formatted date and a counter kept in the configuration, and saves
 * the raised counter before the number is handed out. Asking for the next number and drawing it
 * share nextInvoiceNumber, so the same configuration and time give the same number. An empty
 * string from it means that the counter is exhausted, which drawInvoiceNumber turns into a notice.
 */
#include "invoicenumber.h"

#include "formatdatetime.h"
#include "records/configdefaults.h"

#include <limits>
#include <QDir>

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");
const QString kCounter = QStringLiteral("letzterenr");
const QString kPrequel = QStringLiteral("prequel");

} // namespace

int lastInvoiceCounter(const records::IniFile &config)
{
    return config.readInteger(kRechnung, kCounter, 0);
}

QString nextInvoiceNumber(const records::IniFile &config, const QDateTime &now)
{
    const int last = lastInvoiceCounter(config);
    // One more would overflow the int.
    if (last == std::numeric_limits<int>::max())
        return QString();
    const QString prequel = config.readString(kRechnung, kPrequel, records::configDefault(kRechnung, kPrequel));
    // The counter is not padded: in March 2024 with "yyyymm", a last counter of 9 gives 20240310.
    return formatDateTime(prequel, now) + QString::number(last + 1);
}

Notice counterExhaustedNotice()
{
    return {QStringLiteral("Der Rechnungszähler [Rechnung] „letzterenr“ hat seinen Höchstwert "
                           "erreicht.\r\rBitte den Zähler in der Konfiguration prüfen.\r\r"
                           "Ausgabe abgebrochen."),
            platform::MsgType::Warning};
}

NumberDraw drawInvoiceNumber(records::IniFile &config, const QDateTime &now)
{
    // Must come before the counter is raised, or the number would be one too high.
    const QString number = nextInvoiceNumber(config, now);
    if (number.isEmpty())
        return {std::nullopt, counterExhaustedNotice()};
    // A full copy, so that a failed save can be undone in memory.
    const records::IniFile before = config;
    config.writeInteger(kRechnung, kCounter, lastInvoiceCounter(config) + 1);
    QString reason;
    if (config.updateFile(&reason))
        return {number, std::nullopt};

    // the object stays what the file on disk still says
    config = before;
    return {std::nullopt,
            Notice{QStringLiteral("Der Rechnungszähler konnte nicht gespeichert werden:\r") +
                       QDir::toNativeSeparators(config.path()) + QStringLiteral("\r\r") + reason +
                       QStringLiteral("\r\rEs wurde keine Rechnungsnummer vergeben.\rAusgabe abgebrochen."),
                   platform::MsgType::Error}};
}

} // namespace documents
