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

int lastinvoicecounter(const records::IniFile &config)
{
    return config.readInteger(kRechnung, kCounter, 0);
}

QString nextinvoicenumber(const records::IniFile &config, const QDateTime &now)
{
    const int last = lastinvoicecounter(config);
    if (last == std::numeric_limits<int>::max())
        return QString();
    const QString prequel = config.readString(kRechnung, kPrequel, records::configdefault(kRechnung, kPrequel));
    return formatdatetime(prequel, now) + QString::number(last + 1);
}

Notice counterexhaustednotice()
{
    return {QStringLiteral("Der Rechnungszähler [Rechnung] „letzterenr“ hat seinen Höchstwert "
                           "erreicht.\r\rBitte den Zähler in der Konfiguration prüfen.\r\r"
                           "Ausgabe abgebrochen."),
            platform::MsgType::Warning};
}

NumberDraw drawinvoicenumber(records::IniFile &config, const QDateTime &now)
{
    const QString number = nextinvoicenumber(config, now);
    if (number.isEmpty())
        return {std::nullopt, counterexhaustednotice()};
    const records::IniFile before = config;
    config.writeInteger(kRechnung, kCounter, lastinvoicecounter(config) + 1);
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
