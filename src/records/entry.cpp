/*
 * Builds an entry's field list and takes it apart again, with the fixed fields in front and the
 * paragraphs behind. Stored lines are split at their first "=", so a later one stays part of the
 * list text.
 */
#include "entry.h"

#include "listtext.h"

namespace records {

bool entryFlagSet(const QString &flag)
{
    bool ok = false;
    const int value = flag.trimmed().toInt(&ok);
    return ok && value != 0;
}

QStringList makeEntry(const QString &stop, const QString &category, const QString &flag, const QString &cost,
                      const QString &count, const QStringList &paragraphs)
{
    QStringList fields{stop, category, flag, cost, count};
    fields += paragraphs;
    return fields;
}

QString entryField(const QStringList &fields, int index)
{
    return index >= 0 && index < fields.size() ? fields.at(index) : QString();
}

QStringList entryParagraphs(const QStringList &fields)
{
    // FieldText is 5: a list of seven yields its last two, one of five yields none.
    return fields.size() > FieldText ? fields.mid(FieldText) : QStringList();
}

QStringView storedLineKey(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // The view points into `line` and must not outlive it.
    return equals < 0 ? QStringView(line) : QStringView(line).left(equals);
}

QStringList storedLineFields(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QStringList() : decodeListText(line.mid(equals + 1));
}

} // namespace records
