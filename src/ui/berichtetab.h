#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;

// Tab "Berichte": the document list, its title and the print options.
class BerichteTab final : public QWidget
{
    Q_OBJECT

public:
    BerichteTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(BerichteTab)

    void render(const forms::ProjektForm &form);

private:
    QLabel *m_rechnungen = nullptr;
    QComboBox *m_abgerechnet = nullptr;
    QLabel *m_titelLabel = nullptr;
    QLineEdit *m_titel = nullptr;
    QCheckBox *m_testrechnung = nullptr;
    QCheckBox *m_summiert = nullptr;
    QCheckBox *m_angebot = nullptr;
    QCheckBox *m_druckProjektNotizen = nullptr;
};

} // namespace ui
