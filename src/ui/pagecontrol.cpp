#include "pagecontrol.h"

#include "struckouttabbar.h"

#include <QApplication>
#include <QTabBar>
#include <utility>

namespace ui {

namespace {

// Where the focus goes on a page that is shown: the control that last had it
// there, else the page's first control that takes the focus by the Tab key.
QWidget *focusTarget(QWidget *page)
{
    QWidget *last = page->focusWidget();
    if (last && last != page && last->isVisible() && last->isEnabled())
        return last;
    for (QWidget *next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !next->focusProxy() &&
            next->isVisible() && next->isEnabled())
            return next;
    }
    return nullptr;
}

} // namespace

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    // the bar's change reaches leavePage before the tab widget changes the
    // pages, and enterPage after it
    auto *bar = new StruckOutTabBar(this);
    connect(bar, &QTabBar::currentChanged, this, &PageControl::leavePage);
    setTabBar(bar);
    connect(bar, &QTabBar::currentChanged, this, &PageControl::enterPage);
}

void PageControl::leavePage(int index)
{
    Q_EMIT tabChosen(index);
    // the page shown is still the one being left
    QWidget *leaving = currentWidget();
    QWidget *focused = QApplication::focusWidget();
    if (leaving && focused && leaving->isAncestorOf(focused)) {
        m_focusParked = true;
        tabBar()->setFocus(Qt::OtherFocusReason);
    }
}

void PageControl::enterPage()
{
    if (!std::exchange(m_focusParked, false) || QApplication::focusWidget() != tabBar())
        return; // the focus was not on the page left, or was put elsewhere meanwhile
    if (QWidget *page = currentWidget()) {
        if (QWidget *target = focusTarget(page))
            target->setFocus(Qt::OtherFocusReason);
    }
}

void PageControl::setTabStruckOut(int index, bool struckOut)
{
    static_cast<StruckOutTabBar *>(tabBar())->setTabStruckOut(index, struckOut);
}

bool PageControl::isTabStruckOut(int index) const
{
    return static_cast<const StruckOutTabBar *>(tabBar())->isTabStruckOut(index);
}

} // namespace ui
