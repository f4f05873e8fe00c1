// A 50-page invoice of 1 000 positions with texts of several lines: both
// passes of the layout and the save (the PDF completed with libqpdf and
// written atomically), against the floor under it: drawing the same glyphs
// at the same places on the same number of pages with QPdfWriter, without
// any layout, and writing the bytes.

#include "documents/documentpages.h"
#include "documents/framesettings.h"
#include "documents/letterhead.h"
#include "documents/outputfile.h"
#include "documents/positionstable.h"
#include "documents/textwrap.h"
#include "documents/twopasses.h"
#include "platform/pdfcanvas.h"
#include "records/inifile.h"
#include "records/listtext.h"

#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

namespace {

constexpr int kPositions = 1000;
// Device dots per layout pixel: the PDF device runs at 720 dots per inch and the layout at 96
// pixels per inch, and 720 / 96 = 7.5.
constexpr double kDots = 7.5;

// QPdfWriter needs a GUI application; the benchmarks run without a display.
void ensureApplication()
{
    // Static because the application refers to argc and argv until the process ends; it is never
    // deleted.
    static int argc = 1;
    static char name[] = "horalis_bench";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

QStringList invoiceEntries()
{
    QStringList entries;
    for (int i = 0; i < kPositions; ++i) {
        // The lines of a text are joined by line feeds inside one field. Every third position has
        // four lines, the others two, so row heights vary and page breaks fall at different
        // places.
        QString text = QStringLiteral("Arbeitspaket %1: Anforderungen abgestimmt und umgesetzt").arg(i + 1) +
                       QStringLiteral("\nTests ergänzt, Ergebnis im Team vorgestellt");
        if (i % 3 == 0)
            text += QStringLiteral("\nOffene Punkte: Schnittstelle zur Buchhaltung, Berichte\nNächster Termin folgt");
        // Every fifth position carries a cost whose total agrees with its parts: 2 times 12,50 is
        // 25. The fourth field cycles from 15 to 120 in steps of 15, independently of the two
        // fixed stamps.
        const bool cost = i % 5 == 0;
        entries.append(records::encodeListText(
            {QString(), QStringLiteral("20240301090000"), QStringLiteral("20240301100000"),
             QString::number(15 * (i % 8 + 1)), QStringLiteral("0"), cost ? QStringLiteral("12,50") : QString(),
             cost ? QStringLiteral("2") : QString(), cost ? QStringLiteral("25") : QStringLiteral("0,00"), text}));
    }
    return entries;
}

// The invoice's first page and its positions, as one pass draws them.
class InvoiceLayout final
{
public:
    InvoiceLayout()
        : config(
              records::IniFile::fromText(QStringLiteral("[Rechnung]\nfont=Arial\n"), records::TextEncoding::Utf8Bom)),
          frame(documents::frameSettings(config, QStringLiteral("Arial"), QStringLiteral("Erika Muster|Beratung"))),
          letterhead(documents::letterheadSettings(config, QString())), texts(documents::positionsTexts(config)),
          entries(invoiceEntries())
    {
    }

    // Called once per pass with that pass's pages. It is const and reads only prepared members, so
    // both passes get the same input. An empty optional means success; a letterhead failure is
    // handed on before anything else is drawn.
    std::optional<documents::DocumentFailure> operator()(documents::DocumentPages &pages) const
    {
        documents::PageWriter &writer = pages.writer();
        pages.setRunningHeader(QStringLiteral("Rechnung 2024035 vom 12.03.2024"));
        if (auto failure = documents::letterhead(writer, frame, letterhead))
            return failure;
        writer.setFont(frame.family, 10, false);
        writer.textBox(25, 52, 80, documents::Alignment::Left,
                       QStringLiteral("Firma Beispiel\nHerrn Max Kunde\nWeg 2\n54321 Kundenort"));
        writer.setFont(frame.family, 9, false);
        writer.textBox(100, 80, 91, documents::Alignment::Right, QStringLiteral("Ort, den 12.03.2024"));
        writer.setFont(frame.family, 9, true);
        writer.textBox(20, 90, 140, documents::Alignment::Left, QStringLiteral("Rechnung 2024035"));
        writer.setFont(frame.family, 9, false);
        const int salutation =
            writer.textBox(20, 102, 150, documents::Alignment::Left, QStringLiteral("Sehr geehrte Damen und Herren,"));
        documents::PositionsOptions options;
        options.rate = 95;
        documents::PositionsTable table(pages, texts, options);
        // The result of the salutation's text box goes into headings, and the result of that into
        // positions, so the table's place follows from the text above it. The headings are drawn
        // first because they are an argument of the call.
        table.positions(entries, table.headings(salutation));
        return std::nullopt;
    }

    // Must stay the first member: members are initialised in the order of declaration, and frame,
    // letterhead and texts are all computed from it.
    records::IniFile config;
    documents::FrameSettings frame;
    documents::LetterheadSettings letterhead;
    documents::PositionsTexts texts;
    QStringList entries;
};

QFont pdfFont(const QString &family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    // Without hinting, glyph widths are not fitted to a pixel grid, which suits positions computed
    // in fractions of a pixel.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Lets wrapText measure in layout pixels although the metrics are in device dots: a run 750 dots
// wide counts as 100. It holds only a reference, so the metrics must outlive it.
class DeviceWidth final : public documents::TextWidth
{
public:
    explicit DeviceWidth(const QFontMetricsF &metrics) : m_metrics(metrics) {}
    double width(QStringView run) const override { return m_metrics.horizontalAdvance(run.toString()) / kDots; }

private:
    const QFontMetricsF &m_metrics;
};

// The glyph runs of the printing pass: each line of each text with its font
// and its baseline in device dots, page by page.
struct GlyphRun final
{
    int font = 0;
    QPointF baseline;
    QString text;
};

// Measures as the PDF canvas does and keeps the lines it would draw.
class CaptureCanvas final : public documents::Canvas
{
public:
    CaptureCanvas() : m_measure(platform::PdfCanvas::Mode::Measuring)
    {
        m_buffer.open(QIODevice::WriteOnly);
        // Nothing is painted on this writer; it serves as the device that font metrics are taken
        // for.
        m_device = std::make_unique<QPdfWriter>(&m_buffer);
        m_device->setResolution(720);
    }

    double pixelsPerInch() const override { return 96; }
    void setFont(const QString &family, double points, bool bold) override
    {
        // The measuring canvas has to follow each font change too, or measureText would answer for
        // an earlier font.
        m_measure.setFont(family, points, bold);
        const QFont font = pdfFont(family, points, bold);
        // Equal fonts share one index. Going from 10 to 9 points and back to 10 gives 0, 1 and 0
        // again, so the list grows only with a new combination.
        m_font = int(fonts.indexOf(font));
        if (m_font < 0) {
            m_font = int(fonts.size());
            fonts.append(font);
        }
    }
    QSizeF measureText(int wrapWidth, const QString &text) override { return m_measure.measureText(wrapWidth, text); }
    void drawText(const documents::TextPlacement &placement) override
    {
        const QFontMetricsF metrics(fonts.at(m_font), m_device.get());
        const QList<documents::WrappedLine> lines =
            documents::wrapText(placement.text, placement.box.width(), DeviceWidth(metrics));
        // The placement gives the top of the text, but painting at a point expects the baseline,
        // so the first line is lowered by the ascent.
        double baseline = placement.topLeft.y() + metrics.ascent() / kDots;
        for (const documents::WrappedLine &line : lines) {
            double x = placement.topLeft.x();
            // The text is wrapped to the width of the box but aligned within the measured size. A
            // line of 60 in a size of 100 moves by 20 when centred and by 40 when aligned right.
            if (placement.alignment == documents::Alignment::Centre)
                x += (placement.size.width() - line.width) / 2;
            else if (placement.alignment == documents::Alignment::Right)
                x += placement.size.width() - line.width;
            // An empty line leaves no run, yet the baseline below still moves on, so blank lines
            // keep their height.
            if (!line.text.isEmpty())
                pages.last().append(GlyphRun{m_font, QPointF(x * kDots, baseline * kDots), line.text});
            baseline += metrics.height() / kDots;
        }
    }
    void drawLine(QPoint, QPoint, documents::LineColour) override {}
    // Reports success so that the layout carries on; the picture is left out because only glyphs
    // are compared.
    bool drawImage(const QRect &, const QString &) override { return true; }
    void newPage() override { pages.append(QList<GlyphRun>()); }
    void setDocumentInfo(const documents::DocumentInfo &) override {}
    documents::SaveResult save(const QString &) override { return documents::SaveResult{false, QString()}; }

    QList<QFont> fonts;
    // Begins with one empty page, since newPage is called only for later ones and drawText needs a
    // last page to append to.
    QList<QList<GlyphRun>> pages{QList<GlyphRun>()};

private:
    platform::PdfCanvas m_measure;
    // Declared before the writer that uses it, so it is destroyed after it.
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_device;
    int m_font = 0;
};

class CaptureMaker final : public documents::CanvasMaker
{
public:
    // Passes count from 1: the first only measures, and the second gets the canvas that records,
    // so each run is captured once.
    std::unique_ptr<documents::Canvas> makeCanvas(int pass) override
    {
        if (pass == 1)
            return std::make_unique<platform::PdfCanvas>(platform::PdfCanvas::Mode::Measuring);
        return std::make_unique<CaptureCanvas>();
    }
};

documents::DocumentInfo invoiceInfo()
{
    return documents::DocumentInfo{QStringLiteral("Mein Projekt"), QStringLiteral("horalis"), QStringLiteral("horalis"),
                                   QStringLiteral("Rechnung 2024035"), QDateTime(QDate(2024, 3, 12), QTime(10, 30))};
}

void BM_InvoicePdf(benchmark::State &state)
{
    ensureApplication();
    // Built outside the loop, which keeps the generation and encoding of the 1000 positions out of
    // the time.
    const InvoiceLayout layout;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Rechnung 2024035-Mein Projekt.pdf"));
    int pages = 0;
    for (auto _ : state) {
        platform::PdfCanvasMaker maker;
        // std::cref passes the layout by reference, sparing a copy of all the entries in each
        // round.
        documents::TwoPasses passes = documents::runTwoPasses(maker, layout.frame, std::cref(layout));
        if (passes.failure || !passes.canvas) {
            state.SkipWithError("the layout failed");
            return;
        }
        // The document information has to be set before the save writes it out.
        passes.canvas->setDocumentInfo(invoiceInfo());
        if (documents::saveDocument(*passes.canvas, path)) {
            state.SkipWithError("the save failed");
            return;
        }
        pages = passes.pageTotal;
    }
    state.counters["pages"] = pages;
    // Each round writes to the same path, so the size of the last file stands for all of them.
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_InvoicePdf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_InvoicePdfGlyphsOnly(benchmark::State &state)
{
    ensureApplication();
    // the glyph runs of the same invoice, laid out once before the timing
    const InvoiceLayout layout;
    CaptureMaker capture;
    documents::TwoPasses passes = documents::runTwoPasses(capture, layout.frame, std::cref(layout));
    // The cast gives null both for a missing canvas and for one of another type. The canvas still
    // belongs to passes, which must live until the loop is done.
    const auto *captured = dynamic_cast<CaptureCanvas *>(passes.canvas.get());
    if (passes.failure || !captured) {
        state.SkipWithError("the layout failed");
        return;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("glyphs.pdf"));
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends painter and writer, in that order, before the buffer is read;
            // only then is the PDF complete.
            QPdfWriter writer(&buffer);
            writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
            writer.setPageSize(QPageSize(QPageSize::A4));
            // Without margins the origin is the corner of the page, and together with the 720 dots
            // per inch below the captured positions can be used unconverted.
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            writer.setResolution(720);
            QPainter painter(&writer);
            for (qsizetype page = 0; page < captured->pages.size(); ++page) {
                // The writer starts with a page of its own, so a new one is needed only from the
                // second on.
                if (page > 0)
                    writer.newPage();
                // No index is -1, so the first run of each page sets its font; later runs set it
                // only on a change.
                int font = -1;
                for (const GlyphRun &run : captured->pages.at(page)) {
                    if (run.font != font) {
                        font = run.font;
                        painter.setFont(captured->fonts.at(font));
                    }
                    painter.drawText(run.baseline, run.text);
                }
            }
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(buffer.data()) != buffer.data().size()) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.counters["pages"] = double(captured->pages.size());
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_InvoicePdfGlyphsOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
