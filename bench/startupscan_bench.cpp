// The project scan of start-up over 1 000 project files of 1 000 entries
// each, against the floor under it: reading the same files and decoding them
// as UTF-8. Both run with the files in the page cache.

#include "benchdata.h"
#include "records/datafolder.h"
#include "records/projectscan.h"

#include <benchmark/benchmark.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kProjects = 1000;
constexpr int kEntriesEach = 1000;
// every tenth project has a running recording; the first of them is the
// automatic project, so the scan looks for it without starting anything
constexpr int kRunningEvery = 10;
const QString kAutoProject = QStringLiteral("Projekt 0");

QDir projectsDir(const records::DataFolder &folder)
{
    return QDir(folder.projectsFolder());
}

QStringList projectFiles(const QDir &dir)
{
    return dir.entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

// The data folder with its project files, written once for both benchmarks.
class ScanFolder final
{
public:
    ScanFolder() : folder(dir.path()) { ok = dir.isValid() && QDir().mkpath(folder.projectsFolder()) && write(); }

    QTemporaryDir dir;
    records::DataFolder folder;
    qint64 bytes = 0;
    bool ok = false;

private:
    bool write()
    {
        // the same entries in every file: the scan reads them all the same
        const QString lines = benchdata::entryLines(0, kEntriesEach);
        for (int p = 0; p < kProjects; ++p) {
            QString text = benchdata::projectWithLines(QStringLiteral("Projekt ") + QString::number(p), lines);
            if (p % kRunningEvery == 0)
                text += QStringLiteral("[Status]\r\nActive=") + benchdata::entryStamp(kEntriesEach) +
                        QStringLiteral("\r\n\r\n");
            const QByteArray data = benchdata::projectBytes(text);
            const QString path =
                folder.projectsFolder() + QStringLiteral("Projekt_") + QString::number(p) + QStringLiteral(".ini");
            if (!benchdata::writeFile(path, data))
                return false;
            bytes += data.size();
        }
        return true;
    }
};

const ScanFolder &scanFolder()
{
    static const ScanFolder folder;
    return folder;
}

// Reads every project file and decodes it; the total of characters, so that
// nothing is optimised away. Also warms the page cache.
qint64 readAndDecode(const QDir &dir)
{
    qint64 characters = 0;
    for (const QString &fileName : projectFiles(dir)) {
        QFile file(dir.filePath(fileName));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        characters += QString::fromUtf8(file.readAll()).size();
    }
    return characters;
}

void BM_StartupScan(benchmark::State &state)
{
    const ScanFolder &data = scanFolder();
    if (!data.ok || readAndDecode(projectsDir(data.folder)) <= 0) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    const QDateTime now(QDate(2024, 3, 11), QTime(9, 15, 0));
    for (auto _ : state) {
        const records::ProjectScan scan = records::scanProjects(data.folder, true, kAutoProject, now);
        if (scan.items.size() != kProjects || scan.runningCount != kProjects / kRunningEvery ||
            !scan.autoProjectFound || !scan.unwritableFiles.isEmpty()) {
            state.SkipWithError("the scan did not list every project");
            return;
        }
        benchmark::DoNotOptimize(scan.items.size());
    }
    state.SetBytesProcessed(state.iterations() * data.bytes);
    state.SetItemsProcessed(state.iterations() * kProjects);
}
BENCHMARK(BM_StartupScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartupScanReadDecodeOnly(benchmark::State &state)
{
    const ScanFolder &data = scanFolder();
    const QDir dir = projectsDir(data.folder);
    if (!data.ok || readAndDecode(dir) <= 0) {
        state.SkipWithError("cannot write the project files");
        return;
    }
    for (auto _ : state) {
        const qint64 characters = readAndDecode(dir);
        if (characters <= 0) {
            state.SkipWithError("cannot read the project files");
            return;
        }
        benchmark::DoNotOptimize(characters);
    }
    state.SetBytesProcessed(state.iterations() * data.bytes);
    state.SetItemsProcessed(state.iterations() * kProjects);
}
BENCHMARK(BM_StartupScanReadDecodeOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
