/*
 * Carries out the port's requests with Qt. Window operations go through m_window, a guarded
 * pointer that turns null when the window is destroyed. Progress and recording state are kept in
 * members, and each change redraws the icon in updateIcon. Construct the object after the
 * QApplication and before the first applyStyle, since the constructor notes the name of the
 * desktop's style to return to later.
 */
#include "qtplatform.h"

#include "privatefolder.h"
#include "qtappearance.h"
#include "qtmessagedialog.h"
#include "qttaskbarbadge.h"
#include "qttexteditor.h"
#include "qtzeitstellen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace platform {

QtPlatform::QtPlatform() : m_systemStyle(QApplication::style() ? QApplication::style()->name() : QString()) {}

QtPlatform::~QtPlatform() = default;

// Takes the current icon as the base for later badges, so the window needs its own icon before
// this call: updateIcon replaces one set afterwards. Null detaches the window.
void QtPlatform::attachWindow(QWidget *window)
{
    m_window = window;
    m_baseIcon = window ? window->windowIcon() : QIcon();
    updateIcon();
}

int QtPlatform::mymessagedlg(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                             const QString &caption)
{
    const QFont buttonFont = m_window ? m_window->font() : QApplication::font();
    // The constructor fixes the size, so dialog.size() is final for centring before exec().
    QtMessageDialog dialog(message, type, buttons, captions, caption, buttonFont, m_window);
    // over the main window when it shows; otherwise where the desktop puts it
    if (m_window && m_window->isVisible())
        dialog.move(centredOver(m_window->frameGeometry(), dialog.size()));
    return dialog.exec();
}

void QtPlatform::beep()
{
    QApplication::beep();
}

QDateTime QtPlatform::now()
{
    return QDateTime::currentDateTime();
}

Modifiers QtPlatform::heldModifiers()
{
    // Asks the system for the keys held at this moment, not those of the last event Qt handled.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return {held.testFlag(Qt::ShiftModifier), held.testFlag(Qt::ControlModifier), held.testFlag(Qt::AltModifier)};
}

