/*
 * Puts text into the cost and count fields of a form, runs one of three calculators and compares
 * both fields, the number of beeps and the returned flag. A second table covers readExactDecimal,
 * which turns German number text into a whole mantissa and a count of decimal places. Each row of
 * the first table gets its own temporary folder, platform and context, so neither beeps nor a
 * configuration carry over. Configuration and fields are filled in before the calculators are
 * created on the context.
 */
#include "forms/projektcontext.h"
#include "recording/costcalculators.h"
#include "recording/exactdecimal.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Serves as a table column that tells calculate() which click method to call.
enum Calculator
{
    BruttoNetto,
    Stueckpreis,
    Gesamtpreis
};

} // namespace

Q_DECLARE_METATYPE(Calculator)

// The cost field's calculators: exact to the cent, a beep for what is no
// plain number or divides by zero.
class CostCalculatorsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculate_data()
    {
        QTest::addColumn<Calculator>("calculator");
        QTest::addColumn<QString>("rate"); // [Rechnung] mwstsatz; empty: no configuration file
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("costAfter");
        QTest::addColumn<QString>("countAfter");
        QTest::addColumn<bool>("beeped");

        const auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
        const QString none;
        // 119,00 / 1,19 = 100,00. The count takes no part in this and stays at 2.
        row("gross 119,00 at 19,0") << BruttoNetto << QStringLiteral("19,0") << QStringLiteral("119,00")
                                    << QStringLiteral("2") << QStringLiteral("100,00") << QStringLiteral("2") << false;
        // An empty count is filled with 1 even here, where the calculation does not use it.
        row("gross 107,00 at 7,0") << BruttoNetto << QStringLiteral("7,0") << QStringLiteral("107,00") << none
                                   << QStringLiteral("100,00") << QStringLiteral("1") << false;
        // The dot groups thousands, so 1.190 is 1190, and 1190 / 1,19 = 1000. The result is
        // written with grouping and two decimals.
        row("gross without configuration takes 19 %")
            << BruttoNetto << none << QStringLiteral("1.190") << QStringLiteral("1") << QStringLiteral("1.000,00")
            << QStringLiteral("1") << false;
        // 0,06 / 1,19 is about 0,0504, which gives 0,05 to the cent.
        row("gross rounds half away from zero")
            << BruttoNetto << QStringLiteral("19,0") << QStringLiteral("0,06") << QStringLiteral("1")
            << QStringLiteral("0,05") << QStringLiteral("1") << false;
        // The divisor is 1 + rate / 100, which is 0 at -100. Both fields keep their text and the
        // platform beeps.
        row("gross at -100 % divides by zero")
            << BruttoNetto << QStringLiteral("-100") << QStringLiteral("5,00") << QStringLiteral("1")
            << QStringLiteral("5,00") << QStringLiteral("1") << true;
        // 12,50 / 3 is 4,1666..., rounded up to 4,17. The count stays, unlike with the total
        // below.
        row("12,50 per piece of 3") << Stueckpreis << none << QStringLiteral("12,50") << QStringLiteral("3")
                                    << QStringLiteral("4,17") << QStringLiteral("3") << false;
        row("per piece of count 0") << Stueckpreis << none << QStringLiteral("12,50") << QStringLiteral("0")
                                    << QStringLiteral("12,50") << QStringLiteral("0") << true;
        // After multiplying, the cost covers all pieces, so the count goes back to 1; otherwise a
        // second click would multiply again.
        row("12,50 times 3") << Gesamtpreis << none << QStringLiteral("12,50") << QStringLiteral("3")
                             << QStringLiteral("37,50") << QStringLiteral("1") << false;
        row("0,10 times 3 is exact") << Gesamtpreis << none << QStringLiteral("0,1") << QStringLiteral("3")
                                     << QStringLiteral("0,30") << QStringLiteral("1") << false;
        // A count of 0 is refused only as a divisor. As a factor it gives 0,00 without a beep.
        row("times count 0") << Gesamtpreis << none << QStringLiteral("12,50") << QStringLiteral("0")
                             << QStringLiteral("0,00") << QStringLiteral("1") << false;
        // The result keeps eight significant digits: 1234567,89 has nine and becomes 1234567,9,
        // written as 1.234.567,90.
        row("times thousands, eight digits")
            << Gesamtpreis << none << QStringLiteral("1.234.567,89") << QStringLiteral("1")
            << QStringLiteral("1.234.567,90") << QStringLiteral("1") << false;
        row("empty count becomes 1") << Gesamtpreis << none << QStringLiteral("2,5") << none << QStringLiteral("2,50")
                                     << QStringLiteral("1") << false;
        // A dot must be followed by a full group of three digits, so 1.19 is refused instead of
        // being read as 119 or as 1,19.
        row("misplaced dot is no number")
            << BruttoNetto << QStringLiteral("19,0") << QStringLiteral("1.19") << QStringLiteral("1")
            << QStringLiteral("1.19") << QStringLiteral("1") << true;
        // The count is filled with 1 before the cost is read, so it changes although the
        // calculation fails.
        row("text is no number, count set first") << Stueckpreis << none << QStringLiteral("zehn") << none
                                                  << QStringLiteral("zehn") << QStringLiteral("1") << true;
        // An empty cost ends the call before the count is filled in, and without a beep.
        row("empty cost does nothing") << Gesamtpreis << none << none << none << none << none << false;
    }
    void calculate()
    {
        QFETCH(Calculator, calculator);
        QFETCH(QString, rate);
        QFETCH(QString, cost);
        QFETCH(QString, count);
        QFETCH(QString, costAfter);
        QFETCH(QString, countAfter);
        QFETCH(bool, beeped);

        QTemporaryDir dir;
        ScriptedPlatform platform;
        forms::ProjektContext ctx(platform, records::DataFolder(dir.path()));
        if (!rate.isEmpty())
            testfiles::writeBytes(ctx.folder.configPath(), "[Rechnung]\r\nmwstsatz=" + rate.toUtf8() + "\r\n");
        ctx.form.edAufwand.text = cost;
        ctx.form.edStk.text = count;

        recording::CostCalculators calculators(ctx);
        const bool done = calculator == BruttoNetto   ? calculators.pmkBruttoNettoClick()
                          : calculator == Stueckpreis ? calculators.pmkStueckpreisClick()
                                                      : calculators.pmkGesamtpreisClick();

        QCOMPARE(ctx.form.edAufwand.text, costAfter);
        QCOMPARE(ctx.form.edStk.text, countAfter);
        QCOMPARE(platform.beeps, beeped ? 1 : 0);
        // The flag is true only when a result was written; it is false after a beep and also for
        // an empty cost.
        QCOMPARE(done, !beeped && !cost.isEmpty());
    }

    void readExactDecimal_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("mantissa");
        QTest::addColumn<int>("scale");
        // The value is mantissa / 10^scale with trailing zeros removed: 12,50 becomes 125 with
        // scale 1, not 1250 with scale 2. Blanks around the number are ignored.
        QTest::newRow("plain") << QStringLiteral(" 12,50 ") << true << qint64(125) << 1;
        QTest::newRow("negative") << QStringLiteral("-0,05") << true << qint64(-5) << 2;
        QTest::newRow("grouped") << QStringLiteral("1.234.567,8") << true << qint64(12345678) << 1;
        // The exponent is worked into the mantissa, giving 1500 with scale 0 rather than a
        // negative scale.
        QTest::newRow("exponent") << QStringLiteral("1,5E3") << true << qint64(1500) << 0;
        // Zero has a single form, mantissa 0 with scale 0, however many decimals were written.
        QTest::newRow("zero") << QStringLiteral("0,000") << true << qint64(0) << 0;
        QTest::newRow("group of two") << QStringLiteral("1.23,00") << false << qint64(0) << 0;
        // Once there is a dot, the group before it may have three digits at most.
        QTest::newRow("group too long at the front") << QStringLiteral("1234.567") << false << qint64(0) << 0;
        QTest::newRow("English decimal point") << QStringLiteral("12.5") << false << qint64(0) << 0;
        QTest::newRow("only a comma") << QStringLiteral(",") << false << qint64(0) << 0;
        QTest::newRow("trailing text") << QStringLiteral("12 €") << false << qint64(0) << 0;
        // These 19 digits would still fit into a qint64, so the limit is on the number of digits
        // and takes effect before an overflow.
        QTest::newRow("too many digits") << QStringLiteral("123456789012345678,9") << false << qint64(0) << 0;
    }
    void readExactDecimal()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, mantissa);
        QFETCH(int, scale);
        const std::optional<recording::ExactDecimal> number = recording::readExactDecimal(text);
        QCOMPARE(number.has_value(), ok);
        // Rows that fail carry zeros only as fillers, and there is no number to compare them with.
        if (ok) {
            QCOMPARE(number->mantissa, mantissa);
            QCOMPARE(number->scale, scale);
        }
    }
};

QTEST_GUILESS_MAIN(CostCalculatorsTest)
#include "costcalculators_test.moc"
