#include "mainwindowview.h"

#include "autotab.h"
#include "berichtetab.h"
#include "erfassungtab.h"
#include "formbinder.h"
#include "formrender.h"
#include "konfigurationtab.h"
#include "mainwindow/tfprojekt.h"
#include "pagecontrol.h"
#include "projektdatentab.h"
#include "statustab.h"
#include "widgetfactory.h"
// product menu, cost calculators
#include "productmenus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSessionManager>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

namespace ui {

namespace {

void moveCaretToEnd(QWidget *widget)
{
    if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
        memo->moveCursor(QTextCursor::End);
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->end(false);
}

} // namespace

MainWindowView::MainWindowView(mainwindow::tfprojekt &logic, QWidget *parent) : QMainWindow(parent), m_logic(logic)
{
    forms::ProjektForm &form = logic.form();
    m_binder = new FormBinder([this] { renderNow(); }, [this] { focusNextChild(); }, this);

    auto *central = new QWidget(this);
    m_projekt = makeCombo(QStringLiteral("cbProjekt"), central);
    m_projektLabel = makeLabel({}, m_projekt, central);
    m_projektLabel->setObjectName(QStringLiteral("lbProjekt"));
    m_tabs = new PageControl(central);
    m_tabs->setObjectName(QStringLiteral("pcProjekt"));
    m_projektdaten = new ProjektdatenTab(logic, *m_binder);
    m_erfassung = new ErfassungTab(logic, *m_binder);
    m_status = new StatusTab(logic, *m_binder);
    m_berichte = new BerichteTab(logic, *m_binder);
    m_konfiguration = new KonfigurationTab(logic, *m_binder);
    m_auto = new AutoTab(logic, *m_binder);
    // in the order of forms::ProjektTab
    m_tabs->addTab(m_projektdaten, QStringLiteral("Projektdaten"));
    m_tabs->addTab(m_erfassung, QStringLiteral("Erfassung"));
    m_tabs->addTab(m_status, QStringLiteral("Status"));
    m_tabs->addTab(m_berichte, QStringLiteral("Berichte"));
    m_tabs->addTab(m_konfiguration, QStringLiteral("Konfiguration"));
    m_tabs->addTab(m_auto, QStringLiteral("Auto"));

    auto *selector = new QHBoxLayout;
    selector->addWidget(m_projektLabel);
    selector->addWidget(m_projekt, 1);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(selector);
    layout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    setMinimumSize(minimumClientSize());
    resize(designedSize());

    // the selector
    m_binder->bindCombo(m_projekt, form.cbProjekt, [&logic] { logic.cbprojektchange(); });
    m_binder->onFocusIn(m_projekt, [&logic] { logic.cbProjektEnter(); });
    m_binder->onFocusOut(m_projekt, [&logic] { logic.cbProjektExit(); });
    // the user's choice of a tab is in the form before the pages change, so
    // that a render on the way (the leave handler of the control being left)
    // does not take the tab back
    connect(m_tabs, &PageControl::tabChosen, this, [&form](int index) { form.activeTab = index; });
    // the status tab's show event
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, &form, &logic](int index) {
        form.activeTab = index;
        if (index == forms::TabStatus)
            m_binder->run([&logic] { logic.tsStatusShow(); });
    });

    // the keyboard commands, window-wide
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_P), [&logic] { logic.keyProjektdatenExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_E), [&logic] { logic.keyErfassungExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_S), [&logic] { logic.keyStatusExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_B), [&logic] { logic.keyBerichtExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_K), [&logic] { logic.keyKonfiguratioExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_O), [&logic] { logic.keyAutoExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_W), [&logic] { logic.keyProjektwahlExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_T), [&logic] { logic.keyStartStoppExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_N), [&logic] { logic.keyNeueErfassungExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_P), [&logic] { logic.keyNeuesProjektExecute(); });
    // the recording tab's save with Ctrl held: no automatic restart
    addCommand(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S), [&logic] { logic.keyAutologStoppExecute(); });
    addCommand(QKeySequence(Qt::CTRL | Qt::Key_0), [&logic] { logic.keyWinPosExecute(); });
    // entry review: first and last entry
    addCommand(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_H), [&logic] { logic.keyErsterDSExecute(); });
    addCommand(QKeySequence(Qt::SHIFT | Qt::ALT | Qt::Key_U), [&logic] { logic.keyLetzterDSExecute(); });
    // closing runs its handler in closeEvent
    connect(addShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered, this, &QWidget::close);
    // help
    addCommand(QKeySequence(Qt::Key_F1), [&logic] { logic.keyHelpF1Execute(); });
    // the commands come before the shortcuts the text fields have of their own
    qApp->installEventFilter(this);

    // events of the desktop
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager &) { m_binder->run([this] { m_logic.queryendsession(); }); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationInactive)
            m_binder->run([this] { m_logic.applicationDeactivated(); });
    });

    // product menu, cost calculators and the recording tab's key conveniences
    new ProductMenus(logic, *m_binder, this);
    // the tab "Auto"'s show event
    connect(m_tabs, &QTabWidget::currentChanged, this, [this, &logic](int index) {
        if (index == forms::TabAuto)
            m_binder->run([&logic] { logic.tsAutoShow(); });
    });

    render();
}

