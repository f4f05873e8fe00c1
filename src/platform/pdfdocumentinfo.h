#pragma once

#include "documents/canvas.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Completes a PDF/A-1b file as QPdfWriter leaves it: the document info gets
// Title, Author, Subject, Creator and CreationDate (empty texts left out),
// the XMP metadata is rewritten to say the same, and every embedded font
// gets the six-letter tag that marks it as a subset. Returns the new file,
// or an empty array and the German reason in `error`.
QByteArray completePdf(const QByteArray &pdf, const documents::DocumentInfo &info, QString *error);

} // namespace platform
