#pragma once

#include "forms/controls.h"

#include <QString>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// Puts form state values into widgets without emitting their signals. Texts
// are only set when they differ, so that the caret stays where it is.
namespace ui {

class MeterBar;

void renderEdit(QLabel *label, QLineEdit *edit, const forms::Edit &field);
void renderMemo(QPlainTextEdit *memo, const forms::Memo &field);
void renderCheck(QCheckBox *box, const forms::CheckBox &field);
void renderCombo(QLabel *label, QComboBox *box, const forms::ComboBox &field);
void renderButton(QAbstractButton *button, const forms::Button &field);
void renderLabel(QLabel *label, const forms::Label &field);
void renderRadio(QGroupBox *group, QButtonGroup *buttons, const forms::RadioGroup &field);
void renderMeter(MeterBar *meter, const forms::Meter &field);
void renderDate(QDateEdit *edit, const forms::DateField &field);

// A memo's text with "\n" between paragraphs, as the form holds it.
QString memoText(const QPlainTextEdit *memo);

} // namespace ui
