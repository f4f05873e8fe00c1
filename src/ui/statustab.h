#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;

// Tab "Status": the remaining budget and the budget meter.
class StatusTab final : public QWidget
{
    Q_OBJECT

public:
    StatusTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StatusTab)

    void render(const forms::ProjektForm &form);

private:
    QLabel *m_budgetLabel = nullptr;
    QLineEdit *m_verbleibendesBudget = nullptr;
    QProgressBar *m_budgetMeter = nullptr;
};

} // namespace ui
