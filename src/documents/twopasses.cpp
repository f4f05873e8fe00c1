/*
 * Calls the layout twice, each time with a new canvas, writer and pages, so that only the page
 * total passes from the first run to the second.
 */
#include "twopasses.h"

#include "pagewriter.h"

namespace documents {

TwoPasses runTwoPasses(CanvasMaker &maker, const FrameSettings &frame, const PassLayout &layout)
{
    TwoPasses result;
    for (int pass = 1; pass <= 2; ++pass) {
        std::unique_ptr<Canvas> canvas = maker.makeCanvas(pass);
        PageWriter writer(*canvas);
        DocumentPages pages(writer, frame, pass, result.pageTotal);
        pages.startFirstPage();
        if (std::optional<DocumentFailure> failure = layout(pages)) {
            result.failure = std::move(failure);
            return result;
        }
        pages.lastFooter();
        result.pageTotal = pages.pageTotal();
        // Moving the pointer leaves the canvas itself in place, so the writer still refers to a
        // living object.
        if (pass == 2)
            result.canvas = std::move(canvas);
    }
    return result;
}

} // namespace documents
