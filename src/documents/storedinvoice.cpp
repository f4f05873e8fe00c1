/*
 * Reads an earlier invoice back from the project file for a reprint and stores changed texts with
 * it afterwards. The selected list item leads to all of it: the whole item finds the archived
 * entries, and the part before " vom " finds the invoice data, names the output file and is the
 * key for writing back. Reading leaves the project as it is; only the last step changes and saves
 * it, once the document exists.
 */
#include "storedinvoice.h"

#include "documentpath.h"
#include "invoicedates.h"
#include "records/moneytext.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

StoredInvoice readStoredInvoice(const records::ProjectFile &project, const records::IniFile &config,
                                const ReportRequest &request, const QDate &today)
{
    StoredInvoice invoice;
    // names as the file holds them: its reader drops blanks at their ends
    invoice.item = storableTitle(request.choice.selectedItem());
    invoice.entries = project.archiveLines(invoice.item);
    const qsizetype vom = invoice.item.indexOf(QLatin1String(" vom "));
    // An item without " vom " is the title as a whole. The cut can leave a blank at the new end,
    // hence storableTitle once more.
    invoice.title = storableTitle(vom < 0 ? invoice.item : invoice.item.left(vom));
    // Works on a copy, so the title keeps the word. A title without it becomes the number
    // unchanged.
    invoice.number = QString(invoice.title).remove(invoiceWord(config) + QLatin1Char(' '));

    const records::StoredInvoiceData data = project.invoiceData(invoice.title);
    invoice.ersatztitel = data.titleText;
    invoice.date = data.date.value_or(invoiceDateText(today));
    invoice.fixedPrice = data.fixedPrice.value_or(true);
    // A missing rate takes the same way as a stored one and reads as 0 without setting the flag.
    const records::Money rate = records::moneytext(data.rate.value_or(QStringLiteral("0,00")));
    invoice.rateUnreadable = !rate.ok;
    invoice.rate = rate.number;
    invoice.unit = data.unitMinutes;
    invoice.description = request.choice.updateDescription ? request.project.description : data.description;
    return invoice;
}

DocumentTitle reprintTitle(const StoredInvoice &invoice, const ReportChoice &choice)
{
    DocumentTitle title;
    title.title = invoice.title;
    title.number = invoice.number;
    if (choice.titleText) {
        title.titleTextOn = true;
        // The text typed now wins over the stored one. "Kopie @" with number 2024035 becomes
        // "Kopie 2024035".
        title.titleText = QString(choice.titleTextPattern).replace(QLatin1Char('@'), invoice.number);
    } else if (!invoice.ersatztitel.isEmpty()) {
        title.titleTextOn = true;
        title.titleText = invoice.ersatztitel;
    }
    return title;
}

QString reprintFilePath(const QString &outputFolder, const StoredInvoice &invoice, const QString &projectName)
{
    return documentFilePath(outputFolder, invoice.title, projectName);
}

ReprintFile reprintFileCheck(const QString &path)
{
    // Must come first: no file exists under an empty path, so it would otherwise count as new.
    if (path.isEmpty())
        return ReprintFile::Unnamable;
    return QFileInfo::exists(path) ? ReprintFile::Exists : ReprintFile::New;
}

Notice unnamableReprintNotice()
{
    return {QStringLiteral("Dokumenttitel und Projektname müssen Teil eines "
                           "Dateinamens\rsein können („/“, „\\“, „:“ und "
                           "Steuerzeichen sind nicht erlaubt).\r\rAusgabe abgebrochen."),
            platform::MsgType::Warning};
}

std::optional<Notice> reprintWriteBack(records::ProjectFile &project, const StoredInvoice &invoice,
                                       const DocumentTitle &title, const ReportRequest &request)
{
    const ReportChoice &choice = request.choice;
    if (!choice.updateDescription && !choice.titleText)
        return std::nullopt;
    if (choice.updateDescription)
        project.setInvoiceDescription(invoice.title, request.project.description);
    // The text is stored with "@" already replaced.
    if (choice.titleText)
        project.setInvoiceTitleText(invoice.title, title.titleText);
    QString reason;
    if (project.save(&reason))
        return std::nullopt;
    return Notice{QStringLiteral("Die Projektdatei konnte nicht gespeichert werden:\r") +
                      QDir::toNativeSeparators(project.path()) + QStringLiteral("\r\r") + reason +
                      QStringLiteral("\r\rDas Dokument ist erstellt; Projektbeschreibung und Titeltext\r"
                                     "sind aber nicht bei der Rechnung gespeichert."),
                  platform::MsgType::Error};
}

} // namespace documents
