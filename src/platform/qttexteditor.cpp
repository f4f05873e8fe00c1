/*
 * Opens a file as text. On Windows it starts Notepad; elsewhere it asks xdg-mime for the
 * text/plain program and starts that through gio or, failing that, gtk-launch. If no launcher
 * starts, the file goes to QDesktopServices, which picks by the file's own type and so may open
 * something other than an editor.
 */
#include "qttexteditor.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

namespace platform {

namespace {

#ifndef Q_OS_WIN
// The desktop file of the default program for text/plain, by its id.
QString plainTextHandler()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return {};
    QProcess query;
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    // Blocks the caller for up to 3 seconds, plus 1 more after a kill so the process can end
    // before `query` is destroyed. A failed start also lands here.
    if (!query.waitForFinished(3000)) {
        query.kill();
        query.waitForFinished(1000);
        return {};
    }
    // Trimming drops the final line end, so a line break still inside means more than one line.
    const QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    // one desktop file id, as the tool prints it; anything else is not used
    if (!id.endsWith(QLatin1String(".desktop")) || id.contains(u'/') || id.contains(u'\n'))
        return {};
    return id;
}

bool launchWithHandler(const QString &path)
{
    const QString id = plainTextHandler();
    if (id.isEmpty())
        return false;
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    // gio gets the full path of the desktop file, gtk-launch just its id. A result of true means
    // that a launcher started, not that the editor opened.
    const QString desktopFile = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
    if (!gio.isEmpty() && !desktopFile.isEmpty() &&
        QProcess::startDetached(gio, {QStringLiteral("launch"), desktopFile, path}))
        return true;
    const QString gtkLaunch = QStandardPaths::findExecutable(QStringLiteral("gtk-launch"));
    return !gtkLaunch.isEmpty() && QProcess::startDetached(gtkLaunch, {id, path});
}
#endif

} // namespace

void launchTextEditor(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
#ifdef Q_OS_WIN
    if (QProcess::startDetached(QStringLiteral("notepad.exe"), {QDir::toNativeSeparators(absolute)}))
        return;
#else
    if (launchWithHandler(absolute))
        return;
#endif
    QDesktopServices::openUrl(QUrl::fromLocalFile(absolute));
}

} // namespace platform
