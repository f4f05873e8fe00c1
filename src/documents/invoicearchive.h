#pragma once

#include "documenttitle.h"
#include "notice.h"
#include "records/projectfile.h"
#include "reportrequest.h"

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace documents {

// True when the project already holds an invoice of this title: its invoice
// data section [title], an archive section "[title vom …]" or such an item
// in the document list (names compared without regard to case, as the file
// compares them). A second invoice of the same title would mix its entries
// and data into those of the first.
bool invoiceTitleUsed(const records::ProjectFile &project, const QStringList &documentList, const QString &title);

// The open entries a new invoice settles, as the archive step will move
// them: the lines of [Erfasst] sorted by start, without those after the
// date limit and without the running recording.
QStringList settledEntryLines(const records::ProjectFile &project, const ReportChoice &choice);

// What the archive step did: the document list as written, or the notice
// why nothing was written.
struct ArchiveResult final
{
    bool archived = false;
    // the document list with the new item at its end
    QStringList documentItems;
    std::optional<Notice> notice;
};

// Settles the entries of a new invoice, after its document has been saved,
// on the project file the invoice opened:
// - the settled entries (settledEntryLines) move exactly as they stood
//   into the archive section "[<title> vom <dd.mm.yyyy>]" at the end of the
//   file; every other line stays open where it stood;
// - the invoice data section [<title>] holds the rate, unit and switches of
//   the project data tab as shown, the date, title text and description;
// - [Projektdaten] `Rechnung` gets the new document list item (the tab's
//   list plus the item);
// - the file is written at once.
// Refuses without writing anything when the title is used already or the
// file cannot be written: the entries then stay open and the result holds
// the notice. On success `project` holds the file as written; the caller
// shows the new list and checks "Testdruc&k" again.
ArchiveResult archiveInvoice(records::ProjectFile &project, const DocumentTitle &title, const QDate &invoiceDate,
                             const ReportRequest &request);

} // namespace documents
