// The project scan of start-up over 200 project files, some of them with a
// running recording.

#include "benchdata.h"
#include "records/datafolder.h"
#include "records/projectscan.h"
#include "records/textcodec.h"

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Fills a temporary data folder with project files, then times records::scanProjects over it. The
// writing is done before the timed loop, and the folder is removed when the benchmark function
// returns. Each pass compares the scan's counts with what was written, so a scan that missed files
// ends in an error and not in a good time.
constexpr int kProjects = 200;
constexpr int kEntriesEach = 50;

bool writeProjects(const records::DataFolder &folder)
{
    if (!QDir().mkpath(folder.projectsFolder()))
        return false;
    for (int p = 0; p < kProjects; ++p) {
        const QString name = QStringLiteral("Projekt ") + QString::number(p);
        QString text = benchdata::projectText(name, kEntriesEach);
        // p = 0, 10, ..., 190 get the section: 20 files, the kProjects / 10 running recordings
        // that the benchmark expects, so the two tens must change together.
        if (p % 10 == 0)
            text +=
                QStringLiteral("[Status]\r\nActive=") + benchdata::entryStamp(kEntriesEach) + QStringLiteral("\r\n");
        QByteArray bytes;
        records::encodeText(text, records::TextEncoding::Utf8Bom, &bytes);
        QFile file(folder.projectsFolder() + QStringLiteral("Projekt_") + QString::number(p) + QStringLiteral(".ini"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

void BM_ProjectScan(benchmark::State &state)
{
    QTemporaryDir dir;
    const records::DataFolder folder(dir.path());
    if (!writeProjects(folder)) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    // A fixed moment, so that the scan gets the same input on whatever day it runs.
    const QDateTime now(QDate(2024, 3, 11), QTime(9, 15, 0));
    for (auto _ : state) {
        const records::ProjectScan scan = records::scanProjects(folder, false, QString(), now);
        if (scan.items.size() != kProjects || scan.runningCount != kProjects / 10) {
            state.SkipWithError("the scan did not list every project");
            return;
        }
        benchmark::DoNotOptimize(scan.items.size());
    }
    state.SetItemsProcessed(state.iterations() * kProjects);
}
BENCHMARK(BM_ProjectScan)->Unit(benchmark::kMillisecond);

} // namespace
