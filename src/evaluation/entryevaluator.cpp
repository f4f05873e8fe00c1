#include "entryevaluator.h"

#include "platform/platform.h"
#include "records/decimal.h"
#include "records/moneytext.h"
#include "records/stamp.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <QByteArrayView>

namespace evaluation {

namespace {

const QString kNoName;

qint64 roundUp(qint64 minutes, qint64 unit)
{
    if (minutes <= 0)
        return minutes;
    return (minutes + unit - 1) / unit * unit;
}

} // namespace

EntryEvaluator::EntryEvaluator(int unit, const QStringList &categoryItems, const QDateTime &now)
    // a damaged unit must not divide by zero; a unit of 1 leaves the minutes as they are
    : m_step(std::max(unit, 1)), m_now(now)
{
    // The category names by upper-case letter, taken from the selector's
    // items (the first, empty item skipped): the first item whose first
    // character, upper-cased, is the letter wins, and its name is the text
    // after "A: ".
    for (qsizetype i = 1; i < categoryItems.size(); ++i) {
        const QString &item = categoryItems.at(i);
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

void EntryEvaluator::read(QString &line)
{
    // "start=stop,category,…" read as one list: start, stop, category, …
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0)
        line[equals] = u',';
    m_reader.reset(line);

    // a hand-edited line may be shorter: the missing fields are empty
    QStringView category;
    QStringView *const fields[] = {&m_start, &m_stop, &category, &m_flag, &m_cost, &m_count};
    bool more = true;
    for (QStringView *field : fields) {
        more = more && m_reader.next(*field);
        if (!more)
            *field = QStringView();
    }

    // An empty field or one that does not begin with a letter has simply no
    // category; a letter no item carries is missing (a lower-case letter
    // never matches: items are upper case).
    m_categoryName = &kNoName;
    if (!category.isEmpty()) {
        const char16_t first = category.at(0).unicode();
        if (first >= u'A' && first <= u'Z') {
            const std::optional<QString> &name = m_names[first - u'A'];
            m_categoryName = name ? &*name : nullptr;
        } else if (first >= u'a' && first <= u'z') {
            m_categoryName = nullptr;
        }
    }
    if (!m_categoryName)
        m_categoryMissing = true;

    m_minutes = roundUp(records::stampminutes(m_start, m_stop, m_now), m_step);

    m_product = 0;
    if (m_cost.isEmpty()) {
        m_count = QStringView();
        return;
    }
    if (m_count.isEmpty())
        m_count = u"1";
    // A cost or count that is no number counts as 1, the program's fallback
    // for an unreadable amount (the cost field itself turns such a text into
    // 1,00). Neither stays silent: the stored texts are kept as they are, and
    // one warning names the problem, so a typed "1.5" is neither read as 15
    // nor quietly dropped.
    bool costOk = false;
    double price = records::readMoney(m_cost, &costOk);
    bool countOk = false;
    double pieces = records::readDecimal(m_count, &countOk);
    if (!costOk)
        price = 1;
    if (!countOk)
        pieces = 1;
    m_numberUnreadable = m_numberUnreadable || !costOk || !countOk;
    m_product = price * pieces;
}

double amountNumber(double product)
{
    // the text of a zero has no sign
    if (!std::isfinite(product) || product == 0)
        return 0;
    // the shortest text of 15 significant digits and back, on the stack
    char text[32];
    const std::to_chars_result written =
        std::to_chars(std::begin(text), std::end(text), product, std::chars_format::general, 15);
    bool ok = false;
    const double number = QByteArrayView(text, written.ptr - text).toDouble(&ok);
    // rounded to 15 digits, the largest doubles go beyond the range
    if (!ok || !std::isfinite(number))
        return 0;
    return number;
}

void warnEvaluation(platform::Platform &platform, bool categoryMissing, bool numberUnreadable)
{
    if (categoryMissing)
        platform::generalProblem(
            platform, QStringLiteral("Mindestens eine im Projekt verwendete Kategorie\rfehlt in der "
                                     "Konfiguration.\r\rBetroffene Einträge werden „namenlos“ zusammengefasst."));
    if (numberUnreadable)
        platform::generalProblem(platform, QStringLiteral("Mindestens ein Eintrag hat Kosten oder eine Stückzahl,\r"
                                                          "die keine Zahl ist.\r\rDer Wert wird als 1 gerechnet;\r"
                                                          "bitte den Eintrag prüfen."));
}

} // namespace evaluation
