// The spreadsheet export of a project with 10 000 open entries (grouped,
// with unbilled time and head data): the file's text made from the
// evaluated entries and its atomic write; against writing the same bytes
// atomically, the floor under any export. The report's checks and the
// evaluation of the entries before it are the status report's too and run
// once, before the timing.

#include "benchdata.h"
#include "documents/reportcheck.h"
#include "documents/spreadsheetexport.h"
#include "platform/consoleplatform.h"
#include "records/atomicwrite.h"
#include "records/inifile.h"
#include "records/projectfile.h"

#include <benchmark/benchmark.h>
#include <optional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kEntries = 10000;

struct ExportData final
{
    QTemporaryDir dir;
    records::ProjectFile project;
    records::IniFile config;
    documents::DocumentInput input;

    ExportData()
        : project(records::IniFile::fromText(benchdata::projectText(QStringLiteral("Mein Projekt"), kEntries),
                                             records::TextEncoding::Utf8Bom))
    {
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.now = QDateTime(QDate(2024, 3, 12), QTime(10, 30));
        input.request.project = project.masterData();
        input.request.categoryItems = {QString()};
        for (char16_t letter = u'A'; letter <= u'G'; ++letter)
            input.request.categoryItems.append(QString(QChar(letter)) + QStringLiteral(": Kategorie ") + QChar(letter));
        input.request.choice.grouped = true;
        input.request.choice.withUnbilled = true;
        input.request.choice.withHeadData = true;
    }

    // The plan of the export button: the checks and the evaluated entries.
    std::optional<documents::ReportPlan> plan(platform::Platform &platform) const
    {
        const documents::ReportCheck check =
            documents::checkReport(documents::ReportKind::Export, input, project, config, {}, platform);
        if (!check.plan || check.plan->entries.size() != kEntries)
            return std::nullopt;
        return check.plan;
    }
};

const ExportData &exportData()
{
    static const ExportData data;
    return data;
}

void BM_SpreadsheetExport(benchmark::State &state)
{
    const ExportData &data = exportData();
    QString messages;
    QTextStream stream(&messages);
    platform::ConsolePlatform platform(stream);
    const std::optional<documents::ReportPlan> plan = data.plan(platform);
    if (!plan) {
        state.SkipWithError("the export's checks failed");
        return;
    }
    for (auto _ : state) {
        const QByteArray bytes = documents::spreadsheetExport(data.input, *plan, data.config);
        if (!records::writeFileAtomically(plan->path, bytes)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * QFile(plan->path).size());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SpreadsheetExport)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpreadsheetExportBytesOnly(benchmark::State &state)
{
    const ExportData &data = exportData();
    QString messages;
    QTextStream stream(&messages);
    platform::ConsolePlatform platform(stream);
    // the bytes of the same export, made once before the timing
    const std::optional<documents::ReportPlan> plan = data.plan(platform);
    if (!plan) {
        state.SkipWithError("the export's checks failed");
        return;
    }
    const QByteArray bytes = documents::spreadsheetExport(data.input, *plan, data.config);
    const QString path = data.dir.filePath(QStringLiteral("Ausgabe/bytes.xml"));
    for (auto _ : state) {
        if (!records::writeFileAtomically(path, bytes)) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_SpreadsheetExportBytesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
