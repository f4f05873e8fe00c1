#pragma once

#include "canvas.h"

#include <QList>
#include <QString>

namespace documents {

// A canvas that draws nothing and records every operation, with a fixed
// text measure, so that layouts can be checked by which text box stands at
// which millimetres. A character is half an em wide and a line 1.25 em high,
// the em being the font size in pixels (size in points × 96 / 72).
class RecordingCanvas final : public Canvas
{
public:
    struct Text final
    {
        int page = 1;
        QString family;
        double points = 0;
        bool bold = false;
        // the text box as the layout asked for it, in whole millimetres
        int left = 0;
        int top = 0;
        int width = 0;
        Alignment alignment = Alignment::Left;
        QString text;
        // its lower edge in whole millimetres, and where its real rectangle
        // stands in pixels
        int lowerEdge = 0;
        QPointF topLeft;
        QSizeF size;
    };
    struct Line final
    {
        int page = 1;
        QPoint from;
        QPoint to;
        LineColour colour;
    };
    struct Image final
    {
        int page = 1;
        QRect box;
        QString path;
    };

    explicit RecordingCanvas(double pixelsPerInch = 96);

    double pixelsPerInch() const override { return m_pixelsPerInch; }
    void setFont(const QString &family, double points, bool bold) override;
    QSizeF measureText(int wrapWidth, const QString &text) override;
    void drawText(const TextPlacement &placement) override;
    void drawLine(QPoint from, QPoint to, LineColour colour) override;
    // Loads only a file that begins as a PNG file does.
    bool drawImage(const QRect &box, const QString &pngPath) override;
    void newPage() override;
    void setDocumentInfo(const DocumentInfo &info) override { m_info = info; }
    // Writes the recorded texts, one per line, atomically.
    SaveResult save(const QString &path) override;

    int pageCount() const { return m_page; }
    const QList<Text> &texts() const { return m_texts; }
    const QList<Line> &lines() const { return m_lines; }
    const QList<Image> &images() const { return m_images; }
    const DocumentInfo &info() const { return m_info; }
    // The texts drawn on one page, in drawing order.
    QList<Text> textsOnPage(int page) const;
    // The first text drawn that equals `text`; a default Text (page 0) when none.
    Text find(const QString &text) const;

private:
    double m_pixelsPerInch;
    QString m_family;
    double m_points = 0;
    bool m_bold = false;
    int m_page = 1;
    QList<Text> m_texts;
    QList<Line> m_lines;
    QList<Image> m_images;
    DocumentInfo m_info;
};

} // namespace documents
