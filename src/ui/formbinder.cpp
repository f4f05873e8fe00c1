/*
 * Carries user input from widgets into the form and brings the result back to the screen. A change
 * is written into its field first, then the handler runs on that state, and run() ends in
 * render(), which calls the window's render function. Focus and key events take the same path
 * through eventFilter, which looks up one handler per widget. Bound fields are held by reference,
 * so the form must outlive these connections.
 */
#include "formbinder.h"

#include "formrender.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

namespace ui {

namespace {

// Focus that moves inside the window; a dialog, a drop-down list or another
// program taking the keyboard leaves the control where it was.
bool movedByUser(const QFocusEvent *event)
{
    // Other reasons count, among them Qt::OtherFocusReason, with which the window's render sets
    // the focus, so a render can set off focus handlers.
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

FormBinder::FormBinder(Handler render, Handler moveNext, QObject *parent)
    : QObject(parent), m_render(std::move(render)), m_moveNext(std::move(moveNext))
{
}

void FormBinder::run(const Handler &handler)
{
    handler();
    render();
}

void FormBinder::runCommand(const Handler &handler)
{
    QWidget *focused = QApplication::focusWidget();
    // Only a line edit with a leave handler needs the extra step; with no focus widget the cast
    // gives null and the command simply runs.
    const auto found = qobject_cast<QLineEdit *>(focused) ? m_focusOut.constFind(focused) : m_focusOut.cend();
    if (found == m_focusOut.cend()) {
        run(handler);
        return;
    }
    run(*found);
    // If the command itself takes the focus away, eventFilter sees this pointer and skips the
    // leave handler, which has just run.
    m_left = focused;
    run(handler);
    m_left = nullptr;
}

void FormBinder::render()
{
    // A call from inside m_render only leaves a note for the loop below. Example: pass 0 moves the
    // focus, the leave handler changes the form and asks for a render, pass 1 shows the change
    // and, with no new request, ends the loop.
    if (m_rendering) {
        m_renderAgain = true;
        return;
    }
    m_rendering = true;
    // a render that moves the focus may run a focus handler, which changes
    // the form again; a few passes settle it
    for (int pass = 0; pass < 4; ++pass) {
        m_renderAgain = false;
        m_render();
        if (!m_renderAgain)
            break;
    }
    m_rendering = false;
}

void FormBinder::bindEdit(QLineEdit *widget, forms::Edit &field, Handler changed)
{
    connect(widget, &QLineEdit::textEdited, this, [this, &field, changed = std::move(changed)](const QString &text) {
        field.text = text;
        if (changed)
            run(changed);
    });
}

void FormBinder::bindMemo(QPlainTextEdit *widget, forms::Memo &field)
{
    // textChanged also fires when the program sets the text; renderMemo blocks it, so rendering
    // does not write back. Storing the text starts no render.
    connect(widget, &QPlainTextEdit::textChanged, this, [widget, &field] { field.text = memoText(widget); });
}

void FormBinder::bindCheck(QCheckBox *widget, forms::CheckBox &field, Handler clicked)
{
    connect(widget, &QCheckBox::clicked, this, [this, &field, clicked = std::move(clicked)](bool checked) {
        field.checked = checked;
        if (clicked)
            run(clicked);
    });
}

void FormBinder::bindCombo(QComboBox *widget, forms::ComboBox &field, Handler chosen)
{
    // activated also comes when the user picks the current item again, so the handler must cope
    // with an unchanged index.
    connect(widget, &QComboBox::activated, this, [this, &field, chosen = std::move(chosen)](int index) {
        field.itemIndex = index;
        if (chosen)
            run(chosen);
    });
}

void FormBinder::bindDate(QDateEdit *widget, forms::DateField &field)
{
    connect(widget, &QDateEdit::dateChanged, this, [&field](QDate date) { field.date = date; });
}

void FormBinder::bindButton(QAbstractButton *widget, Handler clicked)
{
    connect(widget, &QAbstractButton::clicked, this,
            [this, clicked = std::move(clicked)] { runCommand(clicked); });
}

void FormBinder::bindRadio(QButtonGroup *group, forms::RadioGroup &field, Handler clicked)
{
    // The button id becomes the item index, so ids must be item positions counted from 0. The
    // handler is called without a test and must be set.
    connect(group, &QButtonGroup::idClicked, this, [this, &field, clicked = std::move(clicked)](int id) {
        field.itemIndex = id;
        run(clicked);
    });
}

void FormBinder::onFocusIn(QWidget *widget, Handler handler)
{
    m_focusIn.insert(widget, std::move(handler));
    widget->installEventFilter(this);
}

void FormBinder::onFocusOut(QWidget *widget, Handler handler)
{
    m_focusOut.insert(widget, std::move(handler));
    widget->installEventFilter(this);
}

void FormBinder::filterKeys(QLineEdit *widget, KeyHandler filter)
{
    m_keyFilters.insert(widget, std::move(filter));
    widget->installEventFilter(this);
}

bool FormBinder::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const auto found = m_focusIn.constFind(watched);
            found != m_focusIn.cend() && movedByUser(static_cast<QFocusEvent *>(event)))
            run(*found);
        break;
    case QEvent::FocusOut:
        if (const auto found = m_focusOut.constFind(watched); found != m_focusOut.cend() && watched != m_left
            && movedByUser(static_cast<QFocusEvent *>(event)))
            run(*found);
        break;
    case QEvent::KeyPress:
        if (const auto found = m_keyFilters.constFind(watched); found != m_keyFilters.cend()) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const KeyHandler filter = *found;
            recording::KeyVerdict verdict;
            // The verdict is applied after run() has rendered, so an inserted text goes into the
            // field as the filter left it.
            run([&] {
                verdict = filter(watched->objectName(), key->key(), key->text(),
                                 key->modifiers().testFlag(Qt::ControlModifier));
            });
            return applyVerdict(static_cast<QLineEdit *>(watched), verdict);
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// True when the key is used up.
bool FormBinder::applyVerdict(QLineEdit *widget, const recording::KeyVerdict &verdict)
{
    switch (verdict.action) {
    case recording::KeyVerdict::Pass:
        return false;
    case recording::KeyVerdict::Swallow:
        return true;
    case recording::KeyVerdict::MoveNext:
        // Moving the focus sends FocusOut through eventFilter, so this field's leave handler runs
        // before the key counts as used up.
        m_moveNext();
        return true;
    case recording::KeyVerdict::Insert:
        // typed like the key itself: the edit's change reaches the form
        widget->insert(verdict.insert);
        return true;
    }
    return false;
}

} // namespace ui
