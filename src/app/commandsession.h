#pragma once

#include "commandarguments.h"
#include "commandline.h"
#include "documents/twopasses.h"
#include "mainwindow/tfprojekt.h"
#include "platform/consoleplatform.h"
#include "records/datafolder.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace app {

// Exit statuses of the command line.
enum ExitStatus : int
{
    ExitDone = 0,
    ExitFailed = 1,
    ExitUsage = 2
};

// What one command works with: the window's logic on the console platform,
// pinned to the command's moment, the terminal's streams, and the canvases
// its documents are drawn on.
class CommandSession final
{
public:
    CommandSession(const records::DataFolder &folder, const Console &console, const CommandArguments &arguments,
                   documents::CanvasMaker &canvases);
    Q_DISABLE_COPY_MOVE(CommandSession)

    const CommandArguments &arguments() const { return m_arguments; }
    const records::DataFolder &folder() const { return m_folder; }
    QTextStream &out() { return m_console.out; }
    platform::ConsolePlatform &platform() { return m_platform; }
    mainwindow::tfprojekt &window() { return m_window; }
    forms::ProjektForm &form() { return m_window.form(); }
    // The moment the command acts at: --at, or the time it was started.
    QDateTime now() const { return m_now; }
    QString nowstamp() const;
    // Refuses an --at that names a local time the clock skips (the spring
    // change) or one after the time the command was started; `what` names
    // the stamp in the message ("Der Start", "Der Stopp").
    std::optional<int> checkAt(const QString &what);

    // A message of the command line itself; returns ExitFailed.
    int refuse(const QString &message);
    // A handler did not do what the command asked: the message it showed
    // says why, else `message` does; returns ExitFailed.
    int notDone(const QString &message);
    // What the command did, as one line on stdout; returns ExitDone.
    int done(const QString &line);
    // A value or an argument the command cannot take, with the command's
    // usage line; returns ExitUsage.
    int usage(const QString &message);
    // True when the action ended at a message the window would have shown.
    bool ended() const { return m_platform.failed(); }

    // The listed project called `name`: the exact name, else the first one
    // that differs only in case. Empty when none is listed.
    QString listedName(const QString &name);
    // Selects and loads the listed project `name`; refuses when it is not
    // listed or loading it ended at a message.
    std::optional<int> selectListed(const QString &name);

    // What a field takes, for the message about a value it refuses.
    enum class Input
    {
        Line,   // a text field: anything but a line break
        Count,  // edStk
        Amount, // edSatz, edBudget, edAufwand: see AmountArgument
    };
    // Types an option's value into a field through its key filter; amounts
    // then leave the field as in the window (money text). Refuses as wrong
    // usage what the field does not take.
    std::optional<int> typeValue(const QString &option, const QString &control, forms::Edit &field,
                                 const QString &value, Input input);

private:
    const CommandArguments &m_arguments;
    records::DataFolder m_folder;
    const Console &m_console;
    platform::ConsolePlatform m_platform;
    // the platform's clock when the command started
    QDateTime m_started;
    QDateTime m_now;
    mainwindow::tfprojekt m_window;
};

// Loads the project the command names as the window shows it after a
// selection; the exit status when that ended at a message.
std::optional<int> loadProject(CommandSession &session);

// The folders of a new data folder, as the window's first start makes them;
// the exit status when one cannot be made. A data folder that has its
// projects folder stays as it is.
std::optional<int> makeDataFolders(CommandSession &session);

// Sets a check box as a click would: its handler runs when the state
// changes. A locked box refuses `option` as wrong usage.
std::optional<int> setOption(CommandSession &session, forms::CheckBox &box, bool checked, const QString &option,
                             void (mainwindow::tfprojekt::*handler)() = nullptr);

} // namespace app
