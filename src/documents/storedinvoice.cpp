#include "storedinvoice.h"

#include "documentpath.h"
#include "invoicedates.h"
#include "platform/platform.h"
#include "records/listtext.h"
#include "records/memotext.h"
#include "records/moneytext.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

namespace {

const QString kKommentar = QStringLiteral("Kommentar");
const QString kErsatztitel = QStringLiteral("Ersatztitel");

} // namespace

StoredInvoice readstoredinvoice(const records::IniFile &project, const records::IniFile &config,
                                forms::ProjektContext &ctx)
{
    const forms::ProjektForm &form = ctx.form;
    StoredInvoice invoice;
    // names as the file holds them: its reader drops blanks at their ends
    invoice.item = storabletitle(form.cbAbgerechnet.selectedText());
    invoice.entries = project.readSectionValues(invoice.item);
    const qsizetype vom = invoice.item.indexOf(QLatin1String(" vom "));
    invoice.title = storabletitle(vom < 0 ? invoice.item : invoice.item.left(vom));
    invoice.number = QString(invoice.title).remove(invoiceword(config) + QLatin1Char(' '));

    const QString &section = invoice.title;
    invoice.ersatztitel = project.readString(section, kErsatztitel, QString());
    invoice.date = project.readString(section, QStringLiteral("Datum"), invoicedatetext(ctx.platform.now().date()));
    invoice.fixedPrice = project.readBool(section, QStringLiteral("Fest"), true);
    const records::Money rate =
        records::moneytext(project.readString(section, QStringLiteral("Satz"), QStringLiteral("0,00")));
    if (!rate.ok)
        ctx.platform.beep();
    invoice.rate = rate.number;
    invoice.unit = project.readInteger(section, QStringLiteral("Teiler"), 1);
    invoice.description = form.cbBeschreibungUpdate.checked
                              ? records::memolines(form.mNotizen.text)
                              : records::decodelisttext(project.readString(section, kKommentar, QString()));
    return invoice;
}

DocumentTitle reprinttitle(const StoredInvoice &invoice, const forms::ProjektForm &form)
{
    DocumentTitle title;
    title.title = invoice.title;
    title.number = invoice.number;
    if (form.cbTitel.checked) {
        title.titleTextOn = true;
        title.titleText = QString(form.edTitel.text).replace(QLatin1Char('@'), invoice.number);
    } else if (!invoice.ersatztitel.isEmpty()) {
        title.titleTextOn = true;
        title.titleText = invoice.ersatztitel;
    }
    return title;
}

QString reprintfilepath(const QString &outputFolder, const StoredInvoice &invoice, const forms::ProjektForm &form)
{
    return documentfilepath(outputFolder, invoice.title, form.edProjektname.text);
}

bool reprintfilecheck(const QString &path, forms::ProjektContext &ctx)
{
    if (path.isEmpty()) {
        platform::generalproblem(ctx.platform,
                                 QStringLiteral("Dokumenttitel und Projektname müssen Teil eines "
                                                "Dateinamens\rsein können („/“, „\\“, „:“ und "
                                                "Steuerzeichen sind nicht erlaubt).\r\rAusgabe abgebrochen."));
        return false;
    }
    if (!QFileInfo::exists(path))
        return true;
    const int answer = ctx.platform.mymessagedlg(
        QStringLiteral("Soll das vorhandene Dokument geöffnet oder\rdieses Dokument durch ein Neues\r"
                       "mit den aktuellen Projektdaten ersetzt werden?"),
        platform::MsgType::Confirmation, platform::MsgButton::Yes | platform::MsgButton::No,
        {QStringLiteral("&Öffnen"), QStringLiteral("&Ersetzen")}, QStringLiteral("Entscheidung erforderlich"));
    if (answer == platform::mrYes)
        ctx.platform.openFile(path);
    return answer == platform::mrNo;
}

bool reprintwriteback(records::IniFile &project, const StoredInvoice &invoice, const DocumentTitle &title,
                      forms::ProjektContext &ctx)
{
    const forms::ProjektForm &form = ctx.form;
    if (!form.cbBeschreibungUpdate.checked && !form.cbTitel.checked)
        return true;
    if (form.cbBeschreibungUpdate.checked)
        project.writeString(invoice.title, kKommentar, records::encodelisttext(records::memolines(form.mNotizen.text)));
    if (form.cbTitel.checked)
        project.writeString(invoice.title, kErsatztitel, title.titleText);
    QString reason;
    if (project.updateFile(&reason))
        return true;
    platform::generalproblem(ctx.platform,
                             QStringLiteral("Die Projektdatei konnte nicht gespeichert werden:\r") +
                                 QDir::toNativeSeparators(project.path()) + QStringLiteral("\r\r") + reason +
                                 QStringLiteral("\r\rDas Dokument ist erstellt; Projektbeschreibung und Titeltext\r"
                                                "sind aber nicht bei der Rechnung gespeichert."),
                             platform::MsgType::Error);
    return false;
}

} // namespace documents
