#pragma once

#include <functional>
#include <QKeySequence>
#include <QList>
#include <QMainWindow>

class QAction;
class QComboBox;
class QLabel;

namespace mainwindow {
class tfprojekt;
}

namespace ui {

class AutoTab;
class BerichteTab;
class ErfassungTab;
class FormBinder;
class KonfigurationTab;
class PageControl;
class ProjektdatenTab;
class StatusTab;

// The main window: the project selector above the six tabs, bound one way
// to tfprojekt's form state, and the window-wide keyboard commands.
class MainWindowView final : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindowView(mainwindow::tfprojekt &logic, QWidget *parent = nullptr);
    ~MainWindowView() override;
    Q_DISABLE_COPY_MOVE(MainWindowView)

    // The window's client size as designed, and the least it may shrink to.
    static QSize designedSize() { return {755, 551}; }
    static QSize minimumClientSize() { return {450, 515}; }

    // Start-up: formcreate, show, formshow, each rendered.
    void start();
    // Puts the whole form state into the widgets.
    void render();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addShortcut(const QKeySequence &shortcut);
    void addCommand(const QKeySequence &shortcut, const std::function<void()> &handler);
    void renderNow();

    mainwindow::tfprojekt &m_logic;
    FormBinder *m_binder = nullptr;
    QLabel *m_projektLabel = nullptr;
    QComboBox *m_projekt = nullptr;
    PageControl *m_tabs = nullptr;
    ProjektdatenTab *m_projektdaten = nullptr;
    ErfassungTab *m_erfassung = nullptr;
    StatusTab *m_status = nullptr;
    BerichteTab *m_berichte = nullptr;
    KonfigurationTab *m_konfiguration = nullptr;
    AutoTab *m_auto = nullptr;
    QList<QKeySequence> m_commandKeys;
};

} // namespace ui
