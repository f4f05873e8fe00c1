/*
 * Strikes out the text of marked tabs on top of the usual tab bar drawing. The setter keeps the
 * marked indexes in a set and asks for a repaint; the paint handler lets the base class draw first
 * and then adds a line for each mark that still names a tab.
 */
#include "struckouttabbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>

namespace ui {

StruckOutTabBar::StruckOutTabBar(QWidget *parent) : QTabBar(parent) {}

void StruckOutTabBar::setTabStruckOut(int index, bool struckOut)
{
    if (isTabStruckOut(index) == struckOut)
        return;
    if (struckOut)
        m_struckOut.insert(index);
    else
        m_struckOut.remove(index);
    update();
}

void StruckOutTabBar::paintEvent(QPaintEvent *event)
{
    QTabBar::paintEvent(event);
    if (m_struckOut.isEmpty())
        return;
    // a line through the middle of the text, in the text's colour
    QPainter painter(this);
    for (const int index : std::as_const(m_struckOut)) {
        if (index < 0 || index >= count())
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, index);
        const QRect textRect = style()->subElementRect(QStyle::SE_TabBarTabText, &option, this);
        // The "&" before a shortcut letter is not drawn, so it is taken out before measuring;
        // otherwise the line would overrun the text.
        const int width = option.fontMetrics.horizontalAdvance(QString(option.text).remove(QLatin1Char('&')));
        const int left = textRect.center().x() - width / 2;
        const int middle = textRect.center().y() + 1;
        const QPalette::ColorGroup group = isTabEnabled(index) ? QPalette::Active : QPalette::Disabled;
        painter.setPen(QPen(palette().color(group, foregroundRole()), 1));
        painter.drawLine(left, middle, left + width, middle);
    }
}

} // namespace ui
