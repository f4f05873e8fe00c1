#pragma once

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "records/projectpath.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <memory>
#include <QTemporaryDir>
#include <QTest>

// A data folder of its own, the scripted platform and the main window's
// logic over them; `start()` runs the program's start as the window does.
struct WindowFixture final
{
    QTemporaryDir dir;
    ScriptedPlatform platform;
    RecordingCanvases canvases;
    records::DataFolder folder{dir.path()};
    std::unique_ptr<mainwindow::tfprojekt> window;

    QString projectPath(const QString &name) const { return records::namefilepath(folder, name); }
    void writeProject(const QString &name, const QString &text) const
    {
        testfiles::writeProject(projectPath(name), text);
    }
    QString readProject(const QString &name) const { return testfiles::readProject(projectPath(name)); }
    // the configuration file with byte-order mark, so umlauts need no code page
    void writeConfig(const QString &text) const { testfiles::writeProject(folder.configPath(), text); }
    QString readConfig() const { return testfiles::readProject(folder.configPath()); }

    // A new window over the folder, created (formcreate) and shown (formshow).
    mainwindow::tfprojekt &start()
    {
        window.reset();
        window = std::make_unique<mainwindow::tfprojekt>(platform, folder, QStringLiteral("1.2.3"), canvases);
        window->formcreate();
        platform.visible = true;
        window->formshow();
        return *window;
    }
    forms::ProjektForm &form() { return window->form(); }

    // Changes the selection to the project `name` (with or without running
    // mark) and loads it, as a change of the selector does.
    void choose(const QString &name)
    {
        const QStringList &items = form().cbProjekt.items;
        int index = int(items.indexOf(name));
        if (index < 0)
            index = int(items.indexOf(records::runningmark + name));
        QVERIFY2(index >= 0, qPrintable(name));
        form().cbProjekt.itemIndex = index;
        window->cbprojektchange();
    }
};
