#pragma once

#include "forms/projektform.h"

#include <QList>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;
class MeterBar;

// Tab "Status": the open figures under one heading, the invoiced figures,
// the remaining budget and the budget meter under the other; all read-only,
// filled by the tab's show handler.
class StatusTab final : public QWidget
{
    Q_OBJECT

public:
    StatusTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StatusTab)

    void render(const forms::ProjektForm &form);

private:
    struct Field final
    {
        forms::Edit forms::ProjektForm::*member = nullptr;
        QLabel *label = nullptr;
        QLineEdit *edit = nullptr;
    };

    QLabel *m_status = nullptr;
    QLabel *m_projektstatus = nullptr;
    QList<Field> m_fields;
    MeterBar *m_budgetMeter = nullptr;
    QLabel *m_overBudget = nullptr;
};

} // namespace ui
