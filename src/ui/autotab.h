/*
 * Declares a tab page that shows one part of the project form; it is built once with the logic and
 * the binder and then refreshed through render.
 */
#pragma once

#include <QWidget>

class QCheckBox;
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

// Tab "Auto": the autostart entry and the settings of the automatic
// recording.
class AutoTab final : public QWidget
{
    Q_OBJECT

public:
    // Neither reference is stored in a member, but the callbacks registered here keep using
    // `logic`.
    AutoTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(AutoTab)

    void render(const forms::ProjektForm &form);

private:
    // The widgets are owned by their Qt parents, so these pointers are never deleted here.
    QPushButton *m_autostart = nullptr;
    QCheckBox *m_autoStartAktiv = nullptr;
    QCheckBox *m_autolog = nullptr;
    QCheckBox *m_autologToggle = nullptr;
    QLabel *m_autoProjektLabel = nullptr;
    QLineEdit *m_autoProjekt = nullptr;
    QLabel *m_autoMinEintragLabel = nullptr;
    QLineEdit *m_autoMinEintrag = nullptr;
    QPushButton *m_autologButton = nullptr;
    QPushButton *m_autologKonf = nullptr;
};

} // namespace ui
