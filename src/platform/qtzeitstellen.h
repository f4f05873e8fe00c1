#pragma once

#include <QDialog>

class QDateEdit;
class QPushButton;
class QTimeEdit;

namespace recording {
class TfZeitstellen;
}

namespace platform {

// The time stamp dialog's window: a date editor with calendar, a time
// editor and the buttons "&Setzen" and "&Abbruch", bound to the dialog's
// logic. A wheel turn over an editor reaches it as Up or Down.
class QtZeitstellen final : public QDialog
{
    Q_OBJECT

public:
    QtZeitstellen(recording::TfZeitstellen &logic, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(QtZeitstellen)

    // Shows the dialog modally; its modal result (1 set, 2 cancelled).
    int run();

    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void setzen();
    // the editor (or its inner line) that `object` is part of
    QWidget *editorOf(QObject *object) const;

    recording::TfZeitstellen &m_logic;
    QDateEdit *m_t1 = nullptr;
    QTimeEdit *m_t2 = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace platform
