// The status report of a project with 10 000 open entries (both passes and
// the save) against the test print of the same project's invoice, the
// other long document of the same entries; compared per page, since the
// two lay the entries out on different numbers of pages.

#include "benchdata.h"
#include "documents/invoicecheck.h"
#include "documents/invoicedocument.h"
#include "documents/outputfile.h"
#include "documents/reportcheck.h"
#include "documents/statusreport.h"
#include "platform/consoleplatform.h"
#include "platform/pdfcanvas.h"
#include "records/inifile.h"
#include "records/projectfile.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Times two PDF documents made from equal material, a status report and an invoice, each from
// building its pages to the saved file. Each benchmark first makes sure that the application
// exists, then sets up its own Material and runs the document's checks once; the plan from those
// checks feeds every timed pass. A failed check, build or save ends the benchmark with an error.
// Both report their page total as a counter, by which the time can be divided.
constexpr int kEntries = 10000;

// The PDF canvas needs a GUI application; the benchmarks run without a display.
void ensureApplication()
{
    // QGuiApplication keeps a reference to argc and needs argv for its whole life, so these are
    // static and not locals that end with the call.
    static int argc = 1;
    static char name[] = "horalis_bench";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // Set before the constructor, which picks the platform plugin by it; a value already in
        // the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // Left alive until the process ends: a later call finds this instance and creates none, as
        // Qt allows just one at a time.
        new QGuiApplication(argc, argv);
    }
}

// The project with its open entries, the configuration, and a program
// folder with its output folder.
struct Material
{
    QTemporaryDir dir;
    QString messages;
    // Members are initialised in the order declared: the stream writes into messages and the
    // platform takes the stream, so these three must keep their order.
    QTextStream messageStream{&messages};
    platform::ConsolePlatform platform{messageStream};
    records::IniFile config = records::IniFile::fromText(
        QStringLiteral("[Allgemein]\ninhaber=Erika Muster|Beratung\n\n[Rechnung]\nfont=Arial\n\n"
                       "[Kategorien]\nA=Analyse\nB=Beratung\nC=Entwicklung\nD=Dokumentation\n"),
        records::TextEncoding::Utf8Bom);
    records::ProjectFile project{records::IniFile::fromText(benchdata::projectText(QStringLiteral("Bench"), kEntries),
                                                            records::TextEncoding::Utf8Bom)};
    documents::DocumentInput input;

    Material()
    {
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.appTitle = QStringLiteral("Horalis");
        input.selectorText = QStringLiteral("Bench");
        input.now = QDateTime(QDate(2026, 3, 12), QTime(10, 30));
        input.request.project = project.masterData();
        input.request.categoryItems = {QString(), QStringLiteral("A: Analyse"), QStringLiteral("B: Beratung"),
                                       QStringLiteral("C: Entwicklung"), QStringLiteral("D: Dokumentation")};
        input.request.choice.withUnbilled = true;
        input.request.choice.withHeadData = true;
    }
};

// Fills the number source parameter of buildInvoice with one that hands back a default NumberDraw
// on each call and touches no stored number.
class NoNumbers final : public documents::InvoiceNumberSource
{
public:
    documents::NumberDraw drawNumber() override { return {}; }
};

void BM_StatusReportPdf(benchmark::State &state)
{
    ensureApplication();
    Material material;
    documents::ReportAnswers answers;
    answers.continueWithoutRecording = true;
    // Run once outside the loop, so that the time of the checks stays out of the measurement.
    const documents::ReportCheck check = documents::checkReport(
        documents::ReportKind::Status, material.input, material.project, material.config, answers, material.platform);
    if (!check.plan) {
        state.SkipWithError("the report's checks failed");
        return;
    }
    int pages = 0;
    for (auto _ : state) {
        platform::PdfCanvasMaker maker;
        const documents::ReportDocument report =
            documents::buildStatusReport(material.input, *check.plan, material.config, maker);
        // The canvas is tested before it is dereferenced, and saveDocument, whose true result
        // means failure, runs just for a report that was built; its time counts in the pass.
        if (report.failure || !report.canvas || documents::saveDocument(*report.canvas, report.path)) {
            state.SkipWithError("the report failed");
            return;
        }
        pages = report.pageTotal;
    }
    // The page total of the last pass, a plain value and not a rate: 600 ms at 300 pages would be
    // 2 ms a page.
    state.counters["pages"] = pages;
}
BENCHMARK(BM_StatusReportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InvoiceTestPrintPdf(benchmark::State &state)
{
    ensureApplication();
    Material material;
    documents::InvoiceAnswers answers;
    answers.continueWithoutRecording = true;
    const documents::InvoiceCheck check =
        documents::checkInvoice(material.input, material.project, material.config, answers, material.platform);
    if (!check.plan) {
        state.SkipWithError("the invoice's checks failed");
        return;
    }
    NoNumbers numbers;
    int pages = 0;
    for (auto _ : state) {
        // Made anew in each pass, so that no document starts from a maker used before.
        platform::PdfCanvasMaker maker;
        const documents::InvoiceDocument invoice =
            documents::buildInvoice(material.input, *check.plan, material.config, maker, numbers);
        if (invoice.failure || !invoice.canvas || documents::saveDocument(*invoice.canvas, invoice.path)) {
            state.SkipWithError("the test print failed");
            return;
        }
        pages = invoice.pageTotal;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_InvoiceTestPrintPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
