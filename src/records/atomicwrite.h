#pragma once

#include "fileresult.h"
#include "filesteps.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QDateTime>
#include <QString>

namespace records {

// Replaces the file at `path` with `bytes` in one step: the bytes go into a
// temporary file beside it, which is written, synced to disk and closed,
// each step checked, and only then renamed over the file. When any step
// fails, the temporary file is removed and the file stays as it was. An
// existing file that may not be written is not replaced. A symbolic link is
// followed and its target replaced.
//
// Before that, temporary files that an earlier write in the same folder left
// behind (the program was ended between writing and renaming) are removed
// once they are older than a minute, so that a write in progress elsewhere
// keeps its own.
FileResult writeFileAtomically(const QString &path, const QByteArray &bytes,
                               const FileSteps &steps = FileSteps::system());
// The same for bytes given in pieces, written one after the other: a large
// file is written from where its parts stand, without joining them first.
FileResult writeFileAtomically(const QString &path, const QList<QByteArrayView> &pieces,
                               const FileSteps &steps = FileSteps::system());

// True for the name of a temporary file of writeFileAtomically: a dot, the
// file's name, a dot, six letters or digits and ".horalis-tmp". No project
// file and no name a user picks looks like this.
bool isTemporaryFileName(const QString &fileName);

// Removes the temporary files of `folder` that are older than `before`.
void removeStaleTemporaryFiles(const QString &folder, const QDateTime &before,
                               const FileSteps &steps = FileSteps::system());

} // namespace records
