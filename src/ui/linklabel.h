#pragma once

#include <QLabel>

namespace ui {

// A label that acts as a link: a hand cursor, and signals when the mouse
// enters or leaves it and when it is clicked with the left button.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void entered();
    void left();
    void clicked();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace ui
