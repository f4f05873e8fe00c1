#pragma once

#include <QSet>
#include <QTabBar>

namespace ui {

// A tab bar that can show a tab's text struck out, as the main window marks
// the reports tab while the entry review runs.
class StruckOutTabBar final : public QTabBar
{
    Q_OBJECT

public:
    explicit StruckOutTabBar(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StruckOutTabBar)

    void setTabStruckOut(int index, bool struckOut);
    bool isTabStruckOut(int index) const { return m_struckOut.contains(index); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSet<int> m_struckOut;
};

} // namespace ui
