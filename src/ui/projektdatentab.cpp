/*
 * Builds the page in one pass: it creates the controls, arranges them in two columns above the
 * description field, and ties each control to its field of the logic's form. User input travels
 * through the binder to the form and, for some controls, on to a handler of the logic. The
 * opposite way is render(), which puts a form's contents into the same controls. Labels whose text
 * is empty here are handed to the render helpers together with their field.
 */
#include "projektdatentab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

ProjektdatenTab::ProjektdatenTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    // The bindings and lambdas below keep references to the logic and to this form, so both have
    // to stay alive as long as the page can send events.
    forms::ProjektForm &form = logic.form();

    // made in the order the Tab key walks through them
    m_anschrift = makeMemo(QStringLiteral("mAnschrift"), this);
    m_telefon = makeEdit(QStringLiteral("edTelefon"), this);
    m_email = makeEdit(QStringLiteral("edEMailAdresse"), this);
    m_briefanrede = makeEdit(QStringLiteral("edBriefanrede"), this);
    m_projektname = makeEdit(QStringLiteral("edProjektname"), this);
    m_auftrag = makeEdit(QStringLiteral("edAuftrag"), this);
    m_satz = makeEdit(QStringLiteral("edSatz"), this);
    m_budget = makeEdit(QStringLiteral("edBudget"), this);
    m_festpreis = makeCheck(QStringLiteral("cbFestpreis"), this);
    m_budgetTimeOnly = makeCheck(QStringLiteral("cbBudgetTimeOnly"), this);
    m_budgetFloat = makeCheck(QStringLiteral("cbBudgetFloat"), this);
    // The group box comes before its selector because it is the selector's parent.
    auto *rounding = new QGroupBox(QStringLiteral("Erfasste Zeit auf"), this);
    m_teiler = makeCombo(QStringLiteral("cbTeiler"), rounding);
    // Qt shows this text while no entry is selected, that is, while the current index is -1.
    m_teiler->setPlaceholderText(QStringLiteral("kein"));
    m_notizen = makeMemo(QStringLiteral("mNotizen"), this);
    m_datenSichern = makeButton(QStringLiteral("btDatenSichern"), this);

    // The labels take no focus, so making them after the controls leaves the Tab order alone.
    m_telefonLabel = makeLabel({}, m_telefon, this);
    m_emailLabel = makeLabel({}, m_email, this);
    m_briefanredeLabel = makeLabel({}, m_briefanrede, this);
    m_projektnameLabel = makeLabel({}, m_projektname, this);
    m_auftragLabel = makeLabel({}, m_auftrag, this);
    m_satzLabel = makeLabel({}, m_satz, this);
    m_budgetLabel = makeLabel({}, m_budget, this);
    // This label and its selector are children of the group box, whose own layout places them.
    m_teilerLabel = makeLabel({}, m_teiler, rounding);

    // address and contact on the left, the project and its billing on the
    // right; where a column is too narrow for a label beside its field (the
    // smallest window), the field goes below its label
    m_anschrift->setFixedHeight(m_anschrift->fontMetrics().lineSpacing() * 4 + 12);
    // Measured in the field's font, so it grows with the font size. This minimum also decides when
    // a row wraps: the form layout moves a field below its label once the two no longer fit side
    // by side.
    const int fieldWidth = m_telefon->fontMetrics().horizontalAdvance(QStringLiteral("name@example.com")) + 40;
    for (QWidget *field :
         std::initializer_list<QWidget *>{m_anschrift, m_telefon, m_email, m_briefanrede, m_projektname, m_auftrag})
        field->setMinimumWidth(fieldWidth);
    auto *contact = new QFormLayout;
    contact->setRowWrapPolicy(QFormLayout::WrapLongRows);
    contact->addRow(makeLabel(QStringLiteral("&Anschrift"), m_anschrift, this), m_anschrift);
    contact->addRow(m_telefonLabel, m_telefon);
    contact->addRow(m_emailLabel, m_email);
    contact->addRow(m_briefanredeLabel, m_briefanrede);

    // The sample is the widest amount the field is meant to show in full, nine digits before the
    // comma and two after it. A fixed width keeps both money fields equal however wide the column
    // gets.
    const int moneyWidth = m_satz->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,00")) + 16;
    m_satz->setFixedWidth(moneyWidth);
    m_budget->setFixedWidth(moneyWidth);
    auto *switches = new QGridLayout;
    switches->addWidget(m_festpreis, 0, 0);
    switches->addWidget(m_budgetTimeOnly, 0, 1);
    // The third switch spans both columns of the second row, so its caption doesn't widen the
    // first column. The empty third column takes the spare width and keeps the switches to the
    // left.
    switches->addWidget(m_budgetFloat, 1, 0, 1, 2);
    switches->setColumnStretch(2, 1);
    auto *roundingLayout = new QHBoxLayout(rounding);
    roundingLayout->addWidget(m_teilerLabel);
    roundingLayout->addWidget(m_teiler);
    roundingLayout->addStretch(1);
    auto *project = new QFormLayout;
    project->setRowWrapPolicy(QFormLayout::WrapLongRows);
    project->addRow(m_projektnameLabel, m_projektname);
    project->addRow(m_auftragLabel, m_auftrag);
    project->addRow(m_satzLabel, m_satz);
    project->addRow(m_budgetLabel, m_budget);
    // A row given without a label spans the label and field columns together.
    project->addRow(switches);
    project->addRow(rounding);

    // both columns keep their rows together at the top
    auto *left = new QVBoxLayout;
    left->addLayout(contact);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addLayout(project);
    right->addStretch(1);
    auto *columns = new QHBoxLayout;
    // Equal stretch factors share the spare width evenly between the two columns.
    columns->addLayout(left, 1);
    columns->addSpacing(16);
    columns->addLayout(right, 1);

    auto *saveRow = new QHBoxLayout;
    saveRow->addStretch(1);
    saveRow->addWidget(m_datenSichern);

    // Only this layout is installed on the page itself. The nested layouts are made without a
    // parent and get their owner when they are added.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addSpacing(4);
    layout->addWidget(makeLabel(QStringLiteral("Projekt&beschreibung"), m_notizen, this));
    // The description is the only entry with a stretch factor, so extra window height goes to it
    // and not to the columns.
    layout->addWidget(m_notizen, 1);
    layout->addLayout(saveRow);

    // binding
    binder.bindMemo(m_anschrift, form.mAnschrift);
    binder.bindEdit(m_telefon, form.edTelefon);
    binder.bindEdit(m_email, form.edEMailAdresse);
    binder.bindEdit(m_briefanrede, form.edBriefanrede);
    // Besides storing the text, a change of the project name calls the logic; the other edits are
    // bound to their field alone.
    binder.bindEdit(m_projektname, form.edProjektname, [&logic] { logic.edProjektnameChange(); });
    binder.bindEdit(m_auftrag, form.edAuftrag);
    binder.bindEdit(m_satz, form.edSatz);
    binder.bindEdit(m_budget, form.edBudget);
    binder.bindCheck(m_festpreis, form.cbFestpreis, [&logic] { logic.cbfestpreisclick(); });
    binder.bindCheck(m_budgetTimeOnly, form.cbBudgetTimeOnly);
    binder.bindCheck(m_budgetFloat, form.cbBudgetFloat);
    binder.bindCombo(m_teiler, form.cbTeiler);
    binder.bindMemo(m_notizen, form.mNotizen);
    binder.bindButton(m_datenSichern, [&logic] { logic.btdatensichernclick(); });
    // The money fields are finished when the focus leaves them, not at each keystroke. Both use
    // the same handler, which is told which form field to work on.
    binder.onFocusOut(m_satz, [&logic, &form] { logic.AmEndeGeld(form.edSatz); });
    binder.onFocusOut(m_budget, [&logic, &form] { logic.AmEndeGeld(form.edBudget); });
    // One filter serves all the single-line fields. It passes on the control's name so that the
    // logic can tell them apart, and returns the logic's answer to the binder.
    for (QLineEdit *edit : {m_telefon, m_email, m_briefanrede, m_auftrag, m_projektname, m_satz, m_budget}) {
        binder.filterKeys(edit, [&logic](const QString &control, int key, const QString &text, bool ctrl) {
            return logic.keyPress(control, key, text, ctrl);
        });
    }
    // the e-mail field's menu: "E-Mail schreiben" before the editing items
    m_email->setContextMenuPolicy(Qt::CustomContextMenu);
    // A new menu is built for each request. The binder and the logic are captured by reference, as
    // in the bindings above.
    connect(m_email, &QLineEdit::customContextMenuRequested, this, [this, &binder, &logic](const QPoint &pos) {
        QMenu *menu = m_email->createStandardContextMenu();
        // setParent() without flags would clear the window flags and turn the menu into an
        // embedded child widget, so its popup flags are passed along.
        menu->setParent(m_email, menu->windowFlags());
        menu->setObjectName(QStringLiteral("pmEMailAdresse"));
        auto *send = new QAction(QStringLiteral("E-Mail schreiben"), menu);
        send->setObjectName(QStringLiteral("pmEMailSenden"));
        // Inserting before the current first action puts the new one on top. For an empty menu
        // value(0) is null, and Qt then appends.
        menu->insertAction(menu->actions().value(0), send);
        // The list is read again because the insertion has shifted it: index 1 is now the former
        // first item, so the separator lands between it and the new entry.
        menu->insertSeparator(menu->actions().value(1));
        connect(send, &QAction::triggered, this,
                [&binder, &logic] { binder.runCommand([&logic] { logic.pmEMailSendenClick(); }); });
        // The menu stays open after this lambda returns and frees itself, and the actions it owns,
        // when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_email->mapToGlobal(pos));
    });
}

