// The billing arithmetic of the status tab: open and invoiced figures, the
// remaining budget, the budget meter, and the whole status read from a
// project file.

#include "evaluation/evaluateentries.h"
#include "evaluation/projectstatus.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "scriptedplatform.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <QTest>

// Exercises the status calculation by passing hand-built settings, entries and invoices to it and
// comparing the texts a user would read, down to separators and currency sign. Most tests come in
// pairs: a function ending in _data declares typed columns and fills rows, and its namesake
// fetches them by column name and runs once per row. Small builders in the unnamed namespace
// produce the inputs, and a ScriptedPlatform made afresh in each run that needs one collects beeps
// and messages, so warnings can be checked without a user. The later tests start from project file
// text instead of ready-made entries. The metatype declarations let the two structs travel through
// the test table as column values.
Q_DECLARE_METATYPE(evaluation::StatusValues)
Q_DECLARE_METATYPE(evaluation::InvoiceRecord)

namespace {

// An evaluated entry as evaluateentries gives it: only the minutes, the flag
// and the amount count here.
QString entry(int minutes, const QString &flag = QStringLiteral("0"), const QString &amount = QStringLiteral("0,00"))
{
    // An amount other than 0,00 also fills the single cost and quantity fields, with quantity 1,
    // so that cost times quantity equals the amount. Without a cost both fields stay empty while
    // the amount keeps its 0,00.
    const bool cost = amount != QLatin1String("0,00");
    // The fields are positional, so their order must match what the status code reads. Start and
    // stop lie an hour apart whatever the minutes say: entry(15) is expected to show 0:15, which
    // proves that the figures come from the minutes field and not from the two stamps.
    return records::encodeListText({QString(), QStringLiteral("20240311090000"), QStringLiteral("20240311100000"),
                                    QString::number(minutes), flag, cost ? amount : QString(),
                                    cost ? QStringLiteral("1") : QString(), amount, QStringLiteral("Arbeit")});
}

// Settings for a project billed by the hour: rate is the hourly rate and budget the limit. Fields
// not assigned here, such as the unit and the document items, keep their defaults; tests that read
// a project file set those two afterwards.
evaluation::StatusValues normal(const QString &rate, const QString &budget, bool timeOnly = false,
                                bool recordedOnly = false)
{
    evaluation::StatusValues values;
    values.rate = rate;
    values.budget = budget;
    values.timeOnly = timeOnly;
    values.recordedOnly = recordedOnly;
    return values;
}

// For a fixed price project the two text fields change their meaning: rate carries the agreed
// price, which acts as the budget, and budget carries the internal hourly rate that values the
// time. Swapping the arguments would still compile, since both are plain strings.
evaluation::StatusValues fixedPrice(const QString &price, const QString &internalRate, bool timeOnly = false)
{
    evaluation::StatusValues values = normal(price, internalRate, timeOnly);
    values.fixedPrice = true;
    return values;
}

// The entries must already be evaluated, because billingStatus takes the minutes and amounts as
// they stand. No Summe is set here, so the invoice is worth its billable minutes at its own rate
// plus its costs.
evaluation::InvoiceRecord invoice(const QString &rate, const QStringList &entries)
{
    evaluation::InvoiceRecord record;
    record.rate = rate;
    record.entries = entries;
    return record;
}

// The rate of 60,00 matters when the Summe can't be read, as the minutes are then valued with it.
// nurZeit says that the Summe covers the time alone, so costs come on top of it.
evaluation::InvoiceRecord fixedInvoice(const QString &summe, bool nurZeit, const QStringList &entries)
{
    evaluation::InvoiceRecord record = invoice(QStringLiteral("60,00"), entries);
    // The flag is separate from the text, so a test can present a Summe that exists but is
    // unreadable.
    record.hasSumme = true;
    record.summe = summe;
    record.nurZeit = nurZeit;
    return record;
}

// Expected texts written as UTF-8 literals.
QStringList texts(std::initializer_list<const char *> items)
{
    // Expected values contain the euro sign and a dash outside ASCII, so the bytes are decoded
    // explicitly as UTF-8.
    QStringList list;
    for (const char *item : items)
        list.append(QString::fromUtf8(item));
    return list;
}

// Parses the text in memory, so the file tests need no file on disk. An empty string gives a
// configuration without sections, which makes the built-in fallbacks apply.
records::IniFile ini(const QString &text)
{
    return records::IniFile::fromText(text, records::TextEncoding::Utf8Bom);
}

} // namespace

