// The steps on POSIX systems; filesteps_windows.cpp holds Windows' own.
#ifndef _WIN32

#include "filesteps.h"
#include "hugepages.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <QFile>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

} // namespace

const FileSteps &FileSteps::system()
{
    static const FileSteps steps;
    return steps;
}

int FileSteps::read(const QString &path, QByteArray *bytes) const
{
    // not blocking, so that a named pipe of that name cannot hang the program
    int fd = -1;
    do {
        fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    struct stat info
    {
    };
    int error = 0;
    if (::fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    // read straight into a buffer of the file's size; one that grows
    // meanwhile gets more room as it comes
    QByteArray content;
    qsizetype filled = 0;
    if (error == 0 && info.st_size > 0) {
        content.resize(qsizetype(info.st_size));
        adviseHugePages(content.constData(), content.size());
        populateFreshBuffer(content.data(), content.size());
    }
    // a full buffer is checked for more with a small read first, so that
    // the usual end of the file does not move the whole buffer
    char probe[4096];
    while (error == 0) {
        const bool full = filled == content.size();
        const ssize_t got = full ? ::read(fd, probe, sizeof probe)
                                 : ::read(fd, content.data() + filled, size_t(content.size() - filled));
        if (got < 0) {
            if (errno != EINTR)
                error = errno;
            continue;
        }
        if (got == 0)
            break;
        if (full) {
            content.resize(filled + std::max<qsizetype>(65536, filled / 2));
            std::copy_n(probe, got, content.data() + filled);
        }
        filled += qsizetype(got);
    }
    ::close(fd);
    if (error == 0) {
        content.truncate(filled);
        *bytes = content;
    }
    return error;
}

int FileSteps::checkWritable(const QString &path) const
{
    return ::access(native(path).constData(), W_OK) == 0 ? 0 : errno;
}

int FileSteps::create(const QString &path, const QString &like, int *handle) const
{
    struct stat info
    {
    };
    const bool copyRights = ::stat(native(like).constData(), &info) == 0;
    // until the rights are copied, nobody else may read the new file
    int fd = -1;
    do {
        fd = ::open(native(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, copyRights ? 0600 : 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno;
    if (copyRights && ::fchmod(fd, info.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(native(path).constData());
        return error;
    }
    *handle = fd;
    return 0;
}

int FileSteps::write(int handle, const char *data, qint64 size, qint64 *written) const
{
    ssize_t count = -1;
    do {
        count = ::write(handle, data, size_t(size));
    } while (count < 0 && errno == EINTR);
    if (count < 0)
        return errno;
    *written = count;
    return 0;
}

int FileSteps::sync(int handle) const
{
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
    return ::fdatasync(handle) == 0 ? 0 : errno;
#else
    return ::fsync(handle) == 0 ? 0 : errno;
#endif
}

int FileSteps::close(int handle) const
{
    // the descriptor is gone also when close reports an error: never retry
    return ::close(handle) == 0 ? 0 : errno;
}

int FileSteps::rename(const QString &from, const QString &to) const
{
    return ::rename(native(from).constData(), native(to).constData()) == 0 ? 0 : errno;
}

int FileSteps::remove(const QString &path) const
{
    return ::unlink(native(path).constData()) == 0 ? 0 : errno;
}

} // namespace records

#endif // _WIN32
