#pragma once

#include "documentfailure.h"
#include "documentinput.h"
#include "documenttitle.h"
#include "ratecheck.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "reportcheck.h"
#include "reportrequest.h"
#include "storedinvoice.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace platform {
class Platform;
}

namespace documents {

// The two questions of the run. The run asks nothing itself: it says which
// question is due, and the caller runs it again with the answer.
enum class InvoiceQuestion
{
    // "Es gibt eine ungespeicherte Erfassung. …": "&Fortsetzen" / "&Abbruch!"
    RunningRecording,
    // "Soll das vorhandene Dokument geöffnet oder …": "&Öffnen" / "&Ersetzen"
    ReprintExists
};

struct InvoiceAnswers final
{
    // "&Fortsetzen": the document is made without the running recording
    bool continueWithoutRecording = false;
    // "&Ersetzen": the stored invoice's existing file is made anew
    bool replaceReprint = false;
};

// The working values of one document, ready to be laid out.
struct InvoicePlan final
{
    DocumentKind kind = DocumentKind::TestPrint;
    QString outputFolder;
    // the file to write; for a new invoice it is known once its number is drawn
    QString path;
    // the title; a new invoice's title is made from its drawn number
    DocumentTitle title;
    double rate = 0;
    int unitMinutes = 1;
    bool fixedPrice = false;
    QDate invoiceDate;
    QStringList description;
    // the evaluated entries (list texts of evaluateentries)
    QStringList entries;
    // the stored invoice of a reprint
    std::optional<StoredInvoice> stored;
};

// What the checks of the invoice button found, in their order: output
// folder, the test print's locked file, the rate, the reprint's file, the
// running recording, the date limit, no data. Exactly one of failure,
// question and plan is set; rateFill may come with each of them.
struct InvoiceCheck final
{
    std::optional<RateFill> rateFill;
    // the rate field's text was no amount and counts as 1: the caller beeps
    bool rateUnreadable = false;
    std::optional<DocumentFailure> failure;
    std::optional<InvoiceQuestion> question;
    // the reprint's existing file ("&Öffnen" opens it)
    QString existingPath;
    std::optional<InvoicePlan> plan;
};

// The reprint question's text, exactly as the decision dialog shows it.
QString reprintQuestion();
// The message when no billing unit is chosen for a new document.
DocumentFailure noUnitChosen();

// The checks of the invoice button and the working values of the document.
// Reads the files, writes nothing. `platform` only carries the warnings of
// the entries' evaluation (unknown categories, unreadable amounts).
InvoiceCheck checkInvoice(const DocumentInput &input, const records::ProjectFile &project,
                          const records::IniFile &config, const InvoiceAnswers &answers, platform::Platform &platform);

} // namespace documents
