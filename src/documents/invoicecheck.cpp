/*
 * Decides whether the invoice button may make a document and, if so, gathers its working values.
 * The checks run in a fixed order and the first failure or open question ends the run; after a
 * question the caller starts again from the top with the answer set, so the earlier checks are
 * repeated. A reprint takes its values from the stored invoice, the other kinds from the project
 * data as shown. Both paths end in the same evaluation of the entry lines, and the plan is handed
 * over only at the very end.
 */
#include "invoicecheck.h"

#include "documentpath.h"
#include "evaluation/evaluateentries.h"
#include "invoicearchive.h"
#include "invoicedates.h"
#include "outputfile.h"
#include "records/configdefaults.h"
#include "records/entry.h"
#include "records/moneytext.h"
#include "reportcheck.h"

#include <algorithm>

namespace documents {

QString reprintQuestion()
{
    return QStringLiteral("Soll das vorhandene Dokument geöffnet oder\rdieses Dokument durch ein Neues\r"
                          "mit den aktuellen Projektdaten ersetzt werden?");
}

DocumentFailure noUnitChosen()
{
    return DocumentFailure{QStringLiteral("Generelles Problem"),
                           QStringLiteral("Im Projekt ist keine Abrechnungseinheit (Taktung) gewählt.\r\r"
                                          "Bitte in den Projektdaten eine Einheit wählen.\r\rAktion abgebrochen.")};
}

InvoiceCheck checkInvoice(const DocumentInput &input, const records::ProjectFile &project,
                          const records::IniFile &config, const InvoiceAnswers &answers, platform::Platform &platform)
{
    InvoiceCheck check;
    const ReportChoice &choice = input.request.choice;
    const records::ProjectMasterData &shown = input.request.project;
    const DocumentKind kind = documentKind(choice);

    const OutputPath folder = outputFolder(input.programFolder, config);
    if (folder.failure) {
        check.failure = folder.failure;
        return check;
    }
    // every kind checks the file a test print writes
    const DocumentTitle testTitle = testPrintTitle(config, choice);
    const QString testPath = documentFilePath(folder.path, testTitle.title, shown.name);
    // An empty path means the names can't form a file name. That is not reported here, since only
    // a test print needs this file; its own branch below reports it.
    if (!testPath.isEmpty()) {
        if (std::optional<DocumentFailure> locked = lockedFileCheck(testPath)) {
            check.failure = locked;
            return check;
        }
    }

    // the rate check changes the fields on the screen only
    check.rateFill = rateCheck(shown, config);
    // The proposed rate is not in the field yet, so it is taken from the fill. A fill for another
    // field leaves the shown rate in force.
    const QString rateText =
        check.rateFill && check.rateFill->field == RateFill::Field::Rate ? check.rateFill->text : shown.rate;

    InvoicePlan plan;
    plan.kind = kind;
    plan.outputFolder = folder.path;
    QStringList lines;
    if (kind == DocumentKind::Reprint) {
        StoredInvoice stored = readStoredInvoice(project, config, input.request, input.now.date());
        const QString path = reprintFilePath(folder.path, stored, shown.name);
        switch (reprintFileCheck(path)) {
        case ReprintFile::Unnamable:
            check.failure = DocumentFailure{QStringLiteral("Generelles Problem"), unnamableReprintNotice().text};
            return check;
        case ReprintFile::Exists:
            // Without the answer the run stops here and hands out the path, so the caller can open
            // the file. With it, planning goes on and the same path is written again.
            if (!answers.replaceReprint) {
                check.question = InvoiceQuestion::ReprintExists;
                check.existingPath = path;
                return check;
            }
            break;
        case ReprintFile::New:
            break;
        }
        plan.path = path;
        plan.title = reprintTitle(stored, choice);
        plan.rate = stored.rate;
        check.rateUnreadable = stored.rateUnreadable;
        plan.unitMinutes = stored.unit;
        plan.fixedPrice = stored.fixedPrice;
        plan.invoiceDate = readInvoiceDate(stored.date);
        // A stored date that can't be read is replaced by today's, so the layout gets a valid date
        // for a reprint too.
        if (!plan.invoiceDate.isValid())
            plan.invoiceDate = input.now.date();
        plan.description = stored.description;
        lines = stored.entries;
        // The move has to stay last in this branch: title, rate, date, description and entries are
        // all read from `stored` before it.
        plan.stored = std::move(stored);
    } else {
        // Only the indexes 0 to 4 stand for a unit; -1, for instance, ends the run before
        // `unitMinutes()` is used.
        if (shown.unitIndex < 0 || shown.unitIndex > 4) {
            check.failure = noUnitChosen();
            return check;
        }
        const records::Money rate = records::moneytext(rateText);
        check.rateUnreadable = !rate.ok;
        plan.rate = rate.number;
        plan.unitMinutes = shown.unitMinutes();
        plan.fixedPrice = shown.fixedPrice;
        plan.invoiceDate = input.now.date();
        plan.description = shown.description;
        if (kind == DocumentKind::TestPrint) {
            plan.title = testTitle;
            plan.path = testPath;
        } else if (kind == DocumentKind::Offer) {
            plan.title = offerTitle(config, choice);
            plan.path = documentFilePath(folder.path, plan.title.title, shown.name);
        }
        // A new invoice has no path yet because its number is drawn later, so an empty path is an
        // error only for the test print and the offer.
        if (kind != DocumentKind::NewInvoice && plan.path.isEmpty()) {
            check.failure =
                documentNotSaved(folder.path + plan.title.title + QLatin1Char('-') + shown.name + QLatin1String(".pdf"),
                                 QStringLiteral("Titel oder Projektname enthalten Zeichen, die in "
                                                "einem Dateinamen nicht stehen können."));
            return check;
        }

        // An empty stamp means nothing is running and no question is due. Continuing does not
        // include the recording: settledEntryLines leaves it out.
        if (!project.activeStamp().isEmpty() && !answers.continueWithoutRecording) {
            check.question = InvoiceQuestion::RunningRecording;
            return check;
        }
        // exactly the lines the archive step will settle
        lines = settledEntryLines(project, choice);
    }

    // Only the stored entries still need sorting; settledEntryLines has already sorted the others.
    // It must happen before the evaluation, which replaces the stored lines, and with them the
    // keys, by list texts.
    if (kind == DocumentKind::Reprint)
        std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) {
            return records::storedLineKey(a) < records::storedLineKey(b);
        });
    if (lines.isEmpty()) {
        check.failure = noReportData();
        return check;
    }

    // Works in place: `lines` holds stored lines before the call and evaluated list texts after
    // it, which is the form dropUnbilledWithoutCost and the plan need.
    evaluation::evaluateentries(lines, plan.unitMinutes, choice.grouped, input.request.categoryItems, platform);
    if (!choice.withUnbilled)
        dropUnbilledWithoutCost(lines);
    plan.entries = lines;
    check.plan = std::move(plan);
    return check;
}

} // namespace documents
