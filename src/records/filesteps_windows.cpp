// The steps on Windows: the C runtime's wide-character calls for the file
// itself, and the system's MoveFileEx to replace a file in one step, which
// the C runtime's rename cannot do when the target exists.
#ifdef _WIN32

#include "filesteps.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#include <windows.h>

namespace records {

namespace {

const wchar_t *native(const QString &path)
{
    return reinterpret_cast<const wchar_t *>(path.utf16());
}

// The system's error of the last call as the errno value that names it.
int lastError()
{
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EBUSY;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    default:
        return EIO;
    }
}

} // namespace

const FileSteps &FileSteps::system()
{
    static const FileSteps steps;
    return steps;
}

int FileSteps::read(const QString &path, QByteArray *bytes) const
{
    int fd = -1;
    if (const errno_t error = _wsopen_s(&fd, native(path), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0))
        return error == EACCES && (GetFileAttributesW(native(path)) & FILE_ATTRIBUTE_DIRECTORY) ? EISDIR : error;
    struct _stat64 info
    {
    };
    int error = 0;
    if (_fstat64(fd, &info) != 0)
        error = errno;
    else if ((info.st_mode & _S_IFMT) == _S_IFDIR)
        error = EISDIR;
    else if ((info.st_mode & _S_IFMT) != _S_IFREG)
        error = EINVAL;
    QByteArray content;
    if (error == 0 && info.st_size > 0)
        content.reserve(qsizetype(info.st_size));
    char buffer[65536];
    while (error == 0) {
        const int got = _read(fd, buffer, unsigned(sizeof buffer));
        if (got < 0) {
            error = errno;
            break;
        }
        if (got == 0)
            break;
        content.append(buffer, qsizetype(got));
    }
    _close(fd);
    if (error == 0)
        *bytes = content;
    return error;
}

int FileSteps::checkWritable(const QString &path) const
{
    return _waccess(native(path), 2) == 0 ? 0 : errno;
}

int FileSteps::create(const QString &path, const QString &, int *handle) const
{
    // Windows has no access rights to copy: a file that may not be written
    // (read-only) is refused before, by checkWritable
    int fd = -1;
    if (const errno_t error = _wsopen_s(&fd, native(path), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                                        _SH_DENYRW, _S_IREAD | _S_IWRITE))
        return error;
    *handle = fd;
    return 0;
}

int FileSteps::write(int handle, const char *data, qint64 size, qint64 *written) const
{
    const unsigned chunk = size > 0x40000000 ? 0x40000000u : unsigned(size);
    const int count = _write(handle, data, chunk);
    if (count < 0)
        return errno;
    *written = count;
    return 0;
}

int FileSteps::sync(int handle) const
{
    return _commit(handle) == 0 ? 0 : errno;
}

int FileSteps::close(int handle) const
{
    return _close(handle) == 0 ? 0 : errno;
}

int FileSteps::rename(const QString &from, const QString &to) const
{
    return MoveFileExW(native(from), native(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ? 0 : lastError();
}

int FileSteps::remove(const QString &path) const
{
    return _wunlink(native(path)) == 0 ? 0 : errno;
}

} // namespace records

#endif // _WIN32
