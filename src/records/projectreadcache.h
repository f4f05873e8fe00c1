#pragma once

#include "inifile.h"

#include <optional>
#include <QString>

namespace records {

// What tells a file on disk from any other state of it: device, inode, size
// and the times of its last change, to the nanosecond.
struct FileIdentity final
{
    qint64 device = 0;
    qint64 inode = 0;
    qint64 size = 0;
    qint64 modified = 0;
    qint64 changed = 0;
    bool operator==(const FileIdentity &) const = default;
};

// The identity of the regular file at `path`; empty when there is none or the
// system cannot tell (then nothing is kept).
std::optional<FileIdentity> fileIdentity(const QString &path);

// While one is alive, IniFile::openProject gives the project file it read
// last again instead of reading and parsing it anew, as long as the file on
// disk is still the same (FileIdentity): a command reads its project file
// once, however many of the window's steps open it. A write through
// IniFile::updateFile keeps what it wrote, as long as reading the file gives
// it again, else forgets the file. The newest alive is used; it keeps one
// file.
class ProjectReadCache final
{
public:
    ProjectReadCache();
    ~ProjectReadCache();
    Q_DISABLE_COPY_MOVE(ProjectReadCache)

    // The one alive, or null.
    static ProjectReadCache *active();

    // The object kept for `path` when it was read from the file `identity`.
    const IniFile *find(const QString &path, const FileIdentity &identity) const;
    void keep(const QString &path, const FileIdentity &identity, const IniFile &file);
    // The bytes of a file read for a look at some sections, kept for the
    // whole read that usually follows; they give way to a parsed file.
    const QByteArray *findBytes(const QString &path, const FileIdentity &identity) const;
    void keepBytes(const QString &path, const FileIdentity &identity, const QByteArray &bytes);
    void forget(const QString &path);
    // `file`, a copy of the one kept, is about to change: the kept one goes,
    // so that the change copies no line table. A later open reads the file
    // again.
    void letGo(const IniFile &file);

private:
    // Whether what is kept was read from `path` in the state `identity`.
    bool holds(const QString &path, const FileIdentity &identity) const;

    ProjectReadCache *m_previous = nullptr;
    QString m_path;
    FileIdentity m_identity;
    std::optional<IniFile> m_file;
    std::optional<QByteArray> m_bytes;
};

} // namespace records
