/*
 * Copies form state into widgets, one function per kind of control, and never writes to the form.
 * Signals the binder listens to are blocked meanwhile, so that a render does not come back as a
 * user's edit. Texts, lists and values are compared before they are set; enabled and visible are
 * set without a comparison. FormBinder reads memos through memoText as well, so the stored text
 * and the one compared here have the same line breaks.
 */
#include "formrender.h"

#include "meterbar.h"

#include <algorithm>
#include <cmath>
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextDocument>

namespace ui {

namespace {

void setTextIfDifferent(QLabel *label, const QString &text)
{
    if (label && label->text() != text)
        label->setText(text);
}

void setBold(QWidget *widget, bool bold)
{
    if (widget->font().bold() == bold)
        return;
    QFont font = widget->font();
    font.setBold(bold);
    widget->setFont(font);
}

} // namespace

void renderEdit(QLabel *label, QLineEdit *edit, const forms::Edit &field)
{
    const QSignalBlocker blocker(edit);
    if (edit->text() != field.text)
        edit->setText(field.text);
    if (edit->toolTip() != field.hint)
        edit->setToolTip(field.hint);
    // The blocker stops signals, not events: disabling or hiding the field that has the focus
    // still moves the focus on, and the binder's focus handlers may run in the middle of a render.
    edit->setEnabled(field.enabled);
    edit->setVisible(field.visible);
    if (label) {
        setTextIfDifferent(label, field.caption);
        label->setEnabled(field.enabled);
        // An empty caption hides the label even when the field itself is shown.
        label->setVisible(field.visible && !field.caption.isEmpty());
    }
}

void renderMemo(QPlainTextEdit *memo, const forms::Memo &field)
{
    const QSignalBlocker blocker(memo);
    // toPlainText() would turn no-break spaces into plain ones; a text holding one would then
    // differ at every render and be set anew, losing the caret position.
    if (memoText(memo) != field.text)
        memo->setPlainText(field.text);
    memo->setEnabled(field.enabled);
}

void renderCheck(QCheckBox *box, const forms::CheckBox &field)
{
    const QSignalBlocker blocker(box);
    if (box->text() != field.caption)
        box->setText(field.caption);
    box->setChecked(field.checked);
    box->setEnabled(field.enabled);
    box->setVisible(field.visible);
}

void renderCombo(QLabel *label, QComboBox *box, const forms::ComboBox &field)
{
    const QSignalBlocker blocker(box);
    QStringList shown;
    shown.reserve(box->count());
    for (int i = 0; i < box->count(); ++i)
        shown.append(box->itemText(i));
    if (shown != field.items) {
        box->clear();
        box->addItems(field.items);
    }
    // An index past the end means no choice: with 3 items, itemIndex 3 becomes -1. The comparison
    // below comes after the refill because a combo box selects item 0 by itself when an empty list
    // is filled, and a wanted -1 must undo that.
    const int index = field.itemIndex < field.items.size() ? field.itemIndex : -1;
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
    box->setEnabled(field.enabled);
    box->setVisible(field.visible);
    if (label) {
        setTextIfDifferent(label, field.caption);
        // The label has its own enabled state here, while renderEdit lets it follow the field.
        label->setEnabled(field.labelEnabled);
        label->setVisible(field.visible);
    }
}

void renderButton(QAbstractButton *button, const forms::Button &field)
{
    const QSignalBlocker blocker(button);
    if (button->text() != field.caption)
        button->setText(field.caption);
    button->setEnabled(field.enabled);
    button->setVisible(field.visible);
    setBold(button, field.bold);
}

void renderLabel(QLabel *label, const forms::Label &field)
{
    setTextIfDifferent(label, field.caption);
    setBold(label, field.bold);
    label->setEnabled(field.enabled);
    label->setVisible(field.visible);
}

void renderRadio(QGroupBox *group, QButtonGroup *buttons, const forms::RadioGroup &field)
{
    const QSignalBlocker blocker(buttons);
    if (group->title() != field.caption)
        group->setTitle(field.caption);
    const QList<QAbstractButton *> items = buttons->buttons();
    for (QAbstractButton *item : items) {
        const int id = buttons->id(item);
        const QSignalBlocker itemBlocker(item);
        // Button ids are item positions. With three buttons and two items, ids 0 and 1 are shown
        // and id 2 is hidden.
        const bool present = id >= 0 && id < field.items.size();
        item->setVisible(present);
        if (present && item->text() != field.items.at(id))
            item->setText(field.items.at(id));
    }
    // Checking one button of an exclusive group unchecks the others, so only the case without a
    // choice needs more work.
    if (QAbstractButton *chosen = buttons->button(field.itemIndex)) {
        chosen->setChecked(true);
    } else if (QAbstractButton *checked = buttons->checkedButton()) {
        // none chosen: an exclusive group only lets go of its button this way
        buttons->setExclusive(false);
        checked->setChecked(false);
        buttons->setExclusive(true);
    }
}

void renderMeter(MeterBar *meter, const forms::Meter &field)
{
    QSignalBlocker block(meter);
    // The range goes first so that the new value meets the new limits, not the old ones.
    if (meter->minimum() != field.minimum || meter->maximum() != field.maximum)
        meter->setRange(field.minimum, field.maximum);
    if (meter->value() != field.value)
        meter->setValue(field.value);
    // the handler gives the percentage; the bar does not work out its own
    const QString format = QString::number(field.percent) + QStringLiteral(" %");
    if (meter->format() != format)
        meter->setFormat(format);
    meter->setTextVisible(field.percentShown);
    meter->setBarColour(field.colour.isEmpty() ? QColor() : QColor(field.colour));
    meter->setVisible(field.visible);
}

void renderDate(QDateEdit *edit, const forms::DateField &field)
{
    QSignalBlocker block(edit);
    // A date edit cannot show an empty date, so an invalid one in the form leaves the last date on
    // display.
    if (field.date.isValid() && edit->date() != field.date)
        edit->setDate(field.date);
    edit->setEnabled(field.enabled);
    edit->setVisible(field.visible);
}

QString memoText(const QPlainTextEdit *memo)
{
    // raw text keeps no-break spaces; both kinds of line break are paragraphs
    QString text = memo->document()->toRawText();
    // Each separator is swapped for one character, so the length and all positions in the text
    // stay the same.
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace ui
