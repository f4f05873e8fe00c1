/*
 * Paints a progress bar as two flat rectangles side by side, then draws the label once over each,
 * so the pen can change colour in the middle of a character.
 */
#include "meterbar.h"

#include "platform/qtappearance.h"

#include <QPainter>

namespace ui {

MeterBar::MeterBar(QWidget *parent) : QProgressBar(parent) {}

void MeterBar::setBarColour(const QColor &colour)
{
    // An unchanged colour causes no repaint, so callers may set it as often as they like.
    if (colour == m_colour)
        return;
    m_colour = colour;
    update();
}

QColor MeterBar::barColour() const
{
    return m_colour.isValid() ? m_colour : palette().color(QPalette::Highlight);
}

QColor MeterBar::grooveColour() const
{
    return palette().color(QPalette::Button);
}

void MeterBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect();
    // Widened to 64 bits so that neither the span nor the product below can overflow. With a width
    // of 200 and a range of 0 to 100, the value 25 fills 200 * 25 / 100 = 50 pixels; an empty
    // range fills none.
    const qint64 span = qint64(maximum()) - minimum();
    const int filled = span > 0 ? int(area.width() * (qint64(value()) - minimum()) / span) : 0;
    const QRect bar(area.left(), area.top(), filled, area.height());
    const QRect groove(area.left() + filled, area.top(), area.width() - filled, area.height());
    painter.fillRect(groove, grooveColour());
    painter.fillRect(bar, barColour());
    if (!isTextVisible())
        return;

    const QString label = text();
    // Both passes centre the text in the whole area and differ only in clip and pen, so the two
    // halves of the label meet exactly.
    for (const auto &[part, background] : {std::pair{bar, barColour()}, std::pair{groove, grooveColour()}}) {
        painter.setClipRect(part);
        painter.setPen(platform::readableText(background));
        painter.drawText(area, Qt::AlignCenter, label);
    }
}

} // namespace ui
