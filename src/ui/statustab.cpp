#include "statustab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

namespace ui {

StatusTab::StatusTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    Q_UNUSED(logic)
    Q_UNUSED(binder)

    m_verbleibendesBudget = makeEdit(QStringLiteral("edVerbleibendesBudget"), this);
    m_verbleibendesBudget->setReadOnly(true);
    m_verbleibendesBudget->setMaximumWidth(
        m_verbleibendesBudget->fontMetrics().horizontalAdvance(QStringLiteral("-000.000.000,00")) + 16);
    m_budgetLabel = makeLabel(QStringLiteral("Verbleibendes Budget:"), m_verbleibendesBudget, this);
    m_budgetMeter = new QProgressBar(this);
    m_budgetMeter->setObjectName(QStringLiteral("BudgetMeter"));
    m_budgetMeter->setRange(0, 100);

    auto *rows = new QFormLayout;
    rows->addRow(m_budgetLabel, m_verbleibendesBudget);
    rows->addRow(m_budgetMeter);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(rows);
    layout->addStretch(1);
}

void StatusTab::render(const forms::ProjektForm &form)
{
    // the label is the field's own, the form gives it no caption
    renderEdit(nullptr, m_verbleibendesBudget, form.edVerbleibendesBudget);
    m_budgetLabel->setVisible(form.edVerbleibendesBudget.visible);
    renderMeter(m_budgetMeter, form.BudgetMeter);
}

} // namespace ui
