/*
 * Keeps a modal window in step with the form that the dialog's logic holds. A click or key
 * typically reaches a handler of the logic through a signal or the event filter, and render() then
 * copies the form back into the widgets. Changes of the editors' own values go straight into the
 * form instead. The drop-downs can also open or close by the toolkit's own means, which the event
 * filter reports to the logic; comparing with the form's open flags keeps render() from reporting
 * its own changes. The logic must outlive the window, which holds references to it and its form.
 */
#include "qtzeitstellen.h"

#include "recording/tfzeitstellen.h"

#include <algorithm>
#include <QApplication>
#include <QBoxLayout>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace platform {

namespace {

// Hints separate their lines with a carriage return, which a Qt tooltip does not break at. Each
// one becomes one line feed, so a CR LF pair would give two line breaks.
QString tooltip(QString hint)
{
    return hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QDateTimeEdit::Section section(forms::EditorSection section)
{
    switch (section) {
    case forms::EditorSection::Day:
        return QDateTimeEdit::DaySection;
    case forms::EditorSection::Month:
        return QDateTimeEdit::MonthSection;
    case forms::EditorSection::Hour:
        return QDateTimeEdit::HourSection;
    // Minute leaves the switch for the last return, so a value outside the enumeration also ends
    // up as the minutes.
    case forms::EditorSection::Minute:
        break;
    }
    return QDateTimeEdit::MinuteSection;
}

// A calendar with a row of buttons under its days. The calendar sizes
// itself from its days alone, so the row is added to its size here, or the
// drop-down would squeeze it.
class CalendarWithButtons final : public QCalendarWidget
{
public:
    explicit CalendarWithButtons(QWidget *buttons) : m_buttons(buttons)
    {
        // Adding the row to the calendar's own layout also makes the calendar its parent, and so
        // its owner. This relies on that layout being a box layout.
        if (auto *box = qobject_cast<QBoxLayout *>(layout()))
            box->addWidget(buttons);
    }

    QSize minimumSizeHint() const override
    {
        // The row lies under the days, so heights add up while the wider part sets the width: days
        // of 250 x 180 and a row of 170 x 35 give 250 x 215.
        const QSize days = QCalendarWidget::minimumSizeHint();
        const QSize row = m_buttons->sizeHint();
        return {std::max(days.width(), row.width()), days.height() + row.height()};
    }
    QSize sizeHint() const override { return minimumSizeHint(); }

private:
    QWidget *m_buttons;
};

// Shows a drop-down under `anchor`, or above it where the screen ends.
void showBelow(QWidget *popup, const QWidget *anchor)
{
    // The size has to be settled before the popup is shown, because the placement below calculates
    // with its width and height.
    popup->resize(popup->sizeHint());
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen *screen = anchor->screen()) {
        const QRect room = screen->availableGeometry();
        // With a screen from 0 to 1919 and a popup 300 wide, x stays within 0 to 1619. The inner
        // max keeps the upper bound from falling below the lower one when the popup is wider than
        // the screen, as std::clamp is undefined for such bounds.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - popup->width())));
        // An anchor at y 1000 with height 30 puts a popup of height 215 at 1030. It would end at
        // 1245, so on a screen ending at 1079 it moves up to 1000 - 215 = 785.
        if (at.y() + popup->height() > room.bottom())
            at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - popup->height());
    }
    popup->move(at);
    popup->show();
}

// A picked hour or minute in the highlight colours, which every style shows
// clearly (a checked tool button alone barely differs from the others).
void setPicked(QToolButton *button, bool picked)
{
    const QSignalBlocker block(button);
    // A click toggles a checkable button by itself. Setting the state from the form on each render
    // undoes that, so clicking the hour already picked does not leave it unmarked.
    button->setChecked(picked);
    // Starting from the parent's palette rather than the button's own is what takes the highlight
    // away again once another button is picked.
    QPalette colours = button->parentWidget()->palette();
    if (picked) {
        colours.setColor(QPalette::Button, colours.color(QPalette::Highlight));
        colours.setColor(QPalette::ButtonText, colours.color(QPalette::HighlightedText));
    }
    button->setPalette(colours);
}

} // namespace

