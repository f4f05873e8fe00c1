/*
 * Shows the product editor's form state in a dialog of fixed size and passes input and clicks back
 * to the editor's logic. The constructor makes the controls, places them and binds them to the
 * form's members; rendering then copies the form state into the controls. The first showing runs
 * the logic's show handler and the first closing its close handler, once each. The logic is held
 * by reference and must outlive the dialog.
 */
#include "tfproduktedialog.h"

#include "formbinder.h"
#include "formrender.h"
#include "recording/tfprodukte.h"
#include "widgetfactory.h"

#include <algorithm>
#include <cmath>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <utility>

namespace ui {

namespace {

// The designed client size; controls stand at their designed places.
constexpr QSize kClientSize{399, 221};

} // namespace

TfProdukteDialog::TfProdukteDialog(recording::TfProdukte &logic, QWidget *parent) : QDialog(parent), m_logic(logic)
{
    forms::ProdukteForm &form = logic.form();
    setObjectName(QStringLiteral("TfProdukte"));
    // The binder gets two callbacks: one copies the form state into the controls, the other moves
    // the focus to the next control. As a child of the dialog it is deleted with it.
    m_binder = new FormBinder([this] { renderNow(); }, [this] { focusNextChild(); }, this);

    m_menuName = makeEdit(QStringLiteral("edMenuName"), this);
    m_anzahl = makeEdit(QStringLiteral("edAnzahl"), this);
    m_preis = makeEdit(QStringLiteral("edPreis"), this);
    m_kategorie = makeEdit(QStringLiteral("edKategorie"), this);
    m_append = makeCheck(QStringLiteral("cbAppend"), this);
    m_keepTime = makeCheck(QStringLiteral("cbKeepTime"), this);
    m_beschreibung = makeMemo(QStringLiteral("edBeschreibung"), this);
    m_neu = makeButton(QStringLiteral("btNeu"), this);
    m_runter = makeButton(QStringLiteral("btrunter"), this);
    m_hoch = makeButton(QStringLiteral("bthoch"), this);
    m_speichern = makeButton(QStringLiteral("btSpeichern"), this);
    m_loeschen = makeButton(QStringLiteral("btLoeschen"), this);
    m_close = makeButton(QStringLiteral("btClose"), this);
    m_menuNameLabel = makeLabel({}, m_menuName, this);
    m_anzahlLabel = makeLabel({}, m_anzahl, this);
    m_preisLabel = makeLabel({}, m_preis, this);
    m_kategorieLabel = makeLabel({}, m_kategorie, this);
    m_label1 = makeLabel({}, m_beschreibung, this);
    m_label1->setObjectName(QStringLiteral("Label1"));

    // The designed places: left, top, width, height; labels above their
    // edits. The design's font is 13 pixels high and narrow; a larger or
    // wider one scales the places so that the longest captions fit.
    const QFontMetrics metrics = fontMetrics();
    // A font 13 pixels high or less keeps the designed heights; one of 26 pixels gives 26 / 13 =
    // 2.0 and doubles them.
    const double scaleY = std::max(1.0, metrics.height() / 13.0);
    // The width factor is the largest need: not below the height factor, and wide enough for three
    // captions, each with some pixels to spare. If "Zeit verwerfen" measures 158 pixels, its need
    // is (158 + 24) / 91 = 2.0.
    const double scaleX =
        std::max({scaleY, (metrics.horizontalAdvance(QStringLiteral("Zeit verwerfen")) + 24) / 91.0,
                  (metrics.horizontalAdvance(QStringLiteral("Kategorie")) + 2) / 46.0,
                  (metrics.horizontalAdvance(QStringLiteral("Konfiguration aktualisieren")) + 16) / 151.0});
    // Places are scaled from the designed numbers and rounded to the nearest pixel: at 1.5 a width
    // of 121 becomes 181.5 and then 182.
    const auto x = [scaleX](int value) { return int(std::lround(value * scaleX)); };
    const auto y = [scaleY](int value) { return int(std::lround(value * scaleY)); };
    const auto place = [x, y](QWidget *widget, int left, int top, int width, int height) {
        widget->setGeometry(x(left), y(top), x(width), y(height));
    };
    place(m_menuNameLabel, 8, 16, 140, 16);
    place(m_menuName, 8, 32, 121, 21);
    place(m_anzahlLabel, 8, 64, 46, 16);
    place(m_anzahl, 8, 80, 41, 21);
    place(m_preisLabel, 55, 64, 90, 16);
    place(m_preis, 55, 80, 74, 21);
    place(m_kategorieLabel, 8, 108, 46, 16);
    place(m_kategorie, 8, 124, 41, 21);
    place(m_append, 55, 107, 91, 17);
    place(m_keepTime, 55, 130, 91, 17);
    place(m_label1, 152, 13, 100, 16);
    place(m_beschreibung, 152, 32, 233, 113);
    place(m_neu, 8, 156, 67, 25);
    place(m_runter, 83, 156, 67, 25);
    place(m_hoch, 159, 156, 67, 25);
    place(m_speichern, 234, 156, 67, 25);
    place(m_loeschen, 310, 156, 77, 25);
    place(m_close, 234, 188, 151, 25);
    for (QLineEdit *edit : {m_anzahl, m_preis, m_kategorie})
        edit->setAlignment(Qt::AlignCenter);
    // the steps and delete are reached by mouse or Alt key only
    for (QPushButton *button : {m_runter, m_hoch, m_loeschen})
        button->setFocusPolicy(Qt::ClickFocus);
    m_beschreibung->setLineWrapMode(QPlainTextEdit::NoWrap);
    setFixedSize(x(kClientSize.width()), y(kClientSize.height()));

    m_binder->bindEdit(m_menuName, form.edMenuName);
    m_binder->bindEdit(m_anzahl, form.edAnzahl);
    m_binder->bindEdit(m_preis, form.edPreis);
    m_binder->bindEdit(m_kategorie, form.edKategorie);
    m_binder->bindCheck(m_append, form.cbAppend);
    m_binder->bindCheck(m_keepTime, form.cbKeepTime);
    m_binder->bindMemo(m_beschreibung, form.edBeschreibung);
    m_binder->bindButton(m_neu, [&logic] { logic.btNeuClick(); });
    m_binder->bindButton(m_runter, [&logic] { logic.btrunterClick(); });
    m_binder->bindButton(m_hoch, [&logic] { logic.bthochClick(); });
    m_binder->bindButton(m_speichern, [&logic] { logic.btSpeichernClick(); });
    m_binder->bindButton(m_loeschen, [&logic] { logic.btLoeschenClick(); });
    // The dialog is accepted only if the logic's close handler returns true; otherwise it stays
    // open.
    m_binder->bindButton(m_close, [this, &logic] {
        if (logic.btCloseClick())
            accept();
    });

    render();
}

void TfProdukteDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Qt sends a show event again after the dialog was hidden; the flag, set on the first one,
    // keeps the show handler from running twice.
    if (std::exchange(m_shown, true))
        return;
    m_binder->run([this] { m_logic.FormShow(); });
}

