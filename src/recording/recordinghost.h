#pragma once

#include <QStringList>

namespace recording {

// What the recording asks of the window that holds it: reloading the
// selected project into the tabs, and the save of a corrected entry while the
// entry review runs.
class RecordingHost
{
public:
    virtual ~RecordingHost() = default;

    // Loads the selected project into the tabs again, as a change of the
    // project selection does.
    virtual void reloadProject() = 0;
    // Stores the entry field list `fields` of the recording tab in the
    // entry review instead of the project file; called in review mode only.
    virtual void saveInReview(const QStringList &fields) = 0;
};

} // namespace recording
