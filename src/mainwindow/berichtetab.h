#pragma once

#include "documents/documenttitle.h"
#include "documents/invoicecheck.h"
#include "documents/notice.h"
#include "documents/reportcheck.h"
#include "documents/reportdocument.h"
#include "documents/reportrequest.h"
#include "documents/storedinvoice.h"
#include "documents/twopasses.h"
#include "forms/projektcontext.h"
#include "records/inifile.h"
#include "records/projectfile.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

namespace mainwindow {

// The tab "Berichte": the document selector, the option check boxes and
// how they hold each other in check, and the steps of the invoice and the
// reprint that talk to the user. The documents themselves are plain
// routines: this tab gathers their request from the form, shows the notices
// and asks the questions they have due, and maps their results back.
class BerichteTab final
{
public:
    // `canvases` makes the documents' pages: PDF canvases in the program,
    // recording canvases in tests.
    BerichteTab(forms::ProjektContext &context, documents::CanvasMaker &canvases);

    // btInvoice "&Rechnung erzeugen": the invoice, test print, offer or
    // reprint of the selected project, from the first check to the opened
    // file. Returns the file that was saved (or, after "&Öffnen", the
    // existing file that was opened); empty when the run ended at a message
    // or a question.
    QString btinvoiceclick();
    // btReport "&Statusbericht": the status report of the open entries,
    // saved and opened. Returns the saved file; empty when the run ended at
    // a message or a question.
    QString btReportClick();
    // btExcel "&Export": the open entries of the selected project as a
    // spreadsheet file (Status-NAME.xml), written atomically and opened.
    // Returns the written file; empty when the run ended at a message or a
    // question.
    QString btExcelClick();
    // btAuslagen "&Auslagen": the expenses report of the open entries
    // ("Neue") or of the stored invoice selected in the document list, from
    // the first check to the opened file. Returns the file that was saved;
    // empty when the run ended at a message or a question.
    QString btAuslagenClick();
    // btOpenReportDir "Berichts&verzeichnis öffnen": shows the output folder.
    void btOpenReportDirClick();

    // cbAbgerechnet: a stored invoice is printed as it was made, so the
    // options of new documents are switched off and "&Update" is offered.
    void cbabgerechnetchange();
    // ckDateLimit: shows the date field with the last day of the previous
    // month and marks the three document buttons with " bis…"
    void ckDateLimitClick();
    // cbAngebot, cbKeinStundensatz, cbohneMwst: an offer is no test print
    // and cannot be paid
    void cbangebotclick();
    // cbTestrechnung: a test print is no offer
    void cbtestrechnungclick();
    // cbSummiert: one summed position leaves no room for the description or
    // category groups
    void cbsummiertclick();
    // cbDruckProjektNotizen: the standard text can be left out only when the
    // description is printed
    void cbDruckProjektNotizenClick();
    // cbTitel: the title text field shows while the box is checked
    void cbTitelClick();

    // Each setter changes its box as the program does and runs the box's
    // click handler when the state changes, as a user's click would.
    void setDateLimit(bool checked);
    void setAngebot(bool checked);
    void setTestrechnung(bool checked);
    void setSummiert(bool checked);
    void setDruckProjektNotizen(bool checked);

    // What a document takes from the window at this moment: the tab's
    // choice and the project data tab as shown.
    documents::ReportRequest request() const;

    // The steps of a new invoice. Each shows the notice its routine has due
    // and says whether the invoice goes on.
    bool checkNewInvoice(const records::ProjectFile &project, const records::IniFile &config, const QDateTime &now);
    std::optional<QString> drawInvoiceNumber(records::IniFile &config, const QDateTime &now);
    // After the document has been saved: the entries move into the archive;
    // the document list shows the new invoice and "Testdruc&k" is checked
    // again. The form stays as it was when nothing could be written.
    bool archiveInvoice(records::ProjectFile &project, const documents::DocumentTitle &title, const QDate &invoiceDate);

    // The steps of a reprint.
    documents::StoredInvoice readStoredInvoice(const records::ProjectFile &project, const records::IniFile &config);
    // True when the reprint may be written to `path`. An existing document
    // makes the user choose: "&Öffnen" opens it and ends, "&Ersetzen" goes
    // on, closing the question ends without either.
    bool reprintFileCheck(const QString &path);
    bool reprintWriteBack(records::ProjectFile &project, const documents::StoredInvoice &invoice,
                          const documents::DocumentTitle &title);

    // The checks of a report button, asking the questions they have due
    // (the rate check's warning, the running recording); the plan, or none
    // when the run ends.
    std::optional<documents::ReportPlan> reportChecks(documents::ReportKind kind, const records::ProjectFile &project,
                                                      const records::IniFile &config);

    // Opens the configuration (into `config`) and the selected project's
    // file and runs reportChecks; none without a selected project.
    std::optional<documents::ReportPlan> reportPlan(documents::ReportKind kind, records::IniFile &config);

    // Shows a notice of the documents as the program's plain notice.
    void showNotice(const documents::Notice &notice);
    void showFailure(const documents::DocumentFailure &failure);

private:
    // Fills the rate field of the rate check and shows its warning, once per
    // run (`warned`); true when the checks must run again with the field.
    bool fillRate(const std::optional<documents::RateFill> &fill, bool &warned);
    // The running-recording question; true for "&Fortsetzen".
    bool askRunningRecording();
    // Saves a report's document and opens it; its path, or empty after the
    // failure's message.
    QString saveReport(const documents::ReportDocument &document);
    // The values of one document run as the window shows them now.
    documents::DocumentInput documentInput() const;
    // Runs the checks, asking the questions they have due; the plan, or
    // none when the run ends (with the path of an opened reprint in `opened`).
    std::optional<documents::InvoicePlan> invoiceChecks(const records::ProjectFile &project,
                                                        const records::IniFile &config, QString &opened);

    forms::ProjektContext &m_ctx;
    documents::CanvasMaker &m_canvases;
};

} // namespace mainwindow
