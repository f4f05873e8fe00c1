#pragma once

#include "forms/zeitstellenform.h"

#include <optional>
#include <QDate>
#include <qnamespace.h>
#include <QTime>

namespace recording {

// A date after a step key, and the part of it that changed.
struct DateStep final
{
    QDate date;
    forms::EditorSection section = forms::EditorSection::Day;
};

// A time of day after a step key, and the part of it that changed.
struct TimeStep final
{
    QTime time;
    forms::EditorSection section = forms::EditorSection::Minute;
};

// The date editor's keys: Up and Down a day forward and back, PageUp and
// PageDown a month (the day shortened to the month's length), kept within
// `minimum` and `maximum`. Nothing for other keys or with Alt held, which
// belong to the editor (Alt+Down opens the calendar).
std::optional<DateStep> stepDate(QDate date, int key, Qt::KeyboardModifiers modifiers, QDate minimum, QDate maximum);

// The time editor's keys: Up and Down a minute, with Ctrl five minutes,
// PageUp and PageDown an hour. The time wraps within the day (23:58 and
// five minutes is 00:03); the seconds stay. Nothing for other keys or with
// Alt held.
std::optional<TimeStep> stepTime(QTime time, int key, Qt::KeyboardModifiers modifiers);

} // namespace recording
