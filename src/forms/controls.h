#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Plain values of the controls a handler reads or writes. A view renders them
// into widgets; a user's edit writes back into them before the handler runs.
namespace forms {

struct Edit final
{
    QString text{};
    QString caption{}; // the label's caption, "&" marks its Alt key
    QString hint{};
    bool enabled = true;
    bool visible = true;
};

// A multi-line text field; paragraphs are separated by "\n".
struct Memo final
{
    QString text{};
    bool enabled = true;
};

struct CheckBox final
{
    QString caption{};
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

struct ComboBox final
{
    QStringList items{};
    int itemIndex = -1;
    QString caption{}; // the label's caption
    bool enabled = true;
    bool labelEnabled = true;
    bool visible = true;

    QString selectedText() const { return itemIndex >= 0 && itemIndex < items.size() ? items.at(itemIndex) : QString(); }
};

struct Button final
{
    QString caption{};
    bool enabled = true;
    bool visible = true;
    bool bold = false; // the caption's font
};

struct Label final
{
    QString caption{};
    bool bold = false;
    bool enabled = true;
    bool visible = true;
};

struct RadioGroup final
{
    QString caption{};
    QStringList items{};
    int itemIndex = 0;
};

// A horizontal bar meter. The handler sets range, value (already clamped
// to the range), the percentage to show and the bar colour; the view only
// draws them.
struct Meter final
{
    int minimum = 1;
    int maximum = 2;
    int value = 1;
    int percent = 0;
    bool percentShown = true;
    QString colour{}; // "#RRGGBB", empty for the style's own colour
    bool visible = true;
};

// A date-only field with a drop-down calendar.
struct DateField final
{
    QDate date{};
    bool enabled = true;
    bool visible = true;
};

} // namespace forms
