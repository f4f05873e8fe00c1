#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QString>

namespace mainwindow {

class ProjectSelection;
class WindowPosition;

// The start of the main window: the folders (and the greeting on the first
// start), the settings the window needs at once, the project list with the
// automatic recording's start, the project of the last exit, and the window
// position. Also the command line's quieter start.
class Startup final
{
public:
    Startup(forms::ProjektContext &context, ProjectSelection &selection, WindowPosition &windowPosition);

    void formcreate(const QString &version);
    // Fills the project and category selectors without creating folders,
    // starting the automatic recording, taking the "last" marks or showing
    // anything.
    void loadHeadless();
    // The same for a command on the project `name`: when the file the name
    // gives names it, the selector lists just that project and no other
    // file is read.
    void loadHeadless(const QString &name);

private:
    // Creates the projects and output folders when the projects folder is
    // missing; true when the projects folder was created (a first start).
    bool createFolders();
    bool createFolder(const QString &path);
    void readConfiguration(const records::IniFile &config);
    void fillCategories(const records::IniFile &config, bool warn);

    forms::ProjektContext &m_ctx;
    ProjectSelection &m_selection;
    WindowPosition &m_windowPosition;
};

} // namespace mainwindow
