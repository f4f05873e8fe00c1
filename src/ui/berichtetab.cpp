#include "berichtetab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ui {

BerichteTab::BerichteTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    auto *document = new QGroupBox(QStringLiteral("Rechnung und Angebot"), this);
    m_abgerechnet = makeCombo(QStringLiteral("cbAbgerechnet"), document);
    m_abgerechnet->setMinimumContentsLength(24);
    m_abgerechnet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_titel = makeEdit(QStringLiteral("edTitel"), document);
    m_testrechnung = makeCheck(QStringLiteral("cbTestrechnung"), document);
    m_summiert = makeCheck(QStringLiteral("cbSummiert"), document);
    m_angebot = makeCheck(QStringLiteral("cbAngebot"), document);
    m_druckProjektNotizen = makeCheck(QStringLiteral("cbDruckProjektNotizen"), document);
    m_rechnungen = makeLabel({}, m_abgerechnet, document);
    m_rechnungen->setObjectName(QStringLiteral("lbRechnungen"));
    m_titelLabel = makeLabel({}, m_titel, document);

    auto *rows = new QFormLayout(document);
    rows->addRow(m_rechnungen, m_abgerechnet);
    rows->addRow(m_titelLabel, m_titel);
    rows->addRow(m_testrechnung);
    rows->addRow(m_summiert);
    rows->addRow(m_angebot);
    rows->addRow(m_druckProjektNotizen);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(document);
    layout->addStretch(1);

    binder.bindCombo(m_abgerechnet, form.cbAbgerechnet);
    binder.bindEdit(m_titel, form.edTitel);
    binder.bindCheck(m_testrechnung, form.cbTestrechnung);
    binder.bindCheck(m_summiert, form.cbSummiert);
    binder.bindCheck(m_angebot, form.cbAngebot);
    binder.bindCheck(m_druckProjektNotizen, form.cbDruckProjektNotizen);
}

void BerichteTab::render(const forms::ProjektForm &form)
{
    renderCombo(nullptr, m_abgerechnet, form.cbAbgerechnet);
    renderLabel(m_rechnungen, form.lbRechnungen);
    renderEdit(m_titelLabel, m_titel, form.edTitel);
    renderCheck(m_testrechnung, form.cbTestrechnung);
    renderCheck(m_summiert, form.cbSummiert);
    renderCheck(m_angebot, form.cbAngebot);
    renderCheck(m_druckProjektNotizen, form.cbDruckProjektNotizen);
}

} // namespace ui
