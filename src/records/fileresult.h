#pragma once

#include <QString>

namespace records {

// The steps of reading a file and of replacing it atomically.
enum class FileStep
{
    Name,   // the path names no file that may be written
    Read,   // opening and reading the file
    Check,  // the existing file must be writable
    Create, // the temporary file beside it
    Write,  // its content
    Sync,   // the content reaches the disk
    Close,  // the temporary file is closed (late write errors show here)
    Rename, // the temporary file replaces the file
};

// What a file action gave: success, or the step that failed with the
// system's error number (0 when the system named none, as after a write that
// stopped short) and the reason in German for the user.
class FileResult final
{
public:
    FileResult() = default;
    static FileResult failure(FileStep step, int error);

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    FileStep step() const { return m_step; }
    int error() const { return m_error; }
    // One or two German sentences; empty on success.
    QString reason() const;

private:
    bool m_failed = false;
    FileStep m_step = FileStep::Name;
    int m_error = 0;
};

// The German reason for a failure of `step` with the system's error number.
QString fileFailureReason(FileStep step, int error);

} // namespace records
