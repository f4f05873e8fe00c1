#pragma once

#include "canvas.h"

#include <QString>

namespace documents {

// Round-half-to-even, the rounding of every millimetre and pixel conversion.
int roundHalfEven(double value);

// Writes on the pages of a canvas in whole millimetres from the top-left
// corner of the page. A millimetre value m is the pixel Round(m × s), a pixel
// value p the millimetre Round(p / s), where s is the canvas's pixels per
// millimetre; every text goes through the text box, which returns the lower
// edge of its text in whole millimetres.
class PageWriter final
{
public:
    explicit PageWriter(Canvas &canvas);

    Canvas &canvas() { return m_canvas; }
    // pixels per inch / 25.4, computed once for the document
    double pixelsPerMillimetre() const { return m_scale; }
    int pixels(double millimetres) const { return roundHalfEven(millimetres * m_scale); }
    int millimetres(double pixels) const { return roundHalfEven(pixels / m_scale); }

    void setFont(const QString &family, double points, bool bold);
    QString fontFamily() const { return m_family; }

    // Lays `text` out with word wrap in the box (left, top, width in mm) and
    // returns its lower edge in whole millimetres; draws it unless
    // `measureOnly`. The text's real rectangle (its widest line) stands at
    // the box's left edge, with its right edge at the box's right edge, or
    // moved right by half the room rounded; each line is aligned within it.
    // Measuring and drawing the same text at the same place give the same
    // lower edge; an empty text returns `top`.
    int textBox(int left, int top, int width, Alignment alignment, const QString &text, bool measureOnly = false);
    int measure(int left, int top, int width, Alignment alignment, const QString &text)
    {
        return textBox(left, top, width, alignment, text, true);
    }
    // The height of one line of the current font in whole millimetres.
    int lineHeight();

    // A one-pixel line between two points given in millimetres, or in pixels.
    void line(double x1, double y1, double x2, double y2, LineColour colour);
    void linePixels(QPoint from, QPoint to, LineColour colour);
    // The PNG file stretched into a box of pixels; false when it cannot be loaded.
    bool imagePixels(const QRect &box, const QString &pngPath);

    void newPage();

private:
    Canvas &m_canvas;
    double m_scale;
    QString m_family;
};

} // namespace documents
