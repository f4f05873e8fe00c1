/*
 * Turns one press of an arrow or page key into the next date or time, along with the section it
 * changed, and returns nothing for keys the editor should handle itself.
 */
#include "editorstep.h"

#include <algorithm>

namespace recording {

namespace {

// Shift changes nothing, and arrows on the number pad count as arrows.
bool stepModifiers(Qt::KeyboardModifiers modifiers)
{
    // Ctrl passes too: the time step reads it, the date step ignores it.
    return !(modifiers & (Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

std::optional<DateStep> stepDate(QDate date, int key, Qt::KeyboardModifiers modifiers, QDate minimum, QDate maximum)
{
    if (!date.isValid() || !stepModifiers(modifiers))
        return std::nullopt;
    DateStep step;
    switch (key) {
    case Qt::Key_Up:
        step = {date.addDays(1), forms::EditorSection::Day};
        break;
    case Qt::Key_Down:
        step = {date.addDays(-1), forms::EditorSection::Day};
        break;
    case Qt::Key_PageUp:
        step = {date.addMonths(1), forms::EditorSection::Month};
        break;
    case Qt::Key_PageDown:
        step = {date.addMonths(-1), forms::EditorSection::Month};
        break;
    default:
        return std::nullopt;
    }
    // Stops at the bounds: Up on `maximum` returns `maximum` again, still as a Day step.
    // std::clamp needs `minimum` not to be after `maximum`.
    step.date = std::clamp(step.date, minimum, maximum);
    return step;
}

std::optional<TimeStep> stepTime(QTime time, int key, Qt::KeyboardModifiers modifiers)
{
    if (!time.isValid() || !stepModifiers(modifiers))
        return std::nullopt;
    // Only the arrows use this; PageUp and PageDown move an hour with or without Ctrl.
    const int minutes = modifiers & Qt::ControlModifier ? 5 : 1;
    switch (key) {
    case Qt::Key_Up:
        return TimeStep{time.addSecs(minutes * 60), forms::EditorSection::Minute};
    case Qt::Key_Down:
        return TimeStep{time.addSecs(-minutes * 60), forms::EditorSection::Minute};
    case Qt::Key_PageUp:
        return TimeStep{time.addSecs(3600), forms::EditorSection::Hour};
    case Qt::Key_PageDown:
        return TimeStep{time.addSecs(-3600), forms::EditorSection::Hour};
    default:
        return std::nullopt;
    }
}

} // namespace recording
