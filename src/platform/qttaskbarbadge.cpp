/*
 * Paints the window icon afresh on a transparent 64 x 64 canvas, in layers: the base icon, then
 * the progress bar, then the recording dot. It keeps no state, so the caller passes everything on
 * each change. With a null base the badge stands alone.
 */
#include "qttaskbarbadge.h"

#include <algorithm>
#include <QColor>
#include <QPainter>

namespace platform {

namespace {

constexpr int kSize = 64;

QColor barColour(TaskbarState state)
{
    switch (state) {
    case TaskbarState::Normal:
        return QColor(0x2ea043);
    case TaskbarState::Error:
        return QColor(0xd1242f);
    case TaskbarState::Paused:
        return QColor(0xd4a72c);
    case TaskbarState::Indeterminate:
        return QColor(0x2f81f7);
    case TaskbarState::None:
        break;
    }
    return {};
}

} // namespace

QPixmap badgedIcon(const QPixmap &base, TaskbarState state, int value, int maximum, bool running)
{
    QPixmap icon(kSize, kSize);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!base.isNull())
        painter.drawPixmap(icon.rect(), base.scaled(kSize, kSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    if (state != TaskbarState::None) {
        const QRect track(2, kSize - 12, kSize - 4, 10);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawRect(track);
        double fraction = 1.0;
        // The clamp holds values outside 0 to maximum within the bar, and a maximum of 0 gives an
        // empty bar instead of a division by zero.
        if (state != TaskbarState::Indeterminate)
            fraction = maximum > 0 ? std::clamp(double(value) / maximum, 0.0, 1.0) : 0.0;
        const QRect inner = track.adjusted(1, 1, -1, -1);
        // Rounded to whole pixels of the 58 px inside: 25 of 100 is 14.5 and fills 15, while 1 of
        // 1000 fills none.
        const int filled = int(inner.width() * fraction + 0.5);
        if (filled > 0) {
            painter.setBrush(barColour(state));
            painter.drawRect(QRect(inner.left(), inner.top(), filled, inner.height()));
        }
    }

    if (running) {
        // the recording badge in the top right corner, ringed to stand out on any icon
        const QRectF dot(kSize - 28, 2, 26, 26);
        // The 3 px pen straddles the outline, so the ring reaches 63.5 at the right and 0.5 at the
        // top, just inside the canvas.
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(QColor(0xe01b24));
        painter.drawEllipse(dot);
    }
    painter.end();
    return icon;
}

} // namespace platform
