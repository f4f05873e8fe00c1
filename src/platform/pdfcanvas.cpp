#include "pdfcanvas.h"

#include "documents/textwrap.h"
#include "pdfdocumentinfo.h"

#include <algorithm>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <QVarLengthArray>
#include <utility>

namespace platform {

namespace {

// device dots per documents' pixel: 720 / 96
constexpr double kDots = 7.5;
// Must stay 96 times kDots, or the measured widths and the drawn positions would no longer fit
// together.
constexpr int kResolution = 720;

// Glyphs of one font placed in device dots: the glyphs of a word from its
// start on the baseline, or those of a line where they stand on the page.
// A word has such a piece per font: one, unless the font lacks a character
// and another stands in for it.
struct GlyphPiece final
{
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};
using ShapedWord = QList<GlyphPiece>;

// True when a line holds a character written from right to left (or one
// that changes the direction): such a line needs the whole line's bidi
// ordering, which shaping it word by word would not give.
bool needsBidi(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        // nothing before Hebrew is written from right to left
        if (c.unicode() < 0x0590)
            continue;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate())
            code = QChar::surrogateToUcs4(c, line.at(++i));
        switch (QChar::direction(code)) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirWS:
        case QChar::DirON:
            continue;
        default:
            return true;
        }
    }
    return false;
}

} // namespace

// The width of a word in one font, measured once, and its glyphs, shaped
// once when it is first drawn.
class PdfCanvas::Widths final : public documents::TextWidth
{
public:
    Widths(const QFont &font, QPaintDevice *device) : m_deviceFont(font, device), m_metrics(font, device)
    {
        m_ascent = m_metrics.ascent() / kDots;
        m_lineHeight = m_metrics.height() / kDots;
    }

    double width(QStringView run) const override { return advance(run) / kDots; }
    // The width in device dots, as the painter advances.
    double advance(QStringView run) const
    {
        // looked up without a copy of the word; one is kept when it is new
        const QString word = QString::fromRawData(run.data(), run.size());
        const auto found = m_advances.constFind(word);
        if (found != m_advances.constEnd())
            return *found;
        const double advance = m_metrics.horizontalAdvance(word);
        m_advances.insert(run.toString(), advance);
        return advance;
    }
    double ascent() const { return m_ascent; }
    double lineHeight() const { return m_lineHeight; }

    // The word's glyphs as the painter shapes the word (kerning and
    // substitutions within it included).
    const ShapedWord &shaped(QStringView run)
    {
        const QString word = QString::fromRawData(run.data(), run.size());
        const auto found = m_shaped.constFind(word);
        if (found != m_shaped.constEnd())
            return *found;
        const QString text = run.toString();
        QTextLayout layout(text, m_deviceFont);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QPointF baseline(0, line.ascent());
        ShapedWord pieces;
        for (const QGlyphRun &glyphRun : layout.glyphRuns()) {
            GlyphPiece piece{glyphRun.rawFont(), glyphRun.glyphIndexes(), glyphRun.positions()};
            for (QPointF &position : piece.positions)
                position -= baseline;
            pieces.append(std::move(piece));
        }
        return *m_shaped.insert(text, std::move(pieces));
    }

private:
    QFont m_deviceFont;
    QFontMetricsF m_metrics;
    double m_ascent = 0;
    double m_lineHeight = 0;
    mutable QHash<QString, double> m_advances;
    QHash<QString, ShapedWord> m_shaped;
};

class PdfCanvas::Fonts final
{
public:
    // per font key
    QHash<QString, std::shared_ptr<Widths>> widths;
};

std::shared_ptr<PdfCanvas::Fonts> PdfCanvas::newFonts()
{
    return std::make_shared<Fonts>();
}

// The lines of a text measured, kept for drawing it.
struct PdfCanvas::Layout final
{
    // Stands for the font in comparisons: setFont keeps one Widths per font key, so equal pointers
    // mean equal fonts.
    std::shared_ptr<Widths> widths;
    int wrapWidth = 0;
    QString text;
    QList<documents::WrappedLine> lines;
    QSizeF size;
};

