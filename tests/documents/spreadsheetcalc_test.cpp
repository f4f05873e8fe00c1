// The spreadsheet export opened by LibreOffice (headless, as a double click
// opens it, with the format found by its contents) and saved as CSV with the
// cells as shown: durations, values, row sums and column sums must be what
// the evaluation computes, minutes rounded up to the billing unit times the
// rate.

#include "documents/reportcheck.h"
#include "documents/spreadsheetexport.h"
#include "evaluation/evaluateentries.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each line is start=end, category, billing flag, amount and further fields, with the text last.
// With a 15-minute unit the four billed times of 20, 135, 7 and 20 minutes count as 30, 135, 15
// and 30. The two lines flagged -1 differ in their amount: the one without an amount is listed
// only when unbilled time is wanted.
const QStringList kLines = {
    QStringLiteral("20240305100000=20240305102000,A,0,,,Entwurf"),
    QStringLiteral("20240306100000=20240306121500,B,0,,,Umsetzung"),
    QStringLiteral("20240306130700=20240306131400,B,0,,,Kurz"),
    // 20 minutes and 8 seconds count as 20 minutes
    QStringLiteral("20240306140005=20240306142013,B,0,,,Sekunden"),
    QStringLiteral("20240307100000=20240307100000,C,0,\"1.234,50\",1,Lizenz"),
    QStringLiteral("20240307110000=20240307114000,A,-1,\"12,50\",2,Kabel"),
    QStringLiteral("20240308090000=20240308093000,A,-1,,,Kulanz"),
};

// One export: the figures the evaluation gives and the rows LibreOffice shows.
struct Case final
{
    // Filled in two steps by initTestCase(): rate and entries when the export is written, rows
    // once LibreOffice has converted it.
    double rate = 0;
    QStringList entries;
    QList<QStringList> rows;
};

// The rows of a CSV text: fields separated by commas, quoted fields with
// doubled quotes and line breaks inside.
QList<QStringList> parseCsv(const QString &text)
{
    // A small state machine over single characters. For example, a,"b ""c""" gives the two fields
    // a and b "c": the doubled quotes each add one quote and the last one closes the field.
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                // Commas and line breaks inside quotes land here as plain text, so an amount such
                // as "1,234.50 €" stays one field.
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // Keeps a last row that has no line break after it. A text ending in a line break leaves both
    // empty and gains no extra row.
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// A money cell as shown ("1,234.50 €", "-0,50 €") in cents: the format
// always shows two decimals, whatever the separators.
qint64 shownCents(const QString &shown)
{
    // Dropping all but the digits turns "1,234.50 €" into 123450. The sign is looked up
    // separately, since "-0,50 €" leaves only 050, which becomes -50. An empty cell gives 0.
    QString digits;
    for (const QChar c : shown) {
        if (c.isDigit())
            digits += c;
    }
    const qint64 cents = digits.toLongLong();
    return shown.contains(QLatin1Char('-')) ? -cents : cents;
}

// A duration cell as shown ("02:15 h") in minutes.
qint64 shownMinutes(const QString &shown)
{
    // "02:15 h" is cut at the blank to "02:15", then 2 * 60 + 15 gives 135. An empty cell gives 0,
    // because value() returns an empty string for a part that does not exist.
    const QStringList parts = shown.section(QLatin1Char(' '), 0, 0).split(QLatin1Char(':'));
    return parts.value(0).toLongLong() * 60 + parts.value(1).toLongLong();
}

// Rounds to the nearest cent, so that figures are compared as integers and 28.3333 becomes 2833.
qint64 cents(double value)
{
    return qRound64(value * 100);
}

} // namespace

class SpreadsheetCalcTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled once by initTestCase(), which Qt Test runs before the test functions, and looked up
    // by caseName() afterwards.
    QHash<QString, Case> m_cases;

    // The key that links export, converted rows and test row. It takes the unit in minutes, not
    // the index of the unit, and the rate as typed, for example "rate 85,00, unit 15, with
    // unbilled".
    static QString caseName(const QString &rate, int unit, bool withUnbilled)
    {
        return QStringLiteral("rate %1, unit %2, %3")
            .arg(rate)
            .arg(unit)
            .arg(withUnbilled ? QStringLiteral("with unbilled") : QStringLiteral("without unbilled"));
    }

