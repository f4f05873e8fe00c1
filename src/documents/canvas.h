#pragma once

#include <QDateTime>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

namespace documents {

// How the lines of a text stand in its rectangle (the values the documents
// store: 0 left, 1 centred, 2 right).
enum class Alignment : int
{
    Left = 0,
    Centre = 1,
    Right = 2
};

// A colour of a line, as red, green and blue from 0 to 255.
struct LineColour final
{
    int red = 0;
    int green = 0;
    int blue = 0;

    friend bool operator==(const LineColour &, const LineColour &) = default;
};

// The light grey of the fold marks and of the rule under the sender line.
inline constexpr LineColour kLightGrey{192, 192, 192};

// One text as the text box places it, in device pixels: the box the layout
// asked for (its height is irrelevant), and the text's real rectangle moved
// to where the alignment puts it. The lines are wrapped at the box's width
// and aligned within the real rectangle.
struct TextPlacement final
{
    QRect box;
    QPointF topLeft;
    QSizeF size;
    Alignment alignment = Alignment::Left;
    QString text;
};

// The document info of a PDF.
struct DocumentInfo final
{
    QString title;
    QString author;
    QString creator;
    QString subject;
    QDateTime creationDate;
};

// The outcome of saving a document: a German reason when it failed.
struct SaveResult final
{
    bool ok = true;
    QString reason;
};

// The pages of one document, drawn in device pixels at `pixelsPerInch`
// (the documents' own arithmetic works at 96 per inch). A canvas measures and
// draws wrapped text, lines and images; where a text box stands and how the
// millimetres round is the layout's business (PageWriter).
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual double pixelsPerInch() const = 0;

    // The font of the following texts: family, size in points, bold or regular.
    virtual void setFont(const QString &family, double points, bool bold) = 0;
    // The real rectangle of `text` laid out in the current font with word
    // wrap at `wrapWidth` pixels (wrapText): the widest line and the height of
    // all lines. An empty text has no height.
    virtual QSizeF measureText(int wrapWidth, const QString &text) = 0;
    // Draws a text laid out as measureText lays it out.
    virtual void drawText(const TextPlacement &placement) = 0;
    // A line one pixel wide.
    virtual void drawLine(QPoint from, QPoint to, LineColour colour) = 0;
    // The PNG file stretched into `box`; false when it cannot be loaded.
    virtual bool drawImage(const QRect &box, const QString &pngPath) = 0;
    // Ends the current page and starts the next one.
    virtual void newPage() = 0;

    virtual void setDocumentInfo(const DocumentInfo &info) = 0;
    // Writes the document to `path`, replacing an existing file at once or
    // leaving it as it was.
    virtual SaveResult save(const QString &path) = 0;
};

} // namespace documents
