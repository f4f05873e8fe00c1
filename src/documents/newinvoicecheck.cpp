/*
 * Works out the title the next invoice would get and returns the first objection to it, or nothing
 * when it can be used. The configuration is only read, so the check can be repeated without using
 * up a number.
 */
#include "newinvoicecheck.h"

#include "documentpath.h"
#include "documenttitle.h"
#include "invoicearchive.h"
#include "invoicenumber.h"
#include "records/projectpath.h"

namespace documents {

std::optional<Notice> checkNewInvoice(const records::ProjectFile &project, const records::IniFile &config,
                                      const QDateTime &now, const ReportChoice &choice)
{
    // The prefix depends on `now`: a draw in a later month could give a title other than the one
    // checked here.
    const QString number = nextInvoiceNumber(config, now);
    // Tested first, since without a number there is no title to judge.
    if (number.isEmpty())
        return counterExhaustedNotice();
    const QString title = newInvoiceTitle(config, number, choice).title;
    if (!records::isFileNamePart(title)) {
        return Notice{QStringLiteral("Der Titel „%1“ der nächsten Rechnung kann nicht Teil\reines Dateinamens "
                                     "sein („/“, „\\“, „:“ und Steuerzeichen\rsind nicht erlaubt).\r\rBitte "
                                     "[Rechnung] „rechnung“ und „prequel“ in der\rKonfiguration prüfen.\r\r"
                                     "Ausgabe abgebrochen.")
                          .arg(title)};
    }
    // A counter set back from 12 to 4 within the same month, for example, would give the number
    // ending in 5 a second time.
    if (invoiceTitleUsed(project, choice.documentItems, title)) {
        return Notice{QStringLiteral("Die nächste Rechnung bekäme den Titel „%1“,\rden es in diesem Projekt "
                                     "bereits gibt.\r\rBitte den Rechnungszähler [Rechnung] „letzterenr“ oder\r"
                                     "das Format „prequel“ in der Konfiguration prüfen.\r\rAusgabe abgebrochen.")
                          .arg(title)};
    }
    return std::nullopt;
}

} // namespace documents