// Every control bound in the constructor has its counterpart here, so a new field needs a line in
// both places. The form is only read. The address and description labels don't appear, because
// their captions are fixed at construction.
void ProjektdatenTab::render(const forms::ProjektForm &form)
{
    renderMemo(m_anschrift, form.mAnschrift);
    renderEdit(m_telefonLabel, m_telefon, form.edTelefon);
    renderEdit(m_emailLabel, m_email, form.edEMailAdresse);
    renderEdit(m_briefanredeLabel, m_briefanrede, form.edBriefanrede);
    renderEdit(m_projektnameLabel, m_projektname, form.edProjektname);
    renderEdit(m_auftragLabel, m_auftrag, form.edAuftrag);
    renderEdit(m_satzLabel, m_satz, form.edSatz);
    renderEdit(m_budgetLabel, m_budget, form.edBudget);
    renderCheck(m_festpreis, form.cbFestpreis);
    renderCheck(m_budgetTimeOnly, form.cbBudgetTimeOnly);
    renderCheck(m_budgetFloat, form.cbBudgetFloat);
    renderCombo(m_teilerLabel, m_teiler, form.cbTeiler);
    renderMemo(m_notizen, form.mNotizen);
    renderButton(m_datenSichern, form.btDatenSichern);
}

} // namespace ui
