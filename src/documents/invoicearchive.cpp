/*
 * Moves the entries of a finished invoice from the open section of the project file into an
 * archive section and stores the invoice's data beside them. The duplicate title test comes first,
 * then all changes are made on a copy of the project, and the caller's object is replaced only
 * once that copy is on disk. The same selection function also feeds the check that plans the
 * invoice, which keeps the printed entries and the archived ones alike as long as the project and
 * the choice stay unchanged between the two calls.
 */
#include "invoicearchive.h"

#include "evaluation/entryselection.h"
#include "invoicedates.h"
#include "records/entry.h"

#include <algorithm>
#include <QDir>
#include <QHash>
#include <utility>

namespace documents {

namespace {

const QString kVom = QStringLiteral(" vom ");

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool invoiceTitleUsed(const records::ProjectFile &project, const QStringList &documentList, const QString &title)
{
    // The separator belongs to the prefix so that a longer title is no match: "12" is found in "12
    // vom 03.04.2024" but not in "123 vom 03.04.2024".
    const QString archivePrefix = title + kVom;
    auto used = [&](const QString &name) {
        return sameName(name, title) || name.startsWith(archivePrefix, Qt::CaseInsensitive);
    };
    const QStringList sections = project.ini().sections();
    // Both places are searched because either can be edited without the other; one hit in the
    // file's sections or in the list is enough.
    return std::any_of(sections.cbegin(), sections.cend(), used) ||
           std::any_of(documentList.cbegin(), documentList.cend(), used);
}

QStringList settledEntryLines(const records::ProjectFile &project, const ReportChoice &choice)
{
    // in the order of their start
    QStringList lines = project.openEntryLines();
    // Stable, so lines with the same start keep their order from the file.
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
        return records::storedLineKey(a) < records::storedLineKey(b);
    });
    if (choice.dateLimit)
        evaluation::applyDateLimit(lines, choice.limitDate);
    // An empty stamp means nothing is being recorded. Without this test, lines with an empty key
    // would be taken for the running recording and dropped.
    const QString active = project.activeStamp();
    if (!active.isEmpty())
        lines.removeIf(
            [&active](const QString &line) { return sameName(records::storedLineKey(line).toString(), active); });
    return lines;
}

ArchiveResult archiveInvoice(records::ProjectFile &project, const DocumentTitle &title, const QDate &invoiceDate,
                             const ReportRequest &request)
{
    const ReportChoice &choice = request.choice;
    const QString date = invoiceDateText(invoiceDate);
    const QString item = title.title + kVom + date;

    ArchiveResult result;
    if (invoiceTitleUsed(project, choice.documentItems, title.title)) {
        result.notice = Notice{QStringLiteral("Die Rechnung „%1“ ist erstellt, ihre Einträge wurden aber nicht "
                                              "abgerechnet:\rDiesen Titel gibt es in diesem Projekt bereits.\r\r"
                                              "Bitte den Rechnungszähler [Rechnung] „letzterenr“ oder\rdas Format "
                                              "„prequel“ in der Konfiguration prüfen.\r\rDie Einträge bleiben offen.")
                                   .arg(title.title)};
        return result;
    }

    // Both lists come from the same unchanged project, so each archived line has its exact
    // counterpart among the open ones.
    const QStringList entries = project.openEntryLines();
    const QStringList archived = settledEntryLines(project, choice);

    // every other line stays open where it stood; a line that appears twice
    // stays as often as it was not moved
    QHash<QString, int> moving;
    for (const QString &line : std::as_const(archived))
        ++moving[line];
    QStringList open;
    for (const QString &line : entries) {
        // Each moved line uses up one count. With A, A, B open and a single A archived, the first
        // A is taken out and A, B remain open.
        auto it = moving.find(line);
        if (it != moving.end() && *it > 0)
            --*it;
        else
            open.append(line);
    }

    // the entries move as lines, so keys a hand-edited file holds twice move
    // or stay together; the archive section goes to the end of the file
    records::ProjectFile written = project;
    if (written.hasOpenEntrySection())
        written.setOpenEntryLines(open);
    written.setArchiveLines(item, archived);
    records::InvoiceData data;
    data.rate = request.project.rate;
    // the evaluation counts a missing unit as one minute
    data.unitMinutes = request.project.unitMinutes();
    data.fixedPrice = request.project.fixedPrice;
    data.timeOnly = request.project.timeOnly;
    data.date = date;
    // A title text that is switched off is stored as empty, so the stored invoice doesn't hold a
    // text that was not used.
    data.titleText = title.titleTextOn ? title.titleText : QString();
    data.description = request.project.description;
    written.setInvoiceData(title.title, data);

    // the list always begins with "Neue", which selects a new document
    QStringList documents = choice.documentItems;
    if (documents.isEmpty())
        documents = records::ProjectFile().documentList();
    documents.append(item);
    written.setDocumentList(documents);

    QString reason;
    // Everything up to here changed only the copy. When saving fails, `project` still holds its
    // entries as open, in line with what the notice says.
    if (!written.save(&reason)) {
        result.notice = Notice{QStringLiteral("Die Projektdatei konnte nicht gespeichert werden:\r") +
                                   QDir::toNativeSeparators(project.path()) + QStringLiteral("\r\r") + reason +
                                   QStringLiteral("\r\rDie Rechnung „%1“ ist erstellt, ihre Einträge bleiben aber\r"
                                                  "offen und sie fehlt in der Dokumentliste.")
                                       .arg(title.title),
                               platform::MsgType::Error};
        return result;
    }
    // Has to follow the successful save; the caller's object and the file then agree again.
    project = written;
    result.archived = true;
    result.documentItems = documents;
    return result;
}

} // namespace documents
