#pragma once

#include "platform.h"

#include <optional>
#include <QDialog>
#include <QFont>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QLabel;
class QPushButton;
class QWidget;

namespace platform {

// Where the decision dialog's buttons go: each button as wide as its caption
// plus 30 px, the first at x = 20, 20 px between them. A box narrower than
// the row is widened to it; otherwise the row is centred in the box.
struct ButtonRow final
{
    QList<int> lefts;
    QList<int> widths;
    int boxWidth = 0;
};
ButtonRow layoutButtonRow(const QList<int> &captionWidths, int boxWidth);

// Top-left corner of a box centred over the main window (integer division,
// as the box may be larger than the window).
QPoint centredOver(const QRect &mainWindow, const QSize &box);

// The caption a button keeps when the caller gives none for it.
QString standardCaption(MsgButton button);

// The captions of the buttons present, in the fixed order: the caller's
// captions laid on one after the other, the rest standard.
QStringList buttonCaptions(const QList<MsgButton> &buttons, const QStringList &captions);

// The message font of the decision dialog: one point larger than the
// system's message font.
QFont messageFont();

// The decision dialog: icon by message type, the message with its line
// breaks, and a row of buttons in the fixed order carrying the caller's
// captions. exec() returns the pressed button's result code, 2 when the
// window is closed. Enter presses the focused button, which starts as the
// default button; Esc presses the cancel button, if the set has one.
class QtMessageDialog final : public QDialog
{
    Q_OBJECT

public:
    // `buttonFont` is the main window's font, which sizes the buttons.
    QtMessageDialog(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                    const QString &caption, const QFont &buttonFont, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(QtMessageDialog)

    // The buttons left to right, and the one for a given kind (null if absent).
    QList<QPushButton *> buttons() const { return m_buttons; }
    QPushButton *button(MsgButton kind) const;
    QLabel *messageLabel() const { return m_text; }

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QList<MsgButton> m_kinds;
    QList<QPushButton *> m_buttons;
    QLabel *m_text = nullptr;
    std::optional<MsgButton> m_escape;
};

} // namespace platform
