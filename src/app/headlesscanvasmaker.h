#pragma once

#include "documents/twopasses.h"

#include <memory>

namespace app {

// The canvas maker of the commands that run without the window module. None
// of them draws a document: invoice, report and expenses are handed to the
// module, which passes the PDF canvas (needsGuiApplication). Should a command
// here ever ask for a canvas all the same, the program stops with a German
// message instead of writing something that is not a PDF.
class HeadlessCanvasMaker final : public documents::CanvasMaker
{
public:
    [[noreturn]] std::unique_ptr<documents::Canvas> makeCanvas(int pass) override;
};

} // namespace app
