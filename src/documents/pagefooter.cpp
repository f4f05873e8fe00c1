/*
 * Writes the page count and the owner line at the foot of the writer's current page, so it has to
 * run before the writer moves on.
 */
#include "pagefooter.h"

namespace documents {

void pageFooter(PageWriter &writer, const FrameSettings &frame, int pageNumber, int pageTotal)
{
    writer.setFont(frame.family, 9, false);
    writer.textBox(100, 280, 91, Alignment::Right,
                   frame.pageWord + QLatin1Char(' ') + QString::number(pageNumber) + QLatin1Char(' ') + frame.ofWord +
                       QLatin1Char(' ') + QString::number(pageTotal));
    // The plain form puts ordinary spaces around each bullet: "A|B" prints as "A • B".
    writer.textBox(20, 280, 150, Alignment::Left,
                   frame.plainOwnerBlanks
                       ? QString(frame.ownerLine).replace(QLatin1Char('|'), QStringLiteral(" \u2022 "))
                       : configBullets(frame.ownerLine));
}

} // namespace documents
