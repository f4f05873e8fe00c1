#pragma once

#include <QDateTime>
#include <QString>

namespace recording {

// The start stamp of the recording that follows a saved entry of the
// automatic project: the saved stop, so that the time between stopping and
// saving belongs to the next recording. The present moment instead when the
// save did not end the running recording (a stored entry saved again), when
// the stop lies after the present moment, or when an entry is already stored
// under the stop, which the new recording's buffer would overwrite.
QString continuationStart(const QString &savedStop, bool runningEnded, bool stopTaken, const QDateTime &now);

} // namespace recording
