/*
 * Replaces a file by writing the new content to a temporary file in the same folder and renaming
 * that over the target, so the old content stays in place until the last step. The order is check,
 * clean up, create, write, sync, close, rename. File operations go through FileSteps, whose
 * functions return 0 or an error number, and a failure after creation removes the temporary file
 * before it is reported.
 */
#include "atomicwrite.h"

#include <cerrno>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRandomGenerator>

namespace records {

namespace {

// temporaryName and isTemporaryFileName both build on this suffix and length; a change makes
// leftovers with the old pattern unrecognisable to the cleanup.
const QLatin1String kTemporarySuffix(".horalis-tmp");
constexpr int kRandomLength = 6;

QString temporaryName(const QString &fileName)
{
    // sizeof also counts the terminating zero: 63 - 1 gives 62 characters, so the random index
    // runs from 0 to 61.
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < kRandomLength; ++i)
        random += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)]);
    return QLatin1Char('.') + fileName + QLatin1Char('.') + random + kTemporarySuffix;
}

// Writes all of `bytes`; a write that makes no progress without an error
// (the disk is full) counts as failed with error 0.
int writeAll(const FileSteps &steps, int handle, QByteArrayView bytes)
{
    qint64 done = 0;
    // A write may accept only part of the data: if 4 of 10 bytes go out, the next round sends the
    // remaining 6 from offset 4.
    while (done < bytes.size()) {
        qint64 written = 0;
        if (const int error = steps.write(handle, bytes.data() + done, bytes.size() - done, &written))
            return error;
        // Returns -1 because 0 already means success here; the fail lambda in writeFileAtomically
        // maps it to error 0.
        if (written <= 0)
            return -1;
        done += written;
    }
    return 0;
}

// Writes the pieces in order: small ones gathered into one buffer, so that
// many short pieces make few writes, large ones straight from where they
// stand.
int writePieces(const FileSteps &steps, int handle, const QList<QByteArrayView> &pieces)
{
    constexpr qsizetype kGathered = 65536;
    QByteArray gathered;
    for (const QByteArrayView piece : pieces) {
        // With 60000 bytes gathered, a piece of 10000 would pass the limit, so the buffer is
        // written first. This also empties it ahead of every large piece, which keeps the pieces
        // in order.
        if (gathered.size() + piece.size() > kGathered && !gathered.isEmpty()) {
            if (const int error = writeAll(steps, handle, gathered))
                return error;
            gathered.clear();
        }
        if (piece.size() >= kGathered) {
            if (const int error = writeAll(steps, handle, piece))
                return error;
            continue;
        }
        gathered.append(piece);
    }
    // Writes the rest; an empty buffer makes no write call and counts as success.
    return writeAll(steps, handle, gathered);
}

} // namespace

bool isTemporaryFileName(const QString &fileName)
{
    // The shortest match has a one-character file name: ".a.AbC123.horalis-tmp" has 1 + 1 + 1 + 6
    // + 12 = 21 characters. Its random part starts at 3, with the dot at 2, and the length check
    // keeps these positions inside the string.
    const qsizetype minimum = 1 + 1 + 1 + kRandomLength + kTemporarySuffix.size();
    if (fileName.size() < minimum || !fileName.startsWith(QLatin1Char('.')) || !fileName.endsWith(kTemporarySuffix))
        return false;
    const qsizetype randomStart = fileName.size() - kTemporarySuffix.size() - kRandomLength;
    if (fileName.at(randomStart - 1) != QLatin1Char('.'))
        return false;
    for (qsizetype i = randomStart; i < randomStart + kRandomLength; ++i) {
        // Restricted to the ASCII characters temporaryName uses; a general letter test would
        // accept other scripts too.
        const char16_t u = fileName.at(i).unicode();
        const bool alnum = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!alnum)
            return false;
    }
    return true;
}

// Hidden entries must be listed because the temporary names begin with a dot. The result of remove
// is ignored, so a leftover that cannot be deleted does not stop the write.
void removeStaleTemporaryFiles(const QString &folder, const QDateTime &before, const FileSteps &steps)
{
    // the names are checked here rather than by a name filter, which would
    // compile a pattern for every write
    QDirIterator found(folder, QDir::Files | QDir::Hidden | QDir::System);
    while (found.hasNext()) {
        found.next();
        if (!isTemporaryFileName(found.fileName()))
            continue;
        // only plain files of our own, and not one that another write uses now
        const QFileInfo info = found.fileInfo();
        if (info.isSymLink() || !info.isFile())
            continue;
        if (info.lastModified() < before)
            steps.remove(info.filePath());
    }
}

FileResult writeFileAtomically(const QString &path, const QByteArray &bytes, const FileSteps &steps)
{
    return writeFileAtomically(path, QList<QByteArrayView>{QByteArrayView(bytes)}, steps);
}

FileResult writeFileAtomically(const QString &path, const QList<QByteArrayView> &pieces, const FileSteps &steps)
{
    if (path.isEmpty())
        return FileResult::failure(FileStep::Name, 0);
    QString target = path;
    const QFileInfo link(path);
    // A link is followed to its file, since the rename would otherwise replace the link itself. If
    // it leads nowhere, the resolved path is empty and the link's own path stays the target.
    if (link.isSymLink()) {
        const QString resolved = link.canonicalFilePath();
        if (!resolved.isEmpty())
            target = resolved;
    }
    const QFileInfo info(target);
    if (info.isDir())
        return FileResult::failure(FileStep::Check, EISDIR);
    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces,
    // so a protected file has to be caught here.
    if (info.exists()) {
        if (const int error = steps.checkWritable(target))
            return FileResult::failure(FileStep::Check, error);
    }

    const QString folder = info.absolutePath();
    removeStaleTemporaryFiles(folder, QDateTime::currentDateTimeUtc().addSecs(-60), steps);

    QString temporary;
    int handle = -1;
    int error = EEXIST;
    // Starting with EEXIST lets the loop run. Only a name already taken is tried again with new
    // random letters, up to 16 times; another error or success ends it.
    for (int attempt = 0; attempt < 16 && error == EEXIST; ++attempt) {
        temporary = folder + QLatin1Char('/') + temporaryName(info.fileName());
        error = steps.create(temporary, target, &handle);
    }
    if (error)
        return FileResult::failure(FileStep::Create, error);

    auto fail = [&](FileStep step, int stepError) {
        steps.remove(temporary);
        return FileResult::failure(step, stepError < 0 ? 0 : stepError);
    };
    // On failure the handle is closed before fail removes the file.
    if (const int writeError = writePieces(steps, handle, pieces)) {
        steps.close(handle);
        return fail(FileStep::Write, writeError);
    }
    // The content is flushed before the rename, so that after a crash the target's name does not
    // point to data that never reached the disk.
    if (const int syncError = steps.sync(handle)) {
        steps.close(handle);
        return fail(FileStep::Sync, syncError);
    }
    // A close can still report a late write error, so it must succeed before the old file is
    // replaced.
    if (const int closeError = steps.close(handle))
        return fail(FileStep::Close, closeError);
    if (const int renameError = steps.rename(temporary, target))
        return fail(FileStep::Rename, renameError);
    return {};
}

} // namespace records
