#pragma once

#include "canvas.h"
#include "documentfailure.h"

#include <memory>
#include <optional>
#include <QString>

namespace documents {

// The finished document of a report's printing pass, not yet saved.
struct ReportDocument final
{
    std::unique_ptr<Canvas> canvas;
    // the file the document goes to
    QString path;
    int pageTotal = 0;
    std::optional<DocumentFailure> failure;
};

} // namespace documents
