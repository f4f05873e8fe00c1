#pragma once

#include "recording/producteditorhost.h"

#include <QObject>

class QMenu;
class QPoint;
class QWidget;

namespace mainwindow {
class tfprojekt;
}

namespace ui {

class FormBinder;

// The recording tab's context menus: the product menu of the text field
// (`pmProdukte` as the form lists it, its last item opening the products
// editor) and the cost calculators of the cost field (`pmKosten`); and the
// small key conveniences of the category selector and the project
// description. Found in `window` by the controls' names.
class ProductMenus final : public QObject, public recording::ProductEditorHost
{
    Q_OBJECT

public:
    ProductMenus(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *window);
    Q_DISABLE_COPY_MOVE(ProductMenus)

    bool showProductEditor(recording::TfProdukte &editor) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showProductMenu(const QPoint &position);
    void showCostMenu(const QPoint &position);
    // shows `menu` at `position` of `owner`; it deletes itself when closed
    void popup(QMenu *menu, QWidget *owner, const QPoint &position);

    mainwindow::tfprojekt &m_logic;
    FormBinder &m_binder;
    QWidget *m_window = nullptr;
    QWidget *m_text = nullptr;
    QWidget *m_cost = nullptr;
    QWidget *m_category = nullptr;
    QWidget *m_notes = nullptr;
};

} // namespace ui
