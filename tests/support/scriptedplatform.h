#pragma once

#include "platform/platform.h"
#include "scriptedautostart.h"

#include <QDateTime>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

// The platform of the logic tests: questions are answered from a queue, the
// clock stands still until a test moves it, and everything the program asks
// of the desktop is recorded for the test to check.
class ScriptedPlatform final : public platform::Platform
{
public:
    struct Message final
    {
        QString text;
        platform::MsgType type = platform::MsgType::Custom;
        platform::MsgButtons buttons;
        QStringList captions;
        QString caption;
        int result = 0;
    };

    ScriptedPlatform();

    // Queues the result code of the next question (a dialog with more than
    // one button). A question without a queued answer counts in
    // `unanswered` and returns 2, as a window closed without a button.
    void answer(int result) { answers.append(result); }
    void setNow(const QDateTime &time) { clock = time; }
    void setNow(const QString &stamp);
    void advance(qint64 seconds) { clock = clock.addSecs(seconds); }

    // The texts of all messages shown so far.
    QStringList messageTexts() const;
    const Message *lastMessage() const { return messages.isEmpty() ? nullptr : &messages.last(); }

    int mymessagedlg(const QString &message, platform::MsgType type, platform::MsgButtons buttons,
                     const QStringList &captions, const QString &caption) override;
    void beep() override { ++beeps; }
    QDateTime now() override { return clock; }
    platform::Modifiers heldModifiers() override { return modifiers; }
    void openFile(const QString &path) override { openedFiles.append(path); }
    void openUrl(const QString &url) override { openedUrls.append(url); }
    void openInTextEditor(const QString &path) override { editorFiles.append(path); }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString &text) override { clipboard = text; }
    void setTaskbarProgress(platform::TaskbarState state, int value, int maximum) override;
    void setRunningIndicator(bool running) override { runningIndicator = running; }
    void showForbiddenCursor(int milliseconds) override { forbiddenCursors.append(milliseconds); }
    void singleShot(int milliseconds, std::function<void()> action) override;
    QString tempFolder() override { return temp; }
    QRect desktopRect() override { return desktop; }
    bool windowVisible() override { return visible; }
    QRect windowRect() override { return window; }
    void placeWindow(const QRect &rect) override;
    void centreWindow(const QSize &size) override;
    void applyStyle(const QString &styleName) override { style = styleName; }
    // help: a numbered folder inside `temp`, or none while `noPrivateFolder`
    QString makePrivateFolder() override;
    // The time stamp dialog: the next queued action plays the user (sets the
    // editors, presses buttons) until the dialog's modal result is set; a
    // dialog without a queued action counts in `unanswered` and is cancelled.
    int showZeitstellen(recording::TfZeitstellen &dialog) override;
    void zeitstellen(std::function<void(recording::TfZeitstellen &)> action) { dialogActions.append(std::move(action)); }
    // the system's message box: answered from the same queue, recorded in
    // `systemMessages` with its default button
    int systemMessage(const QString &message, platform::MsgType type, platform::MsgButtons buttons,
                      platform::MsgButton defaultButton) override;
    // autostart with the desktop: a fake the test sets up and reads
    platform::Autostart &autostart() override { return autostartEntry; }

    // Runs the timers started so far, in order.
    void fireTimers();

    QList<int> answers;
    QList<Message> messages;
    int unanswered = 0;
    int beeps = 0;
    QDateTime clock;
    platform::Modifiers modifiers;
    QStringList openedFiles;
    QStringList openedUrls;
    QStringList editorFiles;
    QString clipboard;
    platform::TaskbarState taskbarState = platform::TaskbarState::None;
    int taskbarValue = 0;
    int taskbarMaximum = 0;
    bool runningIndicator = false;
    QList<int> forbiddenCursors;
    QList<std::pair<int, std::function<void()>>> timers;
    QString temp;
    QRect desktop{0, 0, 1920, 1080};
    bool visible = false;
    QRect window{0, 0, 755, 551};
    bool centred = true;
    QString style;
    // help
    QStringList privateFolders;
    bool noPrivateFolder = false;
    QList<std::function<void(recording::TfZeitstellen &)>> dialogActions;
    // the captions of the time stamp dialogs shown, in order
    QStringList dialogCaptions;
    QList<Message> systemMessages;
    QList<platform::MsgButton> systemDefaults;
    ScriptedAutostart autostartEntry;
};
