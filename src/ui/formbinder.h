#pragma once

#include "forms/controls.h"
#include "recording/keyfilters.h"

#include <functional>
#include <QHash>
#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Binds widgets one way to the main window's form state: a user's edit is
// written into the form, the handler (if the control has one) runs, and the
// whole form is rendered again. Changes made by rendering emit nothing.
class FormBinder final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    // A key filter: the control's name, the Qt key, the typed text, Ctrl held.
    using KeyHandler = std::function<recording::KeyVerdict(const QString &, int, const QString &, bool)>;

    // `render` puts the whole form into the widgets; `moveNext` moves the
    // focus on as the Tab key does.
    FormBinder(Handler render, Handler moveNext, QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(FormBinder)

    // Runs a handler, then renders. A handler that runs while rendering
    // (the render moved the focus) is rendered after that render.
    void run(const Handler &handler);
    // Runs a command (a button, a shortcut) as a mouse click would: the edit
    // field being typed in is left first, so its leave handler (an amount
    // becoming its money text) runs before the command, and only once.
    void runCommand(const Handler &handler);
    void render();

    void bindEdit(QLineEdit *widget, forms::Edit &field, Handler changed = {});
    void bindMemo(QPlainTextEdit *widget, forms::Memo &field);
    void bindCheck(QCheckBox *widget, forms::CheckBox &field, Handler clicked = {});
    void bindCombo(QComboBox *widget, forms::ComboBox &field, Handler chosen = {});
    void bindDate(QDateEdit *widget, forms::DateField &field);
    void bindButton(QAbstractButton *widget, Handler clicked);
    void bindRadio(QButtonGroup *group, forms::RadioGroup &field, Handler clicked);

    // The focus arriving at or leaving a control; switching to another
    // program, opening a dialog or a drop-down list does not count.
    void onFocusIn(QWidget *widget, Handler handler);
    void onFocusOut(QWidget *widget, Handler handler);
    // Key presses of an edit field go through its key filter first.
    void filterKeys(QLineEdit *widget, KeyHandler filter);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool applyVerdict(QLineEdit *widget, const recording::KeyVerdict &verdict);

    Handler m_render;
    Handler m_moveNext;
    bool m_rendering = false;
    bool m_renderAgain = false;
    // an edit field whose leave handler already ran for the current command
    QObject *m_left = nullptr;
    QHash<QObject *, Handler> m_focusIn;
    QHash<QObject *, Handler> m_focusOut;
    QHash<QObject *, KeyHandler> m_keyFilters;
};

} // namespace ui
