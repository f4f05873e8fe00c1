#pragma once

#include "documents/recordingcanvas.h"
#include "documents/twopasses.h"

#include <memory>

// Recording canvases for the documents of the window's logic; keeps the
// printing pass's canvas of the last document (its save() writes the
// recorded texts).
struct RecordingCanvases final : documents::CanvasMaker
{
    std::unique_ptr<documents::Canvas> makeCanvas(int pass) override
    {
        auto canvas = std::make_unique<documents::RecordingCanvas>();
        if (pass == 2)
            printed = canvas.get();
        return canvas;
    }
    documents::RecordingCanvas *printed = nullptr;
};
