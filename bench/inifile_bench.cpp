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

// Returns the path, or an empty string when the file cannot be written in full. The directory
// belongs to the caller and must outlive every use of the path, since QTemporaryDir removes its
// contents when destroyed. The local QFile closes on return, so the data is flushed before a
// benchmark opens the file.
QString writeFixture(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("Grosses_Projekt.ini"));
    QByteArray bytes;
    records::encodeText(benchdata::projectText(QStringLiteral("Grosses Projekt"), kEntries),
                        records::TextEncoding::Utf8Bom, &bytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return path;
}

void BM_ProjectFileRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    for (auto _ : state) {
        const records::IniFile ini = records::IniFile::openProject(path);
        // Fetching the section makes its cost part of the round, and handing the size to
        // DoNotOptimize keeps the call from being dropped.
        benchmark::DoNotOptimize(ini.readSection(QStringLiteral("Erfasst")).size());
    }
    // Counts entries rather than files, so the rate reads as entries per second.
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileRead)->Unit(benchmark::kMillisecond);

void BM_ProjectFileWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    // Opened once outside the loop: the rounds time the change and the save, not the load.
    records::IniFile ini = records::IniFile::openProject(path);
    // Gives each round a new stamp, beginning with entry 5001, so the value written differs from
    // the one before.
    int n = 0;
    for (auto _ : state) {
        // a save changes one key and writes the whole file back
        ini.writeString(QStringLiteral("Status"), QStringLiteral("Active"), benchdata::entryStamp(kEntries + ++n));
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
    // The text is ready before the timing starts, which leaves file access and the decoding of
    // bytes out of this figure, unlike in BM_ProjectFileRead.
    const QString text = benchdata::projectText(QStringLiteral("Grosses Projekt"), kEntries);
    for (auto _ : state) {
        const records::IniFile ini = records::IniFile::fromText(text, records::TextEncoding::Utf8Bom);
        benchmark::DoNotOptimize(ini.sections().size());
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileParse)->Unit(benchmark::kMillisecond);

// The entries' lines one by one, as the status sums them, without a list.
void BM_ProjectFileVisit(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = writeFixture(dir);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    const records::IniFile ini = records::IniFile::openProject(path);
    for (auto _ : state) {
        // Adding up the lengths makes the result depend on every line visited, while the views
        // spare a string copy per line.
        qsizetype chars = 0;
        ini.forEachLine(QStringLiteral("Erfasst"), [&chars](QStringView key, QStringView value) {
            chars += key.size() + value.size();
            return true;
        });
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_ProjectFileVisit)->Unit(benchmark::kMillisecond);

// A hand-made section of many keys: read, a key looked up once, then
// often, a thousand deleted, and written back. The time must grow in
// proportion to the keys.
void BM_HandMadeSection(benchmark::State &state)
{
    const qsizetype keys = state.range(0);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    QByteArray bytes("[Erfasst]\r\n");
    for (qsizetype i = 0; i < keys; ++i)
        bytes += "Schluessel" + QByteArray::number(i) + "=Wert " + QByteArray::number(i) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    // Unlike in writeFixture, the QFile stays in scope, so it must be closed here for openProject
    // to see the buffered data.
    file.close();
    const QString section = QStringLiteral("Erfasst");
    for (auto _ : state) {
        records::IniFile ini = records::IniFile::openProject(path);
        // Asks for the last key, written with a small first letter although the file has a capital
        // one, so the lookup also has to bridge the difference in case.
        benchmark::DoNotOptimize(ini.readString(section, QStringLiteral("schluessel%1").arg(keys - 1), QString()));
        // The step spreads the thousand deletions over the whole section: with 250000 keys it is
        // 250, giving Schluessel0, Schluessel250 and so on up to Schluessel249750. Fewer than 1000
        // keys would make the step zero and name the same key each time.
        for (qsizetype i = 0; i < 1000; ++i)
            ini.deleteKey(section, QStringLiteral("Schluessel%1").arg(i * (keys / 1000)));
        ini.writeString(section, QStringLiteral("neu"), QStringLiteral("1"));
        if (!ini.updateFile()) {
            state.SkipWithError("cannot write back the file");
            return;
        }
        // the next round reads the original again
        state.PauseTiming();
        QFile again(path);
        if (!again.open(QIODevice::WriteOnly) || again.write(bytes) != bytes.size())
            state.SkipWithError("cannot write the file");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * keys);
    state.SetComplexityN(keys);
}
// Two sizes a factor of four apart let the linear fit show whether the time also grows about
// fourfold.
BENCHMARK(BM_HandMadeSection)->Arg(250000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
