// Reading and writing a project file of 5 000 entries: what every handler
// does once per action on a long-running project.

#include "benchdata.h"
#include "records/inifile.h"
#include "records/textcodec.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kEntries = 5000;

QString writefixture(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("Grosses_Projekt.ini"));
    QByteArray bytes;
    records::encodetext(benchdata::projecttext(QStringLiteral("Grosses Projekt"), kEntries),
                        records::TextEncoding::Utf8Bom, &bytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void BM_ProjectFileRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writefixture(dir);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    for (auto _ : state) {
        const records::IniFile ini = records::IniFile::openProject(path);
        benchmark::DoNotOptimize(ini.readSection(QStringLiteral("Erfasst")).size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileRead)->Unit(benchmark::kMillisecond);

void BM_ProjectFileWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writefixture(dir);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    records::IniFile ini = records::IniFile::openProject(path);
    int n = 0;
    for (auto _ : state) {
        // a save changes one key and writes the whole file back
        ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), benchdata::entrystamp(kEntries + ++n));
        if (!ini.updateFile()) {
            state.SkipWithError("cannot write back the project file");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileWrite)->Unit(benchmark::kMillisecond);

void BM_ProjectFileParse(benchmark::State &state)
{
    const QString text = benchdata::projecttext(QStringLiteral("Grosses Projekt"), kEntries);
    for (auto _ : state) {
        const records::IniFile ini = records::IniFile::fromText(text, records::TextEncoding::Utf8Bom);
        benchmark::DoNotOptimize(ini.sections().size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileParse)->Unit(benchmark::kMillisecond);

} // namespace
