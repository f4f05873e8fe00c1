#pragma once

#include "documenttitle.h"
#include "forms/projektcontext.h"
#include "records/inifile.h"
#include "reportoptions.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace documents {

// True when the project already holds an invoice of this title: its invoice
// data section [title], an archive section "[title vom …]" or such an item
// in the document list (names compared without regard to case, as the file
// compares them). A second invoice of the same title would mix its entries
// and data into those of the first.
bool invoicetitleused(const records::IniFile &project, const QStringList &documentList, const QString &title);

// Settles the entries of a new invoice, after its document has been saved,
// on the project file the invoice opened:
// - the open entries of [Erfasst], sorted by start, without those after the
//   date limit (ckDateLimit, DatePicker) and without the running recording,
//   move exactly as they stood into the archive section
//   "[<title> vom <dd.mm.yyyy>]" at the end of the file;
// - the invoice data section [<title>] holds Satz, Teiler (minutes), Fest,
//   for a fixed price Summe and NurZeit, then Datum, Ersatztitel, Kommentar;
// - [Projektdaten] `Rechnung` gets the new document list item;
// - the file is written at once; only then the form's document list gets
//   the item and "Testdruc&k" is checked again.
// Refuses without writing anything when the title is used already or the
// file cannot be written, tells the user and returns false: the entries
// then stay open and the form stays as it was. On success `project` holds
// the file as written.
bool archiveinvoice(records::IniFile &project, const DocumentTitle &title, const QDate &invoiceDate,
                    forms::ProjektContext &ctx, ReportOptions &options);

} // namespace documents
