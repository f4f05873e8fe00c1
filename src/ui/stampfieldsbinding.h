#pragma once

#include "recording/stampfields.h"

#include <QObject>
#include <QPoint>
#include <QString>

class QLineEdit;

namespace forms {
struct ProjektForm;
}
namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;

// Binds the protected Start and Stopp fields of the recording tab to their
// handlers: keys, the context menu pmZeit, the mouse resting on a field,
// entering and leaving, and a changed stamp updating the duration label.
class StampFieldsBinding final : public QObject
{
    Q_OBJECT

public:
    StampFieldsBinding(mainwindow::tfprojekt &logic, FormBinder &binder, QLineEdit *start, QLineEdit *stopp,
                       QObject *parent = nullptr);
    Q_DISABLE_COPY_MOVE(StampFieldsBinding)

    // After the fields were rendered: a stamp that changed runs the change
    // handler, as a change of the field's text does.
    void rendered(const forms::ProjektForm &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    recording::StampField fieldOf(QObject *widget) const;
    // the context menu of `edit` at `global` (screen coordinates)
    void showtimemenu(QLineEdit *edit, const QPoint &global);

    mainwindow::tfprojekt &m_logic;
    FormBinder &m_binder;
    QLineEdit *m_start = nullptr;
    QLineEdit *m_stopp = nullptr;
    QString m_shownStart;
    QString m_shownStopp;
};

} // namespace ui
