#include "autotab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {

AutoTab::AutoTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    auto *recording = new QGroupBox(QStringLiteral("Automatische Zeiterfassung"), this);
    m_autolog = makeCheck(QStringLiteral("cbAutolog"), recording);
    m_autologToggle = makeCheck(QStringLiteral("cbAutologToggle"), recording);
    m_autoProjekt = makeEdit(QStringLiteral("edAutoProjekt"), recording);
    m_autoMinEintrag = makeEdit(QStringLiteral("edAutoMinEintrag"), recording);
    m_autoProjektLabel = makeLabel({}, m_autoProjekt, recording);
    m_autoMinEintragLabel = makeLabel({}, m_autoMinEintrag, recording);

    auto *rows = new QFormLayout(recording);
    rows->addRow(m_autolog);
    rows->addRow(m_autologToggle);
    rows->addRow(m_autoProjektLabel, m_autoProjekt);
    rows->addRow(m_autoMinEintragLabel, m_autoMinEintrag);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(recording);
    layout->addStretch(1);

    binder.bindCheck(m_autolog, form.cbAutolog);
    binder.bindCheck(m_autologToggle, form.cbAutologToggle);
    binder.bindEdit(m_autoProjekt, form.edAutoProjekt);
    binder.bindEdit(m_autoMinEintrag, form.edAutoMinEintrag);
}

void AutoTab::render(const forms::ProjektForm &form)
{
    renderCheck(m_autolog, form.cbAutolog);
    renderCheck(m_autologToggle, form.cbAutologToggle);
    renderEdit(m_autoProjektLabel, m_autoProjekt, form.edAutoProjekt);
    renderEdit(m_autoMinEintragLabel, m_autoMinEintrag, form.edAutoMinEintrag);
}

} // namespace ui
