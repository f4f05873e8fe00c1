// `expenses` on the command line: the written report's path, real PDFs read
// back with poppler, and every run that ends early writing nothing.

#include "commandfixture.h"
#include "pdfwords.h"
#include "testfiles.h"

#include <QFile>
#include <QGuiApplication>

namespace {

// Runs the expenses command on a project assembled from these text blocks, with open entries and
// two stored invoices. Successful runs must print the report's path, and the PDF is read back to
// see which entries it lists and which it leaves out. Refused runs are split into failures with
// status 1 and wrong usage with status 2, and neither may leave a report behind. Successful and
// failed runs must also keep the project file byte for byte.
const QString kInvoice = QStringLiteral("Rechnung 2024035 vom 01.03.2024");
const QString kTimeInvoice = QStringLiteral("Rechnung 2024031 vom 01.02.2024");
// The two invoice names are spliced in from the constants, so that the document list and the
// section headings in kEntries agree. The constants are initialised from top to bottom, so the
// names must stay above this one.
const QString kProject =
    QStringLiteral("[Projektdaten]\nProjektname=Demo\nAnschrift=\"Muster GmbH\",\"Hauptstraße 5\"\nTeiler=0\n"
                   "Rechnung=Neue,\"") +
    kInvoice + QStringLiteral("\",\"") + kTimeInvoice + QStringLiteral("\"\n\n");
// The open entries stand under [Erfasst], the billed ones under a section named after their
// invoice. Kabel has a price of 12,50 and a quantity of 2, so a report has to show 25,00.
// Beratung, on the second invoice, has time but no price.
const QString kEntries = QStringLiteral("[Erfasst]\n"
                                        "20240305100000=20240305100000,,0,\"12,50\",2,Kabel\n"
                                        "20240308100000=20240308100000,,0,\"30,00\",1,Porto\n\n[") +
                         kInvoice + QStringLiteral("]\n20240301100000=20240301100000,,0,\"48,30\",1,Hosting\n\n[") +
                         kTimeInvoice + QStringLiteral("]\n20240201100000=20240201110000,,0,,,Beratung\n");
// Goes between kProject and kEntries. Each of the blocks before it and this one end with a blank
// line, so they can be joined in that order without further separators.
const QString kRunning = QStringLiteral("[Status]\nActive=20240311090000\n\n");
const QString kConfig = QStringLiteral("[Allgemein]\ninhaber=Max Mustermann\n\n[Rechnung]\nfont=Liberation Sans\n");

} // namespace

class ExpensesCommandTest final : public QObject, public CommandFixture
{
    Q_OBJECT

    QString projectFile() const { return projectPath(QStringLiteral("Demo.ini")); }
    QString report() const { return folder().outputFolder() + QStringLiteral("Auslagen-Demo.pdf"); }
    void writeFiles(const QString &project)
    {
        testfiles::writeProject(projectFile(), project);
        testfiles::writeBytes(folder().configPath(), kConfig.toUtf8());
    }

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Horalis")); }

    void init()
    {
        makeFolder();
        // The output folder is made here, so a run that fails does so for the reason in its row
        // and not for want of a place to write.
        QVERIFY(QDir().mkpath(folder().outputFolder()));
    }

