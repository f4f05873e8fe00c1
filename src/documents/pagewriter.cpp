/*
 * Converts millimetres to canvas pixels and back, and passes measured and aligned text, lines and
 * images on to the canvas. Text is measured in the canvas's current font, so setFont has to come
 * before textBox, measure or lineHeight. The canvas is held by reference and must outlive the
 * writer.
 */
#include "pagewriter.h"

#include <cmath>

namespace documents {

int roundHalfEven(double value)
{
    // the default rounding mode rounds to the nearest, ties to even
    return static_cast<int>(std::nearbyint(value));
}

PageWriter::PageWriter(Canvas &canvas) : m_canvas(canvas), m_scale(canvas.pixelsPerInch() / 25.4) {}

void PageWriter::setFont(const QString &family, double points, bool bold)
{
    m_family = family;
    m_canvas.setFont(family, points, bold);
}

int PageWriter::textBox(int left, int top, int width, Alignment alignment, const QString &text, bool measureOnly)
{
    const int leftPx = pixels(left);
    const int topPx = pixels(top);
    // Rounding the sum lets neighbouring boxes share an edge: at 96 pixels per inch, 20 + 5 mm
    // ends at pixel 94, where a box at 25 mm begins. Adding the rounded 76 and 19 would give 95.
    const int rightPx = pixels(left + width);
    const QSizeF size = m_canvas.measureText(rightPx - leftPx, text);
    const int lowerEdge = millimetres(topPx + size.height());
    if (measureOnly)
        return lowerEdge;

    double x = leftPx;
    switch (alignment) {
    case Alignment::Left:
        break;
    case Alignment::Centre:
        x = leftPx + roundHalfEven((rightPx - (leftPx + size.width())) / 2);
        break;
    case Alignment::Right:
        x = rightPx - size.width();
        break;
    }
    m_canvas.drawText(
        TextPlacement{QRect(leftPx, topPx, rightPx - leftPx, 0), QPointF(x, topPx), size, alignment, text});
    return lowerEdge;
}

int PageWriter::lineHeight()
{
    // The huge wrap width keeps the letter on one line.
    return millimetres(m_canvas.measureText(1 << 20, QStringLiteral("X")).height());
}

void PageWriter::line(double x1, double y1, double x2, double y2, LineColour colour)
{
    m_canvas.drawLine(QPoint(pixels(x1), pixels(y1)), QPoint(pixels(x2), pixels(y2)), colour);
}

void PageWriter::linePixels(QPoint from, QPoint to, LineColour colour)
{
    m_canvas.drawLine(from, to, colour);
}

bool PageWriter::imagePixels(const QRect &box, const QString &pngPath)
{
    return m_canvas.drawImage(box, pngPath);
}

void PageWriter::newPage()
{
    m_canvas.newPage();
}

} // namespace documents
