/*
 * Draws three short horizontal lines at the page's left edge; `din` moves the outer two, not the
 * middle one.
 */
#include "foldmarks.h"

namespace documents {

void foldMarks(PageWriter &writer, bool din)
{
    const int first = din ? 105 : 99;
    const int second = din ? 210 : 198;
    writer.line(3, first, 7, first, kLightGrey);
    writer.line(3, 149, 9, 149, kLightGrey);
    writer.line(3, second, 7, second, kLightGrey);
}

} // namespace documents
