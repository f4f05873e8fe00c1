#pragma once

#include "autostart.h"

#include <QDateTime>
#include <QFlags>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace recording {
class TfZeitstellen;
}

// Everything outside the process that the handlers need goes through this
// port: the decision dialog, beep, clock, held keys, the desktop's shell, the
// taskbar, cursor feedback, timers and the window's place on the desktop.
// The window uses the Qt implementation, the command line a console one, the
// tests a scripted one.
namespace platform {

enum class MsgType { Warning, Error, Information, Confirmation, Custom };

// The buttons of the decision dialog, always shown in this order.
enum class MsgButton : unsigned {
    Yes = 1u << 0,
    No = 1u << 1,
    OK = 1u << 2,
    Cancel = 1u << 3,
    Abort = 1u << 4,
    Retry = 1u << 5,
    Ignore = 1u << 6,
    All = 1u << 7,
    NoToAll = 1u << 8,
    YesToAll = 1u << 9,
    Help = 1u << 10,
    Close = 1u << 11,
};
Q_DECLARE_FLAGS(MsgButtons, MsgButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MsgButtons)

// Result codes of the decision dialog, fixed per button; 2 when the window is
// closed without a button.
enum MsgResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// The buttons of a set in their fixed order, with their result codes.
QList<MsgButton> orderedButtons(MsgButtons buttons);
int buttonResult(MsgButton button);
// The button pressed by Enter (OK, else Yes, else Retry) and by Esc (Cancel,
// else No, else OK); none when the set has no such button.
std::optional<MsgButton> defaultButton(MsgButtons buttons);
std::optional<MsgButton> escapeButton(MsgButtons buttons);

enum class TaskbarState { None, Normal, Error, Paused, Indeterminate };

struct Modifiers final
{
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // The decision dialog: a modal message box whose buttons (in the fixed
    // order) carry the given captions; returns the pressed button's code.
    virtual int mymessagedlg(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                             const QString &caption) = 0;
    virtual void beep() = 0;
    // Local time, with milliseconds.
    virtual QDateTime now() = 0;
    // Shift, Ctrl and Alt as held at this moment.
    virtual Modifiers heldModifiers() = 0;

    // Shell: open a file or folder with its associated program, a mail link,
    // a file in the desktop's text editor. The results are not checked.
    virtual void openFile(const QString &path) = 0;
    virtual void openUrl(const QString &url) = 0;
    virtual void openInTextEditor(const QString &path) = 0;

    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString &text) = 0;

    // The taskbar button: progress indicator and the running overlay.
    virtual void setTaskbarProgress(TaskbarState state, int value, int maximum) = 0;
    virtual void setRunningIndicator(bool running) = 0;

    // Shows the "not allowed" cursor for a moment.
    virtual void showForbiddenCursor(int milliseconds) = 0;
    virtual void singleShot(int milliseconds, std::function<void()> action) = 0;
    virtual QString tempFolder() = 0;

    // The main window on the desktop (all screens together).
    virtual QRect desktopRect() = 0;
    virtual bool windowVisible() = 0;
    virtual QRect windowRect() = 0;
    virtual void placeWindow(const QRect &rect) = 0;
    virtual void centreWindow(const QSize &size) = 0;

    // Applies a named window style ("Windows", "Windows11 Modern Light", …).
    virtual void applyStyle(const QString &styleName) = 0;

    // help: a new folder that only the user can enter, with a name nobody
    // can guess, in the user's own folder for short-lived files; empty when
    // none could be made
    virtual QString makePrivateFolder() = 0;
    // the time stamp dialog
    // Shows `dialog` modally over the main window until its modal result is
    // set; returns that result (1 set, 2 cancelled or closed).
    virtual int showZeitstellen(recording::TfZeitstellen &dialog) = 0;
    // The system's own message box (not the decision dialog): standard
    // buttons with the desktop's captions, `defaultButton` taking Enter;
    // returns the pressed button's code, 2 when closed without one.
    virtual int systemMessage(const QString &message, MsgType type, MsgButtons buttons, MsgButton defaultButton) = 0;
    // autostart with the desktop: the entry that starts the program when
    // the user logs on
    virtual Autostart &autostart() = 0;
};

// The program's plain notice: one button "&Verstanden" under the caption
// "Generelles Problem".
void generalProblem(Platform &platform, const QString &message, MsgType type = MsgType::Warning);

} // namespace platform
