#pragma once

#include "documenttitle.h"
#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QString>
#include <QStringList>

namespace documents {

// An invoice made earlier, as a reprint takes it from the project file: the
// entries and the data valid when it was made.
struct StoredInvoice final
{
    // the document list item "Rechnung 2024035 vom 12.03.2024"
    QString item;
    // the lines of its archive section, "start=value" as they stood in [Erfasst]
    QStringList entries;
    // the item up to " vom ": "Rechnung 2024035"
    QString title;
    // the title without the word [Rechnung] `rechnung`: "2024035"
    QString number;
    QString ersatztitel;
    // the invoice date, dd.mm.yyyy
    QString date;
    bool fixedPrice = true;
    double rate = 0;
    int unit = 1;
    QStringList description;
};

// Reads the invoice selected in the document list. Without its invoice data
// section the defaults apply: today, fixed price, rate 0, 1 minute, no
// description; without its archive section it has no entries. The rate is
// read as a money text (an unreadable one counts as 1, with a beep). With
// "&Update" the description is the current project description.
StoredInvoice readstoredinvoice(const records::IniFile &project, const records::IniFile &config,
                                forms::ProjektContext &ctx);

// The title of the reprint: with "Titelte&xt" edTitel with "@" replaced by
// the stored number, else the stored Ersatztitel when there is one.
DocumentTitle reprinttitle(const StoredInvoice &invoice, const forms::ProjektForm &form);

// The reprint goes to the file the invoice got when it was made:
// output folder + title + "-" + project name + ".pdf"; empty when the title
// or the project name cannot name a file.
QString reprintfilepath(const QString &outputFolder, const StoredInvoice &invoice, const forms::ProjektForm &form);

// Before a reprint is built: true when it may be written to `path`. A path
// that names no file ends the action with a message; an existing file makes
// the user choose: "&Öffnen" opens it and ends, "&Ersetzen" goes on, closing
// the question ends without either.
bool reprintfilecheck(const QString &path, forms::ProjektContext &ctx);

// After a reprint has been saved: with "&Update" the current project
// description, with "Titelte&xt" the title text just printed are stored with
// the invoice and the project file is written. False after telling the user
// when the file could not be written.
bool reprintwriteback(records::IniFile &project, const StoredInvoice &invoice, const DocumentTitle &title,
                      forms::ProjektContext &ctx);

} // namespace documents