void TfProdukteDialog::done(int result)
{
    // Accepting, rejecting and closing the window end here. The flag is set before the handler
    // runs, so a repeated call does not run it again.
    if (!std::exchange(m_closed, true))
        m_logic.FormClose();
    QDialog::done(result);
}

void TfProdukteDialog::render()
{
    m_binder->render();
}

void TfProdukteDialog::renderNow()
{
    const forms::ProdukteForm &form = m_logic.form();
    if (windowTitle() != form.caption)
        setWindowTitle(form.caption);
    renderEdit(m_menuNameLabel, m_menuName, form.edMenuName);
    renderEdit(m_anzahlLabel, m_anzahl, form.edAnzahl);
    renderEdit(m_preisLabel, m_preis, form.edPreis);
    renderEdit(m_kategorieLabel, m_kategorie, form.edKategorie);
    renderCheck(m_append, form.cbAppend);
    renderCheck(m_keepTime, form.cbKeepTime);
    renderLabel(m_label1, form.Label1);
    renderMemo(m_beschreibung, form.edBeschreibung);
    renderButton(m_neu, form.btNeu);
    renderButton(m_runter, form.btrunter);
    renderButton(m_hoch, form.bthoch);
    renderButton(m_speichern, form.btSpeichern);
    renderButton(m_loeschen, form.btLoeschen);
    renderButton(m_close, form.btClose);

    // The focus request is taken out of the form as it is read, so a later render does not move
    // the focus again. The name must match an object name given in the constructor; an unknown
    // name leaves the focus where it is.
    const QString focusName = std::exchange(m_logic.form().focusControl, QString());
    if (QWidget *target = focusName.isEmpty() ? nullptr : findChild<QWidget *>(focusName))
        target->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
