#include "categories.h"

#include "records/projectitems.h"

#include <algorithm>

namespace mainwindow {

Categories readCategories(const records::IniFile &config)
{
    Categories result;
    // "key=value" lines rather than keys: A and a fold to one key, yet both
    // lines must be seen to find the ambiguity
    QStringList lines = config.readSectionValues(QStringLiteral("Kategorien"));
    // the sorted list control's order: without regard to case
    std::stable_sort(lines.begin(), lines.end(), records::projectItemLess);
    if (lines.isEmpty()) {
        result.enabled = false;
        return result;
    }

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString previous = lines.at(i - 1).left(1);
        const QString current = lines.at(i).left(1);
        if (previous.compare(current, Qt::CaseInsensitive) == 0) {
            result.ambiguous = true;
            break;
        }
    }

    result.items.append(QString());
    for (const QString &line : std::as_const(lines)) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        result.items.append(line.left(eq).toUpper() + QStringLiteral(": ") + line.mid(eq + 1));
    }
    // the selector keeps its items sorted; the empty item stays first
    std::stable_sort(result.items.begin(), result.items.end(), records::projectItemLess);
    return result;
}

} // namespace mainwindow
