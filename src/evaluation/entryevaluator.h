#pragma once

#include "records/listtextreader.h"

#include <array>
#include <optional>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace platform {
class Platform;
}

namespace evaluation {

// Evaluates entry lines one at a time, the shared core of evaluateentries and
// of the status sums: the category name, the duration rounded up to the
// billing unit, the amount of a cost. The fields are views into the line (or
// the reader's buffer), valid until the next read; nothing is allocated per
// entry but what a category name or a quoted text needs the first time.
class EntryEvaluator final
{
public:
    // A unit below 1 counts as 1; `now` is the time of a running entry and
    // of a stamp that cannot be read.
    EntryEvaluator(int unit, const QStringList &categoryItems, const QDateTime &now);

    // Reads a line of an entry section, "start=stop,category,flag,cost,
    // count,text…": its first "=" becomes "," and the whole is read as one
    // list text. The line must outlive the views read from it.
    void read(QString &line);

    QStringView start() const { return m_start; }
    QStringView stop() const { return m_stop; }
    QStringView flag() const { return m_flag; }
    // the cost per piece as stored; empty when the entry has no cost
    QStringView cost() const { return m_cost; }
    // the count as stored, "1" for a cost without count; empty without cost
    QStringView count() const { return m_count; }
    // the name of the category; null when the letter is not configured
    const QString *categoryName() const { return m_categoryName; }
    // the duration in whole minutes, rounded up to the unit
    qint64 minutes() const { return m_minutes; }
    // flag "0" is billable, every other flag is not
    bool billable() const { return m_flag == u"0"; }
    bool hasCost() const { return !m_cost.isEmpty(); }
    // cost × count; a cost or count that is no number counts as 1
    double product() const { return m_product; }
    // The text lines, the fields after the count, one after the other.
    bool nextTextLine(QStringView &line) { return m_reader.next(line); }

    // over every line read so far
    bool categoryMissing() const { return m_categoryMissing; }
    bool numberUnreadable() const { return m_numberUnreadable; }

private:
    std::array<std::optional<QString>, 26> m_names;
    qint64 m_step = 1;
    QDateTime m_now;
    records::ListTextReader m_reader;

    QStringView m_start;
    QStringView m_stop;
    QStringView m_flag;
    QStringView m_cost;
    QStringView m_count;
    const QString *m_categoryName = nullptr;
    qint64 m_minutes = 0;
    double m_product = 0;
    bool m_categoryMissing = false;
    bool m_numberUnreadable = false;
};

// The number an evaluated entry's amount text gives back: the product to 15
// significant digits, as the text holds it; 0 when it is not finite.
double amountNumber(double product);

// The warnings of an evaluated list: one for categories missing from the
// configuration, one for costs or counts that are no number.
void warnEvaluation(platform::Platform &platform, bool categoryMissing, bool numberUnreadable);

} // namespace evaluation
