/*
 * Connects the start and stop time fields with the logic that interprets their keys, focus changes
 * and mouse hovering. Events reach it by two routes: focus changes through the binder's callbacks,
 * and keys and hovering through an event filter on both fields. Both the right mouse button and a
 * key can open the same menu. In the other direction, rendered() compares the form's times with
 * those last seen and tells the logic when either differs.
 */
#include "stampfieldsbinding.h"

#include "formbinder.h"
#include "mainwindow/tfprojekt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace ui {

using recording::StampField;

StampFieldsBinding::StampFieldsBinding(mainwindow::tfprojekt &logic, FormBinder &binder, QLineEdit *start,
                                       QLineEdit *stopp, QObject *parent)
    : QObject(parent), m_logic(logic), m_binder(binder), m_start(start), m_stopp(stopp)
{
    for (QLineEdit *edit : {m_start, m_stopp}) {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        // The field is captured by value because the loop variable is gone by the time the menu is
        // requested.
        connect(edit, &QLineEdit::customContextMenuRequested, this,
                [this, edit](const QPoint &pos) { showtimemenu(edit, edit->mapToGlobal(pos)); });
    }
    binder.onFocusIn(m_start, [&logic] { logic.edstartenter(); });
    binder.onFocusIn(m_stopp, [&logic] { logic.edstoppenter(); });
    binder.onFocusOut(m_start, [&logic] { logic.edstartexit(StampField::Start); });
    binder.onFocusOut(m_stopp, [&logic] { logic.edstartexit(StampField::Stopp); });
}

StampField StampFieldsBinding::fieldOf(QObject *widget) const
{
    // Whatever isn't the start field counts as the stop field, so callers must pass one of the
    // two.
    return widget == m_start ? StampField::Start : StampField::Stopp;
}

void StampFieldsBinding::rendered(const forms::ProjektForm &form)
{
    if (form.edStart.text == m_shownStart && form.edStopp.text == m_shownStopp)
        return;
    // The new texts are remembered before the logic is called. If that call leads to another
    // render with the same times, the comparison above ends it instead of calling again.
    m_shownStart = form.edStart.text;
    m_shownStopp = form.edStopp.text;
    m_binder.run([this] { m_logic.erfchangetime(); });
}

void StampFieldsBinding::showtimemenu(QLineEdit *edit, const QPoint &global)
{
    // Settled before the menu opens, so each entry acts on the field it was opened for, wherever
    // the focus is by then.
    const StampField field = fieldOf(edit);
    // The menu can live on the stack because exec() returns only after it has closed.
    QMenu menu(edit);
    menu.setObjectName(QStringLiteral("pmZeit"));
    connect(menu.addAction(QStringLiteral("&Löschen")), &QAction::triggered, this,
            [this, field] { m_binder.run([this, field] { m_logic.pmZLeerenClick(field); }); });
    connect(menu.addAction(QStringLiteral("&Jetzt")), &QAction::triggered, this,
            [this, field] { m_binder.run([this, field] { m_logic.pmzJetztClick(field); }); });
    connect(menu.addAction(QStringLiteral("&Bearbeiten")), &QAction::triggered, this,
            [this, field] { m_binder.run([this, field] { m_logic.pmzBearbeitenClick(field); }); });
    menu.exec(global);
}

bool StampFieldsBinding::eventFilter(QObject *watched, QEvent *event)
{
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (!edit)
        return QObject::eventFilter(watched, event);
    const bool start = edit == m_start;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Only Shift, Ctrl and Alt are handed on; other modifiers, such as the keypad flag, are
        // dropped.
        const platform::Modifiers held{mods.testFlag(Qt::ShiftModifier), mods.testFlag(Qt::ControlModifier),
                                       mods.testFlag(Qt::AltModifier)};
        // The logic decides about each key press in either field. Apart from a Tab that moves on,
        // no key press reaches the edit itself, as every other path returns true.
        switch (m_logic.edstartkeydown(key->key(), held)) {
        case recording::StampKey::MoveNext:
            // as Tab moves on
            if (key->key() == Qt::Key_Tab)
                return false;
            // Other keys that move on have no such handling in Qt, so the focus is set by hand,
            // with the reason Tab would give.
            if (QWidget *next = edit->nextInFocusChain())
                next->setFocus(Qt::TabFocusReason);
            return true;
        case recording::StampKey::ShowMenu: {
            // below the left edge, as if right-clicked there
            const int h = edit->height();
            // Two pixels from the left and three quarters of the way down: a height of 24 gives 24
            // - 6 = 18.
            showtimemenu(edit, edit->mapToGlobal(QPoint(2, h - h / 4)));
            return true;
        }
        case recording::StampKey::Swallow:
            return true;
        }
        return true;
    }
    case QEvent::Enter:
        // Hovering is only reported. The event isn't consumed and goes on to the base class below.
        m_binder.run([this, start] { start ? m_logic.edStartMouseEnter() : m_logic.edStoppMouseEnter(); });
        break;
    case QEvent::Leave:
        m_binder.run([this, start] { start ? m_logic.edStartMouseLeave() : m_logic.edStoppMouseLeave(); });
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
