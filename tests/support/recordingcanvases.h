#pragma once

#include "documents/recordingcanvas.h"
#include "documents/twopasses.h"

#include <memory>

// Recording canvases for the documents, kept by the maker so that a test can
// read both passes of the last document after its run has ended: each pass
// draws through a canvas that forwards to `measuring` or `printing`.
class RecordingCanvases final : public documents::CanvasMaker
{
public:
    std::unique_ptr<documents::Canvas> makeCanvas(int pass) override
    {
        if (pass == 1) {
            measuring = documents::RecordingCanvas();
            printing = documents::RecordingCanvas();
        }
        return std::make_unique<Forwarding>(pass == 1 ? measuring : printing);
    }

    documents::RecordingCanvas measuring;
    documents::RecordingCanvas printing;

private:
    class Forwarding final : public documents::Canvas
    {
    public:
        explicit Forwarding(documents::RecordingCanvas &target) : m_target(target) {}
        double pixelsPerInch() const override { return m_target.pixelsPerInch(); }
        void setFont(const QString &family, double points, bool bold) override
        {
            m_target.setFont(family, points, bold);
        }
        QSizeF measureText(int wrapWidth, const QString &text) override
        {
            return m_target.measureText(wrapWidth, text);
        }
        void drawText(const documents::TextPlacement &placement) override { m_target.drawText(placement); }
        void drawLine(QPoint from, QPoint to, documents::LineColour colour) override
        {
            m_target.drawLine(from, to, colour);
        }
        bool drawImage(const QRect &box, const QString &pngPath) override { return m_target.drawImage(box, pngPath); }
        void newPage() override { m_target.newPage(); }
        void setDocumentInfo(const documents::DocumentInfo &info) override { m_target.setDocumentInfo(info); }
        documents::SaveResult save(const QString &path) override { return m_target.save(path); }

    private:
        documents::RecordingCanvas &m_target;
    };
};
