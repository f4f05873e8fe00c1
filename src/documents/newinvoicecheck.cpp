#include "newinvoicecheck.h"

#include "documentpath.h"
#include "documenttitle.h"
#include "invoicearchive.h"
#include "invoicenumber.h"
#include "platform/platform.h"
#include "records/projectpath.h"

namespace documents {

bool checknewinvoice(const records::IniFile &project, const records::IniFile &config, const QDateTime &now,
                     forms::ProjektContext &ctx)
{
    const QString number = nextinvoicenumber(config, now);
    if (number.isEmpty()) {
        reportcounterexhausted(ctx.platform);
        return false;
    }
    const QString title = newinvoicetitle(config, number, ctx.form).title;
    if (!records::isfilenamepart(title)) {
        platform::generalproblem(
            ctx.platform, QStringLiteral("Der Titel „%1“ der nächsten Rechnung kann nicht Teil\reines Dateinamens "
                                         "sein („/“, „\\“, „:“ und Steuerzeichen\rsind nicht erlaubt).\r\rBitte "
                                         "[Rechnung] „rechnung“ und „prequel“ in der\rKonfiguration prüfen.\r\r"
                                         "Ausgabe abgebrochen.")
                              .arg(title));
        return false;
    }
    if (invoicetitleused(project, ctx.form.cbAbgerechnet.items, title)) {
        platform::generalproblem(
            ctx.platform, QStringLiteral("Die nächste Rechnung bekäme den Titel „%1“,\rden es in diesem Projekt "
                                         "bereits gibt.\r\rBitte den Rechnungszähler [Rechnung] „letzterenr“ oder\r"
                                         "das Format „prequel“ in der Konfiguration prüfen.\r\rAusgabe abgebrochen.")
                              .arg(title));
        return false;
    }
    return true;
}

} // namespace documents
