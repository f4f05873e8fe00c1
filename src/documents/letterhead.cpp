#include "letterhead.h"

namespace documents {

std::optional<DocumentFailure> letterhead(PageWriter &writer, const FrameSettings &frame,
                                          const LetterheadSettings &settings)
{
    if (!settings.logoPath.isEmpty()) {
        // width and height are used as given, whatever the picture's proportions
        const int left = writer.pixels(settings.logoLeft);
        const int top = writer.pixels(10);
        const QRect box(left, top, writer.pixels(settings.logoWidth), writer.pixels(settings.logoHeight));
        if (!writer.imagePixels(box, settings.logoPath))
            return logoNotLoadable();
    }

    writer.setFont(frame.family, 6, false);
    writer.textBox(20, 45, 75, Alignment::Centre, configBullets(settings.senderLine));
    // the rule is placed with the pixels per millimetre rounded to a whole
    // number, which puts it just below the 6 pt line
    const int k = roundHalfEven(writer.pixelsPerMillimetre());
    writer.linePixels(QPoint(20 * k, 46 * k), QPoint(90 * k, 46 * k), kLightGrey);

    writer.setFont(frame.family, 14, true);
    QString owner = frame.ownerLine;
    owner.replace(QLatin1Char('|'), QLatin1Char('\n'));
    const int ownerBottom = writer.textBox(100, 10, 91, Alignment::Right, owner);

    writer.setFont(frame.family, 10, false);
    writer.textBox(100, ownerBottom, 91, Alignment::Right, configLines(settings.briefkopf));
    return std::nullopt;
}

} // namespace documents
