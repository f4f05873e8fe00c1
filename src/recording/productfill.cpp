/*
 * Fills the recording form from one catalogue product, read anew from the configuration at each
 * click. All questions come before the first change that they could cancel, so a cancelled fill
 * leaves the form untouched. After them the category, cost, count and text are set in turn. A
 * category that can't be selected doesn't stop the fill; it is reported once everything else is in
 * place.
 */
#include "productfill.h"

#include "products.h"
#include "records/configfile.h"

namespace recording {

namespace {

const QString decision = QStringLiteral("Entscheidung erforderlich");
const QString cancel = QStringLiteral("&Abbruch!");

} // namespace

ProductFill::ProductFill(forms::ProjektContext &context) : m_ctx(context) {}

bool ProductFill::pmgeneralclick(const QString &name)
{
    forms::ProjektForm &form = m_ctx.form;
    platform::Platform &platform = m_ctx.platform;

    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    Product product{name, productFields(config, name)};
    // A name missing from the catalogue ends here, with the same message as an unknown category
    // and before any field is touched.
    if (product.fields.isEmpty()) {
        categoryWarning();
        return false;
    }

    // replace what the user wrote only when asked
    if (!product.append() && !form.mErfassung.text.isEmpty()) {
        const int answer = platform.mymessagedlg(
            QStringLiteral("Soll der aktuelle Inhalt ersetzt werden?"), platform::MsgType::Confirmation,
            platform::MsgButton::Yes | platform::MsgButton::Cancel, {QStringLiteral("&Ersetzen"), cancel}, decision);
        if (answer == platform::mrCancel)
            return false;
    }

    // a product booked as a cost without time
    if (product.discardTime()) {
        const int answer =
            platform.mymessagedlg(QStringLiteral("Soll der Zeiteintrag verworfen werden\r(lt. Artikel-Einstellung)?"),
                                  platform::MsgType::Confirmation,
                                  platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Cancel,
                                  {QStringLiteral("Ja"), QStringLiteral("Nein"), cancel}, decision);
        // Cancel gives up the whole fill, even if replacing the text was agreed to before; No goes
        // on and keeps the times.
        if (answer == platform::mrCancel)
            return false;
        if (answer == platform::mrYes) {
            form.edStart.text.clear();
            form.edStopp.text.clear();
            form.cbOhneBerechnung.checked = true;
        }
    }

    // A single letter chooses the category; a product without category
    // leaves the choice the user made. Longer texts are no letter.
    const QString category = product.category();
    // Starts as true for an empty category, so that no warning follows. A text such as "AB" is
    // never looked up: the selector stays as it is, but the warning comes.
    bool categoryShown = category.isEmpty();
    if (category.size() == 1)
        categoryShown = selectCategory(category);

    // Cost and count are overwritten even when the text is appended, and become empty if the
    // product has none.
    form.edAufwand.text = product.price();
    form.edStk.text = product.count();

    // the text as the lines of a memo: a final line break starts no line
    QString &text = form.mErfassung.text;
    QStringList lines;
    if (product.append() && !text.isEmpty()) {
        // "a\nb\n" splits into "a", "b" and an empty string. Dropping that last one puts the
        // product's first line directly below "b" instead of after a blank line.
        lines = text.split(QLatin1Char('\n'));
        if (text.endsWith(QLatin1Char('\n')))
            lines.removeLast();
    }
    lines += product.lines();
    text = lines.join(QLatin1Char('\n'));
    form.focusControl = QStringLiteral("mErfassung");
    form.caretAtEnd = true;

    // Held back until now so that the user sees the message with the form already filled; the fill
    // still counts as done.
    if (!categoryShown)
        categoryWarning();
    return true;
}

bool ProductFill::selectCategory(const QString &letter)
{
    forms::ComboBox &selector = m_ctx.form.cbCategory;
    const QString wanted = letter.toUpper();
    for (qsizetype i = 0; i < selector.items.size(); ++i) {
        const QString &item = selector.items.at(i);
        // Compares first letters without regard to case; if several items share one, the first
        // wins.
        if (!item.isEmpty() && item.left(1).toUpper() == wanted) {
            selector.itemIndex = int(i);
            return true;
        }
    }
    // Without a match the user's earlier choice isn't kept: the first item is selected, or none in
    // an empty list.
    selector.itemIndex = selector.items.isEmpty() ? -1 : 0;
    return false;
}

void ProductFill::categoryWarning()
{
    platform::generalProblem(m_ctx.platform,
                             QStringLiteral("Die vorgeschlagene Kategorie fehlt in der Liste.\r\rDer Wert wurde "
                                            "ignoriert."));
}

} // namespace recording
