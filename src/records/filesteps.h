#pragma once

#include <QByteArray>
#include <QString>

namespace records {

// The system calls behind reading a file and replacing it atomically, one
// per step. Each returns 0 or the system's error number, so that every step
// is checked and its failure can be named. The plain object calls the system;
// tests override single steps to make them fail.
class FileSteps
{
public:
    FileSteps() = default;
    virtual ~FileSteps() = default;
    FileSteps(const FileSteps &) = delete;
    FileSteps &operator=(const FileSteps &) = delete;

    // The steps of the running system.
    static const FileSteps &system();

    // Reads a whole regular file; ENOENT when there is none, EISDIR for a
    // folder, EINVAL for anything else that is no regular file (a pipe is
    // never waited on).
    virtual int read(const QString &path, QByteArray *bytes) const;
    // 0 when the existing file `path` may be written.
    virtual int checkWritable(const QString &path) const;
    // Creates `path`, which must not exist, for writing; it gets the access
    // rights of `like` when that file exists.
    virtual int create(const QString &path, const QString &like, int *handle) const;
    // Writes at most `size` bytes and says how many it wrote.
    virtual int write(int handle, const char *data, qint64 size, qint64 *written) const;
    virtual int sync(int handle) const;
    virtual int close(int handle) const;
    // Replaces `to` by `from` in one step.
    virtual int rename(const QString &from, const QString &to) const;
    virtual int remove(const QString &path) const;
};

} // namespace records
