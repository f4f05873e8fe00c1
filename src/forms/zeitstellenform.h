#pragma once

#include "controls.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace forms {

// A time-only field.
struct TimeField final
{
    QTime time{};
    bool enabled = true;
};

// The editors under the mouse in the time stamp dialog.
enum class ZeitstellenEditor
{
    None,
    Date, // t1
    Time, // t2
};

// Every control value of the time stamp dialog ("Zeitstempel setzen").
struct ZeitstellenForm final
{
    QString caption = QStringLiteral("Zeitstempel setzen");

    // t1: the date with a drop-down calendar
    DateField t1{};
    QString t1Hint = QStringLiteral("Bild ↑↓ → Monat\r↑↓ → Tag");
    // t2: the time of day
    TimeField t2{};
    QString t2Hint =
        QStringLiteral("Linksklick, Bild↑↓ → Stunden\rRechtsklick, ↑↓ → Minuten\rSTRG → 5 Minuten Schritte");

    Button btOK{QStringLiteral("&Setzen")};
    Button btCancel{QStringLiteral("&Abbruch")};

    // the editor that should have the keyboard focus ("t1", "t2"); empty
    // leaves the focus
    QString focusControl{};
    // 0 while the dialog stays open; 1 set, 2 cancelled
    int modalResult = 0;
};

} // namespace forms
