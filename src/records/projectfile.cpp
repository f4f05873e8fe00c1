/*
 * Maps the sections and keys of a project file to structs and lists. The getters read the INI
 * object in memory and supply the fallbacks; the setters change only that object, so a caller has
 * to finish with save(). A list travels as one value through encodeListText and decodeListText.
 * The same key, Teiler, holds an item index in Projektdaten but plain minutes in an invoice data
 * section, so the two must not be copied into each other unconverted.
 */
#include "projectfile.h"

#include "decimal.h"
#include "listtext.h"
#include "moneytext.h"
#include "projectkeys.h"

#include <iterator>

namespace records {

namespace {

// The position is what Projektdaten stores under Teiler, so reordering or inserting values would
// change the meaning of existing files: index 2 has to stay 15.
const int kUnitMinutes[] = {1, 5, 15, 30, 60};

QStringList readList(const IniFile &ini, const QString &section, const QString &key)
{
    return decodeListText(ini.readString(section, key, QString()));
}

std::optional<QString> readOptional(const IniFile &ini, const QString &section, const QString &key)
{
    // Checked first because readString with a fallback cannot tell a missing key from one stored
    // empty.
    if (!ini.valueExists(section, key))
        return std::nullopt;
    return ini.readString(section, key, QString());
}

} // namespace

int unitMinutes(int unitIndex)
{
    // Covers the -1 of a project without a choice as well as an index past the list, and keeps the
    // array access in range.
    if (unitIndex < 0 || unitIndex >= int(std::size(kUnitMinutes)))
        return 1;
    return kUnitMinutes[unitIndex];
}

QStringList unitItems()
{
    QStringList items;
    for (const int minutes : kUnitMinutes)
        items.append(unitItem(minutes));
    return items;
}

QString unitItem(int minutes)
{
    return minutes == 1 ? QStringLiteral("1 Minute") : QString::number(minutes) + QStringLiteral(" Minuten");
}

ProjectFile ProjectFile::open(const QString &path)
{
    return ProjectFile(IniFile::openProject(path));
}

ProjectMasterData ProjectFile::masterData() const
{
    const QString &section = keys::projektdaten;
    ProjectMasterData data;
    data.name = m_ini.readString(section, keys::projektname, QString());
    data.description = readList(m_ini, section, keys::kommentar);
    data.address = readList(m_ini, section, keys::anschrift);
    data.email = m_ini.readString(section, keys::email, QString());
    data.phone = m_ini.readString(section, keys::telefon, QString());
    data.salutation = m_ini.readString(section, keys::anrede, QString());
    data.order = m_ini.readString(section, keys::auftrag, QString());
    data.rate = m_ini.readString(section, keys::satz, QString());
    const int unit = m_ini.readInteger(section, keys::teiler, 0);
    // Both bounds are tested because the value comes from the file: a stored 7 becomes -1, which
    // unitMinutes counts as 1 minute. A missing key gives index 0, also 1 minute, but as a real
    // choice.
    data.unitIndex = unit >= 0 && unit < int(std::size(kUnitMinutes)) ? unit : -1;
    data.budget = m_ini.readString(section, keys::budget, QString());
    data.timeOnly = m_ini.readBool(section, keys::nurzeit, false);
    data.fixedPrice = m_ini.readBool(section, keys::fest, false);
    data.recordedOnly = m_ini.readBool(section, keys::budgetkontrolle, false);
    return data;
}

void ProjectFile::setMasterData(const ProjectMasterData &data)
{
    const QString &section = keys::projektdaten;
    m_ini.writeString(section, keys::anschrift, encodeListText(data.address));
    m_ini.writeString(section, keys::email, data.email);
    m_ini.writeString(section, keys::telefon, data.phone);
    m_ini.writeString(section, keys::anrede, data.salutation);
    m_ini.writeString(section, keys::auftrag, data.order);
    m_ini.writeString(section, keys::budget, data.budget);
    m_ini.writeBool(section, keys::nurzeit, data.timeOnly);
    m_ini.writeBool(section, keys::budgetkontrolle, data.recordedOnly);
    m_ini.writeString(section, keys::satz, data.rate);
    // Written as it stands: -1 goes into the file, and masterData reads it back as no choice.
    m_ini.writeInteger(section, keys::teiler, data.unitIndex);
    m_ini.writeBool(section, keys::fest, data.fixedPrice);
    m_ini.writeString(section, keys::projektname, data.name);
    m_ini.writeString(section, keys::kommentar, encodeListText(data.description));
}

QStringList ProjectFile::documentList() const
{
    // The fallback passes through the decoder like a stored text and so yields a list of one item.
    return decodeListText(m_ini.readString(keys::projektdaten, keys::rechnung, keys::neue));
}

void ProjectFile::setDocumentList(const QStringList &items)
{
    m_ini.writeString(keys::projektdaten, keys::rechnung, encodeListText(items));
}

QString ProjectFile::activeStamp() const
{
    return m_ini.readString(keys::status, keys::active, QString());
}

bool ProjectFile::hasOpenEntrySection() const
{
    return m_ini.sectionExists(keys::erfasst);
}

QStringList ProjectFile::openEntryLines() const
{
    return m_ini.readSectionValues(keys::erfasst);
}

void ProjectFile::setOpenEntryLines(const QStringList &lines)
{
    m_ini.writeSectionValues(keys::erfasst, lines);
}

QStringList ProjectFile::archiveLines(const QString &item) const
{
    // An invoice has two sections: this one is named by the whole document list item, the one
    // invoiceData reads by the title alone.
    return m_ini.readSectionValues(item);
}

void ProjectFile::setArchiveLines(const QString &item, const QStringList &lines)
{
    m_ini.writeSectionValues(item, lines);
}

StoredInvoiceData ProjectFile::invoiceData(const QString &title) const
{
    StoredInvoiceData data;
    data.rate = readOptional(m_ini, title, keys::satz);
    data.unitMinutes = m_ini.readInteger(title, keys::teiler, 1);
    // Stays unset when the key is absent, so a reader can tell that from a stored false.
    if (m_ini.valueExists(title, keys::fest))
        data.fixedPrice = m_ini.readBool(title, keys::fest, true);
    data.sum = readOptional(m_ini, title, keys::summe);
    data.timeOnly = m_ini.readBool(title, keys::nurzeit, false);
    data.date = readOptional(m_ini, title, keys::datum);
    data.titleText = m_ini.readString(title, keys::ersatztitel, QString());
    data.description = readList(m_ini, title, keys::kommentar);
    return data;
}

void ProjectFile::setInvoiceData(const QString &title, const InvoiceData &data)
{
    m_ini.writeString(title, keys::satz, data.rate);
    m_ini.writeInteger(title, keys::teiler, data.unitMinutes);
    m_ini.writeBool(title, keys::fest, data.fixedPrice);
    if (data.fixedPrice) {
        // The sum is derived from the rate text, so "1.500,00" is stored as 1500. An empty rate
        // gives 0, and one that moneytext cannot read gives its fallback of 1.
        m_ini.writeString(title, keys::summe, plainDecimal(moneytext(data.rate).number));
        m_ini.writeBool(title, keys::nurzeit, data.timeOnly);
    }
    m_ini.writeString(title, keys::datum, data.date);
    m_ini.writeString(title, keys::ersatztitel, data.titleText);
    setInvoiceDescription(title, data.description);
}

void ProjectFile::setInvoiceDescription(const QString &title, const QStringList &description)
{
    m_ini.writeString(title, keys::kommentar, encodeListText(description));
}

void ProjectFile::setInvoiceTitleText(const QString &title, const QString &text)
{
    m_ini.writeString(title, keys::ersatztitel, text);
}

} // namespace records
