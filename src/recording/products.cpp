/*
 * Translates between the catalogue section of the configuration and products as lists of fields.
 * Reading is lenient: lines with too few fields are listed as well, and the accessors in the
 * header give empty texts for what is missing. Writing goes through one function that fixes the
 * order of the fields, which the accessors rely on by index. The menu is built from the same
 * reading, so its items follow the order of the file.
 */
#include "products.h"

#include "records/entry.h"
#include "records/listtext.h"

namespace recording {

bool Product::wellFormed() const
{
    // The count is tested first because at(4) must not be reached with fewer than five fields.
    return fields.size() >= 5 && (fields.at(4) == QLatin1String("-1") || fields.at(4) == QLatin1String("0"));
}

bool Product::truthValue(const QString &text)
{
    bool ok = false;
    // Numbers come first: "-1" and "2" are on, "0" is off. Only a text that isn't an integer is
    // compared with "true", so an empty one is off.
    const int number = text.trimmed().toInt(&ok);
    if (ok)
        return number != 0;
    return text.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

QList<Product> readProducts(const records::IniFile &config)
{
    QList<Product> products;
    const QStringList lines = config.readSectionValues(produktesection);
    products.reserve(lines.size());
    for (const QString &line : lines) {
        Product product;
        product.name = records::storedLineKey(line).toString();
        product.fields = records::storedLineFields(line);
        products.append(product);
    }
    return products;
}

QStringList productFields(const records::IniFile &config, const QString &name)
{
    // Asking first keeps an absent product apart from one whose stored value is empty; only the
    // latter is decoded.
    if (!config.valueExists(produktesection, name))
        return {};
    return records::decodeListText(config.readString(produktesection, name, QString()));
}

QString productLine(const QString &category, const QString &price, const QString &count, bool append, bool discardTime,
                    const QStringList &lines)
{
    const auto quoted = [](QString field) -> QString {
        // a quote inside would end the field early and shift every later one
        field.replace(QLatin1Char('"'), QLatin1String("\"\""));
        return QLatin1Char('"') + field + QLatin1Char('"');
    };
    const auto flag = [](bool on) -> QString { return on ? QStringLiteral("-1") : QStringLiteral("0"); };
    // Category A, price 10,00 and count 1 with only the append flag on give
    // "A","10,00","1","-1","0" before the text lines. The quotes keep the comma of the price from
    // splitting it into two fields.
    const QStringList head{quoted(category), quoted(price), quoted(count), quoted(flag(append)),
                           quoted(flag(discardTime))};
    return head.join(QLatin1Char(',')) + QLatin1Char(',') + records::encodeListText(lines);
}

bool storableName(const QString &name)
{
    // Leaves early because front() and back() below need at least one character.
    if (name.isEmpty())
        return true;
    // the reader trims what it takes for blanks and control characters
    if (name.front().unicode() <= 0x20 || name.back().unicode() <= 0x20)
        return false;
    // At the start of a line in an INI file these open a section or a comment, so the key wouldn't
    // be found again.
    if (name.startsWith(QLatin1Char('[')) || name.startsWith(QLatin1Char(';')))
        return false;
    for (const QChar c : name) {
        // The first "=" ends the key, so the rest of the name would slip into the value; a line
        // break would split the entry in two.
        if (c == QLatin1Char('=') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QStringList productMenu(const records::IniFile &config)
{
    QStringList items;
    for (const Product &product : readProducts(config))
        items.append(product.name);
    // Added even when the catalogue is empty, so the editor can be reached to create the first
    // product.
    items << QStringLiteral("-") << productmenuedit;
    return items;
}

} // namespace recording
