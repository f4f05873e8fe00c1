// The status adds amounts without writing the evaluated entries' texts: the
// number it adds must be the one the amount text gives back.

#include "evaluation/entryevaluator.h"
#include "records/decimal.h"

#include <limits>
#include <QTest>

class EntryEvaluatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountNumber_asTheAmountTextReadsBack_data()
    {
        QTest::addColumn<double>("product");
        QTest::newRow("cent amount") << 21.04;
        QTest::newRow("three tenths from a product") << 0.1 * 3;
        QTest::newRow("a third") << 1.0 / 3;
        QTest::newRow("more than 15 digits") << 123456789.123456789;
        QTest::newRow("exponent form") << 1e20;
        QTest::newRow("tiny") << 1.5e-7;
        QTest::newRow("negative") << -12.345678901234567;
        QTest::newRow("negative zero") << -0.0;
        QTest::newRow("subnormal") << 5e-324;
        QTest::newRow("largest double, rounds beyond the range") << std::numeric_limits<double>::max();
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    }

    void amountNumber_asTheAmountTextReadsBack()
    {
        QFETCH(double, product);
        bool ok = false;
        double expected = records::readDecimal(records::plainDecimal(product), &ok);
        if (!ok)
            expected = 0; // the status adds nothing for an amount text that is no number
        const double number = evaluation::amountNumber(product);
        QVERIFY2(number == expected && std::signbit(number) == std::signbit(expected),
                 qPrintable(QStringLiteral("%1 against %2").arg(number, 0, 'g', 17).arg(expected, 0, 'g', 17)));
    }
};

QTEST_GUILESS_MAIN(EntryEvaluatorTest)
#include "entryevaluator_test.moc"
