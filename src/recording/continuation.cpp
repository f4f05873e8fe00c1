#include "continuation.h"

#include "records/stamp.h"

namespace recording {

QString continuationStart(const QString &savedStop, bool runningEnded, bool stopTaken, const QDateTime &now)
{
    const QString present = records::nowstamp(now);
    // stamps of one length compare as text in the order of time
    if (!runningEnded || stopTaken || records::stampcheck(savedStop) != records::StampValid || savedStop > present)
        return present;
    return savedStop;
}

} // namespace recording
