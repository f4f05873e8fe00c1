#pragma once

#include "documents/canvas.h"
#include "documents/twopasses.h"

#include <array>
#include <memory>
#include <QBuffer>
#include <QFont>
#include <QString>

class QPainter;
class QPdfWriter;

namespace platform {

// The PDF canvas: A4 portrait PDF/A-1b pages written with QPdfWriter, the
// fonts embedded as subsets. The documents' arithmetic works in pixels at
// 96 per inch; the writer draws at 720 dots per inch (7.5 dots a pixel), so
// font sizes are not rounded to whole pixels. The document is built in
// memory and written only by save().
class PdfCanvas final : public documents::Canvas
{
public:
    enum class Mode
    {
        // draws the pages
        Printing,
        // measures as the printing canvas does and only checks that images
        // load; draws nothing and cannot be saved (the measuring pass)
        Measuring
    };

    // The words measured in each font. The two passes of one document
    // share them: the printing pass measures what the measuring pass did.
    class Fonts;
    static std::shared_ptr<Fonts> newFonts();

    // Without `fonts` the canvas measures for itself.
    explicit PdfCanvas(Mode mode = Mode::Printing, std::shared_ptr<Fonts> fonts = nullptr);
    ~PdfCanvas() override;
    PdfCanvas(const PdfCanvas &) = delete;
    PdfCanvas &operator=(const PdfCanvas &) = delete;

    double pixelsPerInch() const override { return 96; }
    void setFont(const QString &family, double points, bool bold) override;
    QSizeF measureText(int wrapWidth, const QString &text) override;
    void drawText(const documents::TextPlacement &placement) override;
    void drawLine(QPoint from, QPoint to, documents::LineColour colour) override;
    bool drawImage(const QRect &box, const QString &pngPath) override;
    void newPage() override;
    void setDocumentInfo(const documents::DocumentInfo &info) override { m_info = info; }
    // Completes the document info (Title, Author, Subject, Creator,
    // CreationDate, and the XMP metadata saying the same), names the font
    // subsets as subsets, and replaces the file at `path` atomically.
    documents::SaveResult save(const QString &path) override;

private:
    class Widths;
    struct Layout;

    const Layout &layout(int wrapWidth, const QString &text);
    void drawWords(Widths &widths, QStringView line, double left, double baseline);

    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    std::shared_ptr<Fonts> m_fonts;
    std::shared_ptr<Widths> m_currentWidths;
    // the lines of the last few texts measured: a document measures the
    // texts of a row before it draws them, one after the other
    std::array<std::unique_ptr<Layout>, 4> m_layouts;
    std::size_t m_nextLayout = 0;
    documents::DocumentInfo m_info;
    QByteArray m_finished;
};

// A new PDF canvas for each pass; the measuring pass draws nothing, and
// hands the words it measured on to the printing pass of the same document.
class PdfCanvasMaker final : public documents::CanvasMaker
{
public:
    std::unique_ptr<documents::Canvas> makeCanvas(int pass) override;

private:
    std::shared_ptr<PdfCanvas::Fonts> m_measured;
};

} // namespace platform
