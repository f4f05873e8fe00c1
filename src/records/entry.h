#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace records {

// Indexes of the entry field list stored under a start stamp in "Erfasst".
enum EntryField : int { FieldStop = 0, FieldCategory, FieldFlag, FieldCost, FieldCount, FieldText };

// The billing flag as stored: "-1" not billed, "0" billable.
inline QString entryFlag(bool notBilled)
{
    return notBilled ? QStringLiteral("-1") : QStringLiteral("0");
}

// A stored flag read as a truth value: any number other than 0 is set; a
// text that is no number clears it.
bool entryFlagSet(const QString &flag);

// The five leading fields (always written, empty ones included) and the
// text paragraphs.
QStringList makeEntry(const QString &stop, const QString &category, const QString &flag, const QString &cost,
                      const QString &count, const QStringList &paragraphs);

// A field of a stored list; empty when a hand-edited list is shorter.
QString entryField(const QStringList &fields, int index);
QStringList entryParagraphs(const QStringList &fields);

// The key of a section's "key=value" line as readSectionValues gives it
// (an entry's start stamp): the whole line when it holds no "=".
QStringView storedLineKey(const QString &line);
// The list stored after that key, read as decodeListText reads it; empty when
// the line holds no "=".
QStringList storedLineFields(const QString &line);

} // namespace records
