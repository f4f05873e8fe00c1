#pragma once

#include "platform/platform.h"

#include <QString>

namespace documents {

// Why a document run ended before its file was saved: the German message of
// the decision dialog, shown with one button "&Verstanden" (a warning, or an
// information where nothing went wrong).
struct DocumentFailure final
{
    QString caption;
    QString message;
    platform::MsgType type = platform::MsgType::Warning;

    friend bool operator==(const DocumentFailure &, const DocumentFailure &) = default;
};

// The output folder of the configuration does not exist.
DocumentFailure outputFolderMissing();
// The document's file exists and another program holds it.
DocumentFailure documentFileLocked();
// The PNG file of [Rechnung] `logopng` could not be loaded.
DocumentFailure logoNotLoadable();
// Saving the finished document failed: the file's path and the reason.
DocumentFailure documentNotSaved(const QString &path, const QString &reason);

} // namespace documents
