#include "evaluateentries.h"

#include "entrysort.h"
#include "platform/platform.h"
#include "records/decimal.h"
#include "records/entry.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/projectitems.h"
#include "records/stamp.h"

#include <QDateTime>

#include <algorithm>
#include <array>
#include <optional>

namespace evaluation {

namespace {

// The category names by upper-case letter, taken from the selector's items
// (the first, empty item skipped): the first item whose first character,
// upper-cased, is the letter wins, and its name is the text after "A: ".
class CategoryNames final
{
public:
    explicit CategoryNames(const QStringList &items)
    {
        for (qsizetype i = 1; i < items.size(); ++i) {
            const QString &item = items.at(i);
            if (item.isEmpty())
                continue;
            const char16_t letter = item.at(0).toUpper().unicode();
            if (letter < u'A' || letter > u'Z')
                continue;
            std::optional<QString> &slot = m_names[letter - u'A'];
            if (!slot)
                slot = item.mid(3);
        }
    }

    // The name for a stored letter; nullopt when the letter is a letter but
    // no item carries it (a lower-case letter never matches: items are upper
    // case). An empty field or one that does not begin with a letter has
    // simply no category.
    std::optional<QString> name(const QString &stored) const
    {
        if (stored.isEmpty())
            return QString();
        const char16_t first = stored.at(0).unicode();
        if (first >= u'A' && first <= u'Z')
            return m_names[first - u'A'];
        if (first >= u'a' && first <= u'z')
            return std::nullopt;
        return QString();
    }

private:
    std::array<std::optional<QString>, 26> m_names;
};

qint64 roundup(qint64 minutes, qint64 unit)
{
    if (minutes <= 0)
        return minutes;
    return (minutes + unit - 1) / unit * unit;
}

QString jointext(const QStringList &fields)
{
    QString text;
    for (qsizetype i = records::FieldText + 1; i < fields.size(); ++i) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += fields.at(i);
    }
    return text;
}

} // namespace

void evaluateentries(QStringList &list, int unit, bool group, const QStringList &categoryItems,
                     platform::Platform &platform)
{
    if (list.isEmpty())
        return;

    sortentrylines(list);

    const CategoryNames categories(categoryItems);
    const QDateTime now = platform.now();
    // a damaged unit must not divide by zero; a unit of 1 leaves the minutes as they are
    const qint64 step = std::max(unit, 1);
    bool categoryMissing = false;
    bool numberUnreadable = false;

    QStringList evaluated(EvaluatedFieldCount);
    for (QString &line : list) {
        // "start=stop,category,…" read as one list: start, stop, category, …
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0)
            line[equals] = QLatin1Char(',');
        const QStringList fields = records::decodelisttext(line);
        // the stored entry's fields sit one place further on, behind the start
        auto field = [&fields](int stored) { return records::entryfield(fields, stored + 1); };
        const QString start = records::entryfield(fields, 0);
        const QString stop = field(records::FieldStop);

        const std::optional<QString> name = categories.name(field(records::FieldCategory));
        if (!name)
            categoryMissing = true;

        evaluated[CategoryName] = name.value_or(QString());
        evaluated[Start] = start;
        evaluated[Stop] = stop;
        evaluated[Minutes] = QString::number(roundup(records::stampminutes(start, stop, now), step));
        evaluated[BillingFlag] = field(records::FieldFlag);

        const QString cost = field(records::FieldCost);
        if (cost.isEmpty()) {
            evaluated[Cost] = QString();
            evaluated[Count] = QString();
            evaluated[Amount] = QStringLiteral("0,00");
        } else {
            QString count = field(records::FieldCount);
            if (count.isEmpty())
                count = QStringLiteral("1");
            // A cost or count that is no number counts as 1, the program's
            // fallback for an unreadable amount (the cost field itself turns
            // such a text into 1,00). Neither stays silent: the stored texts
            // are kept as they are, and one warning names the problem, so a
            // typed "1.5" is neither read as 15 nor quietly dropped.
            bool costOk = false;
            double price = records::readmoney(cost, &costOk);
            bool countOk = false;
            double pieces = records::readdecimal(count, &countOk);
            if (!costOk)
                price = 1;
            if (!countOk)
                pieces = 1;
            numberUnreadable = numberUnreadable || !costOk || !countOk;
            evaluated[Cost] = cost;
            evaluated[Count] = count;
            evaluated[Amount] = records::plaindecimal(price * pieces);
        }

        evaluated[Text] = jointext(fields);
        line = records::encodelisttext(evaluated);
    }

    // the line begins with the category name, so this gathers the groups and
    // keeps the start order inside each
    if (group)
        std::sort(list.begin(), list.end(), records::projectitemless);

    if (categoryMissing)
        platform::generalproblem(
            platform, QStringLiteral("Mindestens eine im Projekt verwendete Kategorie\rfehlt in der "
                                     "Konfiguration.\r\rBetroffene Einträge werden „namenlos“ zusammengefasst."));
    if (numberUnreadable)
        platform::generalproblem(platform, QStringLiteral("Mindestens ein Eintrag hat Kosten oder eine Stückzahl,\r"
                                                          "die keine Zahl ist.\r\rDer Wert wird als 1 gerechnet;\r"
                                                          "bitte den Eintrag prüfen."));
}

} // namespace evaluation
