/*
 * Declares a tab page whose widgets mirror fields of the project form. The constructor wires them
 * to the logic through the binder, and render brings them up to date from the form afterwards.
 */
#pragma once

#include <QWidget>

// Forward declarations suffice, since the header uses these types only as pointers or references.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;

// Tab "Berichte": the document list, the invoice options and the options
// every report reads.
class BerichteTab final : public QWidget
{
    Q_OBJECT

public:
    // Needs a logic object whose form already exists, because the bindings refer to its fields at
    // once.
    BerichteTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(BerichteTab)

    void render(const forms::ProjektForm &form);

private:
    // Set once in the constructor and owned by their Qt parents; render relies on none of them
    // being null.
    QLabel *m_rechnungen = nullptr;
    QComboBox *m_abgerechnet = nullptr;
    QCheckBox *m_beschreibungUpdate = nullptr;
    QCheckBox *m_testrechnung = nullptr;
    QCheckBox *m_paid = nullptr;
    QCheckBox *m_summiert = nullptr;
    QCheckBox *m_keinStundensatz = nullptr;
    QCheckBox *m_angebot = nullptr;
    QCheckBox *m_ohneMwst = nullptr;
    QCheckBox *m_druckProjektNotizen = nullptr;
    QCheckBox *m_druckKeinStandardtext = nullptr;
    QCheckBox *m_titelCheck = nullptr;
    QLineEdit *m_titel = nullptr;
    QCheckBox *m_dateLimit = nullptr;
    QDateEdit *m_datePicker = nullptr;
    QCheckBox *m_statusAll = nullptr;
    QCheckBox *m_statusKopf = nullptr;
    QCheckBox *m_gruppieren = nullptr;
    QPushButton *m_invoice = nullptr;
    QPushButton *m_openReportDir = nullptr;
    QPushButton *m_report = nullptr;
    QPushButton *m_auslagen = nullptr;
    QPushButton *m_excel = nullptr;
};

} // namespace ui
