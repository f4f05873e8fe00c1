/*
 * Edits the product list in m_copy, an in-memory configuration that reaches the disk only through
 * btCloseClick. FormShow loads the copy, and the text of the Counter field then serves as the
 * zero-based position of the current product: changing it runs CounterChange, which fills the
 * fields. Saving and deleting alter the copy and must be followed by reloadKeys, because the size
 * of m_keys bounds the navigation. FormClose drops the copy with whatever was not written.
 */
#include "tfprodukte.h"

#include "products.h"
#include "records/configfile.h"
#include "records/fileresult.h"

namespace recording {

namespace {

// The lines of a memo as the user sees them: a final line break starts no
// line, an empty memo has none.
QStringList splitMemoLines(const QString &text)
{
    // Splitting an empty text would yield one empty line, so it is answered here with none.
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b" and an empty rest, which is dropped; "a\n\n" still keeps its
    // one empty line.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

} // namespace

TfProdukte::TfProdukte(platform::Platform &platform, const records::DataFolder &folder)
    : m_platform(platform), m_folder(folder)
{
}

void TfProdukte::FormShow()
{
    m_copy = records::openFolderConfig(m_folder);
    // A failed read is reported but does not end the method; the key list is still built from
    // whatever the copy holds.
    if (m_copy.readFailed()) {
        platform::generalProblem(m_platform,
                                 QStringLiteral("Die Konfiguration konnte nicht gelesen werden:\r") +
                                     m_copy.readResult().reason(),
                                 platform::MsgType::Error);
    }
    reloadKeys();
    if (m_keys.isEmpty()) {
        systemMessage(QStringLiteral("Keine Produkte gefunden!"));
        return;
    }
    setCounter(QStringLiteral("0"));
}

void TfProdukte::setCounter(const QString &text)
{
    // An unchanged text raises no change event. A caller that needs a reload at the same position
    // has to call CounterChange itself, as btLoeschenClick does.
    if (m_form.Counter.text == text)
        return;
    m_form.Counter.text = text;
    CounterChange();
}

int TfProdukte::counterIndex() const
{
    bool ok = false;
    const int index = m_form.Counter.text.toInt(&ok);
    // toInt returns 0 for text that is no number, which would select the first product, so the ok
    // flag turns that case into -1.
    return ok ? index : -1;
}

void TfProdukte::CounterChange()
{
    const int index = counterIndex();
    // The products are parsed from the copy each time, so the fields show saved changes. An index
    // outside the list returns early and leaves the fields and m_loadedName as they were.
    const QList<Product> products = readProducts(m_copy);
    if (index < 0 || index >= products.size())
        return;
    const Product &product = products.at(index);
    // A line damaged by hand is shown as far as it can be read, so that the
    // name, "&Löschen" and "&Speichern" act on the product at this place.
    if (!product.wellFormed()) {
        systemMessage(QStringLiteral("Altes Datenformat!\r\rAktion abbrechen und Konfiguration manuell "
                                     "bearbeiten.\r\rDetails im Handbuch→Konfiguration→Produkte."));
    }
    m_form.edMenuName.text = product.name;
    // Keeps the name under which the product stands in the copy, so that btSpeichernClick can tell
    // a rename from a plain change.
    m_loadedName = product.name;
    m_form.edKategorie.text = product.category();
    m_form.edPreis.text = product.price();
    m_form.edAnzahl.text = product.count();
    m_form.cbAppend.checked = product.append();
    m_form.cbKeepTime.checked = product.discardTime();
    m_form.edBeschreibung.text = product.lines().join(QLatin1Char('\n'));
    // Loading a product turns both buttons back on; a click that finds no neighbour in its
    // direction turns that button off again.
    m_form.btrunter.enabled = index < m_keys.size();
    m_form.bthoch.enabled = index >= 0;
}

void TfProdukte::btrunterClick()
{
    const int index = counterIndex();
    // With three products, index 1 moves on to 2, while at index 2 the test 3 < 3 fails and the
    // button is disabled. A Counter that is no number counts as -1 and so leads to 0.
    if (index + 1 < m_keys.size())
        setCounter(QString::number(index + 1));
    else
        m_form.btrunter.enabled = false;
}

void TfProdukte::bthochClick()
{
    const int index = counterIndex();
    if (index - 1 < 0)
        m_form.bthoch.enabled = false;
    else
        setCounter(QString::number(index - 1));
}

void TfProdukte::emptyFields()
{
    m_form.edMenuName.text.clear();
    m_form.edKategorie.text.clear();
    m_form.edBeschreibung.text.clear();
    m_form.edAnzahl.text = QStringLiteral("1");
    m_form.cbAppend.checked = false;
    m_form.cbKeepTime.checked = false;
    m_form.edPreis.text.clear();
    // With no loaded name, the next save adds or overwrites under the typed name and deletes no
    // old key.
    m_loadedName.clear();
}

void TfProdukte::btNeuClick()
{
    emptyFields();
    m_form.focusControl = QStringLiteral("edMenuName");
}

void TfProdukte::btSpeichernClick()
{
    const QString name = m_form.edMenuName.text;
    // a name the file would read back as another name, a comment or a
    // section would lose this product or the ones after it
    if (!storableName(name)) {
        platform::generalProblem(m_platform,
                                 QStringLiteral("Dieser Name kann nicht gespeichert werden.\r\rEin Name darf kein "
                                                "„=“ enthalten, nicht mit „[“ oder „;“ beginnen und weder mit "
                                                "einem Leerzeichen beginnen noch enden."));
        m_form.focusControl = QStringLiteral("edMenuName");
        return;
    }
    const QString line =
        productLine(m_form.edKategorie.text, m_form.edPreis.text, m_form.edAnzahl.text, m_form.cbAppend.checked,
                    m_form.cbKeepTime.checked, splitMemoLines(m_form.edBeschreibung.text));
    // a renamed product leaves its old name
    if (!m_loadedName.isEmpty() && m_loadedName != name)
        m_copy.deleteKey(produktesection, m_loadedName);
    // For a rename from "A" to "B", "A" has been deleted just above, so the product is not left in
    // the copy under both names.
    m_copy.writeString(produktesection, name, line);
    reloadKeys();
}

void TfProdukte::btLoeschenClick()
{
    // The key comes from the name field as it stands now, not from m_loadedName.
    m_copy.deleteKey(produktesection, m_form.edMenuName.text);
    reloadKeys();
    // Deleting at index 2 of three steps back to index 1, and the changed Counter loads that
    // product. At index 0 the Counter cannot go lower and stays the same, so CounterChange is
    // called directly to show the product that moved up into this place.
    const QString before = m_form.Counter.text;
    bthochClick();
    if (m_form.Counter.text == before)
        CounterChange();
    // nothing left at this place (the last product is gone): empty fields
    const int index = counterIndex();
    if (index < 0 || index >= m_keys.size()) {
        emptyFields();
        m_form.btrunter.enabled = !m_keys.isEmpty();
        m_form.bthoch.enabled = !m_keys.isEmpty();
    }
}

bool TfProdukte::btCloseClick()
{
    const records::FileResult written = m_copy.updateFile();
    if (!written.ok()) {
        platform::generalProblem(
            m_platform, QStringLiteral("Die Konfiguration konnte nicht geschrieben werden:\r") + written.reason(),
            platform::MsgType::Error);
        return false;
    }
    m_accepted = true;
    return true;
}

void TfProdukte::FormClose()
{
    // The unwritten changes vanish with the copy, and the names taken from it are cleared too.
    // m_accepted is left alone and can still be read after closing.
    m_copy = records::IniFile();
    m_keys.clear();
    m_loadedName.clear();
}

void TfProdukte::reloadKeys()
{
    // Rebuilt from the copy as a whole, so a position in m_keys matches the same position in the
    // list CounterChange reads.
    m_keys.clear();
    for (const Product &product : readProducts(m_copy))
        m_keys.append(product.name);
}

void TfProdukte::systemMessage(const QString &text)
{
    m_platform.mymessagedlg(text, platform::MsgType::Information, platform::MsgButton::OK, {QStringLiteral("OK")},
                            QStringLiteral("Horalis"));
}

} // namespace recording
