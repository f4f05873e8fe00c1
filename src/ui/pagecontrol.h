#pragma once

#include <QTabWidget>

namespace ui {

// The tabs of the main window. Changing pages, Qt hides the page being left
// first; a control on it that has the focus then hands the focus on to the
// next control of the window, which (every later page being hidden) is the
// project selector, whose enter and leave handlers would run for nothing and
// show the recording tab again. Here the focus waits on the tab bar while the
// pages change and then goes into the new page, as Qt would put it there.
// The choice of a tab is told before the pages change, so that the leave
// handler of the control being left already sees the chosen tab.
class PageControl final : public QTabWidget
{
    Q_OBJECT

public:
    explicit PageControl(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(PageControl)

    // the tab's text shown struck out (the reports tab during the review)
    void setTabStruckOut(int index, bool struckOut);
    bool isTabStruckOut(int index) const;

Q_SIGNALS:
    // A tab was chosen, by the user or by the program; its page is not shown
    // yet. currentChanged() follows once it is.
    void tabChosen(int index);

private:
    void leavePage(int index);
    void enterPage();

    bool m_focusParked = false;
};

} // namespace ui
