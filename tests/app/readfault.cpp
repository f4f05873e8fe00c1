/*
 * Defines rename and open64 in the test program, each passing its call on to the next definition
 * in library order. The constructor stores the path to watch, a successful rename onto it sets the
 * flag, and read-only opens of it then fail until the destructor clears both.
 */
#include "readfault.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace {

// plain storage: the C library is called also while static objects are
// being destroyed
char g_armed[4096] = {};
bool g_replaced = false;

template <typename Function> Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

ReadFaultAfterSave::ReadFaultAfterSave(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    Q_ASSERT(encoded.size() < qsizetype(sizeof g_armed));
    // Copies at most 4095 bytes, so the last byte of the array stays zero and strcmp always finds
    // an end.
    std::strncpy(g_armed, encoded.constData(), sizeof g_armed - 1);
    g_replaced = false;
}

ReadFaultAfterSave::~ReadFaultAfterSave()
{
    g_armed[0] = '\0';
    g_replaced = false;
}

bool ReadFaultAfterSave::replaced()
{
    return g_replaced;
}

extern "C" int rename(const char *from, const char *to)
{
    using Rename = int (*)(const char *, const char *);
    static const Rename real = next<Rename>("rename");
    const int result = real(from, to);
    if (result == 0 && g_armed[0] != '\0' && std::strcmp(to, g_armed) == 0)
        g_replaced = true;
    return result;
}

extern "C" int open64(const char *path, int flags, ...)
{
    using Open = int (*)(const char *, int, ...);
    static const Open real = next<Open>("open64");
    mode_t mode = 0;
    // The caller passes a mode only with these flags. O_TMPFILE consists of several bits, hence
    // the comparison with the whole mask.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = mode_t(va_arg(arguments, int));
        va_end(arguments);
    }
    if (g_replaced && (flags & O_ACCMODE) == O_RDONLY && std::strcmp(path, g_armed) == 0) {
        errno = EIO;
        return -1;
    }
    return real(path, flags, mode);
}
