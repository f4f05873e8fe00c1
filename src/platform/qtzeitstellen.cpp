#include "qtzeitstellen.h"

#include "recording/tfzeitstellen.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace platform {

namespace {

QString tooltip(QString hint)
{
    return hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

QtZeitstellen::QtZeitstellen(recording::TfZeitstellen &logic, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_logic(logic)
{
    setObjectName(QStringLiteral("TfZeitstellen"));
    forms::ZeitstellenForm &form = logic.form();

    m_t1 = new QDateEdit(this);
    m_t1->setObjectName(QStringLiteral("t1"));
    m_t1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_t1->setCalendarPopup(true);
    m_t1->calendarWidget()->setGridVisible(true);
    m_t1->calendarWidget()->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_t1->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    m_t2 = new QTimeEdit(this);
    m_t2->setObjectName(QStringLiteral("t2"));
    m_t2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));

    auto *editors = new QHBoxLayout;
    editors->addWidget(m_t1);
    editors->addWidget(m_t2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(editors);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // a user's edit goes into the form; the buttons run their handlers
    connect(m_t1, &QDateEdit::dateChanged, this, [&form](QDate date) { form.t1.date = date; });
    connect(m_t2, &QTimeEdit::timeChanged, this, [&form](QTime time) { form.t2.time = time; });
    connect(m_ok, &QPushButton::clicked, this, [this] { setzen(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });

    // the mouse over an editor, and the wheel anywhere in the dialog
    for (QWidget *editor : {static_cast<QWidget *>(m_t1), static_cast<QWidget *>(m_t2)}) {
        editor->installEventFilter(this);
        editor->setAttribute(Qt::WA_Hover);
        for (QLineEdit *inner : editor->findChildren<QLineEdit *>())
            inner->installEventFilter(this);
    }
    installEventFilter(this);
    for (QPushButton *button : {m_ok, m_cancel})
        button->installEventFilter(this);

    render();
}

int QtZeitstellen::run()
{
    exec();
    // closed without a button: as "&Abbruch"
    return m_logic.modalResult() == 0 ? 2 : m_logic.modalResult();
}

void QtZeitstellen::render()
{
    forms::ZeitstellenForm &form = m_logic.form();
    setWindowTitle(form.caption);
    {
        const QSignalBlocker blockDate(m_t1);
        const QSignalBlocker blockTime(m_t2);
        m_t1->setDate(form.t1.date);
        m_t2->setTime(form.t2.time);
    }
    m_t1->setToolTip(tooltip(form.t1Hint));
    m_t2->setToolTip(tooltip(form.t2Hint));
    m_ok->setText(form.btOK.caption);
    m_cancel->setText(form.btCancel.caption);

    // arrows change the day or the minute of the editor with the focus
    if (form.focusControl == QLatin1String("t1")) {
        m_t1->setFocus();
        m_t1->setCurrentSection(QDateTimeEdit::DaySection);
    } else if (form.focusControl == QLatin1String("t2")) {
        m_t2->setFocus();
        m_t2->setCurrentSection(QDateTimeEdit::MinuteSection);
    }
    form.focusControl.clear();
}

void QtZeitstellen::setzen()
{
    m_logic.btOKClick();
    render();
    if (m_logic.modalResult() != 0)
        done(m_logic.modalResult());
}

void QtZeitstellen::reject()
{
    m_logic.btCancelClick();
    done(m_logic.modalResult());
}

QWidget *QtZeitstellen::editorOf(QObject *object) const
{
    for (QWidget *editor : {static_cast<QWidget *>(m_t1), static_cast<QWidget *>(m_t2)}) {
        if (object == editor || (object && object->parent() == editor))
            return editor;
    }
    return nullptr;
}

bool QtZeitstellen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        if (QWidget *editor = editorOf(watched); editor && watched == editor) {
            m_logic.generalMouseEnter(editor == m_t1 ? forms::ZeitstellenEditor::Date : forms::ZeitstellenEditor::Time);
            render();
        }
        break;
    case QEvent::Leave:
        if (QWidget *editor = editorOf(watched); editor && watched == editor)
            m_logic.generalMouseLeave();
        break;
    case QEvent::Wheel: {
        // the turn becomes one press and release of Up or Down for the
        // editor with the focus; the wheel itself is used up
        // the editor under the mouse, which entering gave the focus
        const int key = m_logic.generalMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        QWidget *target =
            m_logic.lbMouseCurrentlyOver() == forms::ZeitstellenEditor::Date ? static_cast<QWidget *>(m_t1) : m_t2;
        if (key != 0) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &release);
        }
        return true;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace platform
