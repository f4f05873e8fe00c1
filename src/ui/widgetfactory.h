#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Small helpers that make the main window's controls, each named after its
// member in the form state so that the focus can be given by name.
namespace ui {

QLineEdit *makeEdit(const QString &name, QWidget *parent);
QPlainTextEdit *makeMemo(const QString &name, QWidget *parent);
QCheckBox *makeCheck(const QString &name, QWidget *parent);
QComboBox *makeCombo(const QString &name, QWidget *parent);
QPushButton *makeButton(const QString &name, QWidget *parent);
// A label whose "&" letter moves the focus to `buddy`.
QLabel *makeLabel(const QString &caption, QWidget *buddy, QWidget *parent);

} // namespace ui
