#pragma once

#include "datafolder.h"

#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace records {

// What start-up learns from the project files.
struct ProjectScan final
{
    QStringList items;        // selector items, running ones with the running mark, sorted
    QString startedProjects;  // names of projects with a running recording, each followed by CR
    QString lastProject;      // the project marked "last" at the previous exit; empty when none
    bool autoProjectFound = false;
    int runningCount = 0;
    // project files the scan had to change but could not write (the
    // automatic recording's start, the removed "last" mark)
    QStringList unwritableFiles;
    // the German reason of each of them, in the same order
    QStringList unwritableReasons;
};

// The text a project is listed under when its file names no project.
QString uncheckedProjectItem(const QString &fileName);

// Reads every "*.ini" of the projects folder (in name order): lists it,
// counts its running recording, takes and deletes its "last" mark (the last
// file carrying one wins), and, when automatic recording is on, starts the
// recording of the automatic project (exact, non-empty name) at `now` unless
// one runs already. A start that cannot be written is not counted.
ProjectScan scanProjects(const DataFolder &folder, bool autoRecording, const QString &autoProject,
                         const QDateTime &now);

// Lists the projects as the scan does but changes no file: the "last" mark
// is reported and left in place, no automatic recording is started. For the
// command line, whose runs must not change what the next start selects.
ProjectScan listProjects(const DataFolder &folder);

// What listProjects says about the project `name` when the file the name
// gives names exactly it: its item (with the running mark when it runs), as
// the only one, without reading any other file. Empty when that file does
// not name it (no file, another name, only in another case, no name);
// then only the whole list can tell which project is meant.
std::optional<ProjectScan> listNamedProject(const DataFolder &folder, const QString &name);

} // namespace records
