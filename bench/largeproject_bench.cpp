// Loading and saving a project file of 100 000 entries, the load measured
// against the C library inih reading the same file into std::string storage:
// the IniFile object should cost no more than a few times a plain C parser.

#include "benchdata.h"
#include "records/inifile.h"
#include "records/projectkeys.h"

#include <benchmark/benchmark.h>
#include <ini.h>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kEntries = 100000;

// The project file, written once for all benchmarks of this file.
class LargeProject final
{
public:
    LargeProject()
        : path(dir.filePath(QStringLiteral("Grosses_Projekt.ini"))),
          bytes(benchdata::projectBytes(benchdata::projectText(QStringLiteral("Grosses Projekt"), kEntries)))
    {
        ok = dir.isValid() && benchdata::writeFile(path, bytes);
    }

    QTemporaryDir dir;
    QString path;
    QByteArray bytes;
    bool ok = false;
};

const LargeProject &largeProject()
{
    static const LargeProject project;
    return project;
}

// What inih hands over, kept as a C++ program would keep it: sections in
// file order, each with its key/value pairs in file order.
struct InihSection final
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> lines;
};

int keepLine(void *user, const char *section, const char *name, const char *value)
{
    auto *sections = static_cast<std::vector<InihSection> *>(user);
    if (sections->empty() || sections->back().name != section)
        sections->push_back(InihSection{section, {}});
    sections->back().lines.emplace_back(name, value);
    return 1;
}

// True when inih and IniFile read the same entries from the file, so that
// the two loads compare like with like (a line too long for inih's buffer
// would be split by it and show up here).
bool sameEntries(const std::vector<InihSection> &sections, const records::IniFile &ini)
{
    const QStringList lines = ini.readSectionValues(records::keys::erfasst);
    for (const InihSection &section : sections) {
        if (section.name != "Erfasst")
            continue;
        if (qsizetype(section.lines.size()) != lines.size() || lines.size() != kEntries)
            return false;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto &[key, value] = section.lines.at(std::size_t(i));
            if (lines.at(i).toStdString() != key + '=' + value)
                return false;
        }
        return true;
    }
    return false;
}

void BM_LargeProjectLoad(benchmark::State &state)
{
    const LargeProject &project = largeProject();
    if (!project.ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    if (records::IniFile::openProject(project.path).readSection(records::keys::erfasst).size() != kEntries) {
        state.SkipWithError("the project file did not read back whole");
        return;
    }
    for (auto _ : state) {
        const records::IniFile ini = records::IniFile::openProject(project.path);
        benchmark::DoNotOptimize(ini.sections().size());
    }
    state.SetBytesProcessed(state.iterations() * project.bytes.size());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LargeProjectLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargeProjectLoadInih(benchmark::State &state)
{
    const LargeProject &project = largeProject();
    if (!project.ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    const QByteArray fileName = QFile::encodeName(project.path);
    std::vector<InihSection> check;
    if (ini_parse(fileName.constData(), keepLine, &check) != 0 ||
        !sameEntries(check, records::IniFile::openProject(project.path))) {
        state.SkipWithError("inih did not read the same entries as IniFile");
        return;
    }
    for (auto _ : state) {
        std::vector<InihSection> sections;
        if (ini_parse(fileName.constData(), keepLine, &sections) != 0) {
            state.SkipWithError("inih could not parse the project file");
            return;
        }
        benchmark::DoNotOptimize(sections.size());
    }
    state.SetBytesProcessed(state.iterations() * project.bytes.size());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LargeProjectLoadInih)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LargeProjectSave(benchmark::State &state)
{
    const LargeProject &project = largeProject();
    const QString path = project.dir.filePath(QStringLiteral("Gespeichert.ini"));
    if (!project.ok || !benchdata::writeFile(path, project.bytes)) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    records::IniFile ini = records::IniFile::openProject(path);
    int n = 0;
    for (auto _ : state) {
        // a save changes one key and writes the whole file back
        ini.writeString(records::keys::status, records::keys::active, benchdata::entryStamp(kEntries + ++n));
        if (!ini.updateFile()) {
            state.SkipWithError("cannot write back the project file");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * project.bytes.size());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LargeProjectSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor under a save: the same bytes written atomically, without
// building the text or encoding it.
void BM_LargeProjectSaveBytesOnly(benchmark::State &state)
{
    const LargeProject &project = largeProject();
    const QString path = project.dir.filePath(QStringLiteral("Nur_Bytes.ini"));
    if (!project.ok) {
        state.SkipWithError("cannot write the project file");
        return;
    }
    for (auto _ : state) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(project.bytes) != project.bytes.size() || !file.commit()) {
            state.SkipWithError("cannot write the bytes");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * project.bytes.size());
    state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_LargeProjectSaveBytesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
