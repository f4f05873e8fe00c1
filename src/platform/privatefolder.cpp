#include "privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform {

QString createPrivateFolder(const QString &base)
{
    if (base.isEmpty() || !QDir().mkpath(base))
        return {};
    // QTemporaryDir picks a random name, creates it with mode 0700 and fails
    // rather than use a name that is already there (also a planted link)
    QTemporaryDir folder(QDir(base).filePath(QStringLiteral("horalis-XXXXXX")));
    if (!folder.isValid())
        return {};
    folder.setAutoRemove(false);
    const QString path = folder.path();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QString userRunFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
            return runtime;
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
}

} // namespace platform
