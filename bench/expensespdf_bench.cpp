// An expenses report of 2 000 costs in five categories with texts of one to
// three lines: the report's entries evaluated and grouped, both passes of
// the layout and the save (the PDF completed with libqpdf and written
// atomically).

#include "documents/expensesreport.h"
#include "documents/outputfile.h"
#include "documents/reportcheck.h"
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

constexpr int kCosts = 2000;

// QPdfWriter needs a GUI application; the benchmarks run without a display.
void ensureApplication()
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, hence the
    // static storage.
    static int argc = 1;
    static char name[] = "horalis_bench";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        // The platform plugin is chosen while the application is constructed, so the variable has
        // to be set before that. A value from the environment wins.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

// The project file's entry section: every entry a cost, the categories A–E
// in turn, texts of one to three paragraphs.
QString costEntries()
{
    QString text = QStringLiteral("[Erfasst]\n");
    const QDateTime first(QDate(2024, 1, 1), QTime(8, 0));
    for (int i = 0; i < kCosts; ++i) {
        const QString stamp = first.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyyMMddHHmmss"));
        // Stop equals start, so an entry has no duration. The cost is quoted because its decimal
        // comma would otherwise split the field. Entry 6 becomes 20240101140000 with category B,
        // cost 7,50, count 3 and two paragraphs, since 6 is divisible by 3 but is even.
        text +=
            stamp + QLatin1Char('=') + stamp + QLatin1Char(',') + QChar(u'A' + i % 5) +
            QStringLiteral(",0,\"%1,50\",%2,\"Material für Arbeitspaket %3\"").arg(i % 90 + 1).arg(i % 4 + 1).arg(i);
        if (i % 2)
            text += QStringLiteral(",\"Lieferung frei Haus, Rechnung des Lieferanten liegt bei\"");
        if (i % 3 == 0)
            text += QStringLiteral(",\"Rest für das nächste Paket eingelagert\"");
        text += QLatin1Char('\n');
    }
    return text;
}

// Times the check, the layout and the save together in each round; the project, the configuration
// and the input are built once beforehand from text in memory.
void BM_ExpensesPdf(benchmark::State &state)
{
    ensureApplication();
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
    const records::IniFile config =
        records::IniFile::fromText(QStringLiteral("[Rechnung]\nfont=Arial\n"), records::TextEncoding::Utf8Bom);
    const records::ProjectFile project(records::IniFile::fromText(costEntries(), records::TextEncoding::Utf8Bom));
    documents::DocumentInput input;
    input.programFolder = dir.path();
    input.appTitle = QStringLiteral("Horalis");
    input.selectorText = QStringLiteral("Demo");
    // A fixed time after the last entry, which falls in March 2024, keeps the report independent
    // of the day it is run.
    input.now = QDateTime(QDate(2024, 12, 1), QTime(9, 0));
    input.request.project.name = QStringLiteral("Demo");
    input.request.project.address = {QStringLiteral("Muster GmbH"), QStringLiteral("Hauptstraße 5")};
    input.request.choice.documentItems = {QStringLiteral("Neue")};
    input.request.choice.documentIndex = 0;
    input.request.choice.grouped = true;
    // The letters match the categories A to E that costEntries hands out; the empty first item
    // stands for no category.
    input.request.categoryItems = {QString(),
                                   QStringLiteral("A: Material"),
                                   QStringLiteral("B: Reisen"),
                                   QStringLiteral("C: Lizenzen"),
                                   QStringLiteral("D: Druck"),
                                   QStringLiteral("E: Porto")};
    // The platform writes to the stream and the stream to this string, so they are declared in
    // this order and outlive each other in reverse.
    QString messages;
    QTextStream stream(&messages);
    platform::ConsolePlatform silent(stream);
    platform::PdfCanvasMaker canvases;
    int pages = 0;
    for (auto _ : state) {
        const documents::ReportCheck check =
            documents::checkReport(documents::ReportKind::Expenses, input, project, config, {}, silent);
        // The plan is dereferenced below, so a check that yields none ends the run here.
        if (!check.plan) {
            state.SkipWithError("no plan");
            return;
        }
        documents::ReportDocument document = documents::buildExpensesReport(input, *check.plan, config, canvases);
        // saveDocument returns a value that tests true on failure, so the condition reads: no
        // canvas, or a save that failed.
        if (!document.canvas || documents::saveDocument(*document.canvas, document.path)) {
            state.SkipWithError("not saved");
            return;
        }
        pages = document.pageTotal;
    }
    // Looked at once after the loop, which covers the messages of every round without adding to
    // the measured time.
    if (!silent.shown().isEmpty())
        state.SkipWithError("the evaluation warned");
    state.counters["pages"] = pages;
}
// Wall-clock time, because waiting for the disk during the save would not show up in CPU time.
BENCHMARK(BM_ExpensesPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
