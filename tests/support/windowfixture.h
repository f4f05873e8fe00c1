#pragma once

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "scriptedplatform.h"
#include "ui/mainwindowview.h"

#include <memory>
#include <QString>
#include <QTemporaryDir>

// The real main window over a data folder of its own: the real handlers
// behind the real widgets, with a scripted platform so that no dialog blocks.
// A test writes its files and sets up the platform first, then opens the
// window.
class WindowFixture final
{
public:
    WindowFixture() = default;
    WindowFixture(const WindowFixture &) = delete;
    WindowFixture &operator=(const WindowFixture &) = delete;

    // A path inside the data folder.
    QString filePath(const QString &relative) const { return dir.filePath(relative); }
    // Writes a project or configuration file into the data folder.
    void write(const QString &relative, const QString &text) const;
    // Builds the logic and the view over the folder and shows the window;
    // false when the folder could not be made or the window never became
    // active.
    bool open();

    // The window's widget of that object name; a missing one ends the test
    // run, since every later step would only fail less clearly.
    template <typename T> T *widget(const QString &name) const
    {
        T *found = view->findChild<T *>(name);
        if (!found)
            qFatal("no widget %s", qPrintable(name));
        return found;
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    RecordingCanvases canvases;
    std::unique_ptr<mainwindow::tfprojekt> logic;
    std::unique_ptr<ui::MainWindowView> view;
};
