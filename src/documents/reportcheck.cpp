/*
 * Checks whether a status report, an export or an expenses report can be made, and builds the plan
 * for it. checkReport settles the rate, then the output path and title, then the entries, and
 * stops at the first obstacle. Its result holds a failure, a question about a running recording,
 * or a finished plan. The entries are fetched as raw lines, evaluated in place and then filtered
 * by the helpers here, which decode the evaluated form.
 */
#include "reportcheck.h"

#include "configtext.h"
#include "evaluation/entrysort.h"
#include "evaluation/evaluateentries.h"
#include "invoicearchive.h"
#include "outputfile.h"
#include "records/decimal.h"
#include "records/listtext.h"
#include "records/moneytext.h"

#include <algorithm>

namespace documents {

namespace {

QString shortDate(const QDate &date)
{
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

// The title of the status report: project name, order reference (when there
// is one), [Status] `statusbericht` and today's date, one per line.
QString statusTitle(const DocumentInput &input, const records::IniFile &config)
{
    const records::ProjectMasterData &shown = input.request.project;
    QString title = shown.name;
    if (!shown.order.isEmpty())
        title += QLatin1Char('\n') + shown.order;
    return title + QLatin1Char('\n') + configText(config, QStringLiteral("Status"), QStringLiteral("statusbericht")) +
           QLatin1Char('\n') + shortDate(input.now.date());
}

// The title of the expenses report: [Rechnung] `auslagentitel`, project
// name, order reference (when there is one), then "Anlage zu" and the
// invoice's item, or today's date for the open entries.
QString expensesTitle(const DocumentInput &input, const records::IniFile &config)
{
    const records::ProjectMasterData &shown = input.request.project;
    const ReportChoice &choice = input.request.choice;
    const QString rechnung = QStringLiteral("Rechnung");
    QString title = configText(config, rechnung, QStringLiteral("auslagentitel")) + QLatin1Char('\n') + shown.name;
    if (!shown.order.isEmpty())
        title += QLatin1Char('\n') + shown.order;
    // This must agree with the choice of entries in checkReport: an index above 0 means the lines
    // of an archived invoice, otherwise the open entries are reported.
    if (choice.documentIndex > 0)
        return title + QLatin1Char('\n') + configText(config, rechnung, QStringLiteral("anlagen")) + QLatin1Char('\n') +
               choice.selectedItem();
    return title + QLatin1Char('\n') + shortDate(input.now.date());
}

// An entry without cost, or with a cost of nothing: its amount is "0,00"
// when no cost is stored, a plain 0 when the stored cost or count is 0.
bool hasNoCost(const QString &evaluated)
{
    bool ok = false;
    const double amount = records::readDecimal(records::decodeListText(evaluated).value(evaluation::Amount), &ok);
    // An amount that cannot be read counts as no cost, so the entry is left out of the expenses
    // report.
    return !ok || amount == 0;
}

} // namespace

QString runningRecordingQuestion()
{
    return QStringLiteral("Es gibt eine ungespeicherte Erfassung.\rLaufende Erfassungen sind kein Bestandteil\r"
                          "eines Berichts.\r\rErstellung trotzdem fortsetzen?");
}

DocumentFailure noReportData()
{
    return DocumentFailure{QStringLiteral("Generelles Problem"),
                           QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."),
                           platform::MsgType::Information};
}

void dropUnbilledWithoutCost(QStringList &entries)
{
    entries.removeIf([](const QString &evaluated) {
        const QStringList fields = records::decodeListText(evaluated);
        // The amount is compared as text, so only entries without a stored cost go. Flag "-1" with
        // "0,00" is removed, while "-1" with a plain "0" stays.
        return fields.value(evaluation::BillingFlag) == QLatin1String("-1") &&
               fields.value(evaluation::Amount) == QLatin1String("0,00");
    });
}

// The rate results can be set alongside a failure or a question, because they are worked out
// first. The plan is handed over only on the last step, so an early return leaves it unset.
ReportCheck checkReport(ReportKind kind, const DocumentInput &input, const records::ProjectFile &project,
                        const records::IniFile &config, const ReportAnswers &answers, platform::Platform &platform)
{
    ReportCheck check;
    const records::ProjectMasterData &shown = input.request.project;
    const ReportChoice &choice = input.request.choice;
    // Status reports and exports use the open entries whatever document is chosen; only an
    // expenses report can refer to an archived invoice.
    const bool openEntries = kind != ReportKind::Expenses || choice.documentIndex <= 0;

    ReportPlan plan;
    plan.kind = kind;
    plan.unitMinutes = shown.unitMinutes();
    if (kind != ReportKind::Expenses) {
        // the rate check changes the fields on the screen only
        check.rateFill = rateCheck(shown, config);
        // The field follows the same fixed-price flag that rateCheck uses, so a fill always
        // replaces the text chosen here.
        QString rateText = shown.fixedPrice ? shown.budget : shown.rate;
        if (check.rateFill)
            rateText = check.rateFill->text;
        const records::Money rate = records::moneytext(rateText);
        // An unreadable rate is only reported to the caller; the check goes on with the number
        // moneytext returned.
        check.rateUnreadable = !rate.ok;
        plan.rate = rate.number;
    }

    const OutputPath folder = outputFolder(input.programFolder, config);
    if (folder.failure) {
        check.failure = folder.failure;
        return check;
    }
    // Status report and export share the base name and differ in the extension, while the expenses
    // report takes its name from the configuration.
    const OutputPath file =
        kind == ReportKind::Status ? outputFile(folder.path, QStringLiteral("Status"), shown.name)
        : kind == ReportKind::Export
            ? outputFile(folder.path, QStringLiteral("Status"), shown.name, QStringLiteral(".xml"))
            : outputFile(folder.path, configText(config, QStringLiteral("Status"), QStringLiteral("auslagen")),
                         shown.name);
    if (file.failure) {
        check.failure = file.failure;
        return check;
    }
    plan.path = file.path;
    if (kind == ReportKind::Status)
        plan.title = statusTitle(input, config);
    else if (kind == ReportKind::Expenses)
        plan.title = expensesTitle(input, config);

    QStringList lines;
    if (openEntries) {
        // Only open entries can be affected by a running recording. A further call with
        // continueWithoutRecording set gets past this point.
        if (!project.activeStamp().isEmpty() && !answers.continueWithoutRecording) {
            check.runningQuestion = true;
            return check;
        }
        // exactly the lines a new invoice would settle
        lines = settledEntryLines(project, choice);
    } else {
        lines = project.archiveLines(choice.selectedItem());
        evaluation::sortEntryLines(lines);
    }
    if (lines.isEmpty()) {
        check.failure = noReportData();
        return check;
    }

    // The lines are replaced by their evaluated form, which is what the filters below read;
    // filtering earlier would look at the wrong fields.
    evaluation::evaluateentries(lines, plan.unitMinutes, choice.grouped, input.request.categoryItems, platform);
    if (kind == ReportKind::Expenses) {
        lines.removeIf(hasNoCost);
        // A second check is needed because entries may exist without a single cost among them.
        if (lines.isEmpty()) {
            check.failure = noReportData();
            return check;
        }
    } else if (!choice.withUnbilled) {
        dropUnbilledWithoutCost(lines);
    }
    plan.entries = std::move(lines);
    check.plan = std::move(plan);
    return check;
}

} // namespace documents
