// The status of a project with 100 000 open entries and 20 stored invoices,
// file read included, against the time tracker Timewarrior summarising the
// same 100 000 intervals (`timew summary`, a process run timed from outside).

#include "benchdata.h"
#include "evaluation/projectstatus.h"
#include "platform/consoleplatform.h"
#include "records/durationtext.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/stamp.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace {

constexpr int kOpenEntries = 100000;
constexpr int kInvoices = 20;
constexpr int kEntriesPerInvoice = 100;
// the invoiced entries come first in time, the open ones after them
constexpr int kFirstOpen = kInvoices * kEntriesPerInvoice;
// every fifth invoice is one of a fixed price, billed with "Summe"
constexpr int kFixedEvery = 5;
constexpr int kInvoiceUnit = 15;

const QStringList kCategoryItems{
    QString(),
    QStringLiteral("A: Beratung"),
    QStringLiteral("B: Entwicklung"),
    QStringLiteral("C: Test"),
    QStringLiteral("D: Dokumentation"),
    QStringLiteral("E: Reise"),
    QStringLiteral("F: Material"),
    QStringLiteral("G: Sonstiges"),
};

QString invoiceTitle(int invoice)
{
    return QStringLiteral("Rechnung 2024") + QStringLiteral("%1").arg(invoice + 1, 3, 10, QLatin1Char('0'));
}

// The invoice is dated the day after its last entry.
QString invoiceDate(int invoice)
{
    const QString stamp = benchdata::entryStamp((invoice + 1) * kEntriesPerInvoice);
    return QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"))
        .addDays(1)
        .toString(QStringLiteral("dd.MM.yyyy"));
}

// The project file as the program leaves it after 20 invoices: master data
// with the document list, the open entries, then each invoice's archive
// section followed by its data section, in the order invoicing appends them.
QString statusText()
{
    QStringList documents{QStringLiteral("Neue")};
    QString archive;
    for (int i = 0; i < kInvoices; ++i) {
        const QString title = invoiceTitle(i);
        const QString item = title + QStringLiteral(" vom ") + invoiceDate(i);
        documents.append(item);
        archive += QLatin1Char('[') + item + QStringLiteral("]\r\n") +
                   benchdata::entryLines(i * kEntriesPerInvoice, kEntriesPerInvoice) + QStringLiteral("\r\n");
        const bool fixed = i % kFixedEvery == kFixedEvery - 1;
        archive += QLatin1Char('[') + title + QStringLiteral("]\r\n");
        archive += fixed ? QStringLiteral("Satz=1.500,00\r\n") : QStringLiteral("Satz=85,00\r\n");
        archive += QStringLiteral("Teiler=") + QString::number(kInvoiceUnit) + QStringLiteral("\r\n");
        archive += fixed ? QStringLiteral("Fest=1\r\nSumme=1500\r\nNurZeit=1\r\n") : QStringLiteral("Fest=0\r\n");
        archive += QStringLiteral("Datum=") + invoiceDate(i) + QStringLiteral("\r\nErsatztitel=\r\n");
        archive += QStringLiteral("Kommentar=\"Wartung und Weiterentwicklung\"\r\n\r\n");
    }
    QString text =
        benchdata::projectWithLines(QStringLiteral("Statusprojekt"), benchdata::entryLines(kFirstOpen, kOpenEntries));
    // billed by the minute, so that its total time is the intervals' sum
    text.replace(QStringLiteral("\r\nTeiler=2\r\n"), QStringLiteral("\r\nTeiler=0\r\n"));
    text.replace(QStringLiteral("\r\nBudget=5.000,00\r\n"), QStringLiteral("\r\nBudget=500.000,00\r\n"));
    const QString kommentar = QStringLiteral("\r\nKommentar=");
    text.insert(text.indexOf(kommentar) + 2,
                QStringLiteral("Rechnung=") + records::encodeListText(documents) + QStringLiteral("\r\n"));
    return text + archive;
}

