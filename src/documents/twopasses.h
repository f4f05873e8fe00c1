#pragma once

#include "canvas.h"
#include "documentfailure.h"
#include "documentpages.h"
#include "framesettings.h"

#include <functional>
#include <memory>
#include <optional>

namespace documents {

// Gives each pass a document of its own. The measuring pass's document is
// discarded, so it needs to measure exactly as the printing pass's does, but
// need not draw.
class CanvasMaker
{
public:
    virtual ~CanvasMaker() = default;
    virtual std::unique_ptr<Canvas> makeCanvas(int pass) = 0;
};

// The content of one pass, drawn after the first page's fold marks and
// before the last page's footer. Every pass starts from the same state, so
// the layout resets its sums and counters when it is called; it may draw
// differently in the printing pass (pages.pass() == 2) only where the page
// count does not depend on it.
using PassLayout = std::function<std::optional<DocumentFailure>(DocumentPages &pages)>;

struct TwoPasses final
{
    // the printing pass's document, to be saved; null after a failure
    std::unique_ptr<Canvas> canvas;
    int pageTotal = 0;
    std::optional<DocumentFailure> failure;
};

// Lays a document out twice: the measuring pass counts the pages and is
// discarded, the printing pass draws with that page total in every footer.
// A failure of either pass ends the run without a document.
TwoPasses runTwoPasses(CanvasMaker &maker, const FrameSettings &frame, const PassLayout &layout);

} // namespace documents