void QtPlatform::openFile(const QString &path)
{
    // fromLocalFile keeps a "#" as part of the file name, where a parsed URL would start a
    // fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtPlatform::openUrl(const QString &url)
{
    // mail links carry their texts as typed, blanks included
    QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void QtPlatform::openInTextEditor(const QString &path)
{
    launchTextEditor(path);
}

QString QtPlatform::clipboardText()
{
    return QGuiApplication::clipboard()->text();
}

void QtPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtPlatform::setTaskbarProgress(TaskbarState state, int value, int maximum)
{
    m_progressState = state;
    m_progressValue = value;
    m_progressMaximum = maximum;
    updateIcon();
}

void QtPlatform::setRunningIndicator(bool running)
{
    m_running = running;
    updateIcon();
}

// Starts from m_baseIcon, not from the icon shown, so badges do not pile up and the plain icon
// comes back once neither progress nor recording is on.
void QtPlatform::updateIcon()
{
    if (!m_window)
        return;
    if (m_progressState == TaskbarState::None && !m_running) {
        m_window->setWindowIcon(m_baseIcon);
        return;
    }
    // 64 matches the canvas of badgedIcon; a null base yields the badge alone.
    const QPixmap base = m_baseIcon.isNull() ? QPixmap() : m_baseIcon.pixmap(64, 64);
    m_window->setWindowIcon(QIcon(badgedIcon(base, m_progressState, m_progressValue, m_progressMaximum, m_running)));
}

void QtPlatform::showForbiddenCursor(int milliseconds)
{
    // Override cursors form a stack: each call pushes one and its timer pops one, so overlapping
    // calls balance.
    QGuiApplication::setOverrideCursor(QCursor(Qt::ForbiddenCursor));
    QTimer::singleShot(milliseconds, &m_timerContext, [] { QGuiApplication::restoreOverrideCursor(); });
}

void QtPlatform::singleShot(int milliseconds, std::function<void()> action)
{
    QTimer::singleShot(milliseconds, &m_timerContext, std::move(action));
}

QString QtPlatform::tempFolder()
{
    return QDir::tempPath();
}

// Empty on failure. The folder is not removed automatically, so whoever asks for it must delete
// it.
QString QtPlatform::makePrivateFolder()
{
    return createPrivateFolder(userRunFolder());
}

QRect QtPlatform::desktopRect()
{
    // Starts null, which adds nothing to the union. Two 1920 x 1080 screens side by side give 3840
    // x 1080; a screen left of the origin makes the left edge negative.
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    return desktop;
}

bool QtPlatform::windowVisible()
{
    return m_window && m_window->isVisible();
}

QRect QtPlatform::windowRect()
{
    // Leaves out the window frame, as setGeometry does, so the result can go to placeWindow
    // unchanged.
    return m_window ? m_window->geometry() : QRect();
}

void QtPlatform::placeWindow(const QRect &rect)
{
    if (m_window)
        m_window->setGeometry(rect);
}

void QtPlatform::centreWindow(const QSize &size)
{
    if (!m_window)
        return;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The available area leaves out panels and taskbars: 800 x 600 in 1920 x 1040 at the origin
    // lands at 560, 220. Without a screen the window goes to 0, 0.
    QRect rect(QPoint(0, 0), size);
    if (screen)
        rect.moveCenter(screen->availableGeometry().center());
    m_window->setGeometry(rect);
}

void QtPlatform::applyStyle(const QString &styleName)
{
    const std::optional<Appearance> appearance = appearanceFor(styleName);
    // create() returns null for a style it does not know; the current style then stays and just
    // the palette changes. setStyle takes ownership of the new one.
    if (QStyle *style = QStyleFactory::create(appearance ? appearance->styleKey : m_systemStyle))
        QApplication::setStyle(style);
    // an empty palette falls back to the desktop's own colours
    QApplication::setPalette(appearance ? appearance->palette : QPalette());
}

// the time stamp dialog, centred over the main window
int QtPlatform::showZeitstellen(recording::TfZeitstellen &dialog)
{
    QtZeitstellen view(dialog, m_window);
    return view.run();
}

// ---------------------------------------------------------------- system message box

int QtPlatform::systemMessage(const QString &message, MsgType type, MsgButtons buttons, MsgButton defaultButton)
{
    // A kind gets a button only through a row here. The order does not decide the place on screen,
    // since QMessageBox arranges buttons by role.
    static const QList<std::pair<MsgButton, QMessageBox::StandardButton>> standard = {
        {MsgButton::Yes, QMessageBox::Yes},
        {MsgButton::No, QMessageBox::No},
        {MsgButton::OK, QMessageBox::Ok},
        {MsgButton::Cancel, QMessageBox::Cancel},
        {MsgButton::Abort, QMessageBox::Abort},
        {MsgButton::Retry, QMessageBox::Retry},
        {MsgButton::Ignore, QMessageBox::Ignore},
        {MsgButton::NoToAll, QMessageBox::NoToAll},
        {MsgButton::YesToAll, QMessageBox::YesToAll},
        {MsgButton::Help, QMessageBox::Help},
        {MsgButton::Close, QMessageBox::Close},
    };
    const QMessageBox::Icon icon = type == MsgType::Warning        ? QMessageBox::Warning
                                   : type == MsgType::Error        ? QMessageBox::Critical
                                   : type == MsgType::Information  ? QMessageBox::Information
                                   : type == MsgType::Confirmation ? QMessageBox::Question
                                                                   : QMessageBox::NoIcon;
    const QString title = type == MsgType::Warning        ? QStringLiteral("Warnung")
                          : type == MsgType::Error        ? QStringLiteral("Fehler")
                          : type == MsgType::Information  ? QStringLiteral("Information")
                          : type == MsgType::Confirmation ? QStringLiteral("Bestätigen")
                                                          : QCoreApplication::applicationName();
    QString text = message;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Starts without buttons; if none is added below, QMessageBox supplies an OK of its own, which
    // is not in `pressed` and so counts as mrCancel.
    QMessageBox box(icon, title, text, QMessageBox::NoButton, m_window);
    QHash<QAbstractButton *, MsgButton> pressed;
    for (const auto &[ours, theirs] : standard) {
        if (!buttons.testFlag(ours) || box.button(theirs))
            continue;
        QAbstractButton *button = box.addButton(theirs);
        pressed.insert(button, ours);
        if (ours == defaultButton)
            box.setDefaultButton(theirs);
    }
    box.exec();
    // clickedButton() is null when the box is closed and has no escape button, which gives
    // mrCancel. If Qt found one, closing counts as pressing it.
    const auto it = pressed.constFind(box.clickedButton());
    return it == pressed.constEnd() ? int(mrCancel) : buttonResult(*it);
}

} // namespace platform
