#pragma once

#include "documentfailure.h"
#include "framesettings.h"
#include "pagewriter.h"

#include <optional>

namespace documents {

// The letterhead of the invoice's first page, drawn right after the fold
// marks: the logo stretched into its box, the sender line above the address
// window with its rule, the owner line (14 pt bold) and the `briefkopf`
// text (10 pt) below it at the right. A logo that cannot be loaded ends the
// document with its message.
std::optional<DocumentFailure> letterhead(PageWriter &writer, const FrameSettings &frame,
                                          const LetterheadSettings &settings);

} // namespace documents
