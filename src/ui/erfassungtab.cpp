/*
 * Builds the page on which a time entry is recorded, edited and reviewed, and shows the form's
 * state in it. The constructor works in stages: entry controls with their layout and bindings,
 * then the resume button and the stamp fields, then the review row. User actions run through the
 * binder to handlers of the logic, and render passes the form fields back to the widgets. The two
 * stamps are a special case, handled by a StampFieldsBinding that is also told about each render.
 */
#include "erfassungtab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "stampfieldsbinding.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

// The callbacks hold references to `logic` and its form beyond this constructor, so both must
// outlive the bindings.
ErfassungTab::ErfassungTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    // Qt's default tab order follows creation, so moving these lines also changes the order in
    // which the Tab key visits the controls.
    m_start = makeEdit(QStringLiteral("edStart"), this);
    m_stopp = makeEdit(QStringLiteral("edStopp"), this);
    m_go = makeButton(QStringLiteral("btGo"), this);
    m_erfassung = makeMemo(QStringLiteral("mErfassung"), this);
    m_category = makeCombo(QStringLiteral("cbCategory"), this);
    m_aufwand = makeEdit(QStringLiteral("edAufwand"), this);
    m_stk = makeEdit(QStringLiteral("edStk"), this);
    m_ohneBerechnung = makeCheck(QStringLiteral("cbOhneBerechnung"), this);
    m_speichern = makeButton(QStringLiteral("btErfassungSpeichern"), this);
    // A plain label for output only: it is not bound, and its text comes from lbSumTime in render.
    m_sumTime = new QLabel(this);
    m_sumTime->setObjectName(QStringLiteral("lbSumTime"));

    // The labels follow their fields because each is given its field as partner. Their empty
    // captions are filled in render.
    m_startLabel = makeLabel({}, m_start, this);
    m_stoppLabel = makeLabel({}, m_stopp, this);
    m_categoryLabel = makeLabel({}, m_category, this);
    m_aufwandLabel = makeLabel({}, m_aufwand, this);
    m_stkLabel = makeLabel({}, m_stk, this);

    // the stamps change only through the program
    const int stampWidth = m_start->fontMetrics().horizontalAdvance(QStringLiteral("00000000000000")) + 16;
    // Fourteen digits is the full length of a stamp, so the fixed width shows it whole. Both
    // fields use the width measured with the first one's font.
    for (QLineEdit *stamp : {m_start, m_stopp}) {
        stamp->setReadOnly(true);
        stamp->setFixedWidth(stampWidth);
    }
    m_go->setMinimumWidth(110);
    // Sized by a sample amount in the field's own font, plus a margin for frame and padding, so it
    // follows the font size.
    m_aufwand->setFixedWidth(m_aufwand->fontMetrics().horizontalAdvance(QStringLiteral("00.000,00")) + 16);
    m_stk->setFixedWidth(m_stk->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    // The width is based on 14 characters rather than on the longest category, so a long name does
    // not stretch the row.
    m_category->setMinimumContentsLength(14);
    m_category->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // two short rows each, so that the tab fits the smallest window: the
    // stamps one above the other with the button and the time beside them,
    // then category and billing flag above cost, count and save
    auto *times = new QGridLayout;
    times->addWidget(m_startLabel, 0, 0);
    times->addWidget(m_start, 0, 1);
    times->addWidget(m_go, 0, 2);
    times->addWidget(m_stoppLabel, 1, 0);
    times->addWidget(m_stopp, 1, 1);
    times->addWidget(m_sumTime, 1, 2, Qt::AlignLeft);
    // Column 3 takes the spare width and keeps the stamps and the button together on the left. The
    // resume button is placed in this column further down, aligned left so that it does not
    // stretch.
    times->setColumnStretch(3, 1);
    times->setHorizontalSpacing(8);

    auto *details = new QGridLayout;
    details->addWidget(m_categoryLabel, 0, 0);
    // Covers columns 1 to 3, the width of cost, count label and count in the row below. Column 4
    // stays empty and stretches, which pushes the billing flag and the save button to the right.
    details->addWidget(m_category, 0, 1, 1, 3);
    details->addWidget(m_ohneBerechnung, 0, 5);
    details->addWidget(m_aufwandLabel, 1, 0);
    details->addWidget(m_aufwand, 1, 1);
    details->addWidget(m_stkLabel, 1, 2, Qt::AlignRight);
    details->addWidget(m_stk, 1, 3);
    details->addWidget(m_speichern, 1, 5, Qt::AlignRight);
    details->setColumnStretch(4, 1);
    details->setHorizontalSpacing(8);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(times);
    layout->addSpacing(4);
    layout->addWidget(makeLabel(QStringLiteral("Tätigkeit, Aufwände, &Notizen"), m_erfassung, this));
    // The only item with a stretch factor, so extra window height goes to the text field.
    layout->addWidget(m_erfassung, 1);
    layout->addLayout(details);

    // binding
    binder.bindButton(m_go, [&logic] { logic.btgoclick(); });
    binder.bindButton(m_speichern, [&logic] { logic.bterfassungspeichernclick(); });
    binder.bindMemo(m_erfassung, form.mErfassung);
    binder.bindCombo(m_category, form.cbCategory);
    binder.bindEdit(m_aufwand, form.edAufwand);
    binder.bindEdit(m_stk, form.edStk);
    binder.bindCheck(m_ohneBerechnung, form.cbOhneBerechnung);
    // The amount is handed to the logic when the field loses focus, not on each key, so a
    // half-typed number is left alone. `form` refers to the logic's own form, so capturing it
    // stays valid after the constructor ends.
    binder.onFocusOut(m_aufwand, [&logic, &form] { logic.AmEndeGeld(form.edAufwand); });
    // Both number fields send their keys to the same logic function, which receives the control's
    // name to tell them apart and whose answer goes back to the filter.
    for (QLineEdit *edit : {m_aufwand, m_stk}) {
        binder.filterKeys(edit, [&logic](const QString &control, int key, const QString &text, bool ctrl) {
            return logic.keyPress(control, key, text, ctrl);
        });
    }

    // resume and the stamp fields
    m_continue = makeButton(QStringLiteral("btContinue"), this);
    // The grid already belongs to the page's layout here; adding to it later is allowed and puts
    // the button beside the go button.
    times->addWidget(m_continue, 0, 3, Qt::AlignLeft);
    binder.bindButton(m_continue, [&logic] { logic.btcontinueclick(); });
    // Takes both stamp edits, which is why they get no bindEdit above. It has to exist before the
    // first render, which calls it without a null check.
    m_stampFields = new StampFieldsBinding(logic, binder, m_start, m_stopp, this);
    // entry review: "&Prüfen" and, while it runs, the controls to step
    // through the entries, delete one and leave the marker entry
    m_pruefen = makeButton(QStringLiteral("btPruefen"), this);
    m_checkDown = makeButton(QStringLiteral("btCheckDown"), this);
    m_checkUp = makeButton(QStringLiteral("btCheckUp"), this);
    m_checkWeg = makeButton(QStringLiteral("btCheckWeg"), this);
    m_testEntry = makeCheck(QStringLiteral("cbTestEntry"), this);
    // the buttons may be narrower than the style would make them, so that
    // the row fits the smallest window; room for a bold caption
    const std::pair<QPushButton *, const forms::Button *> reviewButtons[] = {{m_pruefen, &form.btPruefen},
                                                                             {m_checkDown, &form.btCheckDown},
                                                                             {m_checkUp, &form.btCheckUp},
                                                                             {m_checkWeg, &form.btCheckWeg}};
    // Each button is paired with its form field because the button itself has not been given the
    // form's caption yet.
    for (const auto &[button, field] : reviewButtons) {
        // Works on a copy of the font: the bold version serves only for measuring and the button
        // keeps its own.
        QFont bold = button->font();
        bold.setBold(true);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The ampersand marks the shortcut key and is not drawn, so "&Prüfen" is measured as
        // "Prüfen". The removal works on a copy and leaves the form's caption intact. The width is
        // computed once, from the captions present at construction.
        button->setMinimumWidth(QFontMetrics(bold).horizontalAdvance(QString(field->caption).remove(u'&')) + 20);
    }
    auto *review = new QHBoxLayout;
    review->addWidget(m_pruefen);
    review->addWidget(m_checkDown);
    review->addWidget(m_checkUp);
    review->addWidget(m_checkWeg);
    review->addWidget(m_testEntry);
    review->addStretch(1);
    // Added last, so the review row sits at the bottom of the page, below the save button.
    layout->addLayout(review);
    binder.bindButton(m_pruefen, [&logic] { logic.btPruefenClick(); });
    binder.bindButton(m_checkDown, [&logic] { logic.btCheckDownClick(); });
    binder.bindButton(m_checkUp, [&logic] { logic.btCheckUpClick(); });
    binder.bindButton(m_checkWeg, [&logic] { logic.btCheckWegClick(); });
    binder.bindCheck(m_testEntry, form.cbTestEntry);
}

