/*
 * Keeps autostart as a small desktop entry file whose existence alone decides the state; its
 * content is not read back. Each operation works out the path anew from the environment, so a
 * changed XDG_CONFIG_HOME takes effect at once.
 */
#include "xdgautostart.h"

#include "desktopexec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

QString XdgAutostart::entryPath()
{
    // a relative or empty setting is to be ignored
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (configHome.isEmpty() || QDir::isRelativePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(configHome + QStringLiteral("/autostart/Horalis.desktop"));
}

QString XdgAutostart::programFile()
{
    return QCoreApplication::applicationFilePath();
}

AutostartState XdgAutostart::state()
{
    const QFileInfo entry(entryPath());
    if (entry.exists())
        return AutostartState::Present;
    // a folder that cannot be looked into hides whether the entry is there
    const QFileInfo folder(entry.absolutePath());
    if (folder.exists() && !(folder.isDir() && folder.isReadable() && folder.isExecutable()))
        return AutostartState::AccessFailed;
    return AutostartState::Missing;
}

AutostartResult XdgAutostart::set(const QStringList &arguments)
{
    const QString path = entryPath();
    // mkpath() also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return AutostartResult::AccessFailed;
    const QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=Horalis\nExec=") +
                         desktopExec(programFile(), arguments) + QLatin1Char('\n');
    // QSaveFile writes to a temporary file and replaces the entry only in commit(), so a failed
    // write leaves an earlier entry as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return AutostartResult::AccessFailed;
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return AutostartResult::AccessFailed;
    return AutostartResult::Ok;
}

AutostartResult XdgAutostart::remove()
{
    const QString path = entryPath();
    // An entry that was already gone counts as removed; only one that is still there afterwards is
    // a failure.
    if (QFile::remove(path) || !QFileInfo::exists(path))
        return AutostartResult::Ok;
    return AutostartResult::AccessFailed;
}

} // namespace platform
