#pragma once

#include "platform.h"
#include "systemautostart.h"

#include <QIcon>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace platform {

// The desktop implementation of the port: the decision dialog, the shell,
// the clipboard, the badge on the window icon and the main window's place,
// through the window given with attachWindow().
class QtPlatform final : public Platform
{
public:
    QtPlatform();
    ~QtPlatform() override;
    Q_DISABLE_COPY_MOVE(QtPlatform)

    // The main window: the dialogs centre over it, its icon carries the
    // taskbar badge, and the window position operations move it.
    void attachWindow(QWidget *window);

    int mymessagedlg(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                     const QString &caption) override;
    void beep() override;
    QDateTime now() override;
    Modifiers heldModifiers() override;
    void openFile(const QString &path) override;
    void openUrl(const QString &url) override;
    void openInTextEditor(const QString &path) override;
    QString clipboardText() override;
    void setClipboardText(const QString &text) override;
    void setTaskbarProgress(TaskbarState state, int value, int maximum) override;
    void setRunningIndicator(bool running) override;
    void showForbiddenCursor(int milliseconds) override;
    void singleShot(int milliseconds, std::function<void()> action) override;
    QString tempFolder() override;
    QRect desktopRect() override;
    bool windowVisible() override;
    QRect windowRect() override;
    void placeWindow(const QRect &rect) override;
    void centreWindow(const QSize &size) override;
    void applyStyle(const QString &styleName) override;
    // help
    QString makePrivateFolder() override;
    int showZeitstellen(recording::TfZeitstellen &dialog) override;

    int systemMessage(const QString &message, MsgType type, MsgButtons buttons, MsgButton defaultButton) override;
    // autostart with the desktop
    Autostart &autostart() override { return m_autostart; }

private:
    void updateIcon();

    QPointer<QWidget> m_window;
    QIcon m_baseIcon;
    // context of the timers: none fires after the platform is gone
    QObject m_timerContext;
    // the desktop's own look, for the style "Windows"
    QString m_systemStyle;
    QPalette m_systemPalette;
    TaskbarState m_progressState = TaskbarState::None;
    int m_progressValue = 0;
    int m_progressMaximum = 0;
    bool m_running = false;
    SystemAutostart m_autostart;
};

} // namespace platform
