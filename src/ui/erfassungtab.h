/*
 * Declares a page of the main window that shows part of the form state and hands the user's input
 * back to it. The window passes the program logic and its binder to the constructor, then calls
 * render() with the whole form in each of its own render passes.
 */
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;
class StampFieldsBinding;

// Tab "Erfassung": start, stop and save a recording.
class ErfassungTab final : public QWidget
{
    Q_OBJECT

public:
    // MainWindowView creates its FormBinder before the tabs, because each of them takes it here by
    // reference; the tab itself is then owned by the tab control it is added to.
    ErfassungTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ErfassungTab)

    void render(const forms::ProjektForm &form);

private:
    QLabel *m_startLabel = nullptr;
    QLineEdit *m_start = nullptr;
    QLabel *m_stoppLabel = nullptr;
    QLineEdit *m_stopp = nullptr;
    QPushButton *m_go = nullptr;
    QLabel *m_sumTime = nullptr;
    QPlainTextEdit *m_erfassung = nullptr;
    QLabel *m_categoryLabel = nullptr;
    QComboBox *m_category = nullptr;
    QLabel *m_aufwandLabel = nullptr;
    QLineEdit *m_aufwand = nullptr;
    QLabel *m_stkLabel = nullptr;
    QLineEdit *m_stk = nullptr;
    QCheckBox *m_ohneBerechnung = nullptr;
    QPushButton *m_speichern = nullptr;
    // resume and the stamp fields
    QPushButton *m_continue = nullptr;
    StampFieldsBinding *m_stampFields = nullptr;
    // entry review
    QPushButton *m_pruefen = nullptr;
    QPushButton *m_checkDown = nullptr;
    QPushButton *m_checkUp = nullptr;
    QPushButton *m_checkWeg = nullptr;
    QCheckBox *m_testEntry = nullptr;
};

} // namespace ui
