#pragma once

#include "forms/projektcontext.h"

namespace recording {
class Recording;
} // namespace recording

namespace mainwindow {

class WindowPosition;

// The end of the program: the rules for closing the main window, the
// system's log-off query and the closing of the automatic recording.
class Shutdown final
{
public:
    Shutdown(forms::ProjektContext &context, recording::Recording &recording, WindowPosition &windowPosition);

    // True when the window may close; then the "last" mark, the buffer and
    // the automatic entry are written and the window position is handled.
    bool formclose();
    // The system asks whether it may log off or shut down: always true.
    bool queryendsession();
    // Closes the automatic project's running recording into an entry.
    void endautorecording();

private:
    // The automatic entry from the recording tab, which shows that project.
    QStringList entryFromTab(const QString &stop) const;

    forms::ProjektContext &m_ctx;
    recording::Recording &m_recording;
    WindowPosition &m_windowPosition;
};

} // namespace mainwindow