    void written_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("left");
        // The limit of 6 March keeps Kabel from the 5th and drops Porto from the 8th; Hosting is
        // earlier still but already belongs to an invoice. 25,00 is 2 times 12,50. --yes is needed
        // because written() always adds a running recording.
        QTest::newRow("open entries up to a date, past the running recording")
            << QStringList{QStringLiteral("--until"), QStringLiteral("06.03.2024"), QStringLiteral("--group"),
                           QStringLiteral("--yes")}
            << QStringList{QStringLiteral("Kabel"), QStringLiteral("25,00")}
            << QStringList{QStringLiteral("Porto"), QStringLiteral("Hosting")};
        // The recording is running here too, yet no --yes is given: a stored invoice is reported
        // without that confirmation. The open entries must stay out.
        QTest::newRow("a stored invoice") << QStringList{QStringLiteral("--document"), kInvoice}
                                          << QStringList{QStringLiteral("Hosting"), QStringLiteral("Anlage")}
                                          << QStringList{QStringLiteral("Kabel"), QStringLiteral("Porto")};
    }
    void written()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, left);
        writeFiles(kProject + kRunning + kEntries);
        const QByteArray before = testfiles::readBytes(projectFile());

        const Result result = run(QStringList{QStringLiteral("expenses"), QStringLiteral("Demo")} + options);
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        // The path, in the platform's own separators, is the whole output, so a script can take
        // the line as it is.
        QCOMPARE(result.out, QDir::toNativeSeparators(report()) + QLatin1Char('\n'));
        const QList<pdfwords::Word> words = pdfwords::read(report());
        // A word counts as present when it is found on page 1; a page of 0 in the loop below means
        // it was not found.
        for (const QString &word : listed)
            QVERIFY2(pdfwords::find(words, 1, word).page == 1, qPrintable(word));
        for (const QString &word : left)
            QVERIFY2(pdfwords::find(words, 1, word).page == 0, qPrintable(word));
        // Reporting costs does not bill them: the entries stay where they were.
        QCOMPARE(testfiles::readBytes(projectFile()), before);
    }

    void failures_writeNothing_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("message");
        // "Neue" is the first value of the project's Rechnung line, but it is not accepted as the
        // name of a stored document.
        QTest::newRow("unknown document")
            << kProject + kEntries << QStringList{QStringLiteral("--document"), QStringLiteral("Neue")}
            << QStringLiteral("steht nicht in der Dokumentliste");
        // Only this row has a recording running; the message just has to name the option that
        // would let the run go on.
        QTest::newRow("running recording without --yes")
            << kProject + kRunning + kEntries << QStringList() << QStringLiteral("--yes");
        // The invoice exists and has an entry, but that entry carries no price, so there is
        // nothing to report.
        QTest::newRow("invoice without costs")
            << kProject + kEntries << QStringList{QStringLiteral("--document"), kTimeInvoice}
            << QStringLiteral("Es gibt keine Daten für diesen Bericht.");
        // kProject alone has no [Erfasst] section, which ends with the same message as an invoice
        // without costs.
        QTest::newRow("no open entries") << kProject << QStringList()
                                         << QStringLiteral("Es gibt keine Daten für diesen Bericht.");
    }
    void failures_writeNothing()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, options);
        QFETCH(QString, message);
        writeFiles(project);
        const QByteArray before = testfiles::readBytes(projectFile());

        const Result result = run(QStringList{QStringLiteral("expenses"), QStringLiteral("Demo")} + options);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        // Only a part of the message is compared; if it is missing, QVERIFY2 prints the full error
        // text.
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QVERIFY(!QFile::exists(report()));
        QCOMPARE(testfiles::readBytes(projectFile()), before);
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Both options are accepted on their own in written(); it is the combination that is
        // refused.
        QTest::newRow("date limit on a stored invoice") << QStringList{
            QStringLiteral("--document"), kInvoice, QStringLiteral("--until"), QStringLiteral("06.03.2024")};
        // The form is right, but February has no 31st, so the value must be checked as a real
        // date.
        QTest::newRow("no date") << QStringList{QStringLiteral("--until"), QStringLiteral("31.02.2024")};
        QTest::newRow("an option of invoice") << QStringList{QStringLiteral("--with-unbilled")};
    }
    void wrongUsage()
    {
        QFETCH(QStringList, args);
        writeFiles(kProject + kEntries);
        const Result result = run(QStringList{QStringLiteral("expenses"), QStringLiteral("Demo")} + args);
        QCOMPARE(result.status, 2);
        // A piece of the usage line is enough to show that the call was explained and not just
        // rejected.
        QVERIFY2(result.err.contains(QStringLiteral("expenses NAME")), qPrintable(result.err));
        QVERIFY(!QFile::exists(report()));
    }
};

// Laying out text with fonts needs a QGuiApplication, which QTEST_GUILESS_MAIN, with its plain
// QCoreApplication, would not provide.
QTEST_MAIN(ExpensesCommandTest)
#include "expensescommand_test.moc"
