#pragma once

#include "documenttitle.h"
#include "notice.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "reportrequest.h"

#include <optional>
#include <QDate>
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
    // the stored rate was no amount and counts as 1; the handler beeps, as
    // for any such amount
    bool rateUnreadable = false;
};

// Reads the invoice selected in the document list. Without its invoice data
// section the defaults apply: `today`, fixed price, rate 0, 1 minute, no
// description; without its archive section it has no entries. The rate is
// read as a money text (an unreadable one counts as 1). With "&Update" the
// description is the project description as the project data tab shows it.
StoredInvoice readStoredInvoice(const records::ProjectFile &project, const records::IniFile &config,
                                const ReportRequest &request, const QDate &today);

// The title of the reprint: with "Titelte&xt" edTitel with "@" replaced by
// the stored number, else the stored Ersatztitel when there is one.
DocumentTitle reprintTitle(const StoredInvoice &invoice, const ReportChoice &choice);

// The reprint goes to the file the invoice got when it was made:
// output folder + title + "-" + project name + ".pdf"; empty when the title
// or the project name cannot name a file.
QString reprintFilePath(const QString &outputFolder, const StoredInvoice &invoice, const QString &projectName);

// Where a reprint stands before it is built.
enum class ReprintFile
{
    // the path names no file: the action ends with unnamableReprintNotice()
    Unnamable,
    // no document yet: it is built
    New,
    // a document exists: the user chooses to open it or to replace it
    Exists
};
ReprintFile reprintFileCheck(const QString &path);
Notice unnamableReprintNotice();

// After a reprint has been saved: with "&Update" the current project
// description, with "Titelte&xt" the title text just printed are stored with
// the invoice and the project file is written. The notice when the file
// could not be written.
std::optional<Notice> reprintWriteBack(records::ProjectFile &project, const StoredInvoice &invoice,
                                       const DocumentTitle &title, const ReportRequest &request);

} // namespace documents