PdfCanvas::PdfCanvas(Mode mode, std::shared_ptr<Fonts> fonts) : m_fonts(fonts ? std::move(fonts) : newFonts())
{
    m_buffer.open(QIODevice::WriteOnly);
    m_writer = std::make_unique<QPdfWriter>(&m_buffer);
    m_writer->setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    m_writer->setPageSize(QPageSize(QPageSize::A4));
    m_writer->setPageOrientation(QPageLayout::Portrait);
    m_writer->setPageMargins(QMarginsF(0, 0, 0, 0));
    m_writer->setResolution(kResolution);
    if (mode == Mode::Printing)
        m_painter = std::make_unique<QPainter>(m_writer.get());
}

// A canvas dropped without save still has an active painter; it is ended while the writer and the
// buffer it paints on exist.
PdfCanvas::~PdfCanvas()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
}

void PdfCanvas::setFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_font = font;
    if (m_painter)
        m_painter->setFont(font);
    const QString key = font.key();
    // every canvas writes at the same resolution, so the widths measured
    // on another one hold here too
    QHash<QString, std::shared_ptr<Widths>> &widths = m_fonts->widths;
    auto found = widths.find(key);
    if (found == widths.end())
        found = widths.insert(key, std::make_shared<Widths>(font, m_writer.get()));
    m_currentWidths = *found;
}

// Returns the kept layout for the same font, width and text, or wraps the text anew. The reference
// points into a ring of four slots, so it must not be held across further calls: the fourth new
// layout after it replaces it.
const PdfCanvas::Layout &PdfCanvas::layout(int wrapWidth, const QString &text)
{
    // Text may come before the first setFont; this sets the font on the painter too, so measuring
    // and drawing agree.
    if (!m_currentWidths)
        setFont(QStringLiteral("Arial"), 9, false);
    for (const std::unique_ptr<Layout> &kept : m_layouts) {
        if (kept && kept->widths == m_currentWidths && kept->wrapWidth == wrapWidth && kept->text == text)
            return *kept;
    }
    auto layout = std::make_unique<Layout>();
    layout->widths = m_currentWidths;
    layout->wrapWidth = wrapWidth;
    layout->text = text;
    layout->lines = documents::wrapText(text, wrapWidth, *m_currentWidths);
    // The block is as wide as its widest line, which can be less than wrapWidth.
    double widest = 0;
    for (const documents::WrappedLine &line : layout->lines)
        widest = std::max(widest, line.width);
    layout->size = QSizeF(widest, double(layout->lines.size()) * m_currentWidths->lineHeight());
    // the oldest makes room
    std::unique_ptr<Layout> &slot = m_layouts.at(m_nextLayout);
    m_nextLayout = (m_nextLayout + 1) % m_layouts.size();
    slot = std::move(layout);
    return *slot;
}

QSizeF PdfCanvas::measureText(int wrapWidth, const QString &text)
{
    return layout(wrapWidth, text).size;
}

void PdfCanvas::drawText(const documents::TextPlacement &placement)
{
    if (!m_painter)
        return;
    const Layout &laid = layout(placement.box.width(), placement.text);
    const double blockWidth = laid.size.width();
    double baseline = placement.topLeft.y() + laid.widths->ascent();
    for (const documents::WrappedLine &line : laid.lines) {
        double x = placement.topLeft.x();
        if (placement.alignment == documents::Alignment::Centre)
            x += (blockWidth - line.width) / 2;
        else if (placement.alignment == documents::Alignment::Right)
            x += blockWidth - line.width;
        if (needsBidi(line.text))
            m_painter->drawText(QPointF(x * kDots, baseline * kDots), line.text);
        else if (!line.text.isEmpty())
            drawWords(*laid.widths, line.text, x, baseline);
        baseline += laid.widths->lineHeight();
    }
}