// The open entries as Timewarrior's data files: one file per month named
// yyyy-mm.data, one line "inc <start> - <end> # <tag>" per interval. The
// stamps are taken as UTC and timew runs with TZ=UTC, so the clock times
// stay the same.
bool writeTimewData(const QString &root)
{
    const QString dataFolder = root + QStringLiteral("/data/");
    if (!QDir().mkpath(dataFolder) || !benchdata::writeFile(root + QStringLiteral("/timewarrior.cfg"), {}))
        return false;
    // a QString result, not a string builder over the temporaries inside
    auto utc = [](const QString &stamp) -> QString {
        return stamp.left(8) + QLatin1Char('T') + stamp.mid(8) + QLatin1Char('Z');
    };
    QString month;
    QByteArray lines;
    auto flush = [&]() {
        return month.isEmpty() ||
               benchdata::writeFile(
                   dataFolder + month.left(4) + QLatin1Char('-') + month.mid(4) + QStringLiteral(".data"), lines);
    };
    for (int n = kFirstOpen; n < kFirstOpen + kOpenEntries; ++n) {
        const QString start = benchdata::entryStamp(n);
        const QString stop = benchdata::entryFields(n).first();
        if (start.left(6) != month) {
            if (!flush())
                return false;
            month = start.left(6);
            lines.clear();
        }
        lines += (QStringLiteral("inc ") + utc(start) + QStringLiteral(" - ") + utc(stop) +
                  QStringLiteral(" # Statusprojekt\n"))
                     .toUtf8();
    }
    return flush();
}

// The project file, configuration and Timewarrior's database, written once.
class StatusData final
{
public:
    StatusData()
        : path(dir.filePath(QStringLiteral("Statusprojekt.ini"))),
          configPath(dir.filePath(QStringLiteral("hrconfig.ini"))),
          timewRoot(dir.filePath(QStringLiteral("timewarrior")))
    {
        const QString text = statusText();
        ok = dir.isValid() && benchdata::writeFile(path, benchdata::projectBytes(text)) &&
             benchdata::writeFile(configPath, benchdata::projectBytes(QStringLiteral("[Allgemein]\r\n"))) &&
             writeTimewData(timewRoot);
        for (int n = 0; n < kFirstOpen + kOpenEntries; ++n) {
            const qint64 minutes =
                records::stampminutes(benchdata::entryStamp(n), benchdata::entryFields(n).first(), QDateTime());
            if (n >= kFirstOpen)
                totalMinutes += minutes;
            else // rounded up to the invoices' unit
                invoicedMinutes += (minutes + kInvoiceUnit - 1) / kInvoiceUnit * kInvoiceUnit;
        }
    }

    QTemporaryDir dir;
    QString path;
    QString configPath;
    QString timewRoot;
    qint64 totalMinutes = 0;    // of the open entries
    qint64 invoicedMinutes = 0; // of the archived entries
    bool ok = false;
};

const StatusData &statusData()
{
    static const StatusData data;
    return data;
}

// The status of files already read, the project data tab's values taken
// from the stored master data.
evaluation::ProjectStatus statusOfRead(const records::IniFile &project, const records::IniFile &config,
                                       platform::Platform &platform)
{
    const QString projektdaten = QStringLiteral("Projektdaten");
    evaluation::StatusValues values;
    values.rate = project.readString(projektdaten, QStringLiteral("Satz"), QString());
    values.budget = project.readString(projektdaten, QStringLiteral("Budget"), QString());
    values.fixedPrice = project.readBool(projektdaten, QStringLiteral("Fest"), false);
    values.unit = evaluation::teilerMinutes(project.readInteger(projektdaten, QStringLiteral("Teiler"), 0));
    values.timeOnly = project.readBool(projektdaten, QStringLiteral("NurZeit"), false);
    values.recordedOnly = project.readBool(projektdaten, QStringLiteral("Budgetkontrolle"), false);
    values.documentItems = evaluation::storedDocumentItems(project);
    return evaluation::projectStatus(values, project, config, kCategoryItems, platform);
}

// The status as the tab computes it on showing: both files read.
evaluation::ProjectStatus computeStatus(const StatusData &data, platform::Platform &platform)
{
    const records::IniFile project = records::IniFile::openProject(data.path);
    const records::IniFile config = records::IniFile::openConfig(data.configPath);
    return statusOfRead(project, config, platform);
}

// Whether the status counted every open entry and invoice, without a message.
bool countsEverything(const evaluation::ProjectStatus &status, const StatusData &data,
                      const platform::ConsolePlatform &platform)
{
    return status.openCount == kOpenEntries && status.hasInvoices &&
           status.gesamtdauer == records::durationtext(double(data.totalMinutes)) &&
           status.invoicedBillableMinutes + status.invoicedUnbilledMinutes == double(data.invoicedMinutes) &&
           platform.shown().isEmpty() && platform.beeps() == 0;
}

