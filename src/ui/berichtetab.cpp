/*
 * Builds the page for invoices and reports and keeps it in step with the project form. The
 * constructor creates two groups of controls, arranges them and then registers each input with the
 * binder, naming its form field and, where a choice has consequences, a handler of the logic. The
 * render method goes the other way and passes the form fields to the widgets. A new control
 * therefore needs an entry in three places: creation with layout, binding and render.
 */
#include "berichtetab.h"

#include "formbinder.h"
#include "formrender.h"
#include "mainwindow/tfprojekt.h"
#include "widgetfactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ui {

// The form is reached through `logic`, and the callbacks capture `logic` by reference, so both
// must live as long as the bindings are in use.
BerichteTab::BerichteTab(mainwindow::tfprojekt &logic, FormBinder &binder, QWidget *parent) : QWidget(parent)
{
    forms::ProjektForm &form = logic.form();

    auto *document = new QGroupBox(QStringLiteral("Rechnung und Angebot"), this);
    m_abgerechnet = makeCombo(QStringLiteral("cbAbgerechnet"), document);
    // Together with the policy on the next line this bases the width on 28 characters instead of
    // on the longest entry, so a long document title in the list cannot force the window wider.
    m_abgerechnet->setMinimumContentsLength(28);
    m_abgerechnet->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_rechnungen = makeLabel({}, m_abgerechnet, document);
    // The name is set by hand because makeLabel takes only text, partner widget and parent.
    m_rechnungen->setObjectName(QStringLiteral("lbRechnungen"));
    m_beschreibungUpdate = makeCheck(QStringLiteral("cbBeschreibungUpdate"), document);
    m_testrechnung = makeCheck(QStringLiteral("cbTestrechnung"), document);
    m_paid = makeCheck(QStringLiteral("cbPaid"), document);
    m_summiert = makeCheck(QStringLiteral("cbSummiert"), document);
    m_keinStundensatz = makeCheck(QStringLiteral("cbKeinStundensatz"), document);
    m_angebot = makeCheck(QStringLiteral("cbAngebot"), document);
    m_ohneMwst = makeCheck(QStringLiteral("cbohneMwst"), document);
    m_druckProjektNotizen = makeCheck(QStringLiteral("cbDruckProjektNotizen"), document);
    m_druckKeinStandardtext = makeCheck(QStringLiteral("cbDruckKeinStandardtext"), document);
    m_titelCheck = makeCheck(QStringLiteral("cbTitel"), document);
    m_titel = makeEdit(QStringLiteral("edTitel"), document);
    m_invoice = makeButton(QStringLiteral("btInvoice"), document);

    // The nested layouts start without a parent. They and their widgets are taken over when they
    // are added to the group's layout; a layout left out there would leave its widgets unplaced.
    auto *selector = new QHBoxLayout;
    selector->addWidget(m_rechnungen);
    selector->addWidget(m_abgerechnet, 1);
    selector->addWidget(m_beschreibungUpdate);
    auto *titel = new QHBoxLayout;
    titel->addWidget(m_titelCheck);
    titel->addWidget(m_titel, 1);
    // Three columns keep the options aligned across the rows.
    auto *options = new QGridLayout;
    options->addWidget(m_testrechnung, 0, 0);
    options->addWidget(m_angebot, 0, 1);
    options->addWidget(m_paid, 0, 2);
    options->addWidget(m_summiert, 1, 0);
    options->addWidget(m_keinStundensatz, 1, 1);
    options->addWidget(m_ohneMwst, 1, 2);
    // Spans the first two columns, so that its long caption does not widen the first one; the next
    // box then starts in column 2.
    options->addWidget(m_druckProjektNotizen, 2, 0, 1, 2);
    options->addWidget(m_druckKeinStandardtext, 2, 2);
    auto *documentRows = new QVBoxLayout(document);
    documentRows->addLayout(selector);
    documentRows->addLayout(options);
    // The title row is added after the options although it was built before them; the order of
    // these calls decides the order on screen.
    documentRows->addLayout(titel);
    // the button on a row of its own, so that it keeps its caption (with
    // " bis…") at the smallest window size
    auto *invoiceRow = new QHBoxLayout;
    invoiceRow->addStretch(1);
    invoiceRow->addWidget(m_invoice);
    documentRows->addLayout(invoiceRow);

    auto *reports = new QGroupBox(QStringLiteral("Alle Berichte"), this);
    m_dateLimit = makeCheck(QStringLiteral("ckDateLimit"), reports);
    // Created directly, so the object name that the make functions receive as an argument has to
    // be set separately.
    m_datePicker = new QDateEdit(reports);
    m_datePicker->setObjectName(QStringLiteral("DatePicker"));
    m_datePicker->setCalendarPopup(true);
    // A fixed day-month-year form, independent of the system's locale setting.
    m_datePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_datePicker->setAlignment(Qt::AlignCenter);
    m_statusAll = makeCheck(QStringLiteral("cbStatusAll"), reports);
    m_statusKopf = makeCheck(QStringLiteral("cbStatusKopf"), reports);
    m_gruppieren = makeCheck(QStringLiteral("ckGruppieren"), reports);
    m_openReportDir = makeButton(QStringLiteral("btOpenReportDir"), reports);
    m_report = makeButton(QStringLiteral("btReport"), reports);
    m_auslagen = makeButton(QStringLiteral("btAuslagen"), reports);
    m_excel = makeButton(QStringLiteral("btExcel"), reports);
    auto *limit = new QHBoxLayout;
    limit->addWidget(m_dateLimit);
    limit->addWidget(m_datePicker);
    // The stretch takes the spare width, so the date field stays next to its check box.
    limit->addStretch(1);
    auto *reportRows = new QVBoxLayout(reports);
    reportRows->addLayout(limit);
    reportRows->addWidget(m_statusAll);
    reportRows->addWidget(m_statusKopf);
    reportRows->addWidget(m_gruppieren);
    // the report buttons on a row of their own, the folder on the next, so
    // that each keeps its caption (with " bis…") at the smallest window size
    auto *reportButtons = new QHBoxLayout;
    reportButtons->addStretch(1);
    reportButtons->addWidget(m_report);
    reportButtons->addWidget(m_auslagen);
    reportButtons->addWidget(m_excel);
    reportRows->addLayout(reportButtons);
    auto *folderRow = new QHBoxLayout;
    folderRow->addStretch(1);
    folderRow->addWidget(m_openReportDir);
    reportRows->addLayout(folderRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(document);
    layout->addWidget(reports);
    // Takes the height left over, so that both groups stay at the top instead of growing with the
    // window.
    layout->addStretch(1);

    // Choosing another entry runs a handler, since the selection affects more than its own field.
    binder.bindCombo(m_abgerechnet, form.cbAbgerechnet, [&logic] { logic.cbabgerechnetchange(); });
    // Without a callback only the field is bound; no handler is named for a change of this box.
    binder.bindCheck(m_beschreibungUpdate, form.cbBeschreibungUpdate);
    binder.bindCheck(m_testrechnung, form.cbTestrechnung, [&logic] { logic.cbtestrechnungclick(); });
    binder.bindCheck(m_paid, form.cbPaid);
    binder.bindCheck(m_summiert, form.cbSummiert, [&logic] { logic.cbsummiertclick(); });
    // This box and the next two share one handler, so cbangebotclick cannot tell from its call
    // which of them was clicked and has to go by the form's fields.
    binder.bindCheck(m_keinStundensatz, form.cbKeinStundensatz, [&logic] { logic.cbangebotclick(); });
    binder.bindCheck(m_angebot, form.cbAngebot, [&logic] { logic.cbangebotclick(); });
    binder.bindCheck(m_ohneMwst, form.cbohneMwst, [&logic] { logic.cbangebotclick(); });
    binder.bindCheck(m_druckProjektNotizen, form.cbDruckProjektNotizen,
                     [&logic] { logic.cbDruckProjektNotizenClick(); });
    binder.bindCheck(m_druckKeinStandardtext, form.cbDruckKeinStandardtext);
    // The check box has a handler but the title edit below has none; the same split applies to the
    // date limit and its date field.
    binder.bindCheck(m_titelCheck, form.cbTitel, [&logic] { logic.cbTitelClick(); });
    binder.bindEdit(m_titel, form.edTitel);
    binder.bindCheck(m_dateLimit, form.ckDateLimit, [&logic] { logic.ckDateLimitClick(); });
    binder.bindDate(m_datePicker, form.DatePicker);
    binder.bindCheck(m_statusAll, form.cbStatusAll);
    binder.bindCheck(m_statusKopf, form.cbStatusKopf);
    binder.bindCheck(m_gruppieren, form.ckGruppieren);
    // the path of the document is the command line's; the window has opened it
    binder.bindButton(m_invoice, [&logic] { logic.btinvoiceclick(); });
    // Buttons are bound by handler alone, as they carry no value to store in the form.
    binder.bindButton(m_openReportDir, [&logic] { logic.btOpenReportDirClick(); });
    binder.bindButton(m_report, [&logic] { logic.btReportClick(); });
    binder.bindButton(m_auslagen, [&logic] { logic.btAuslagenClick(); });
    binder.bindButton(m_excel, [&logic] { logic.btExcelClick(); });
}

// Reads the form without changing it. Each widget is paired with the same field as in the
// constructor; a mismatch would show one option's state on another's box.
void BerichteTab::render(const forms::ProjektForm &form)
{
    // No label is passed because the one beside this combo has a form field of its own,
    // lbRechnungen, rendered on the next line.
    renderCombo(nullptr, m_abgerechnet, form.cbAbgerechnet);
    renderLabel(m_rechnungen, form.lbRechnungen);
    renderCheck(m_beschreibungUpdate, form.cbBeschreibungUpdate);
    renderCheck(m_testrechnung, form.cbTestrechnung);
    renderCheck(m_paid, form.cbPaid);
    renderCheck(m_summiert, form.cbSummiert);
    renderCheck(m_keinStundensatz, form.cbKeinStundensatz);
    renderCheck(m_angebot, form.cbAngebot);
    renderCheck(m_ohneMwst, form.cbohneMwst);
    renderCheck(m_druckProjektNotizen, form.cbDruckProjektNotizen);
    renderCheck(m_druckKeinStandardtext, form.cbDruckKeinStandardtext);
    renderCheck(m_titelCheck, form.cbTitel);
    // The title has no label: the check box in front of it serves as its caption.
    renderEdit(nullptr, m_titel, form.edTitel);
    renderCheck(m_dateLimit, form.ckDateLimit);
    renderDate(m_datePicker, form.DatePicker);
    renderCheck(m_statusAll, form.cbStatusAll);
    renderCheck(m_statusKopf, form.cbStatusKopf);
    renderCheck(m_gruppieren, form.ckGruppieren);
    renderButton(m_invoice, form.btInvoice);
    renderButton(m_openReportDir, form.btOpenReportDir);
    renderButton(m_report, form.btReport);
    renderButton(m_auslagen, form.btAuslagen);
    renderButton(m_excel, form.btExcel);
}

} // namespace ui
