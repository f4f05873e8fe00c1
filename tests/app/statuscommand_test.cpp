// `horalis status NAME`: the status tab of a stored project, printed line by
// line in the tab's order, without changing any file.

#include "commandfixture.h"
#include "records/datafolder.h"
#include "testfiles.h"

#include <memory>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rate 60,00 and unit 15: open entries of 1 and 16 minutes (15 + 30), an
// unbilled 20 minutes (30) and an unbilled cost of 12,50 x 2; one invoice at
// 120,00 with unit 30 holding 10 minutes (30, that is 60,00).
QString alpha(const QString &budget)
{
    // The budget is spliced in as text, so an empty string leaves "Budget=" without a value.
    // Teiler=2 in the project is a position in the list of units and stands for 15 minutes, while
    // Teiler=30 in the invoice's section is the number of minutes itself. The price 12,50 needs
    // its quotes because a bare comma would split it into two fields.
    return QStringLiteral("[Projektdaten]\n"
                          "Projektname=Alpha\n"
                          "Satz=60,00\n"
                          "Budget=") +
           budget +
           QStringLiteral("\n"
                          "Teiler=2\n"
                          "Rechnung=Neue,\"Rechnung 2024031 vom 01.03.2024\"\n"
                          "\n"
                          "[Erfasst]\n"
                          "20240311080000=20240311080100,,0,,,eins\n"
                          "20240311090000=20240311091600,,0,,,zwei\n"
                          "20240311100000=20240311102000,,-1,,,intern\n"
                          "20240311110000=20240311110000,,-1,\"12,50\",2,Material\n"
                          "\n"
                          "[Rechnung 2024031]\n"
                          "Satz=120,00\n"
                          "Teiler=30\n"
                          "\n"
                          "[Rechnung 2024031 vom 01.03.2024]\n"
                          "20240301090000=20240301091000,,0,,,alt\n");
}

// The lines that do not depend on the budget, shared by all rows. 45 minutes at 60,00 give 45,00,
// the costs 2 x 12,50 give 25,00, together 70,00 still to bill; with the 60,00 already invoiced
// that makes 130,00. The unbilled 0:30 counts towards the time of 1:15 but adds no money.
const QString kFields = QStringLiteral("Anzahl Einträge: 4\n"
                                       "Abrechenbar: 2\n"
                                       "Zeit unberechnet: 0:30\n"
                                       "Zeit berechenbar: 0:45\n"
                                       "Zeit insgesamt: 1:15\n"
                                       "Aufwände: 25,00 €\n"
                                       "Arbeitszeit: 45,00 €\n"
                                       "schon abgerechnet: 60,00 €\n"
                                       "Noch abrechenbar: 70,00 €\n"
                                       "Insgesamt: 130,00 €\n"
                                       "Zeit unberechnet: 0:30\n"
                                       "abgerechnete Zeit: 1:15\n");

} // namespace

// QObject has to stay the first base, because moc requires that of a class with Q_OBJECT and
// several bases.
class StatusCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a project written by one
    // row is set up anew for the next.
    void init() { makeFolder(); }

    void status_printsTheTab_data()
    {
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("tail");
        // 1.000,00 less the 130,00 of kFields leaves 870,00.
        QTest::newRow("budget left") << QStringLiteral("1.000,00")
                                     << QStringLiteral("Restbuget (Alles): 870,00 €\n"
                                                       "Freies Projekt, Kosten/Zeit  (Insgesamt): 1.000,00 €\n"
                                                       "Budgetanzeige: #008000, 86 %\n");
        // 50,00 less 130,00 gives -80,00. The overrun is measured against the budget: 80 / 50 is
        // 160%.
        QTest::newRow("budget overrun") << QStringLiteral("50,00")
                                        << QStringLiteral("Restbuget (Alles): -80,00 €\n"
                                                          "Freies Projekt, Kosten/Zeit  (Insgesamt): 50,00 €\n"
                                                          "Budgetanzeige: #FF0000\n"
                                                          "Überschreitung: 160% »\n");
        // The null string turns into an empty "Budget=" in alpha(), and a single line then
        // replaces the whole budget block.
        QTest::newRow("no budget") << QString() << QStringLiteral("Projekt ohne Budget\n");
    }

    void status_printsTheTab()
    {
        QFETCH(QString, budget);
        QFETCH(QString, tail);
        const QString path = projectPath(QStringLiteral("Alpha.ini"));
        testfiles::writeProject(path, alpha(budget));
        // Read back from the disk instead of taken from alpha(), so the encoding that writeProject
        // uses does not matter to the comparison at the end.
        const QByteArray before = testfiles::readBytes(path);

        const Result result = run({QStringLiteral("status"), QStringLiteral("Alpha")});

        QCOMPARE(result.status, 0);
        // The whole output is compared, so a line added, lost or moved fails the test too.
        QCOMPARE(result.out, kFields + tail);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(testfiles::readBytes(path), before);
    }

    void status_withoutRate_warnsAndGoesOn()
    {
        const QString path = projectPath(QStringLiteral("Beta.ini"));
        // One entry of exactly an hour, so the amount printed for it equals the hourly rate that
        // was applied.
        testfiles::writeProject(path, QStringLiteral("[Projektdaten]\nProjektname=Beta\nSatz=\n\n"
                                                     "[Erfasst]\n20240311080000=20240311090000,,0,,,Arbeit\n"));
        const QByteArray before = testfiles::readBytes(path);

        const Result result = run({QStringLiteral("status"), QStringLiteral("Beta")});

        QCOMPARE(result.status, 0);
        QCOMPARE(result.err, QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\n\nTemporär wird der "
                                            "festgelegte Mindestsatz verwendet.\n"));
        // One hour comes to 1,00 €, which is the minimum rate standing in for the empty Satz. The
        // warning goes to the error output and leaves the exit status at 0.
        QVERIFY2(result.out.contains(QStringLiteral("Arbeitszeit: 1,00 €\n")), qPrintable(result.out));
        // Here the Budget key is missing altogether, which reads the same as the empty key in the
        // "no budget" row.
        QVERIFY(result.out.endsWith(QStringLiteral("Projekt ohne Budget\n")));
        QCOMPARE(testfiles::readBytes(path), before);
    }

    void status_unknownProject_endsWithMessage()
    {
        // Another project exists, so the message is about the name and not about an empty folder.
        testfiles::writeProject(projectPath(QStringLiteral("Alpha.ini")), alpha(QString()));

        const Result result = run({QStringLiteral("status"), QStringLiteral("Gamma")});

        // Status 1 stands for a request that was understood but failed; a wrong call gives 2, as
        // the next test shows.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Das Projekt „Gamma“ gibt es nicht.\n"));
        QVERIFY(result.out.isEmpty());
    }

    void status_withoutName_isWrongUsage()
    {
        const Result result = run({QStringLiteral("status")});

        QCOMPARE(result.status, 2);
        QCOMPARE(result.err, QStringLiteral("Es fehlt der Projektname.\nAufruf: horalis [--data ORDNER] status NAME\n"
                                            "Alles Weitere: horalis --help\n"));
    }
};

// The command needs no window system, so a plain core application runs the tests.
QTEST_GUILESS_MAIN(StatusCommandTest)
#include "statuscommand_test.moc"