// Builds the widgets first, then connects them, then installs the event filters, and fills in the
// form's values last. The filter and render() use nearly all the members, so every widget must
// exist before either can run.
QtZeitstellen::QtZeitstellen(recording::TfZeitstellen &logic, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_logic(logic)
{
    setObjectName(QStringLiteral("TfZeitstellen"));
    forms::ZeitstellenForm &form = logic.form();

    m_t1 = new QDateEdit(this);
    m_t1->setObjectName(QStringLiteral("t1"));
    m_t1->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // A range can move the editor's initial date and emit dateChanged. That signal is not
    // connected yet, so the form's date is not overwritten.
    m_t1->setDateRange(form.t1Minimum, form.t1Maximum);
    m_t1->setCalendarPopup(true);
    // Needs the calendar popup switched on first, since QDateTimeEdit refuses a calendar widget
    // while it is off.
    buildCalendarButtons();
    m_t2 = new QTimeEdit(this);
    m_t2->setObjectName(QStringLiteral("t2"));
    m_t2->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // a right click picks the minutes instead of opening a menu
    m_t2->setContextMenuPolicy(Qt::PreventContextMenu);
    m_t2DropDown = new QToolButton(this);
    m_t2DropDown->setObjectName(QStringLiteral("t2DropDown"));
    m_t2DropDown->setArrowType(Qt::DownArrow);
    // Without a focus of its own, the button leaves it in the editor when clicked.
    m_t2DropDown->setFocusPolicy(Qt::NoFocus);
    buildTimeDropDown();
    m_ok = new QPushButton(this);
    m_ok->setObjectName(QStringLiteral("btOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("btCancel"));

    auto *editors = new QHBoxLayout;
    editors->addWidget(m_t1);
    editors->addSpacing(6);
    editors->addWidget(m_t2);
    editors->addWidget(m_t2DropDown);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(editors);
    layout->addLayout(buttons);
    // The window follows its layout's size hint and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // a user's edit goes into the form; the buttons run their handlers
    connect(m_t1, &QDateEdit::dateChanged, this, [&form](QDate date) { form.t1.date = date; });
    // No render() follows, as the editor already shows the value, and rendering would mark a
    // section anew in the middle of typing.
    connect(m_t2, &QTimeEdit::timeChanged, this, [&form](QTime time) { form.t2.time = time; });
    connect(m_t1Heute, &QPushButton::clicked, this, [this] { handle([this] { m_logic.t1HeuteClick(); }); });
    connect(m_t1Fertig, &QPushButton::clicked, this,
            [this] { handle([this] { m_logic.t1FertigClick(m_calendar->selectedDate()); }); });
    connect(m_t2DropDown, &QToolButton::clicked, this, [this] { handle([this] { m_logic.t2DropDownClick(); }); });
    for (int hour = 0; hour < m_hours.size(); ++hour) {
        connect(m_hours.at(hour), &QToolButton::clicked, this,
                [this, hour] { handle([this, hour] { m_logic.t2HourClick(hour); }); });
    }
    // The position in the list stands for the minute: button 7 passes 35. The index is captured by
    // value, since the loop variable is gone when a click comes.
    for (int index = 0; index < m_minutes.size(); ++index) {
        connect(m_minutes.at(index), &QToolButton::clicked, this,
                [this, index] { handle([this, index] { m_logic.t2MinuteClick(index * 5); }); });
    }
    connect(m_t2Fertig, &QPushButton::clicked, this, [this] { handle([this] { m_logic.t2FertigClick(); }); });
    // Neither button goes through handle(), because both may close the dialog, and setzen()
    // renders by itself before deciding that.
    connect(m_ok, &QPushButton::clicked, this, [this] { setzen(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { reject(); });

    // keys, clicks and the mouse over an editor, and the wheel anywhere in
    // the dialog
    for (QWidget *editor : {static_cast<QWidget *>(m_t1), static_cast<QWidget *>(m_t2)}) {
        editor->installEventFilter(this);
        editor->setAttribute(Qt::WA_Hover);
        // Mouse presses on the text arrive at the line edit inside the editor, so watching the
        // editor alone would miss them. The search also finds line edits deeper down, such as the
        // calendar's year field, which editorOf() sorts out later.
        for (QLineEdit *inner : editor->findChildren<QLineEdit *>())
            inner->installEventFilter(this);
    }
    // The dialog filters its own events too, for wheel turns over the gaps between its widgets.
    installEventFilter(this);
    for (QWidget *other :
         {static_cast<QWidget *>(m_ok), static_cast<QWidget *>(m_cancel), static_cast<QWidget *>(m_t2DropDown)})
        other->installEventFilter(this);
    // the drop-downs opening and closing
    m_calendarPopup->installEventFilter(this);
    m_t2Panel->installEventFilter(this);

    render();
}

// "Heute" and "Fertig" under the calendar's days
void QtZeitstellen::buildCalendarButtons()
{
    // Created without a parent; the calendar takes the row over below.
    auto *row = new QWidget;
    m_t1Heute = new QPushButton(row);
    m_t1Heute->setObjectName(QStringLiteral("t1Heute"));
    m_t1Fertig = new QPushButton(row);
    m_t1Fertig->setObjectName(QStringLiteral("t1Fertig"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(4, 4, 4, 4);
    rowLayout->addWidget(m_t1Heute);
    rowLayout->addStretch(1);
    rowLayout->addWidget(m_t1Fertig);

    m_calendar = new CalendarWithButtons(row);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    // the calendar's pure red weekend reads poorly on a dark base
    if (m_calendar->palette().color(QPalette::Base).lightness() < 128) {
        QTextCharFormat weekend = m_calendar->weekdayTextFormat(Qt::Saturday);
        weekend.setForeground(QColor(0xff8a80));
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            m_calendar->setWeekdayTextFormat(day, weekend);
    }
    // This call moves the calendar into the editor's popup window. Only afterwards does window()
    // return that popup; before, it would be the calendar itself.
    m_t1->setCalendarWidget(m_calendar);
    m_calendarPopup = m_calendar->window();
}

// the hours in two rows, "0-12" and "12-24", the minutes in steps of five
// under them, the picked time and "Fertig"
void QtZeitstellen::buildTimeDropDown()
{
    // The popup flag makes the panel a window of its own that closes on a click beside it, while
    // the dialog still owns it.
    m_t2Panel = new QFrame(this, Qt::Popup);
    m_t2Panel->setObjectName(QStringLiteral("t2Panel"));
    m_t2Panel->setFrameShape(QFrame::StyledPanel);
    m_t2Morning = new QLabel(m_t2Panel);
    m_t2Afternoon = new QLabel(m_t2Panel);
    auto *grid = new QGridLayout;
    grid->setSpacing(2);
    grid->addWidget(m_t2Morning, 0, 0);
    grid->addWidget(m_t2Afternoon, 1, 0);
    const auto cell = [this](const QString &text, const QString &name) {
        auto *button = new QToolButton(m_t2Panel);
        button->setObjectName(name);
        button->setText(text);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return button;
    };
    for (int hour = 0; hour < 24; ++hour) {
        m_hours.append(cell(QString::number(hour), QStringLiteral("hour%1").arg(hour)));
        // Column 0 holds the row's label, so hour 17 goes to row 1, column 6. The list order
        // matters as well, since the hour is the index in m_hours.
        grid->addWidget(m_hours.last(), hour / 12, 1 + hour % 12);
    }
    auto *line = new QFrame(m_t2Panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    // Spans 13 columns: the labels and twelve buttons.
    grid->addWidget(line, 2, 0, 1, 13);
    for (int index = 0; index < 12; ++index) {
        const int minute = index * 5;
        // Minute 5 is shown as ":05", but its object name is "minute5", without the padding.
        m_minutes.append(
            cell(QStringLiteral(":%1").arg(minute, 2, 10, QLatin1Char('0')), QStringLiteral("minute%1").arg(minute)));
        grid->addWidget(m_minutes.last(), 3, 1 + index);
    }

    m_t2Pick = new QLabel(m_t2Panel);
    m_t2Pick->setObjectName(QStringLiteral("t2Pick"));
    m_t2Fertig = new QPushButton(m_t2Panel);
    m_t2Fertig->setObjectName(QStringLiteral("t2Fertig"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_t2Pick);
    bottom->addStretch(1);
    bottom->addWidget(m_t2Fertig);

    auto *panelLayout = new QVBoxLayout(m_t2Panel);
    panelLayout->setContentsMargins(6, 6, 6, 6);
    panelLayout->addLayout(grid);
    panelLayout->addLayout(bottom);
}

// The result comes from the logic and not from exec(), so it is the logic's own state that counts.
int QtZeitstellen::run()
{
    exec();
    // closed without a button: as "&Abbruch"
    return m_logic.modalResult() == 0 ? 2 : m_logic.modalResult();
}

// Handlers that change the form go through here, so that the window cannot lag behind it.
template <typename Handler> void QtZeitstellen::handle(Handler handler)
{
    handler();
    render();
}

void QtZeitstellen::render()
{
    forms::ZeitstellenForm &form = m_logic.form();
    setWindowTitle(form.caption);
    {
        // Unblocked, setting a value would emit its change signal and write back into the form,
        // even a date that the editor had just moved into its range. The block ends with this
        // scope, so that the user's edits get through again.
        const QSignalBlocker blockDate(m_t1);
        const QSignalBlocker blockTime(m_t2);
        m_t1->setDate(form.t1.date);
        m_t2->setTime(form.t2.time);
    }
    m_t1->setToolTip(tooltip(form.t1Hint));
    m_t2->setToolTip(tooltip(form.t2Hint));
    m_ok->setText(form.btOK.caption);
    m_cancel->setText(form.btCancel.caption);
    renderDropDowns();

    if (form.focusControl == QLatin1String("t1"))
        m_t1->setFocus();
    else if (form.focusControl == QLatin1String("t2"))
        m_t2->setFocus();
    // A focus request counts once. Left in place, it would pull the focus back at each later
    // render, even one caused by the mouse entering the other editor.
    form.focusControl.clear();
    // the part that the keys last changed, or that a click picked, is the
    // one a typed number replaces; it is marked in the editor with the focus
    for (QDateTimeEdit *editor : {static_cast<QDateTimeEdit *>(m_t1), static_cast<QDateTimeEdit *>(m_t2)}) {
        const QDateTimeEdit::Section part = section(editor == m_t1 ? form.t1Section : form.t2Section);
        if (editor->hasFocus())
            editor->setSelectedSection(part);
        else
            editor->setCurrentSection(part);
    }
}

// Shows or hides a drop-down only where the form's flag and the actual visibility differ. The flag
// already has its new value when the popup's show or hide event arrives, so the event filter takes
// no notice of it.
void QtZeitstellen::renderDropDowns()
{
    const forms::ZeitstellenForm &form = m_logic.form();
    m_t1Heute->setText(form.t1Heute.caption);
    m_t1Fertig->setText(form.t1Fertig.caption);
    if (form.t1DropDownOpen && !m_calendarPopup->isVisible()) {
        showBelow(m_calendarPopup, m_t1);
        m_calendar->setFocus();
    } else if (!form.t1DropDownOpen && m_calendarPopup->isVisible()) {
        m_calendarPopup->hide();
    }

    m_t2Morning->setText(form.t2Morning.caption);
    m_t2Afternoon->setText(form.t2Afternoon.caption);
    m_t2Fertig->setText(form.t2Fertig.caption);
    m_t2Pick->setText(form.t2Pick.toString(QStringLiteral("HH:mm:ss")));
    for (int hour = 0; hour < m_hours.size(); ++hour)
        setPicked(m_hours.at(hour), form.t2Pick.isValid() && form.t2Pick.hour() == hour);
    // Only exact multiples of five are marked: a pick of 14:35 marks ":35", while 14:37 marks the
    // hour alone.
    for (int index = 0; index < m_minutes.size(); ++index)
        setPicked(m_minutes.at(index), form.t2Pick.isValid() && form.t2Pick.minute() == index * 5);
    if (form.t2DropDownOpen && !m_t2Panel->isVisible()) {
        showBelow(m_t2Panel, m_t2);
        m_t2Fertig->setFocus();
    } else if (!form.t2DropDownOpen && m_t2Panel->isVisible()) {
        m_t2Panel->hide();
    }
}

// A modal result of 0 after the handler keeps the dialog open, and render() has then already shown
// what the handler changed in the form.
void QtZeitstellen::setzen()
{
    m_logic.btOKClick();
    render();
    if (m_logic.modalResult() != 0)
        done(m_logic.modalResult());
}

// QDialog also calls this for Escape and for closing the window, so those run the same cancel
// handler as the button.
void QtZeitstellen::reject()
{
    m_logic.btCancelClick();
    done(m_logic.modalResult());
}

// Accepts the editor itself and its direct child widgets, but not windows: the calendar's popup
// may belong to the date editor, yet its keys and clicks are not the editor's. Null gives null.
QWidget *QtZeitstellen::editorOf(QObject *object) const
{
    for (QWidget *editor : {static_cast<QWidget *>(m_t1), static_cast<QWidget *>(m_t2)}) {
        if (object == editor || (object && object->parent() == editor && object->isWidgetType() &&
                                 !static_cast<QWidget *>(object)->isWindow()))
            return editor;
    }
    return nullptr;
}

// Returning true uses an event up; the rest goes on to the widget it was meant for.
bool QtZeitstellen::eventFilter(QObject *watched, QEvent *event)
{
    const forms::ZeitstellenForm &form = m_logic.form();
    // the drop-downs shown and hidden by the editor's or the window
    // system's own means (a click beside them, Escape)
    if (watched == m_calendarPopup) {
        if (event->type() == QEvent::Show && !form.t1DropDownOpen)
            m_logic.t1DropDown(true);
        else if (event->type() == QEvent::Hide && form.t1DropDownOpen)
            m_logic.t1DropDown(false);
        return QDialog::eventFilter(watched, event);
    }
    if (watched == m_t2Panel) {
        // The flag is still set only when the panel closed by other means than renderDropDowns(),
        // such as a click beside it.
        if (event->type() == QEvent::Hide && form.t2DropDownOpen) {
            handle([this] { m_logic.t2DropDownCloseUp(); });
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // The focus is on "Fertig" when the panel opens. Return and Enter that the focused
            // child leaves unused pass on to the panel and finish the pick here.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                handle([this] { m_logic.t2FertigClick(); });
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }

    QWidget *editor = editorOf(watched);
    switch (event->type()) {
    case QEvent::Enter:
        // The inner line edit has its own enter and leave events when the mouse crosses the text;
        // only those of the whole editor count.
        if (editor && watched == editor) {
            handle([this, editor] {
                m_logic.generalMouseEnter(editor == m_t1 ? forms::ZeitstellenEditor::Date
                                                         : forms::ZeitstellenEditor::Time);
            });
        }
        break;
    case QEvent::Leave:
        if (editor && watched == editor)
            m_logic.generalMouseLeave();
        break;
    case QEvent::KeyPress:
        if (editor) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // The logic sees a key before the editor does. Keys it does not use fall through to
            // the editor's normal handling.
            const bool used = editor == m_t1 ? m_logic.t1KeyDown(key->key(), key->modifiers())
                                             : m_logic.t2KeyDown(key->key(), key->modifiers());
            if (used) {
                render();
                return true;
            }
        }
        break;
    case QEvent::MouseButtonPress:
    // Qt reports the second press of a quick pair as a double click, so without this case every
    // other fast click would go to the line edit.
    case QEvent::MouseButtonDblClick:
        // a click into the time's text picks hours or minutes; the editor's
        // own arrow buttons keep working
        if (editor == m_t2 && watched != m_t2) {
            const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
            handle([this, button] { m_logic.t2MouseDown(button); });
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (editor == m_t2)
            return true;
        break;
    case QEvent::Wheel: {
        // the turn becomes one press and release of Up or Down for the
        // editor under the mouse, which entering gave the focus; the wheel
        // itself is used up
        const int key = m_logic.generalMouseWheel(static_cast<QWheelEvent *>(event)->angleDelta().y());
        // Anything but the date editor selects the time editor, which has an effect only if the
        // logic returned a key.
        QWidget *target =
            m_logic.lbMouseCurrentlyOver() == forms::ZeitstellenEditor::Date ? static_cast<QWidget *>(m_t1) : m_t2;
        if (key != 0) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
            // The sent press runs through this same filter as a key press on the editor, so the
            // logic's key handler treats it like a real one. sendEvent() returns after delivery,
            // so events on the stack suffice.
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
