#pragma once

#include <QColor>
#include <QProgressBar>

namespace ui {

// The budget meter: a plain bar in the colour the status tab gives, on the
// button face colour of the appearance, without border or segments. Its
// percentage is drawn in black or white, whichever reads better, chosen
// apart for the part over the bar and the part over the empty groove, so
// that it stays readable in every appearance and bar colour.
class MeterBar final : public QProgressBar
{
    Q_OBJECT

public:
    explicit MeterBar(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(MeterBar)

    // An invalid colour stands for the appearance's highlight colour.
    void setBarColour(const QColor &colour);
    QColor barColour() const;
    QColor grooveColour() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_colour;
};

} // namespace ui