MainWindowView::~MainWindowView()
{
    qApp->removeEventFilter(this);
}

QAction *MainWindowView::addShortcut(const QKeySequence &shortcut)
{
    auto *action = new QAction(this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    m_commandKeys.append(shortcut);
    return action;
}

void MainWindowView::addCommand(const QKeySequence &shortcut, const std::function<void()> &handler)
{
    connect(addShortcut(shortcut), &QAction::triggered, this, [this, handler] { m_binder->runCommand(handler); });
}

void MainWindowView::start()
{
    m_binder->run([this] { m_logic.formcreate(); });
    show();
    m_binder->run([this] { m_logic.formshow(); });
}

void MainWindowView::render()
{
    m_binder->render();
}

void MainWindowView::renderNow()
{
    forms::ProjektForm &form = m_logic.form();
    if (windowTitle() != form.caption)
        setWindowTitle(form.caption);
    renderCombo(m_projektLabel, m_projekt, form.cbProjekt);
    m_projektdaten->render(form);
    m_erfassung->render(form);
    m_status->render(form);
    m_berichte->render(form);
    m_konfiguration->render(form);
    m_auto->render(form);
    if (form.activeTab >= 0 && form.activeTab < m_tabs->count() && m_tabs->currentIndex() != form.activeTab) {
        const QSignalBlocker blocker(m_tabs);
        m_tabs->setCurrentIndex(form.activeTab);
    }

    // the focus and caret requests are carried out once
    const QString focusName = std::exchange(form.focusControl, QString());
    const bool caretAtEnd = std::exchange(form.caretAtEnd, false);
    QWidget *target = focusName.isEmpty() ? nullptr : findChild<QWidget *>(focusName);
    if (target && target->isEnabled() && target->isVisibleTo(this))
        target->setFocus(Qt::OtherFocusReason);
    if (caretAtEnd) {
        // without a control to focus, the caret request is the recording text's (a restored recording)
        moveCaretToEnd(target ? target : findChild<QWidget *>(QStringLiteral("mErfassung")));
    }

    // entry review: the reports tab disabled, its text struck out
    m_tabs->setTabEnabled(forms::TabBerichte, form.tsBerichteEnabled);
    m_tabs->setTabStruckOut(forms::TabBerichte, !form.tsBerichteEnabled);
}

void MainWindowView::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    m_binder->run([this, &mayClose] { mayClose = m_logic.formclose(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

bool MainWindowView::eventFilter(QObject *watched, QEvent *event)
{
    // A text field claims keys such as Ctrl+K or Ctrl+E for its own editing;
    // the window's commands win in every control of this window.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == this) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (m_commandKeys.contains(QKeySequence(key->keyCombination())))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ui
