#include "statustab.h"

#include "formrender.h"
#include "mainwindow/statustab.h"
#include "mainwindow/tfprojekt.h"
#include "meterbar.h"
#include "widgetfactory.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {

namespace {

// The object name of a field: the control's name in the form state.
QString controlName(forms::Edit forms::ProjektForm::*member)
{
    using F = forms::ProjektForm;
    static const QList<std::pair<forms::Edit F::*, const char16_t *>> names = {
        {&F::edAnzahlAlle, u"edAnzahlAlle"},
        {&F::edAnzahlAbrechnen, u"edAnzahlAbrechnen"},
        {&F::edZeitUnberechnet, u"edZeitUnberechnet"},
        {&F::edZeitAbrechnen, u"edZeitAbrechnen"},
        {&F::edGesamtdauer, u"edGesamtdauer"},
        {&F::edSummeAufwand, u"edSummeAufwand"},
        {&F::edSummeArbeit, u"edSummeArbeit"},
        {&F::edBereitsAbgerechnet, u"edBereitsAbgerechnet"},
        {&F::edSummeProjekt, u"edSummeProjekt"},
        {&F::edProjektAlles, u"edProjektAlles"},
        {&F::edGesamtZeitUnberechnet, u"edGesamtZeitUnberechnet"},
        {&F::edGesamtzeit, u"edGesamtzeit"},
        {&F::edVerbleibendesBudget, u"edVerbleibendesBudget"},
    };
    for (const auto &[field, name] : names) {
        if (field == member)
            return QString::fromUtf16(name);
    }
    return QString();
}

QLabel *makeHeading(const QString &name, QWidget *parent)
{
    auto *heading = new QLabel(parent);
    heading->setObjectName(name);
    // the budget line keeps its double blanks
    heading->setTextFormat(Qt::PlainText);
    return heading;
}

} // namespace

StatusTab::StatusTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    // read-only figures: nothing to bind, the tab's show handler fills them
    Q_UNUSED(logic)
    Q_UNUSED(binder)

    m_status = makeHeading(QStringLiteral("lbStatus"), this);
    m_projektstatus = makeHeading(QStringLiteral("lbProjektstatus"), this);

    // one grid for both groups, so that their columns line up: each label
    // above its field, three to a row at most, each group under its heading;
    // three columns fit the smallest window with the widest amounts
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    int gridRow = 0;
    for (const mainwindow::StatusGroup &group : mainwindow::statusGroups()) {
        if (gridRow > 0)
            grid->setRowMinimumHeight(gridRow++, 6);
        QLabel *heading = group.heading == &forms::ProjektForm::lbStatus ? m_status : m_projektstatus;
        grid->addWidget(heading, gridRow++, 0, 1, -1);
        for (const auto &members : group.rows) {
            for (qsizetype column = 0; column < members.size(); ++column) {
                Field field;
                field.member = members.at(column);
                field.edit = makeEdit(controlName(field.member), this);
                field.edit->setReadOnly(true);
                field.edit->setAlignment(Qt::AlignRight);
                field.edit->setFixedWidth(
                    field.edit->fontMetrics().horizontalAdvance(QStringLiteral("-00.000.000,00 €")) + 16);
                field.label = makeLabel({}, field.edit, this);
                auto *cell = new QVBoxLayout;
                cell->setSpacing(1);
                cell->addWidget(field.label);
                cell->addWidget(field.edit);
                grid->addLayout(cell, gridRow, int(column));
                m_fields.append(field);
            }
            ++gridRow;
        }
    }
    // the columns sit together on the left
    grid->setColumnStretch(3, 1);

    // the meter with the overrun beside it; the overrun keeps its place
    // while hidden, so the bar does not change its length
    m_budgetMeter = new MeterBar(this);
    m_budgetMeter->setObjectName(QStringLiteral("BudgetMeter"));
    m_budgetMeter->setTextVisible(true);
    m_budgetMeter->setAlignment(Qt::AlignCenter);
    m_overBudget = new QLabel(this);
    m_overBudget->setObjectName(QStringLiteral("lbOverBudget"));
    m_overBudget->setTextFormat(Qt::PlainText);
    m_overBudget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_overBudget->setMinimumWidth(m_overBudget->fontMetrics().horizontalAdvance(QStringLiteral("00000% »")) + 8);
    QSizePolicy keepPlace = m_overBudget->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    m_overBudget->setSizePolicy(keepPlace);
    auto *meterRow = new QHBoxLayout;
    meterRow->addWidget(m_budgetMeter, 1);
    meterRow->addWidget(m_overBudget);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(12);
    layout->addLayout(meterRow);
    layout->addStretch(1);
}

void StatusTab::render(const forms::ProjektForm &form)
{
    renderLabel(m_status, form.lbStatus);
    renderLabel(m_projektstatus, form.lbProjektstatus);
    for (const Field &field : std::as_const(m_fields))
        renderEdit(field.label, field.edit, form.*field.member);
    renderMeter(m_budgetMeter, form.BudgetMeter);
    renderLabel(m_overBudget, form.lbOverBudget);
}

} // namespace ui