// Passes each form field to its widget, in roughly the order in which the controls were created.
void ErfassungTab::render(const forms::ProjektForm &form)
{
    renderEdit(m_startLabel, m_start, form.edStart);
    renderEdit(m_stoppLabel, m_stopp, form.edStopp);
    renderButton(m_go, form.btGo);
    renderLabel(m_sumTime, form.lbSumTime);
    renderMemo(m_erfassung, form.mErfassung);
    renderCombo(m_categoryLabel, m_category, form.cbCategory);
    renderEdit(m_aufwandLabel, m_aufwand, form.edAufwand);
    renderEdit(m_stkLabel, m_stk, form.edStk);
    renderCheck(m_ohneBerechnung, form.cbOhneBerechnung);
    renderButton(m_speichern, form.btErfassungSpeichern);
    // resume and the stamp fields
    renderButton(m_continue, form.btContinue);
    // Called after both stamp edits have been rendered, so the binding finds them already showing
    // the form's current values.
    m_stampFields->rendered(form);
    // entry review
    renderButton(m_pruefen, form.btPruefen);
    renderButton(m_checkDown, form.btCheckDown);
    renderButton(m_checkUp, form.btCheckUp);
    renderButton(m_checkWeg, form.btCheckWeg);
    renderCheck(m_testEntry, form.cbTestEntry);
}

} // namespace ui
