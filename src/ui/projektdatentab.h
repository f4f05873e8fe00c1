/*
 * Declares a page that keeps pointers to its controls, so that render() can refill what the
 * constructor built and bound.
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

// Tab "Projektdaten": the project's master data.
class ProjektdatenTab final : public QWidget
{
    Q_OBJECT

public:
    // Neither reference is stored as a member, but the connections made in the constructor go on
    // using both, so they must outlive those connections.
    ProjektdatenTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(ProjektdatenTab)

    void render(const forms::ProjektForm &form);

private:
    // The controls are owned by their Qt parents and must not be deleted here. The labels kept
    // beside them are those render() passes on.
    QPlainTextEdit *m_anschrift = nullptr;
    QLabel *m_telefonLabel = nullptr;
    QLineEdit *m_telefon = nullptr;
    QLabel *m_emailLabel = nullptr;
    QLineEdit *m_email = nullptr;
    QLabel *m_briefanredeLabel = nullptr;
    QLineEdit *m_briefanrede = nullptr;
    QLabel *m_projektnameLabel = nullptr;
    QLineEdit *m_projektname = nullptr;
    QLabel *m_auftragLabel = nullptr;
    QLineEdit *m_auftrag = nullptr;
    QLabel *m_satzLabel = nullptr;
    QLineEdit *m_satz = nullptr;
    QLabel *m_budgetLabel = nullptr;
    QLineEdit *m_budget = nullptr;
    QCheckBox *m_festpreis = nullptr;
    QCheckBox *m_budgetTimeOnly = nullptr;
    QCheckBox *m_budgetFloat = nullptr;
    QLabel *m_teilerLabel = nullptr;
    QComboBox *m_teiler = nullptr;
    QPlainTextEdit *m_notizen = nullptr;
    QPushButton *m_datenSichern = nullptr;
};

} // namespace ui