// Qt Test finds the test functions through the private slots, so a new test must be declared in
// that section. A fetched variable must have the name and the exact type of its column, otherwise
// the run stops with a failed assertion.
class ProjectStatusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The eight expected texts stand in the same order as the list built in openFigures, so a
    // figure added to one must be added at the same place in the other. In the first row 15 + 30
    // minutes make 0:45, which at 60,00 an hour is 45,00 €.
    void openFigures_data()
    {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected"); // count, billable, unbilled, billable time, total, costs, work,
                                                   // still to bill

        QTest::newRow("rate 60, billable 15 and 30 minutes")
            << QStringLiteral("60,00") << QStringList{entry(15), entry(30)}
            << texts({"2", "2", "0:00", "0:45", "0:45", "0,00 €", "45,00 €", "45,00 €"});
        // The minutes still appear in the unbilled and total time, but they are left out of the
        // billable count and of the work value.
        QTest::newRow("unbilled 30 minutes bring no money")
            << QStringLiteral("60,00") << QStringList{entry(30, QStringLiteral("-1"))}
            << texts({"1", "0", "0:30", "0:00", "0:30", "0,00 €", "0,00 €", "0,00 €"});
        // The flag withholds time, not costs: the entry is not counted as billable, yet its 25,00
        // € appear both in the costs and in what is still to bill.
        QTest::newRow("unbilled cost 12,50 x 2 still counts")
            << QStringLiteral("60,00") << QStringList{entry(0, QStringLiteral("-1"), QStringLiteral("25"))}
            << texts({"1", "0", "0:00", "0:00", "0:00", "25,00 €", "0,00 €", "25,00 €"});
        // Both entries last 60 minutes and only the one flagged 0 is charged, so the total time is
        // 2:00 while the work value stays at 60,00 €.
        QTest::newRow("any flag other than 0 is unbilled")
            << QStringLiteral("60,00") << QStringList{entry(60, QStringLiteral("1")), entry(60)}
            << texts({"2", "1", "1:00", "1:00", "2:00", "0,00 €", "60,00 €", "60,00 €"});
        QTest::newRow("no entries") << QStringLiteral("60,00") << QStringList{}
                                    << texts({"0", "0", "0:00", "0:00", "0:00", "0,00 €", "0,00 €", "0,00 €"});
        // The same amount is written in two ways: the costs keep both decimals, while the sum
        // still to bill is cut to eight significant digits, turning 1.234.567,89 into
        // 1.234.567,90.
        QTest::newRow("money text above a million keeps cents, short text drops them")
            << QStringLiteral("60,00") << QStringList{entry(0, QStringLiteral("0"), QStringLiteral("1234567,89"))}
            << texts({"1", "1", "0:00", "0:00", "0:00", "1.234.567,89 €", "0,00 €", "1.234.567,90 €"});
    }

    // Runs with an empty budget and no invoices, so the open figures are seen alone.
    void openFigures()
    {
        QFETCH(QString, rate);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        ScriptedPlatform platform;

        const evaluation::ProjectStatus s = evaluation::billingStatus(normal(rate, {}), entries, {}, platform);

        const QStringList shown = {s.anzahlAlle,  s.anzahlAbrechnen, s.zeitUnberechnet, s.zeitAbrechnen,
                                   s.gesamtdauer, s.summeAufwand,    s.summeArbeit,     s.summeProjekt};
        QCOMPARE(shown, expected);
        // Without invoices the invoiced sum is a dash rather than 0,00 €, and the overall times
        // equal the open ones because nothing is added to them.
        QCOMPARE(s.bereitsAbgerechnet, QStringLiteral("–"));
        QCOMPARE(s.gesamtZeitUnberechnet, s.zeitUnberechnet);
        QCOMPARE(s.gesamtzeit, s.zeitAbrechnen);
        QCOMPARE(platform.beeps, 0);
    }

    // Every row is combined with the same open entries from invoices(). In the first row 30
    // minutes at 60,00 give 30, 45 minutes at 120,00 give 90 and the cost adds 10, so 130,00 € are
    // invoiced and 160,00 € come out with the open 30. The billable times add up to 30 + 45 + 30
    // minutes, or 1:45.
    void invoices_data()
    {
        QTest::addColumn<QList<evaluation::InvoiceRecord>>("invoices");
        QTest::addColumn<QString>("invoiced");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("unbilledTime");
        QTest::addColumn<QString>("billedTime");

        // open: 30 billable minutes at 60,00 (30,00 €) and 15 unbilled minutes
        QTest::newRow("two invoices with their own rates")
            << QList{invoice(QStringLiteral("60,00"), {entry(30), entry(15, QStringLiteral("-1"))}),
                     invoice(QStringLiteral("120,00"),
                             {entry(45), entry(0, QStringLiteral("0"), QStringLiteral("10"))})}
            << QStringLiteral("130,00 €") << QStringLiteral("160,00 €") << QStringLiteral("0:30")
            << QStringLiteral("1:45");
        // The Summe replaces both the value of the minutes and the cost of 50, so 2.000,00 € are
        // invoiced. The 600 minutes are still counted as time: with the open 30 they make 10:30.
        QTest::newRow("fixed price billed without costs")
            << QList{fixedInvoice(QStringLiteral("2000"), false,
                                  {entry(600), entry(0, QStringLiteral("0"), QStringLiteral("50"))})}
            << QStringLiteral("2.000,00 €") << QStringLiteral("2.030,00 €") << QStringLiteral("0:15")
            << QStringLiteral("10:30");
        // With nurZeit set the costs are added to the Summe: 1234,5 + 50 gives 1.284,50 €, and the
        // open 30,00 € lift the total to 1.314,50 €.
        QTest::newRow("fixed price with costs on top")
            << QList{fixedInvoice(QStringLiteral("1234,5"), true,
                                  {entry(0, QStringLiteral("0"), QStringLiteral("50"))})}
            << QStringLiteral("1.284,50 €") << QStringLiteral("1.314,50 €") << QStringLiteral("0:15")
            << QStringLiteral("0:30");
        // A point is not accepted in this amount, so 2.000 does not count as two thousand. The
        // invoice is then valued like one without a Summe: 90 minutes at 60,00 are 90,00 €.
        QTest::newRow("unreadable Summe falls back to the minutes at the rate")
            << QList{fixedInvoice(QStringLiteral("2.000"), false, {entry(90)})} << QStringLiteral("90,00 €")
            << QStringLiteral("120,00 €") << QStringLiteral("0:15") << QStringLiteral("2:00");
        // An invoice without entries still counts as an invoice, so the sum reads 0,00 € and not
        // the dash shown when there is none.
        QTest::newRow("invoice without entries")
            << QList{invoice(QStringLiteral("1,00"), {})} << QStringLiteral("0,00 €") << QStringLiteral("30,00 €")
            << QStringLiteral("0:15") << QStringLiteral("0:30");
    }

    // The open entries are fixed here, and the rows vary the invoices alone. That is why the sum
    // still to bill must stay at 30,00 € in each row, while the overall figures grow with the
    // invoices.
    void invoices()
    {
        QFETCH(QList<evaluation::InvoiceRecord>, invoices);
        QFETCH(QString, invoiced);
        QFETCH(QString, total);
        QFETCH(QString, unbilledTime);
        QFETCH(QString, billedTime);
        ScriptedPlatform platform;
        const QStringList open = {entry(30), entry(15, QStringLiteral("-1"))};

        const evaluation::ProjectStatus s =
            evaluation::billingStatus(normal(QStringLiteral("60,00"), {}), open, invoices, platform);

        QVERIFY(s.hasInvoices);
        QCOMPARE(s.bereitsAbgerechnet, invoiced);
        QCOMPARE(s.summeProjekt, QStringLiteral("30,00 €"));
        QCOMPARE(s.projektAlles, total);
        QCOMPARE(s.gesamtZeitUnberechnet, unbilledTime);
        QCOMPARE(s.gesamtzeit, billedTime);
    }

    // The budget is 1.000,00, the open work uses 400 of time and 100 of costs, and the sample
    // invoice uses 100 of time and 50 of costs. Each row picks which of these four parts are
    // subtracted. Empty invoice lists are written with their full type because the column type
    // must match exactly.
    void budget_data()
    {
        QTest::addColumn<evaluation::StatusValues>("values");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QList<evaluation::InvoiceRecord>>("invoices");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("remaining");

        // 400 minutes at 60,00 and 100,00 of costs
        const QStringList used = {entry(400), entry(0, QStringLiteral("0"), QStringLiteral("100"))};
        // 100 minutes and 50,00 of costs already invoiced
        const QList<evaluation::InvoiceRecord> billed = {
            invoice(QStringLiteral("60,00"), {entry(100), entry(0, QStringLiteral("-1"), QStringLiteral("50"))})};
        const QString rate = QStringLiteral("60,00");
        const QString budget = QStringLiteral("1.000,00");
        const QString all = QStringLiteral("Restbuget (Alles)");
        const QString time = QStringLiteral("Restbuget (Zeit)");

        // With neither switch set, time and costs both count: 1000 - 400 - 100 leaves 500,00 €.
        QTest::newRow("both switches off") << normal(rate, budget) << used << QList<evaluation::InvoiceRecord>{}
                                           << QStringLiteral("Freies Projekt, Kosten/Zeit  (Insgesamt): 1.000,00 €")
                                           << all << QStringLiteral("500,00 €");
        // The costs of 100 drop out and the caption changes to match: 1000 - 400 leaves 600,00 €.
        QTest::newRow("nur Zeit") << normal(rate, budget, true) << used << QList<evaluation::InvoiceRecord>{}
                                  << QStringLiteral("Freies Projekt, nur Zeit  (Insgesamt): 1.000,00 €") << time
                                  << QStringLiteral("600,00 €");
        // All four parts count: 1000 - 500 open - 150 invoiced leaves 350,00 €. The invoiced cost
        // carries the flag -1 and is subtracted all the same.
        QTest::newRow("invoices use up the budget")
            << normal(rate, budget) << used << billed
            << QStringLiteral("Freies Projekt, Kosten/Zeit  (Insgesamt): 1.000,00 €") << all
            << QStringLiteral("350,00 €");
        // Both costs are left out, the open 100 and the invoiced 50, so 1000 - 400 - 100 leaves
        // 500,00 €.
        QTest::newRow("nur Zeit leaves invoiced costs out")
            << normal(rate, budget, true) << used << billed
            << QStringLiteral("Freies Projekt, nur Zeit  (Insgesamt): 1.000,00 €") << time
            << QStringLiteral("500,00 €");
        // The invoice is ignored for the budget, which gives the same 500,00 € as having none, and
        // the status line says that the budget is meant for the open work.
        QTest::newRow("nur Erfassung leaves invoices out")
            << normal(rate, budget, false, true) << used << billed
            << QStringLiteral("Freies Projekt, Kosten/Zeit  (für Offenes): 1.000,00 €") << all
            << QStringLiteral("500,00 €");
        // The price of 5.000,00 serves as the budget and the invoiced 2.000 is subtracted once.
        // The 600 minutes behind it are not valued in addition, otherwise less than 3.000,00 €
        // would remain.
        QTest::newRow("fixed price, invoiced Summe counts as costs")
            << fixedPrice(QStringLiteral("5.000,00"), rate) << QStringList{}
            << QList{fixedInvoice(QStringLiteral("2000"), false, {entry(600)})}
            << QStringLiteral("Festpreisprojekt, Kosten/Zeit  (Insgesamt): 5.000,00 €") << all
            << QStringLiteral("3.000,00 €");
        // As the Summe counts as costs here, counting time alone leaves it out. The 600 minutes
        // don't take its place either, so the whole price remains.
        QTest::newRow("fixed price, nur Zeit ignores an invoiced Summe without NurZeit")
            << fixedPrice(QStringLiteral("5.000,00"), rate, true) << QStringList{}
            << QList{fixedInvoice(QStringLiteral("2000"), false, {entry(600)})}
            << QStringLiteral("Festpreisprojekt, nur Zeit  (Insgesamt): 5.000,00 €") << time
            << QStringLiteral("5.000,00 €");
        // 60 minutes at the internal 120,00 are worth 120, and 2000 - 120 leaves 1.880,00 €. The
        // price itself is never used as an hourly rate.
        QTest::newRow("fixed price, time value is at the internal rate")
            << fixedPrice(QStringLiteral("2.000,00"), QStringLiteral("120,00")) << QStringList{entry(60)}
            << QList<evaluation::InvoiceRecord>{}
            << QStringLiteral("Festpreisprojekt, Kosten/Zeit  (Insgesamt): 2.000,00 €") << all
            << QStringLiteral("1.880,00 €");
        QTest::newRow("empty budget") << normal(rate, {}) << used << QList<evaluation::InvoiceRecord>{}
                                      << QStringLiteral("Projekt ohne Budget") << QString() << QString();
        // A budget below zero is treated like a missing one: the status line says so, and caption,
        // remaining amount and meter stay away.
        QTest::newRow("negative budget") << normal(rate, QStringLiteral("-5,00")) << used
                                         << QList<evaluation::InvoiceRecord>{} << QStringLiteral("Projekt ohne Budget")
                                         << QString() << QString();
    }

    void budget()
    {
        QFETCH(evaluation::StatusValues, values);
        QFETCH(QStringList, entries);
        QFETCH(QList<evaluation::InvoiceRecord>, invoices);
        QFETCH(QString, line);
        QFETCH(QString, caption);
        QFETCH(QString, remaining);
        ScriptedPlatform platform;

        const evaluation::ProjectStatus s = evaluation::billingStatus(values, entries, invoices, platform);

        QCOMPARE(s.projektstatus, line);
        QCOMPARE(s.verbleibendesBudgetCaption, caption);
        QCOMPARE(s.verbleibendesBudget, remaining);
        // An empty expected amount stands for a project without a budget, so the visibility of the
        // label and of the meter can be derived from it without further columns.
        QCOMPARE(s.verbleibendesBudgetVisible, !remaining.isEmpty());
        QCOMPARE(s.meter.visible, !remaining.isEmpty());
        if (remaining.isEmpty())
            QVERIFY(!s.overBudgetVisible);
        // No beep may occur even when the budget is empty: an empty budget is a valid setting,
        // unlike one that can't be read.
        QCOMPARE(platform.beeps, 0);
    }

    // The meter is filled with what is left of the budget, and after an overrun with the size of
    // the overrun. Its colour depends on a threshold of a third of a minute's pay: green above it,
    // then one colour down to zero, one for zero or an overrun below the threshold, one from there
    // on, and another once a whole further budget is spent.
    void meter_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("used"); // costs
        QTest::addColumn<QList<evaluation::InvoiceRecord>>("invoices");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("percent");
        QTest::addColumn<bool>("percentShown");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("overrun");
        QTest::addColumn<bool>("overrunShown");

        // The two rows written out in full below need a typed empty list, since a bare pair of
        // braces can't be streamed into the table.
        const QList<evaluation::InvoiceRecord> none;
        const QString budget = QStringLiteral("1.000,00");
        // 180,00 an hour is 3,00 a minute: the colour threshold is 1,00
        const QString rate = QStringLiteral("180,00");
        // Fills in what the rows share, namely budget, rate and the maximum of 1000, and streams
        // the values in the order of the columns. The last parameter is optional because just one
        // of these rows needs an invoice.
        const auto row = [&](const char *name, const QString &used, int value, int percent, bool shown,
                             const char *colour, const char *overrun, bool overrunShown,
                             const QList<evaluation::InvoiceRecord> &invoices = {}) {
            QTest::newRow(name) << budget << rate << used << invoices << 1000 << value << percent << shown
                                << QString::fromLatin1(colour) << QString::fromUtf8(overrun) << overrunShown;
        };
        // The percentage is measured from the minimum of 1 and cut off: (500 - 1) / (1000 - 1) is
        // 49.9 percent, shown as 49. The text beside it is worked out from the budget itself and
        // says 50%.
        row("half the budget left", QStringLiteral("500"), 500, 49, true, "#008000", "50% »", false);
        row("nothing used", QStringLiteral("0,00"), 1000, 100, true, "#008000", "100% »", false);
        // 1,01 is left, just above the threshold of 1,00, so the bar is still green. Bar value and
        // text round up, to 2 and to 1%, while the bar's percentage is cut off to 0.
        row("just above the threshold", QStringLiteral("998,99"), 2, 0, true, "#008000", "1% »", false);
        row("at the threshold", QStringLiteral("999"), 1, 0, true, "#9ACD32", "1% »", false);
        row("below the threshold", QStringLiteral("999,5"), 1, 0, true, "#9ACD32", "1% »", false);
        // Nothing is left, but the value can't go below the minimum of 1. The text reads 0%, which
        // sets this row apart from those with a small remainder.
        row("used up exactly", QStringLiteral("1000"), 1, 0, true, "#DB7093", "0% »", false);
        // An overrun of 0,99 is below the threshold and is shown just like a budget used up
        // exactly, including the 0%. One cent more, in the next row, changes the colour and gives
        // 1%.
        row("overrun below the threshold", QStringLiteral("1000,99"), 1, 0, true, "#DB7093", "0% »", false);
        row("overrun at the threshold", QStringLiteral("1001"), 1, 0, true, "#DC143C", "1% »", false);
        // The overrun of 999 now fills the bar. 99.9 percent rounds up to 100% in the text, yet
        // the separate overrun display stays hidden because a full budget has not been overspent.
        row("overrun of 99 percent", QStringLiteral("1999"), 999, 99, true, "#DC143C", "100% »", false);
        // From here on the bar is full and can't show more, so its own percentage is hidden and
        // the overrun text becomes visible instead.
        row("overrun of the whole budget", QStringLiteral("2000"), 1000, 100, false, "#FF0000", "100% »", true);
        row("overrun of one and a half budgets", QStringLiteral("2500"), 1000, 100, false, "#FF0000", "150% »", true);
        // 1100 / 1000 × 100 is a hair above 110 in doubles
        row("overrun of 110 percent", QStringLiteral("2100"), 1000, 100, false, "#FF0000", "110% »", true);
        // the threshold takes the rate of the last invoice: 1.800,00 an hour
        // makes it 10,00, so 5,00 left is no longer green
        row("threshold from the last invoice", QStringLiteral("995"), 5, 0, true, "#9ACD32", "1% »", false,
            {invoice(QStringLiteral("1.800,00"), {})});

        // A bar from 1 to 1 would have no length, so the maximum becomes 2. One unit left of two
        // gives 50%, although nothing has been spent. The colour still follows the real amounts:
        // 1,00 left is exactly the threshold, hence not green.
        QTest::newRow("budget of one is raised to a range of two")
            << QStringLiteral("1,00") << rate << QStringLiteral("0,00") << none << 2 << 1 << 0 << true
            << QStringLiteral("#9ACD32") << QStringLiteral("50% »") << false;
        // The rate of 0,30 an hour makes the threshold about 0,0017, so the remaining 0,01 lies
        // above it and the bar is green, unlike in the row before.
        QTest::newRow("budget of a cent rounds up to one")
            << QStringLiteral("0,01") << QStringLiteral("0,30") << QStringLiteral("0,00") << none << 2 << 1 << 0 << true
            << QStringLiteral("#008000") << QStringLiteral("50% »") << false;
    }

    // The used amount enters as one cost without minutes, so the rate has no effect on the
    // remaining budget and influences the threshold alone.
    void meter()
    {
        QFETCH(QString, budget);
        QFETCH(QString, rate);
        QFETCH(QString, used);
        QFETCH(QList<evaluation::InvoiceRecord>, invoices);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, percent);
        QFETCH(bool, percentShown);
        QFETCH(QString, colour);
        QFETCH(QString, overrun);
        QFETCH(bool, overrunShown);
        ScriptedPlatform platform;
        const QStringList entries = {entry(0, QStringLiteral("0"), used)};

        const evaluation::ProjectStatus s =
            evaluation::billingStatus(normal(rate, budget), entries, invoices, platform);

        QVERIFY(s.meter.visible);
        QCOMPARE(s.meter.minimum, 1);
        QCOMPARE(s.meter.maximum, maximum);
        QCOMPARE(s.meter.value, value);
        QCOMPARE(s.meter.percent, percent);
        QCOMPARE(s.meter.percentShown, percentShown);
        QCOMPARE(s.meter.colour, colour);
        QCOMPARE(s.overBudget, overrun);
        QCOMPARE(s.overBudgetVisible, overrunShown);
    }

    // The bar works with int values, which can't hold 50 billion, so the range is capped at
    // 1000000000 and the value scaled with it: 40 of 50 billion becomes 800000000. The cut-off
    // percentage gives 79, while the text still says 80%.
    void meter_hugeBudget_staysInRangeOfTheBar()
    {
        ScriptedPlatform platform;
        // 50 billion budget, a fifth used
        const evaluation::ProjectStatus s =
            evaluation::billingStatus(normal(QStringLiteral("60,00"), QStringLiteral("50.000.000.000,00")),
                                      {entry(0, QStringLiteral("0"), QStringLiteral("10000000000"))}, {}, platform);

        QCOMPARE(s.meter.percent, 79);
        QCOMPARE(s.meter.maximum, 1000000000);
        QCOMPARE(s.meter.value, 800000000);
        QCOMPARE(s.verbleibendesBudget, QStringLiteral("4E10 €"));
        QCOMPARE(s.overBudget, QStringLiteral("80% »"));
    }

    // Each row spoils one amount and shows where the substitute 1 ends up. A rate of abc makes 60
    // minutes worth 1,00 €, while an unreadable budget or fixed price becomes a budget of 1,00 €
    // and leaves the work value at 60,00 €.
    void unreadableAmounts_countAsOne_data()
    {
        QTest::addColumn<evaluation::StatusValues>("values");
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("line");
        QTest::newRow("rate") << normal(QStringLiteral("abc"), QStringLiteral("100,00")) << QStringLiteral("1,00 €")
                              << QStringLiteral("Freies Projekt, Kosten/Zeit  (Insgesamt): 100,00 €");
        QTest::newRow("budget") << normal(QStringLiteral("60,00"), QStringLiteral("1,2,3")) << QStringLiteral("60,00 €")
                                << QStringLiteral("Freies Projekt, Kosten/Zeit  (Insgesamt): 1,00 €");
        QTest::newRow("fixed price") << fixedPrice(QStringLiteral("viel"), QStringLiteral("60,00"))
                                     << QStringLiteral("60,00 €")
                                     << QStringLiteral("Festpreisprojekt, Kosten/Zeit  (Insgesamt): 1,00 €");
    }

    void unreadableAmounts_countAsOne()
    {
        QFETCH(evaluation::StatusValues, values);
        QFETCH(QString, work);
        QFETCH(QString, line);
        ScriptedPlatform platform;

        const evaluation::ProjectStatus s = evaluation::billingStatus(values, {entry(60)}, {}, platform);

        QCOMPARE(s.summeArbeit, work);
        QCOMPARE(s.projektstatus, line);
        // One unreadable amount gives one beep, even though the value is used for several figures.
        QCOMPARE(platform.beeps, 1);
    }

    // There are no open entries, so the whole amount comes from the invoice: its 60 minutes at the
    // substitute rate of 1 give 1,00 €.
    void unreadableInvoiceRate_countsAsOne()
    {
        ScriptedPlatform platform;
        const evaluation::ProjectStatus s = evaluation::billingStatus(
            normal(QStringLiteral("60,00"), {}), {}, {invoice(QStringLiteral("x"), {entry(60)})}, platform);
        QCOMPARE(s.bereitsAbgerechnet, QStringLiteral("1,00 €"));
        QCOMPARE(platform.beeps, 1);
    }

    // 600 minutes are ten hours, and ten times 1e308 exceeds the range of a double. The result is
    // infinity, which also proves that the rate was read as a number and not replaced by 1.
    void overflowingFigures_showNoText()
    {
        ScriptedPlatform platform;
        // a hand-edited rate whose time value no double holds
        const evaluation::ProjectStatus s = evaluation::billingStatus(
            normal(QStringLiteral("1e308"), QStringLiteral("1.000,00")), {entry(600)}, {}, platform);

        QVERIFY(std::isinf(s.openTimeValue));
        // Figures that depend on the infinite value become empty texts, and meter and overrun
        // display are hidden because no position can be worked out. The costs don't depend on it
        // and keep their normal text.
        QCOMPARE(s.summeArbeit, QString());
        QCOMPARE(s.summeProjekt, QString());
        QCOMPARE(s.verbleibendesBudget, QString());
        QVERIFY(!s.meter.visible);
        QVERIFY(!s.overBudgetVisible);
        QCOMPARE(s.summeAufwand, QStringLiteral("0,00 €"));
        QCOMPARE(platform.beeps, 1);
    }

    // The text carries at most eight significant digits, padded to two decimals. That is why
    // 1234567.891 ends in 90 and 12345678.9 becomes 12.345.679,00. Numbers that need nine digits
    // before the comma switch to exponent form, and 99999999.5 reaches that form through rounding
    // alone. Infinity and not-a-number give an empty text.
    void shortMoneyText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0,00");
        QTest::newRow("thousands") << 1234.5 << QStringLiteral("1.234,50");
        // 0.125 has an exact binary form, so this is a true tie and tests the rounding direction
        // rather than a representation error.
        QTest::newRow("rounds half up") << 0.125 << QStringLiteral("0,13");
        QTest::newRow("negative") << -1500.0 << QStringLiteral("-1.500,00");
        QTest::newRow("below a million keeps cents") << 999999.994 << QStringLiteral("999.999,99");
        QTest::newRow("a million loses a cent digit") << 1234567.891 << QStringLiteral("1.234.567,90");
        QTest::newRow("eight digits lose the cents") << 12345678.9 << QStringLiteral("12.345.679,00");
        QTest::newRow("nine digits in exponent form") << 123456789.0 << QStringLiteral("1,2345679E8");
        QTest::newRow("rounding up to nine digits") << 99999999.5 << QStringLiteral("1E8");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << QString();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << QString();
    }

    void shortMoneyText()
    {
        QFETCH(double, number);
        QFETCH(QString, text);
        QCOMPARE(evaluation::shortMoneyText(number), text);
    }

    // The check fills a different field for each kind of project: the hourly rate of a normal one,
    // the internal rate, held in budget, of a fixed price one. The configuration supplies the
    // value, and without it 1,00 and 10,00 are used.
    void rateCheck_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("expectedRate");
        QTest::addColumn<QString>("expectedBudget");

        const QString config = QStringLiteral("[Allgemein]\ninternersatz=75,00\nmindestbudget=40,00\n");
        QTest::newRow("empty rate takes internersatz")
            << false << QString() << QString() << config << QStringLiteral("75,00") << QString();
        QTest::newRow("empty rate without configuration") << false << QString() << QStringLiteral("5,00") << QString()
                                                          << QStringLiteral("1,00") << QStringLiteral("5,00");
        // A normal project's rate is replaced when its text is empty, not when its value is zero,
        // so work can be recorded free of charge.
        QTest::newRow("rate 0,00 is kept")
            << false << QStringLiteral("0,00") << QString() << config << QStringLiteral("0,00") << QString();
        QTest::newRow("empty internal rate takes mindestbudget")
            << true << QStringLiteral("2.000,00") << QString() << config << QStringLiteral("2.000,00")
            << QStringLiteral("40,00");
        QTest::newRow("empty internal rate without configuration")
            << true << QStringLiteral("2.000,00") << QString() << QString() << QStringLiteral("2.000,00")
            << QStringLiteral("10,00");
        // The internal rate is compared as text with 0,01, character by character. Blank, plus and
        // minus sort before the digit 0, so " 5" and "+9" are replaced although they would be
        // positive as numbers.
        for (const char *low : {"0", "0,00", "-5,00", " 5", "+9"})
            QTest::addRow("internal rate \"%s\" sorts below 0,01", low)
                << true << QString() << QString::fromLatin1(low) << config << QString() << QStringLiteral("40,00");
        // These texts sort at or after 0,01 and are kept. Even abc stays, because the comparison
        // never asks whether the text is a number.
        for (const char *high : {"0,01", "0,1", "10,00", "abc"})
            QTest::addRow("internal rate \"%s\" is kept", high)
                << true << QString() << QString::fromLatin1(high) << config << QString() << QString::fromLatin1(high);
    }

    // rateCheck changes the values it is given, so the test compares the same object afterwards.
    void rateCheck()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, rate);
        QFETCH(QString, budget);
        QFETCH(QString, config);
        QFETCH(QString, expectedRate);
        QFETCH(QString, expectedBudget);
        evaluation::StatusValues values = normal(rate, budget);
        values.fixedPrice = fixed;

        const bool filled = evaluation::rateCheck(values, ini(config));

        QCOMPARE(values.rate, expectedRate);
        QCOMPARE(values.budget, expectedBudget);
        // The result must be true exactly when one of the two fields was changed; projectStatus
        // reports such a case through rateFilled.
        QCOMPARE(filled, expectedRate != rate || expectedBudget != budget);
    }

    // Turns a list position into minutes. Positions outside the list, here -1 and 5, fall back to
    // one minute instead of failing.
    void teilerMinutes()
    {
        QCOMPARE(evaluation::teilerMinutes(0), 1);
        QCOMPARE(evaluation::teilerMinutes(2), 15);
        QCOMPARE(evaluation::teilerMinutes(4), 60);
        QCOMPARE(evaluation::teilerMinutes(-1), 1);
        QCOMPARE(evaluation::teilerMinutes(5), 1);
    }

    // The whole status from a project file: evaluation with the units, the
    // invoices named by the document list, the rate check's warning.
    void projectStatus_fromFile()
    {
        ScriptedPlatform platform;
        const records::IniFile project =
            ini(QStringLiteral("[Erfasst]\n"
                               "20240311090000=20240311090100,,0,,,eins\n"              // 1 minute -> 15
                               "20240311100000=20240311101600,,0,,,sechzehn\n"          // 16 minutes -> 30
                               "20240311110000=20240311112000,,-1,,,unberechnet\n"      // 20 minutes -> 30
                               "20240311120000=20240311120000,,-1,\"12,50\",2,Kosten\n" // a cost without time
                               "\n"
                               "[Rechnung 2024031]\nSatz=120,00\nTeiler=30\nFest=0\n\n"
                               "[Rechnung 2024031 vom 01.03.2024]\n20240301090000=20240301091000,,0,,,alt\n\n"
                               "[Altrechnung]\n20240201090000=20240201090700,,0,,,ohne Datum\n\n"));
        // The unit of 15 applies to the open entries, where started units are rounded up; each
        // invoice brings its own unit with Teiler.
        evaluation::StatusValues values = normal(QStringLiteral("60,00"), QStringLiteral("1.000,00"));
        values.unit = 15;
        // The entries of an invoice stand in the section named exactly like the document item, its
        // rate and unit in the section named by the part before " vom ". Altrechnung has no such
        // settings, and the last item has no section at all.
        values.documentItems = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024031 vom 01.03.2024"),
                                QStringLiteral("Altrechnung"), QStringLiteral("Rechnung 9 vom 02.03.2024")};

        const evaluation::ProjectStatus s = evaluation::projectStatus(values, project, ini({}), {}, platform);

        QCOMPARE(s.anzahlAlle, QStringLiteral("4"));
        // The two billable entries make 15 + 30 minutes, or 45,00 € at 60,00 an hour. The unbilled
        // entry adds 30 minutes of time and no money, while the unbilled cost of 12,50 twice adds
        // 25,00 €, which gives 70,00 € still to bill.
        QCOMPARE(s.anzahlAbrechnen, QStringLiteral("2"));
        QCOMPARE(s.zeitAbrechnen, QStringLiteral("0:45"));
        QCOMPARE(s.summeArbeit, QStringLiteral("45,00 €"));
        QCOMPARE(s.zeitUnberechnet, QStringLiteral("0:30"));
        QCOMPARE(s.summeAufwand, QStringLiteral("25,00 €"));
        QCOMPARE(s.summeProjekt, QStringLiteral("70,00 €"));
        // 10 minutes at unit 30 and 120,00 (60,00); 7 minutes at the
        // fallbacks unit 1 and 1,00 (0,12); the missing archive adds nothing
        QCOMPARE(s.gesamtzeit, QStringLiteral("1:22"));
        // 60 and 0,12 are invoiced. With the open 70 that makes 130,12 €, and the budget of 1000
        // is left with 869,88 €. The billable times are 45 + 30 + 7 minutes, or 1:22.
        QCOMPARE(s.bereitsAbgerechnet, QStringLiteral("60,12 €"));
        QCOMPARE(s.projektAlles, QStringLiteral("130,12 €"));
        QCOMPARE(s.verbleibendesBudget, QStringLiteral("869,88 €"));
        QVERIFY(!s.rateFilled);
        QVERIFY(platform.messages.isEmpty());
        QCOMPARE(platform.beeps, 0);
    }

    // With an empty configuration the missing internal rate becomes 10,00, so the hour of work
    // costs 10,00 € and 1.990,00 € remain of the price. The replacement is reported back in the
    // status, and the user is warned once.
    void projectStatus_emptyInternalRate_warnsAndUsesMinimum()
    {
        ScriptedPlatform platform;
        const records::IniFile project =
            ini(QStringLiteral("[Erfasst]\n20240311090000=20240311100000,,0,,,Arbeit\n\n"));

        const evaluation::ProjectStatus s = evaluation::projectStatus(fixedPrice(QStringLiteral("2.000,00"), QString()),
                                                                      project, ini({}), {}, platform);

        QVERIFY(s.rateFilled);
        QCOMPARE(s.budget, QStringLiteral("10,00"));
        QCOMPARE(s.rate, QStringLiteral("2.000,00"));
        QCOMPARE(s.summeArbeit, QStringLiteral("10,00 €"));
        QCOMPARE(s.projektstatus, QStringLiteral("Festpreisprojekt, Kosten/Zeit  (Insgesamt): 2.000,00 €"));
        QCOMPARE(s.verbleibendesBudget, QStringLiteral("1.990,00 €"));
        QCOMPARE(platform.messages.size(), 1);
        const ScriptedPlatform::Message &m = platform.messages.first();
        QCOMPARE(m.text, QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\r\rTemporär wird der "
                                        "festgelegte Mindestsatz verwendet."));
        QCOMPARE(m.caption, QStringLiteral("Uups…"));
        QCOMPARE(m.captions, QStringList{QStringLiteral("&Verstanden")});
        QVERIFY(m.type == platform::MsgType::Warning);
    }

    // The status sums each section while it evaluates the lines; it must give
    // the same doubles and warnings as evaluating the whole list first.
    void projectStatus_sameAsEvaluatedList_data()
    {
        // Each row is the raw text of one section, which the test uses for both the open entries
        // and an invoice.
        QTest::addColumn<QString>("section");
        // 1 + 1e16 - 1e16 is 0 in start order, 1 in file order
        QTest::newRow("out of start order, costs that depend on the order")
            << QStringLiteral("20240311100000=20240311101000,,0,1e16,1,b\n"
                              "20240311110000=20240311111000,,0,-1e16,1,c\n"
                              "20240311090000=20240311091000,,-1,1,1,a\n"
                              "20240311120000=20240311121000,,0,\"0,1\",3,d\n");
        // a note goes first: 1e16 + 1 - 1e16 + 0,5 is 0,5 in start order, 1,5
        // in file order; the lines without a cost must not shift the others
        QTest::newRow("a note first, lines without a cost between")
            << QStringLiteral("20240311080000=20240311081000,,0,,,ohne\n"
                              "20240311120000=20240311121000,,0,-1e16,1,Notiz\n"
                              "20240311090000=20240311091000,,0,1e16,1,a\n"
                              "20240311100000=20240311101000,,0,,,ohne\n"
                              "20240311110000=20240311111000,,0,1,1,c\n"
                              "20240311130000=20240311131000,,0,\"0,5\",1,d\n");
        QTest::newRow("hand-edited lines")
            << QStringLiteral("20240311090000=20240311091000\n"                                  // stop only
                              "20240311100000 = 20240311101700 , a , 0 , \"1.234,5\" , \n"       // blanks, lower case
                              "20240311110000=\"2024031111\"\"3000\",Z,0,\"1,5\",x,\"a\"\"b\"\n" // quotes, unknown
                              "20240311120000=,,0,,,\n"                                          // running: up to now
                              "20240311130000=kaputt,,5,abc,2\n"                                 // broken stamp, cost
                              "=20240311140000,B,0,\"7,25\",\"2,5\"\n");                         // no start
        // the keys differ only in case: the whole lines decide their order,
        // and -1e16 + 1e16 + 1 is 1, -1e16 + 1 + 1e16 is 0
        QTest::newRow("keys the same but for case decide nothing")
            << QStringLiteral("2024031109000A=20240311093000,,0,1,1,x\n"
                              "20240311080000=20240311081000,,0,-1e16,1,r\n"
                              "2024031109000a=20240311092000,,0,1e16,1,y\n");
        // Repeated keys must be kept as separate entries with their own costs. A lookup by key
        // would find the first of them twice and lose the other.
        QTest::newRow("keys twice, case and order mixed")
            << QStringLiteral("20240311100000=20240311100700,A,0,\"0,7\",3,x\n"
                              "20240311100000=20240311100900,A,-1,\"0,1\",3,y\n"
                              "2024031109000a=20240311093000,B,0,\"0,2\",1,z\n"
                              "2024031109000A=20240311093000,b,0,\"0,3\",1,z\n");
    }

    // Computes the same status in two ways: projectStatus directly from the file, and
    // evaluateentries followed by billingStatus on complete lists. Two platforms keep their beeps
    // and messages apart so that these can be compared as well.
    void projectStatus_sameAsEvaluatedList()
    {
        QFETCH(QString, section);
        const QStringList items{QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("B: Besprechung")};
        evaluation::StatusValues values = normal(QStringLiteral("61,00"), QStringLiteral("100,00"));
        // The open entries use the unit 5 and the invoice 15, so the same lines must be rounded
        // separately for each section.
        values.unit = 5;
        values.documentItems = {QStringLiteral("Neue"), QStringLiteral("R1 vom 01.03.2024")};
        const QString file = QStringLiteral("[Erfasst]\n") + section +
                             QStringLiteral("\n[R1]\nSatz=90,00\nTeiler=15\n\n") +
                             QStringLiteral("[R1 vom 01.03.2024]\n") + section;
        const records::IniFile project = ini(file);

        ScriptedPlatform streamed;
        const evaluation::ProjectStatus s = evaluation::projectStatus(values, project, ini({}), items, streamed);

        ScriptedPlatform listed;
        // evaluateentries replaces the lines in the list with evaluated entries, so the list must
        // be read anew for the invoice. The open entries go first, because the messages are
        // compared in order at the end.
        QStringList open = project.readSectionValues(QStringLiteral("Erfasst"));
        evaluation::evaluateentries(open, values.unit, false, items, listed);
        evaluation::InvoiceRecord record = invoice(QStringLiteral("90,00"), {});
        record.entries = project.readSectionValues(values.documentItems.at(1));
        evaluation::evaluateentries(record.entries, 15, false, items, listed);
        // Uses the same platform as the two evaluations before it, so the beeps from reading
        // entries and from reading amounts are counted together, as they are in the streamed run.
        const evaluation::ProjectStatus expected = evaluation::billingStatus(values, open, {record}, listed);

        QCOMPARE(s.openCount, expected.openCount);
        QCOMPARE(s.billableCount, expected.billableCount);
        QCOMPARE(s.openBillableMinutes, expected.openBillableMinutes);
        QCOMPARE(s.openUnbilledMinutes, expected.openUnbilledMinutes);
        // exact doubles, not fuzzy comparisons
        QVERIFY(s.openCosts == expected.openCosts);
        QVERIFY(s.invoicedCosts == expected.invoicedCosts);
        QVERIFY(s.invoicedTimeValue == expected.invoicedTimeValue);
        QCOMPARE(s.invoicedBillableMinutes, expected.invoicedBillableMinutes);
        QCOMPARE(s.invoicedUnbilledMinutes, expected.invoicedUnbilledMinutes);
        QCOMPARE(s.summeAufwand, expected.summeAufwand);
        QCOMPARE(s.verbleibendesBudget, expected.verbleibendesBudget);
        // The number of beeps and the message texts must match too, so neither way may skip a
        // warning or give it twice.
        QCOMPARE(streamed.beeps, listed.beeps);
        QStringList streamedTexts;
        for (const ScriptedPlatform::Message &m : streamed.messages)
            streamedTexts << m.text;
        QStringList listedTexts;
        for (const ScriptedPlatform::Message &m : listed.messages)
            listedTexts << m.text;
        QCOMPARE(streamedTexts, listedTexts);
    }

    // A file without sections is a valid empty project: the counts are zero, no invoice is found
    // and no message appears. The rate is given, so the rate check has nothing to fill in.
    void projectStatus_emptyFile_showsZeros()
    {
        ScriptedPlatform platform;
        const evaluation::ProjectStatus s =
            evaluation::projectStatus(normal(QStringLiteral("60,00"), QString()), ini({}), ini({}), {}, platform);
        QCOMPARE(s.anzahlAlle, QStringLiteral("0"));
        QCOMPARE(s.bereitsAbgerechnet, QStringLiteral("–"));
        QCOMPARE(s.projektstatus, QStringLiteral("Projekt ohne Budget"));
        QVERIFY(platform.messages.isEmpty());
    }
};

// Supplies a main function with a core application and no graphical interface, so the tests also
// run without a display. The generated moc file is included after it because the class with
// Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(ProjectStatusTest)
#include "projectstatus_test.moc"
