#pragma once

#include "platform.h"
#include "systemautostart.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace platform {

// The platform of the command line: messages are written to a text stream
// (normally stderr), questions are answered by rules the command sets, the
// clock can be pinned to one moment, and the desktop operations that the
// command line never needs do nothing. It records what the user would have
// seen, so the command can tell whether its action ended at a message.
class ConsolePlatform final : public Platform
{
public:
    struct Shown final
    {
        QString text;
        MsgType type = MsgType::Custom;
        QString caption;
        int result = mrNone;
        bool question = false;
        bool answeredByRule = false;
    };

    explicit ConsolePlatform(QTextStream &messages);

    // Answers the question whose message is exactly `message` with `result`.
    void answer(const QString &message, int result);
    // Pins the clock to `time`; without it the clock is the real local time.
    void setNow(const QDateTime &time) { m_fixedNow = time; }
    void holdModifiers(const Modifiers &modifiers) { m_modifiers = modifiers; }

    // True when a warning or an error was shown, or a question came up that
    // no rule answers: the action ended there.
    bool failed() const;
    const QList<Shown> &shown() const { return m_shown; }
    int beeps() const { return m_beeps; }
    // The files handed to the text editor, in order.
    const QStringList &editorFiles() const { return m_editorFiles; }

    int mymessagedlg(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                     const QString &caption) override;
    void beep() override { ++m_beeps; }
    QDateTime now() override;
    Modifiers heldModifiers() override { return m_modifiers; }
    void openFile(const QString &) override {}
    void openUrl(const QString &) override {}
    void openInTextEditor(const QString &path) override { m_editorFiles.append(path); }
    QString clipboardText() override { return m_clipboard; }
    void setClipboardText(const QString &text) override { m_clipboard = text; }
    void setTaskbarProgress(TaskbarState, int, int) override {}
    void setRunningIndicator(bool) override {}
    void showForbiddenCursor(int) override {}
    // The only timer of the program belongs to the window's help; a command
    // ends before it would fire.
    void singleShot(int, std::function<void()>) override {}
    QString tempFolder() override;
    QRect desktopRect() override { return QRect(0, 0, 1920, 1080); }
    bool windowVisible() override { return false; }
    QRect windowRect() override { return QRect(); }
    void placeWindow(const QRect &) override {}
    void centreWindow(const QSize &) override {}
    void applyStyle(const QString &) override {}
    // help
    QString makePrivateFolder() override;
    // no dialog without a window: the field stays as it was
    int showZeitstellen(recording::TfZeitstellen &) override { return mrCancel; }

    // the system's message box: asked and answered as the decision dialog
    int systemMessage(const QString &message, MsgType type, MsgButtons buttons, MsgButton defaultButton) override;
    // autostart with the desktop: the real entry, as the window's
    Autostart &autostart() override { return m_autostart; }

private:
    struct Rule final
    {
        QString message;
        int result = mrNone;
    };

    void print(const QString &text);

    QTextStream &m_messages;
    QList<Rule> m_rules;
    QList<Shown> m_shown;
    std::optional<QDateTime> m_fixedNow;
    Modifiers m_modifiers;
    QStringList m_editorFiles;
    QString m_clipboard;
    int m_beeps = 0;
    SystemAutostart m_autostart;
};

} // namespace platform