private Q_SLOTS:
    // Writes every export of the table and converts them in one run.
    void initTestCase()
    {
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        // A skip in initTestCase() skips the whole class, so the comparisons do not run without
        // LibreOffice.
        if (soffice.isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QVERIFY(m_dir.isValid());
        const QString out = m_dir.filePath(QStringLiteral("csv"));
        QStringList files;
        int number = 0;
        for (const QString &rate : {QStringLiteral("85,00"), QStringLiteral("85,50")}) {
            // Indexes of the billing unit, standing for 1 and 15 minutes. The later loops use
            // those minutes directly, so both lists must be changed together or the keys no longer
            // meet.
            for (const int unitIndex : {0, 2}) {
                for (const bool withUnbilled : {false, true}) {
                    ScriptedPlatform platform;
                    documents::DocumentInput input;
                    input.programFolder = m_dir.path();
                    input.now = QDateTime(QDate(2024, 3, 12), QTime(9, 15));
                    input.request.categoryItems = {QString(), QStringLiteral("A: Beratung"),
                                                   QStringLiteral("B: Umsetzung"), QStringLiteral("C: Material")};
                    input.request.project.name = QStringLiteral("Demo");
                    input.request.project.rate = rate;
                    input.request.project.unitIndex = unitIndex;
                    input.request.choice.grouped = true;
                    input.request.choice.withUnbilled = withUnbilled;
                    QDir(m_dir.path()).mkpath(QStringLiteral("Ausgabe"));
                    const records::ProjectFile project(
                        records::IniFile::fromText(QStringLiteral("[Erfasst]\n") + kLines.join(QLatin1Char('\n')),
                                                   records::TextEncoding::Utf8Bom));
                    const records::IniFile config;
                    const documents::ReportCheck check =
                        documents::checkReport(documents::ReportKind::Export, input, project, config, {}, platform);
                    // The plan is dereferenced below, so a check that ended without one has to
                    // stop here.
                    QVERIFY(check.plan);

                    // Numbers run from 1 to 8 in loop order; export3.xml, for instance, is rate
                    // 85,00 with 15 minutes and without unbilled time.
                    const QString file = m_dir.filePath(QStringLiteral("export%1.xml").arg(++number));
                    testfiles::writeBytes(file, documents::spreadsheetExport(input, *check.plan, config));
                    files.append(file);
                    m_cases.insert(caseName(rate, records::unitMinutes(unitIndex), withUnbilled),
                                   Case{check.plan->rate, check.plan->entries, {}});
                }
            }
        }

        // a profile of its own, so that runs side by side do not share one
        const QString profile = QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("profile"))).toString();
        QProcess process;
        process.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") + profile,
                                           QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                                           // comma, quote, UTF-8, from line 1, cells as shown, every sheet
                                           QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,"
                                                          "true,false,false,-1"),
                                           QStringLiteral("--outdir"), out} +
                                   files);
        // One process converts all eight files, which can take longer than the 30 seconds
        // waitForFinished() allows by default.
        QVERIFY(process.waitForFinished(110000));
        QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());

        // Counts through the files again. The three loops must nest in the same order as those
        // that wrote them, or rows would be stored under another case.
        number = 0;
        for (const QString &rate : {QStringLiteral("85,00"), QStringLiteral("85,50")}) {
            for (const int unit : {1, 15}) {
                for (const bool withUnbilled : {false, true}) {
                    // With every sheet exported, LibreOffice adds the sheet's name to the file
                    // name; only the sheet with the times is read.
                    const QString csv = out + QStringLiteral("/export%1-Erfasste Zeiten.csv").arg(++number);
                    const QByteArray bytes = testfiles::readBytes(csv);
                    // An exit code of 0 does not by itself show that each file was written.
                    QVERIFY2(!bytes.isEmpty(), qPrintable(csv));
                    m_cases[caseName(rate, unit, withUnbilled)].rows = parseCsv(QString::fromUtf8(bytes));
                }
            }
        }
    }

    void computedFigures_matchTheEvaluation_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &rate : {QStringLiteral("85,00"), QStringLiteral("85,50")}) {
            for (const int unit : {1, 15}) {
                for (const bool withUnbilled : {false, true}) {
                    const QString name = caseName(rate, unit, withUnbilled);
                    QTest::newRow(qPrintable(name)) << name;
                }
            }
        }
    }
    void computedFigures_matchTheEvaluation()
    {
        QFETCH(QString, name);
        const Case &run = m_cases[name];

        QList<QStringList> entryRows;
        QStringList sums;
        for (const QStringList &row : run.rows) {
            // The ninth cell holds the units per hour, which only entry rows have, so headings,
            // section sums and empty rows drop out.
            if (!row.value(8).isEmpty())
                entryRows.append(row);
            if (row.value(0) == QLatin1String("Spaltensummen:"))
                sums = row;
        }
        // Equal counts are needed before the loop pairs rows and entries by index, which also
        // requires the sheet to keep the plan's order.
        QCOMPARE(entryRows.size(), run.entries.size());

        qint64 minutes = 0;
        qint64 timeCents = 0;
        qint64 costCents = 0;
        for (qsizetype i = 0; i < entryRows.size(); ++i) {
            const QStringList fields = records::decodeListText(run.entries.at(i));
            const QStringList &row = entryRows.at(i);
            // time "ohne Berechnung" counts nothing
            const bool billed = fields.value(evaluation::BillingFlag) == QLatin1String("0");
            // Only the time is dropped: "Kabel" lasts 40 minutes but must show none, while its
            // amount still counts below.
            const qint64 m = billed ? fields.value(evaluation::Minutes).toLongLong() : 0;
            bool ok = false;
            const qint64 amount = cents(records::readMoney(fields.value(evaluation::Amount), &ok));
            QVERIFY(ok);
            // At 85.50 an hour, 7 minutes are worth 9.975, exactly half a cent between two
            // results. Either side may round it differently, hence the tolerance of one cent on
            // time values; amounts involve no such product and must match exactly.
            const qint64 value = cents(double(m) * run.rate / 60);
            const QString what = fields.value(evaluation::Text) + QStringLiteral(": ") + row.join(QLatin1Char('|'));
            QVERIFY2(shownMinutes(row.value(4)) == m, qPrintable(what));
            QVERIFY2(qAbs(shownCents(row.value(5)) - value) <= 1, qPrintable(what));
            QVERIFY2(shownCents(row.value(6)) == amount, qPrintable(what));
            QVERIFY2(qAbs(shownCents(row.value(7)) - (value + amount)) <= 1, qPrintable(what));
            minutes += m;
            costCents += amount;
        }
        // Taken from the total minutes, not from the rounded rows. With unit 1 and rate 85.50, 182
        // minutes give 259.35, whereas the rows rounded one by one (28.50, 192.38, 9.98 and 28.50)
        // would add up to 259.36.
        timeCents = cents(double(minutes) * run.rate / 60);
        const QString what = sums.join(QLatin1Char('|'));
        // With the 15-minute unit the billed times add up to 210 minutes, shown as 3 hours 30, and
        // at a rate of 85 to 297.50, whether unbilled time is listed or not.
        QVERIFY2(shownMinutes(sums.value(4)) == minutes, qPrintable(what));
        QVERIFY2(qAbs(shownCents(sums.value(5)) - timeCents) <= 1, qPrintable(what));
        QVERIFY2(shownCents(sums.value(6)) == costCents, qPrintable(what));
        QVERIFY2(qAbs(shownCents(sums.value(7)) - (timeCents + costCents)) <= 1, qPrintable(what));
    }
};

QTEST_GUILESS_MAIN(SpreadsheetCalcTest)
#include "spreadsheetcalc_test.moc"
