/*
 * Declares the page that shows the appearance choice, a configuration button, the version and a
 * link, all filled from the form by render().
 */
#pragma once

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;
class LinkLabel;

// Tab "Konfiguration": appearance, the configuration file and the program version.
class KonfigurationTab final : public QWidget
{
    Q_OBJECT

public:
    KonfigurationTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(KonfigurationTab)

    void render(const forms::ProjektForm &form);

private:
    QGroupBox *m_aussehen = nullptr;
    // Maps each radio button to its item position, which is the value kept in the form.
    QButtonGroup *m_aussehenItems = nullptr;
    QPushButton *m_basisconfig = nullptr;
    QLabel *m_version = nullptr;
    LinkLabel *m_copyURL = nullptr;
};

} // namespace ui
