// The window's start and save buttons on a project of 100 000 entries, each
// handler timed in process as a click runs it: the start writes the running
// recording into the file, the stop and save add the entry. Target: each
// within 100 ms.

#include "benchdata.h"
#include "mainwindow/tfprojekt.h"
#include "platform/consoleplatform.h"
#include "platform/pdfcanvas.h"
#include "records/datafolder.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kEntries = 100000;
const QString kName = QStringLiteral("Grosses Projekt");

// A data folder with the project, and the window's logic on it.
class WindowOnProject final
{
public:
    WindowOnProject()
        : messages(&shown), folder(dir.path() + QLatin1Char('/')), platform(messages),
          window(platform, folder, QStringLiteral("bench"), canvases)
    {
        ok = dir.isValid() && QDir().mkpath(folder.projectsFolder()) &&
             benchdata::writeFile(folder.projectsFolder() + QStringLiteral("Grosses_Projekt.ini"),
                                  benchdata::projectBytes(benchdata::projectText(kName, kEntries)));
        // after the entries, a minute per round
        moment = QDateTime(QDate(2035, 1, 1), QTime(8, 0));
        if (!ok)
            return;
        window.loadHeadless();
        ok = window.selectProject(kName) && !platform.failed();
    }

    QTemporaryDir dir;
    QString shown;
    QTextStream messages;
    records::DataFolder folder;
    platform::ConsolePlatform platform;
    platform::PdfCanvasMaker canvases;
    mainwindow::tfprojekt window;
    QDateTime moment;
    bool ok = false;
};

bool start(WindowOnProject &project)
{
    project.moment = project.moment.addSecs(60);
    project.platform.setNow(project.moment);
    return project.window.recordingPart().btgoclick();
}

bool stopAndSave(WindowOnProject &project)
{
    project.moment = project.moment.addSecs(60);
    project.platform.setNow(project.moment);
    project.window.form().mErfassung.text = QStringLiteral("Besprechung");
    return project.window.recordingPart().btgoclick() &&
           !project.window.recordingPart().bterfassungspeichernclick().isEmpty();
}

void BM_WindowStartClick(benchmark::State &state)
{
    WindowOnProject project;
    if (!project.ok) {
        state.SkipWithError("cannot load the project");
        return;
    }
    for (auto _ : state) {
        if (!start(project)) {
            state.SkipWithError("the start failed");
            return;
        }
        state.PauseTiming();
        const bool saved = stopAndSave(project);
        state.ResumeTiming();
        if (!saved) {
            state.SkipWithError("the save failed");
            return;
        }
    }
}
BENCHMARK(BM_WindowStartClick)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stop (Start/Stop button) and the save button, as the user ends a
// recording.
void BM_WindowSaveClick(benchmark::State &state)
{
    WindowOnProject project;
    if (!project.ok) {
        state.SkipWithError("cannot load the project");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = start(project);
        state.ResumeTiming();
        if (!started || !stopAndSave(project)) {
            state.SkipWithError("the start or the save failed");
            return;
        }
    }
}
BENCHMARK(BM_WindowSaveClick)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
