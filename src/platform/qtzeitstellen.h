#pragma once

#include <QDialog>
#include <QList>

class QCalendarWidget;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QTimeEdit;
class QToolButton;

namespace recording {
class TfZeitstellen;
}

namespace platform {

// The time stamp dialog's window: a date editor with a calendar drop-down
// ("Heute", "Fertig"), a time editor with a drop-down of hours and minutes
// ("0-12", "12-24", "Fertig") and the buttons "&Setzen" and "&Abbruch",
// bound to the dialog's logic. Keys, clicks and wheel turns in the editors
// go to the logic's handlers; a wheel turn over an editor reaches it as Up
// or Down.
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
    void buildCalendarButtons();
    void buildTimeDropDown();
    void render();
    void renderDropDowns();
    void setzen();
    // the editor (or its inner line) that `object` is part of
    QWidget *editorOf(QObject *object) const;
    // runs a handler of the logic, then shows the form
    template <typename Handler> void handle(Handler handler);

    recording::TfZeitstellen &m_logic;
    QDateEdit *m_t1 = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QWidget *m_calendarPopup = nullptr;
    QPushButton *m_t1Heute = nullptr;
    QPushButton *m_t1Fertig = nullptr;
    QTimeEdit *m_t2 = nullptr;
    QToolButton *m_t2DropDown = nullptr;
    QFrame *m_t2Panel = nullptr;
    QLabel *m_t2Morning = nullptr;
    QLabel *m_t2Afternoon = nullptr;
    QList<QToolButton *> m_hours;
    QList<QToolButton *> m_minutes;
    QLabel *m_t2Pick = nullptr;
    QPushButton *m_t2Fertig = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace platform
