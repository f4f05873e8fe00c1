/*
 * Draws the head of a report's first page and builds the address text that goes into it.
 */
#include "reporthead.h"

namespace documents {

QString addressBlock(const records::ProjectMasterData &shown)
{
    return shown.address.join(QLatin1Char('\n')) + QLatin1Char('\n') + shown.email + QLatin1Char('\n') + shown.phone;
}

int reportHead(PageWriter &writer, const FrameSettings &frame, const QString &title, const QString &address)
{
    writer.setFont(frame.family, 14, true);
    writer.textBox(20, 20, 80, Alignment::Left, configLines(frame.ownerLine));
    // The title's lower edge sets where the address starts, so a title with more lines moves it
    // down.
    const int top = writer.textBox(110, 20, 80, Alignment::Right, title) + 2;
    writer.setFont(frame.family, 9, false);
    return writer.textBox(20, top, 100, Alignment::Left, address);
}

} // namespace documents
