#include "fileinuse.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace records {

bool fileinuse(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    if (info.isDir())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return true;
#ifdef Q_OS_UNIX
    // Windows refuses a second exclusive open by itself; here another program
    // shows that it holds the file by a lock.
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0)
        return true;
    ::flock(file.handle(), LOCK_UN);
#endif
    return false;
}

} // namespace records
