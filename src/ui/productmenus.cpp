/*
 * Adds context menus and a few key and focus reactions to controls that another part of the window
 * has already created. The constructor looks the controls up by name, and from then on Qt's
 * signals and the event filter lead here. A chosen menu entry goes through the binder's runCommand
 * to a handler of the form logic. For the products editor the logic receives this object as its
 * host, through which showProductEditor can open the dialog.
 */
#include "productmenus.h"

#include "formbinder.h"
#include "mainwindow/tfprojekt.h"
#include "recording/products.h"
#include "recording/tfprodukte.h"
#include "tfproduktedialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace ui {

ProductMenus::ProductMenus(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *window)
    : QObject(window), m_logic(logic), m_binder(binder), m_window(window)
{
    // The named controls must exist before this object is made, since the search happens once. A
    // name that isn't found leaves a null pointer, and that control simply goes without its menu
    // or filter.
    m_text = window->findChild<QPlainTextEdit *>(QStringLiteral("mErfassung"));
    m_cost = window->findChild<QLineEdit *>(QStringLiteral("edAufwand"));
    m_category = window->findChild<QComboBox *>(QStringLiteral("cbCategory"));
    m_notes = window->findChild<QPlainTextEdit *>(QStringLiteral("mNotizen"));

    if (m_text) {
        // With this policy Qt emits the signal instead of opening the field's standard menu.
        m_text->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_text, &QWidget::customContextMenuRequested, this, &ProductMenus::showProductMenu);
    }
    if (m_cost) {
        m_cost->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(m_cost, &QWidget::customContextMenuRequested, this, &ProductMenus::showCostMenu);
    }
    for (QWidget *widget : {m_text, m_category, m_notes}) {
        if (widget)
            widget->installEventFilter(this);
    }
}

void ProductMenus::popup(QMenu *menu, QWidget *owner, const QPoint &position)
{
    // popup() returns at once while the menu is still open, so the menu has to live on the heap
    // and free itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(owner->mapToGlobal(position));
}

void ProductMenus::showProductMenu(const QPoint &position)
{
    auto *menu = new QMenu(m_text);
    menu->setObjectName(QStringLiteral("pmProdukte"));
    // the products, a separator and the editor, as the form lists them
    const QStringList items = m_logic.form().pmProdukte;
    // The last two entries are the separator and the editor, so a list of five yields three
    // products. A list shorter than two yields none rather than a negative count.
    const qsizetype products = items.size() >= 2 ? items.size() - 2 : 0;
    for (qsizetype i = 0; i < products; ++i) {
        const QString name = items.at(i);
        // A single ampersand would mark a shortcut letter and vanish from the caption, so "A & B"
        // is shown through "A && B". The handler still gets the unchanged name.
        QString caption = name;
        caption.replace(QLatin1Char('&'), QLatin1String("&&"));
        // The name is captured by value because the entry is chosen after this function has
        // returned.
        menu->addAction(caption, this,
                        [this, name] { m_binder.runCommand([this, name] { m_logic.pmgeneralclick(name); }); });
    }
    if (!items.isEmpty()) {
        menu->addSeparator();
        menu->addAction(recording::productmenuedit, this,
                        [this] { m_binder.runCommand([this] { m_logic.pmeditclick(*this); }); });
    }
    popup(menu, m_text, position);
}

void ProductMenus::showCostMenu(const QPoint &position)
{
    auto *menu = new QMenu(m_cost);
    menu->setObjectName(QStringLiteral("pmKosten"));
    // Each calculator differs only in its name, caption and member function, so the handler is
    // passed as a member pointer and called on the logic when the entry is chosen.
    const auto add = [this, menu](const QString &name, const QString &caption,
                                  void (mainwindow::tfprojekt::*handler)()) {
        QAction *action = menu->addAction(
            caption, this, [this, handler] { m_binder.runCommand([this, handler] { (m_logic.*handler)(); }); });
        action->setObjectName(name);
    };
    add(QStringLiteral("pmkBruttoNetto"), QStringLiteral("Brutto → &Netto"),
        &mainwindow::tfprojekt::pmkBruttoNettoClick);
    add(QStringLiteral("pmkStueckpreis"), QStringLiteral("Kosten / &Stück"),
        &mainwindow::tfprojekt::pmkStueckpreisClick);
    add(QStringLiteral("pmkGesamtpreis"), QStringLiteral("&Kosten x Stück"),
        &mainwindow::tfprojekt::pmkGesamtpreisClick);
    popup(menu, m_cost, position);
}

bool ProductMenus::showProductEditor(recording::TfProdukte &editor)
{
    // The dialog is modal and works on the caller's editor object. The result is true only if the
    // dialog was confirmed and the editor itself reports acceptance too.
    TfProdukteDialog dialog(editor, m_window);
    return dialog.exec() == QDialog::Accepted && editor.accepted();
}

bool ProductMenus::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true ends the handling of a key here; whatever isn't matched goes on to the base
    // class and then to the control.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Ctrl+A in the text field selects the whole text
        if (watched == m_text && key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_A)) {
            static_cast<QPlainTextEdit *>(m_text)->selectAll();
            return true;
        }
        // Enter in the category selector moves on to the next control
        if (watched == m_category && key->modifiers() == Qt::NoModifier &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            // Enter is replaced by a Tab press, which leaves the choice of the next control to
            // Qt's focus chain. sendEvent() delivers it before returning, so the event may live on
            // the stack. It passes through this filter again, but matches neither key test.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(m_category, &tab);
            return true;
        }
    }
    // the project description shows its caret when it gets the focus
    if (watched == m_notes && event->type() == QEvent::FocusIn)
        static_cast<QPlainTextEdit *>(m_notes)->ensureCursorVisible();
    return QObject::eventFilter(watched, event);
}

} // namespace ui
