/*
 * Builds the configuration page and ties its controls to the form and the program logic. The
 * constructor creates the widgets, lays them out and then binds them; from there a click or a
 * hover runs a logic method through the binder, and the render that follows comes back to render()
 * here. The handlers keep references to the logic and the binder, so both must outlive the page's
 * connections.
 */
#include "konfigurationtab.h"

#include "formbinder.h"
#include "formrender.h"
#include "linklabel.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

namespace {

// Fixes how many radio buttons exist. Fewer items in the form hide the surplus buttons; a fourth
// item would have no button to show it.
constexpr int kAppearances = 3;

} // namespace

KonfigurationTab::KonfigurationTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    // the appearance choice: three items in a row
    m_aussehen = new QGroupBox(this);
    // The window's render looks up the control to be focused by its object name.
    m_aussehen->setObjectName(QStringLiteral("rgAussehen"));
    m_aussehenItems = new QButtonGroup(m_aussehen);
    auto *items = new QHBoxLayout(m_aussehen);
    for (int i = 0; i < kAppearances; ++i) {
        auto *item = new QRadioButton(m_aussehen);
        // The id must equal the item's position, since bindRadio stores it as itemIndex and
        // renderRadio uses it to find the caption.
        m_aussehenItems->addButton(item, i);
        items->addWidget(item, 1);
    }

    m_basisconfig = makeButton(QStringLiteral("btBasisconfig"), this);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lbVersion"));
    m_copyURL = new LinkLabel(this);
    m_copyURL->setObjectName(QStringLiteral("copyURL"));
    m_copyURL->setToolTip(QStringLiteral("E-Mail an den Programm-Autor"));
    m_copyURL->setAlignment(Qt::AlignCenter);
    m_copyURL->setWordWrap(true);

    auto *configRow = new QHBoxLayout;
    configRow->addWidget(m_basisconfig);
    configRow->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_aussehen);
    layout->addSpacing(8);
    layout->addLayout(configRow);
    layout->addSpacing(8);
    layout->addWidget(m_version);
    layout->addStretch(1);
    layout->addWidget(m_copyURL);

    binder.bindRadio(m_aussehenItems, form.rgAussehen, [&logic] { logic.rgAussehenClick(); });
    binder.bindButton(m_basisconfig, [&logic] { logic.btBasisconfigClick(); });
    // Hovering uses run(), not runCommand(): passing over the link must not run the leave handler
    // of a field still being typed in.
    connect(m_copyURL, &LinkLabel::entered, this,
            [&binder, &logic] { binder.run([&logic] { logic.copyURLMouseEnter(); }); });
    connect(m_copyURL, &LinkLabel::left, this,
            [&binder, &logic] { binder.run([&logic] { logic.copyURLMouseLeave(); }); });
    // A click on a label does not take the focus, so runCommand() first runs the leave handler of
    // an edit field that still has it.
    connect(m_copyURL, &LinkLabel::clicked, this,
            [&binder, &logic] { binder.runCommand([&logic] { logic.copyURLClick(); }); });
}

void KonfigurationTab::render(const forms::ProjektForm &form)
{
    // The radio buttons are created without text; their captions first appear with this call.
    renderRadio(m_aussehen, m_aussehenItems, form.rgAussehen);
    renderButton(m_basisconfig, form.btBasisconfig);
    renderLabel(m_version, form.lbVersion);
    renderLabel(m_copyURL, form.copyURL);
}

} // namespace ui