void BM_ProjectStatus(benchmark::State &state)
{
    const StatusData &data = statusData();
    if (!data.ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    QString messages;
    QTextStream stream(&messages);
    platform::ConsolePlatform platform(stream);
    {
        const evaluation::ProjectStatus status = computeStatus(data, platform);
        if (!countsEverything(status, data, platform)) {
            state.SkipWithError("the status does not count every open entry and invoice");
            return;
        }
    }
    for (auto _ : state) {
        const evaluation::ProjectStatus status = computeStatus(data, platform);
        benchmark::DoNotOptimize(status.openCount);
    }
    state.SetItemsProcessed(state.iterations() * kOpenEntries);
}
BENCHMARK(BM_ProjectStatus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same status of files read once before: the evaluation and the sums of
// the 100 000 open and 2 000 invoiced entries alone, without the reading.
void BM_ProjectStatusEvaluation(benchmark::State &state)
{
    const StatusData &data = statusData();
    if (!data.ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    QString messages;
    QTextStream stream(&messages);
    platform::ConsolePlatform platform(stream);
    const records::IniFile project = records::IniFile::openProject(data.path);
    const records::IniFile config = records::IniFile::openConfig(data.configPath);
    {
        const evaluation::ProjectStatus status = statusOfRead(project, config, platform);
        if (!countsEverything(status, data, platform)) {
            state.SkipWithError("the status does not count every open entry and invoice");
            return;
        }
    }
    for (auto _ : state) {
        const evaluation::ProjectStatus status = statusOfRead(project, config, platform);
        benchmark::DoNotOptimize(status.openCount);
    }
    state.SetItemsProcessed(state.iterations() * (kOpenEntries + kFirstOpen));
}
BENCHMARK(BM_ProjectStatusEvaluation)->Unit(benchmark::kMillisecond)->UseRealTime();

// Runs `timew summary :all` on the database at root with its output going
// to outputPath; the exit status, or -1 when it could not be started.
int runTimew(const QString &timew, const QString &root, const QString &outputPath)
{
    std::vector<std::string> environment;
    for (char **variable = environ; *variable; ++variable) {
        const std::string entry(*variable);
        if (entry.rfind("TIMEWARRIORDB=", 0) != 0 && entry.rfind("TZ=", 0) != 0)
            environment.push_back(entry);
    }
    environment.push_back("TIMEWARRIORDB=" + QFile::encodeName(root).toStdString());
    environment.push_back("TZ=UTC");
    std::vector<char *> envp;
    for (std::string &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::string program = QFile::encodeName(timew).toStdString();
    std::string summary = "summary";
    std::string all = ":all";
    char *argv[] = {program.data(), summary.data(), all.data(), nullptr};
    const std::string output = QFile::encodeName(outputPath).toStdString();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The last non-empty line of timew's summary: the total of all intervals.
QString summaryTotal(const QString &outputPath)
{
    QFile file(outputPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

void BM_TimewSummary(benchmark::State &state)
{
    const StatusData &data = statusData();
    const QString timew = QStandardPaths::findExecutable(QStringLiteral("timew"));
    if (timew.isEmpty()) {
        state.SkipWithError("timew is not installed (Debian package timewarrior)");
        return;
    }
    if (!data.ok) {
        state.SkipWithError("cannot write Timewarrior's data files");
        return;
    }
    // timew must see every interval before its time means anything
    const QString checkPath = data.dir.filePath(QStringLiteral("timew-summary.txt"));
    const QString expected =
        QStringLiteral("%1:%2:00").arg(data.totalMinutes / 60).arg(data.totalMinutes % 60, 2, 10, QLatin1Char('0'));
    if (runTimew(timew, data.timewRoot, checkPath) != 0 || summaryTotal(checkPath) != expected) {
        state.SkipWithError("timew summary does not report the intervals' total");
        return;
    }
    for (auto _ : state) {
        if (runTimew(timew, data.timewRoot, QStringLiteral("/dev/null")) != 0) {
            state.SkipWithError("timew summary failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kOpenEntries);
}
// one process run per repetition: a run takes seconds
BENCHMARK(BM_TimewSummary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace
