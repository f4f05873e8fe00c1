#pragma once

#include "platform/platform.h"

#include <memory>
#include <QString>
#include <QStringList>

namespace mainwindow {

// F1: the manual is written from the program's resources into a new folder
// that only the user can enter and opened in the desktop's browser. The
// folder stays while the browser may still read the page and its pictures:
// it is removed half an hour later, or when the program ends, whichever
// comes first.
class Help final
{
public:
    // how long a written manual stays, in milliseconds
    static constexpr int kLifetime = 30 * 60 * 1000;
    // the page the browser opens
    static constexpr const char *kPageName = "Horalis.html";

    // `manualFolder` holds the page and its pictures (":/manual" in the
    // program).
    Help(platform::Platform &platform, const QString &manualFolder);
    ~Help();
    Q_DISABLE_COPY_MOVE(Help)

    void keyHelpF1Execute();

    // the folders written and not yet removed
    QStringList writtenFolders() const { return *m_folders; }

private:
    platform::Platform &m_platform;
    QString m_manualFolder;
    // shared with the timers, which find it gone after the program's end
    std::shared_ptr<QStringList> m_folders;
};

} // namespace mainwindow
