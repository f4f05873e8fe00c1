/*
 * Builds the tab's widgets once and afterwards only copies form state into them. The constructor
 * creates the controls, lays them out in two group boxes and registers them with the binder, whose
 * callbacks lead into the logic object. The render method passes each form field to its widget and
 * can be repeated whenever the form has changed. Captions come from the form too, so the labels
 * stay empty until the first render.
 */
#include "autotab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

// The callbacks capture `logic` by reference, so it must outlive every binding that can still call
// them.
AutoTab::AutoTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    // the desktop's autostart entry
    auto *autostart = new QGroupBox(QStringLiteral("Autostart"), this);
    m_autostart = makeButton(QStringLiteral("btAutostart"), autostart);
    // This box gets no binding below; its state is set from the form in render.
    m_autoStartAktiv = makeCheck(QStringLiteral("ckAutoStartAktiv"), autostart);
    auto *autostartRow = new QHBoxLayout(autostart);
    autostartRow->addWidget(m_autostart);
    autostartRow->addSpacing(12);
    autostartRow->addWidget(m_autoStartAktiv);
    autostartRow->addStretch(1);

    auto *recording = new QGroupBox(QStringLiteral("Automatische Zeiterfassung"), this);
    m_autolog = makeCheck(QStringLiteral("cbAutolog"), recording);
    m_autologToggle = makeCheck(QStringLiteral("cbAutologToggle"), recording);
    m_autoProjekt = makeEdit(QStringLiteral("edAutoProjekt"), recording);
    m_autologButton = makeButton(QStringLiteral("btAutolog"), recording);
    m_autoMinEintrag = makeEdit(QStringLiteral("edAutoMinEintrag"), recording);
    m_autologKonf = makeButton(QStringLiteral("btAutologKonf"), recording);
    // Made after the edits because each label is handed the edit it belongs to. The empty text is
    // filled by renderEdit.
    m_autoProjektLabel = makeLabel({}, m_autoProjekt, recording);
    m_autoMinEintragLabel = makeLabel({}, m_autoMinEintrag, recording);

    // Created without a parent; the form layout takes ownership when the row is added.
    auto *projectRow = new QHBoxLayout;
    projectRow->addWidget(m_autoProjekt, 1);
    projectRow->addWidget(m_autologButton);
    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(m_autologKonf);

    // Rows added without a label span both columns, so the check boxes and the save button use the
    // full width, while the two edits line up behind their labels.
    auto *rows = new QFormLayout(recording);
    rows->addRow(m_autolog);
    rows->addRow(m_autologToggle);
    rows->addRow(m_autoProjektLabel, projectRow);
    rows->addRow(m_autoMinEintragLabel, m_autoMinEintrag);
    rows->addRow(saveRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(autostart);
    layout->addWidget(recording);
    layout->addStretch(1);

    // Bindings come last, when all widgets exist. Those without a callback name only the form
    // field, so no handler of the logic is called from here for them.
    binder.bindButton(m_autostart, [&logic] { logic.btAutostartClick(); });
    binder.bindCheck(m_autolog, form.cbAutolog, [&logic] { logic.cbAutologClick(); });
    binder.bindCheck(m_autologToggle, form.cbAutologToggle);
    binder.bindEdit(m_autoProjekt, form.edAutoProjekt);
    binder.bindButton(m_autologButton, [&logic] { logic.btAutologClick(); });
    binder.bindEdit(m_autoMinEintrag, form.edAutoMinEintrag);
    binder.bindButton(m_autologKonf, [&logic] { logic.btAutologKonfClick(); });
}

// Passes the labels together with their edits, so that a caption and its field are updated in one
// step.
void AutoTab::render(const forms::ProjektForm &form)
{
    renderButton(m_autostart, form.btAutostart);
    renderCheck(m_autoStartAktiv, form.ckAutoStartAktiv);
    renderCheck(m_autolog, form.cbAutolog);
    renderCheck(m_autologToggle, form.cbAutologToggle);
    renderEdit(m_autoProjektLabel, m_autoProjekt, form.edAutoProjekt);
    renderButton(m_autologButton, form.btAutolog);
    renderEdit(m_autoMinEintragLabel, m_autoMinEintrag, form.edAutoMinEintrag);
    renderButton(m_autologKonf, form.btAutologKonf);
}

} // namespace ui
