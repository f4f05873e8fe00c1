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

// The part of an editor that the keys and a typed number change.
enum class EditorSection
{
    Day,
    Month,
    Hour,
    Minute,
};

// Every control value of the time stamp dialog ("Zeitstempel setzen").
struct ZeitstellenForm final
{
    QString caption = QStringLiteral("Zeitstempel setzen");

    // t1: the date with a drop-down calendar
    DateField t1{};
    QString t1Hint = QStringLiteral("Bild ↑↓ → Monat\r↑↓ → Tag");
    // the dates the editor and its calendar offer (a stamp has four-digit
    // years)
    QDate t1Minimum{1752, 9, 14};
    QDate t1Maximum{9999, 12, 31};
    EditorSection t1Section = EditorSection::Day;
    // the calendar drop-down and its buttons
    bool t1DropDownOpen = false;
    Button t1Heute{QStringLiteral("Heute")};
    Button t1Fertig{QStringLiteral("Fertig")};
    // t2: the time of day
    TimeField t2{};
    QString t2Hint =
        QStringLiteral("Linksklick, Bild↑↓ → Stunden\rRechtsklick, ↑↓ → Minuten\rSTRG → 5 Minuten Schritte");
    EditorSection t2Section = EditorSection::Minute;
    // the drop-down of hours and minutes: the time picked in it goes into
    // t2 only with "Fertig"
    bool t2DropDownOpen = false;
    QTime t2Pick{};
    Label t2Morning{QStringLiteral("0-12")};
    Label t2Afternoon{QStringLiteral("12-24")};
    Button t2Fertig{QStringLiteral("Fertig")};

    Button btOK{QStringLiteral("&Setzen")};
    Button btCancel{QStringLiteral("&Abbruch")};

    // the editor that should have the keyboard focus ("t1", "t2"); empty
    // leaves the focus
    QString focusControl{};
    // 0 while the dialog stays open; 1 set, 2 cancelled
    int modalResult = 0;
};

} // namespace forms
