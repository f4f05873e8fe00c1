#pragma once

#include "forms/projektcontext.h"
#include "records/inifile.h"

#include <QRect>

namespace mainwindow {

// The window position stored in [Window] of the configuration file, in
// hundredths of a percent of the desktop (all screens together), measured
// from the desktop's origin.
class WindowPosition final
{
public:
    explicit WindowPosition(forms::ProjektContext &context);

    // Start-up: places the window at the stored position when one is stored
    // and big enough; otherwise the window stays centred.
    void restore();
    // Closing with Shift: stores the window's place and size.
    void save();
    // Closing with Alt: forgets the stored position.
    void erase();
    // Ctrl+0: switches between the stored position and a centred window.
    void keyWinPosExecute();

    // The window's minimum size.
    static constexpr int minimumWidth = 450;
    static constexpr int minimumHeight = 515;

private:
    // The stored size is tested against the minimum with the desktop size
    // divided by 100 (not 10000), as the program has always done.
    bool sizeTest(const records::IniFile &config, const QRect &desktop) const;
    // The stored rectangle in pixels, relative to the desktop's origin.
    QRect storedRect(const records::IniFile &config, const QRect &desktop) const;
    void place(const records::IniFile &config);

    forms::ProjektContext &m_ctx;
};

} // namespace mainwindow
