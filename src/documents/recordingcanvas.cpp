/*
 * Stands in for a real drawing surface by keeping each text, line and image in a list together
 * with its page number. setFont stores the font that measureText calculates with and that drawText
 * copies into the record, so it has to be called before both. Pixel positions of texts are turned
 * back into whole millimetres, which lets a layout be compared in the units it was written in.
 */
#include "recordingcanvas.h"

#include "pagewriter.h"
#include "textwrap.h"

#include <QFile>
#include <QSaveFile>

namespace documents {

namespace {

// Each UTF-16 unit has the same width, so line breaks do not depend on the installed fonts.
class FixedWidth final : public TextWidth
{
public:
    explicit FixedWidth(double advance) : m_advance(advance) {}
    double width(QStringView run) const override { return double(run.size()) * m_advance; }

private:
    double m_advance;
};

} // namespace

RecordingCanvas::RecordingCanvas(double pixelsPerInch) : m_pixelsPerInch(pixelsPerInch) {}

void RecordingCanvas::setFont(const QString &family, double points, bool bold)
{
    m_family = family;
    m_points = points;
    m_bold = bold;
}

QSizeF RecordingCanvas::measureText(int wrapWidth, const QString &text)
{
    const double em = m_points * m_pixelsPerInch / 72;
    const QList<WrappedLine> lines = wrapText(text, wrapWidth, FixedWidth(em / 2));
    double widest = 0;
    for (const WrappedLine &line : lines)
        widest = std::max(widest, line.width);
    return QSizeF(widest, double(lines.size()) * em * 1.25);
}

void RecordingCanvas::drawText(const TextPlacement &placement)
{
    const double scale = m_pixelsPerInch / 25.4;
    Text text;
    text.page = m_page;
    text.family = m_family;
    text.points = m_points;
    text.bold = m_bold;
    text.left = roundHalfEven(placement.box.left() / scale);
    text.top = roundHalfEven(placement.box.top() / scale);
    // The right edge is converted first, mirroring how the writer built the box: pixels 76 to 94
    // become 20 and 25 mm, hence a width of 5.
    text.width = roundHalfEven((placement.box.left() + placement.box.width()) / scale) - text.left;
    text.alignment = placement.alignment;
    text.text = placement.text;
    text.lowerEdge = roundHalfEven((placement.topLeft.y() + placement.size.height()) / scale);
    text.topLeft = placement.topLeft;
    text.size = placement.size;
    m_texts.append(text);
}

void RecordingCanvas::drawLine(QPoint from, QPoint to, LineColour colour)
{
    m_lines.append(Line{m_page, from, to, colour});
}

bool RecordingCanvas::drawImage(const QRect &box, const QString &pngPath)
{
    QFile file(pngPath);
    // Only the eight signature bytes are read. A missing, shorter or different file returns false
    // and records nothing.
    if (!file.open(QIODevice::ReadOnly) || file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return false;
    m_images.append(Image{m_page, box, pngPath});
    return true;
}

void RecordingCanvas::newPage()
{
    ++m_page;
}

QList<RecordingCanvas::Text> RecordingCanvas::textsOnPage(int page) const
{
    QList<Text> result;
    for (const Text &text : m_texts) {
        if (text.page == page)
            result.append(text);
    }
    return result;
}

RecordingCanvas::Text RecordingCanvas::find(const QString &text) const
{
    for (const Text &recorded : m_texts) {
        if (recorded.text == text)
            return recorded;
    }
    // Recorded pages start at 1, so page 0 cannot be mistaken for a hit.
    return Text{0, {}, 0, false, 0, 0, 0, Alignment::Left, {}, 0, {}, {}};
}

SaveResult RecordingCanvas::save(const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult{false, QStringLiteral("Die Datei konnte nicht angelegt werden.")};
    for (const Text &text : m_texts) {
        const QString line = QString::number(text.page) + QLatin1Char(' ') + QString::number(text.left) +
                             QLatin1Char(' ') + QString::number(text.top) + QLatin1Char(' ') + text.text +
                             QLatin1Char('\n');
        file.write(line.toUtf8());
    }
    // A failed write above makes the commit fail too, so the single writes need no check; the
    // target file is replaced only here.
    if (!file.commit())
        return SaveResult{false, QStringLiteral("Die Datei konnte nicht geschrieben werden.")};
    return SaveResult{};
}

} // namespace documents
