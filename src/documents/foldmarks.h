#pragma once

#include "pagewriter.h"

namespace documents {

// The three light grey marks at the left edge of the current page: the
// fold marks at 99 and 198 mm (the page in thirds) or, with `din`, at 105
// and 210 mm (DIN 5008), and the longer hole mark at 149 mm.
void foldMarks(PageWriter &writer, bool din);

} // namespace documents
