/*
 * Keeps the last project file read, parsed or as raw bytes, together with the path and disk
 * identity it was read under. A lookup succeeds only when both still match, so a file changed on
 * disk misses. The living caches form a chain through m_previous, with g_active at its newest end.
 */
#include "projectreadcache.h"

#include <QFile>
#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace records {

namespace {

ProjectReadCache *g_active = nullptr;

} // namespace

std::optional<FileIdentity> fileIdentity(const QString &path)
{
#ifndef _WIN32
    struct stat info
    {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    FileIdentity identity;
    identity.device = qint64(info.st_dev);
    identity.inode = qint64(info.st_ino);
    identity.size = qint64(info.st_size);
    identity.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    // The status change time also moves when a program sets the modification time back, so a
    // rewrite of equal size is still noticed.
    identity.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return identity;
#else
    Q_UNUSED(path);
    return std::nullopt;
#endif
}

ProjectReadCache::ProjectReadCache() : m_previous(g_active)
{
    g_active = this;
}

ProjectReadCache::~ProjectReadCache()
{
    // usually the newest goes first; one that goes earlier (a window closed
    // before another) leaves the others linked
    if (g_active == this) {
        g_active = m_previous;
        return;
    }
    // Unlinks this one from the middle: the newer cache that points to it takes over its
    // predecessor, so no dangling pointer stays in the chain.
    for (ProjectReadCache *cache = g_active; cache; cache = cache->m_previous) {
        if (cache->m_previous == this) {
            cache->m_previous = m_previous;
            return;
        }
    }
}

ProjectReadCache *ProjectReadCache::active()
{
    return g_active;
}

bool ProjectReadCache::holds(const QString &path, const FileIdentity &identity) const
{
    return m_path == path && m_identity == identity;
}

const IniFile *ProjectReadCache::find(const QString &path, const FileIdentity &identity) const
{
    return m_file && holds(path, identity) ? &*m_file : nullptr;
}

void ProjectReadCache::keep(const QString &path, const FileIdentity &identity, const IniFile &file)
{
    m_path = path;
    m_identity = identity;
    m_file = file;
    // One path and identity serve both forms, so storing one form clears the other.
    m_bytes.reset();
}

const QByteArray *ProjectReadCache::findBytes(const QString &path, const FileIdentity &identity) const
{
    return m_bytes && holds(path, identity) ? &*m_bytes : nullptr;
}

void ProjectReadCache::keepBytes(const QString &path, const FileIdentity &identity, const QByteArray &bytes)
{
    m_path = path;
    m_identity = identity;
    m_file.reset();
    m_bytes = bytes;
}

void ProjectReadCache::forget(const QString &path)
{
    if (m_path == path) {
        m_file.reset();
        m_bytes.reset();
    }
}

void ProjectReadCache::letGo(const IniFile &file)
{
    // Equal addresses mean that both objects share one section table; constData looks without
    // detaching, so the test itself makes no copy.
    if (m_file && m_file->m_sections.constData() == file.m_sections.constData())
        m_file.reset();
}

} // namespace records