// Draws a line word by word at the places its measure gave them, each word
// and each blank as it was shaped when first drawn. The glyphs of each font
// go out as one run, as the painter draws a shaped line.
void PdfCanvas::drawWords(Widths &widths, QStringView line, double left, double baseline)
{
    // the line's glyphs, a run per font
    QVarLengthArray<GlyphPiece, 2> runs;
    // in device dots, the unit in which the painter advances a word
    double pen = left * kDots;
    qsizetype pos = 0;
    while (pos < line.size()) {
        // a blank, or a word up to the next blank
        qsizetype end = pos + 1;
        if (line.at(pos) != QLatin1Char(' ')) {
            while (end < line.size() && line.at(end) != QLatin1Char(' '))
                ++end;
        }
        const QStringView word = line.mid(pos, end - pos);
        const QPointF origin(pen, baseline * kDots);
        for (const GlyphPiece &piece : widths.shaped(word)) {
            auto run = std::find_if(runs.begin(), runs.end(),
                                    [&piece](const GlyphPiece &kept) { return kept.font == piece.font; });
            if (run == runs.end()) {
                runs.append(GlyphPiece{piece.font, {}, {}});
                run = runs.end() - 1;
            }
            run->glyphs.append(piece.glyphs);
            for (const QPointF &position : piece.positions)
                run->positions.append(origin + position);
        }
        pen += widths.advance(word);
        pos = end;
    }
    for (const GlyphPiece &run : runs) {
        QGlyphRun glyphs;
        glyphs.setRawFont(run.font);
        glyphs.setGlyphIndexes(run.glyphs);
        glyphs.setPositions(run.positions);
        m_painter->drawGlyphRun(QPointF(), glyphs);
    }
}

void PdfCanvas::drawLine(QPoint from, QPoint to, documents::LineColour colour)
{
    if (!m_painter)
        return;
    QPen pen(QColor(colour.red, colour.green, colour.blue));
    pen.setWidthF(kDots);
    pen.setCapStyle(Qt::FlatCap);
    // The pen also colours text, so the old one must come back before the next drawText.
    m_painter->save();
    m_painter->setPen(pen);
    // a one-pixel line covers the pixels below and right of its coordinates
    m_painter->drawLine(QPointF((from.x() + 0.5) * kDots, (from.y() + 0.5) * kDots),
                        QPointF((to.x() + 0.5) * kDots, (to.y() + 0.5) * kDots));
    m_painter->restore();
}

bool PdfCanvas::drawImage(const QRect &box, const QString &pngPath)
{
    QImage image;
    if (!image.load(pngPath, "PNG") || image.isNull())
        return false;
    if (!m_painter)
        return true;
    // PDF/A-1 allows no transparency: the picture is laid onto white paper
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        // The enclosing block ends this painter before `flat` itself is drawn onto the page.
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
    }
    m_painter->drawImage(QRectF(box.x() * kDots, box.y() * kDots, box.width() * kDots, box.height() * kDots), flat);
    return true;
}

void PdfCanvas::newPage()
{
    if (m_painter)
        m_writer->newPage();
}

documents::SaveResult PdfCanvas::save(const QString &path)
{
    // Only the first save completes the document, since ending the painter makes the writer put
    // the rest of the file into the buffer. A later save finds the painter inactive and writes the
    // kept bytes to its own path.
    if (m_painter && m_painter->isActive()) {
        m_painter->end();
        m_buffer.close();
        QString error;
        m_finished = completePdf(m_buffer.data(), m_info, &error);
        if (m_finished.isEmpty())
            return documents::SaveResult{false, error};
    }
    // Reached on a measuring canvas, and on another save after completing the document has failed.
    if (m_finished.isEmpty())
        return documents::SaveResult{false, QStringLiteral("Das Dokument ist unvollständig.")};

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return documents::SaveResult{false, QStringLiteral("Die Datei kann nicht angelegt werden (") +
                                                file.errorString() + QStringLiteral(").")};
    // QSaveFile writes to a temporary file until commit, so after a short write an existing file
    // at `path` keeps its content.
    if (file.write(m_finished) != m_finished.size() || !file.commit())
        return documents::SaveResult{false, QStringLiteral("Die Datei kann nicht geschrieben werden (") +
                                                file.errorString() + QStringLiteral(").")};
    return documents::SaveResult{};
}

std::unique_ptr<documents::Canvas> PdfCanvasMaker::makeCanvas(int pass)
{
    if (pass == 1) {
        m_measured = PdfCanvas::newFonts();
        return std::make_unique<PdfCanvas>(PdfCanvas::Mode::Measuring, m_measured);
    }
    return std::make_unique<PdfCanvas>(PdfCanvas::Mode::Printing, std::exchange(m_measured, nullptr));
}

} // namespace platform
