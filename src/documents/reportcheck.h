#pragma once

#include "documentfailure.h"
#include "documentinput.h"
#include "ratecheck.h"
#include "records/inifile.h"
#include "records/projectfile.h"

#include <optional>
#include <QString>
#include <QStringList>

namespace platform {
class Platform;
}

namespace documents {

// The reports of the tab "Berichte" besides the invoice.
enum class ReportKind
{
    // "&Statusbericht": Status-NAME.pdf of the open entries
    Status,
    // "&Auslagen": the costs of the open entries, or of a stored invoice
    Expenses,
    // "&Export": Status-NAME.xml, the status report's entries as a spreadsheet
    Export
};

struct ReportAnswers final
{
    // "&Fortsetzen": the report is made without the running recording
    bool continueWithoutRecording = false;
};

// The working values of one report, ready to be laid out.
struct ReportPlan final
{
    ReportKind kind = ReportKind::Status;
    // the file to write
    QString path;
    // the title of the first page's head and of the page header, its lines
    // separated by line feeds (the export has none)
    QString title;
    // the rate of the time's net values: the internal rate (edBudget) of a
    // fixed-price project, else the hourly rate (edSatz), after the rate check
    double rate = 0;
    // the billing unit in minutes
    int unitMinutes = 1;
    // the evaluated entries (list texts of evaluateentries) in the order of
    // the report: by start, or by category and start when grouped
    QStringList entries;
};

// What the checks of a report button found, in their order: the rate
// (status report and export), the output folder, the file in use, the
// running recording, no data. At most one of failure, question and plan is
// set; rateFill may come with each of them.
struct ReportCheck final
{
    std::optional<RateFill> rateFill;
    // the rate field's text was no amount and counts as 1: the caller beeps
    bool rateUnreadable = false;
    std::optional<DocumentFailure> failure;
    // the running-recording question is due ("&Fortsetzen" / "&Abbruch!")
    bool runningQuestion = false;
    std::optional<ReportPlan> plan;
};

// The running-recording question of every document, exactly as the
// decision dialog shows it.
QString runningRecordingQuestion();

// The message when a report has no entries.
DocumentFailure noReportData();

// Drops the evaluated entries of time "ohne Berechnung" without a cost
// (billing flag "-1", amount "0,00"); such entries with a cost stay.
void dropUnbilledWithoutCost(QStringList &entries);

// The checks of a report button and the entries of the report. The status
// report and the export take the open entries (by start, up to the date
// limit, without the running recording), evaluated, without the time "ohne
// Berechnung" that has no cost unless "mit &unberechneter Zeit" is checked.
// The expenses report takes the open entries the same way with "Neue", the
// archived entries of the selected invoice otherwise (no date limit, no
// question), and keeps the entries with a cost. Reads the files, writes
// nothing. `platform` only carries the warnings of the entries' evaluation.
ReportCheck checkReport(ReportKind kind, const DocumentInput &input, const records::ProjectFile &project,
                        const records::IniFile &config, const ReportAnswers &answers, platform::Platform &platform);

} // namespace documents
