// `invoice` and `documents` on the command line: real PDFs read back with
// poppler, the counter and the archive in the files, and every run that
// ends at a message leaving the files as they were.

#include "commandfixture.h"
#include "pdfwords.h"
#include "records/inifile.h"
#include "testfiles.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/file.h>

namespace {

using pdfwords::Word;

// Runs the invoice and documents commands and checks what they leave behind: the PDF, read with
// external tools, the counter in the config file and the entries in the project file. Each test
// writes both files, runs the command through the fixture and reads the results back from disk. A
// new invoice moves the entries from [Erfasst] into a section of its own and raises the counter by
// one, while a test print, an offer or a reprint leaves entries and counter alone. The helper
// below passes on only a tool's stdout, the text that the checks search.
QString tool(const QString &program, const QStringList &arguments)
{
    return pdfwords::runTool(program, arguments).out;
}

// Teiler=0 leaves the times unrounded, and the expected totals depend on that. The blank line at
// the end lets a further section follow directly.
const QString kProject =
    QStringLiteral("[Projektdaten]\nProjektname=Demo\nAnschrift=\"Muster GmbH\",\"Hauptstraße 5\"\n"
                   "Anrede=Sehr geehrte Frau Muster,\nAuftrag=B-4711\nSatz=95,00\nTeiler=0\n"
                   "Kommentar=Webseite\n\n");
// At 95,00 an hour, 20 minutes give 31,67 and 2:15 h give 213,75; with the 48,30 of Hosting the
// net sum is 293,72. Tax of 19 % adds 55,81, which makes 349,53. A change to an entry or to the
// rate changes all three amounts that the tests look for.
const QString kEntries = QStringLiteral("[Erfasst]\n"
                                        "20240305100000=20240305102000,,0,,,Entwurf\n"
                                        "20240306100000=20240306121500,,0,,,Umsetzung\n"
                                        "20240307100000=20240307100000,,0,\"48,30\",1,Hosting\n");
// letzterenr is the number used last, so the next invoice gets 35. [Rechnung] is the last section,
// so a test can add a key to it by appending a line. The font has to be installed, because the
// test looks for its name in the PDF.
const QString kConfig =
    QStringLiteral("[Allgemein]\ninhaber=Max Mustermann\n\n[Rechnung]\nletzterenr=34\nfont=Liberation Sans\n");

} // namespace

class InvoiceCommandTest final : public QObject, public CommandFixture
{
    Q_OBJECT

    QString projectFile() const { return projectPath(QStringLiteral("Demo.ini")); }
    QString output(const QString &file) const { return folder().outputFolder() + file; }
    void writeFiles(const QString &project, const QString &config = kConfig)
    {
        testfiles::writeProject(projectFile(), project);
        testfiles::writeBytes(folder().configPath(), config.toUtf8());
    }
    // Raw bytes instead of parsed values, so that a rewrite which changes only spacing or order is
    // noticed too.
    QByteArray projectBytes() const { return testfiles::readBytes(projectFile()); }
    QByteArray configBytes() const { return testfiles::readBytes(folder().configPath()); }
    // Opens the config anew on each call and so sees what the command has just written. The -1
    // passed as the last argument is a number that no test expects.
    int counter() const
    {
        return records::IniFile::openConfig(folder().configPath())
            .readInteger(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), -1);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The PDF's Author is expected to be this name. If none is set, Qt uses the name of the
        // executable, here that of the test.
        QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
        // Looked up once at the start, so that a missing tool is named here instead of showing
        // later as empty output.
        for (const char *program : {"pdftotext", "pdfinfo", "pdffonts", "qpdf"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(), program);
    }

    // Runs before each data row too: one row deletes the output folder, and others leave a locked
    // file or a folder in it.
    void init()
    {
        makeFolder();
        QVERIFY(QDir().mkpath(folder().outputFolder()));
    }

    // Follows one invoice through its life: created, listed, opened again, written again. The
    // later steps need the files of the first one, so their order is fixed.
    void newInvoice_writesThePdfTheCounterAndTheArchive()
    {
        writeFiles(kProject + kEntries);
        const Result result = run({QStringLiteral("invoice"), QStringLiteral("Demo"), QStringLiteral("--new")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        // The number is 202403, from the invoice date 11.03.2024, followed by the new counter 35.
        const QString pdf = output(QStringLiteral("Rechnung 20240335-Demo.pdf"));
        QCOMPARE(result.out, QDir::toNativeSeparators(pdf) + QLatin1Char('\n'));
        QVERIFY(QFile::exists(pdf));

        QCOMPARE(counter(), 35);
        const QString written = testfiles::readProject(projectFile());
        // The whole file is compared. The entries have moved, [Erfasst] stays as an empty section,
        // and the new Rechnung key lists the document after "Neue". The last section keeps the
        // rate and comment that the invoice was made with. Its Teiler reads 1 where the project
        // has 0, so it is not a plain copy of the project's keys.
        QCOMPARE(written,
                 QStringLiteral("[Projektdaten]\nProjektname=Demo\nAnschrift=\"Muster GmbH\",\"Hauptstraße 5\"\n"
                                "Anrede=Sehr geehrte Frau Muster,\nAuftrag=B-4711\nSatz=95,00\nTeiler=0\n"
                                "Kommentar=Webseite\nRechnung=Neue,\"Rechnung 20240335 vom 11.03.2024\"\n\n"
                                "[Erfasst]\n\n"
                                "[Rechnung 20240335 vom 11.03.2024]\n"
                                "20240305100000=20240305102000,,0,,,Entwurf\n"
                                "20240306100000=20240306121500,,0,,,Umsetzung\n"
                                "20240307100000=20240307100000,,0,\"48,30\",1,Hosting\n\n"
                                "[Rechnung 20240335]\nSatz=95,00\nTeiler=1\nFest=0\nDatum=11.03.2024\n"
                                "Ersatztitel=\nKommentar=Webseite\n\n"));

        // the title and the totals where the layout puts them
        const QList<Word> list = pdfwords::read(pdf);
        // Positions may be off by 0.5; the word itself and its page must match.
        const Word title = pdfwords::find(list, 1, QStringLiteral("20240335"));
        QVERIFY2(qAbs(title.top - 90) <= 0.5, qPrintable(QString::number(title.top)));
        const Word word = pdfwords::find(list, 1, QStringLiteral("Rechnung"));
        QVERIFY2(qAbs(word.left - 20) <= 0.5, qPrintable(QString::number(word.left)));
        const Word gross = pdfwords::find(list, 1, QStringLiteral("349,53"));
        QVERIFY(gross.page == 1);
        // The sign can occur several times on the page, so the one beside the total is chosen by
        // row, within 0.1 of the amount's top, and by column, right of 161. If there is none, an
        // empty Word goes to the check below.
        const Word euro = [&] {
            for (const Word &w : list) {
                if (w.page == 1 && w.text == QStringLiteral("€") && qAbs(w.top - gross.top) < 0.1 && w.left > 161)
                    return w;
            }
            return Word{};
        }();
        QVERIFY2(qAbs(euro.right - 191) <= 0.5, qPrintable(QString::number(euro.right)));
        const Word label = pdfwords::find(list, 1, QStringLiteral("Rechnungswert:"));
        QVERIFY2(qAbs(label.right - 159) <= 0.5, qPrintable(QString::number(label.right)));
        QVERIFY2(qAbs(label.top - gross.top) <= 0.5, qPrintable(QString::number(label.top)));
        QVERIFY(pdfwords::find(list, 1, QStringLiteral("293,72")).page == 1);
        QVERIFY(pdfwords::find(list, 1, QStringLiteral("55,81")).page == 1);

        const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Demo\n"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Horalis\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+Rechnung 20240335\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        QVERIFY(tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), pdf})
                    .contains(QStringLiteral("No syntax or stream encoding errors found")));
        // the configured font, embedded as a subset in its regular and bold cut
        const QString fonts = tool(QStringLiteral("pdffonts"), {pdf});
        // A font embedded as a subset has six capital letters and a plus sign before its name, and
        // pdffonts says "yes" in the columns for embedded and subset. The dot matches no line
        // break, so a match stays within the line of one font.
        static const QRegularExpression subset(QStringLiteral("[A-Z]{6}\\+LiberationSans(-Bold)?\\s.*yes yes"));
        int embedded = 0;
        for (auto it = subset.globalMatch(fonts); it.hasNext(); it.next())
            ++embedded;
        // Exactly two, the regular and the bold cut; a substitute font would lower the count.
        QVERIFY2(embedded == 2, qPrintable(fonts));

        // the list shows the invoice, and a reprint opens the existing file
        const Result documents = run({QStringLiteral("documents"), QStringLiteral("Demo")});
        QCOMPARE(documents.status, 0);
        QCOMPARE(documents.out, QStringLiteral("Neue\nRechnung 20240335 vom 11.03.2024\n"));
        const QByteArray before = projectBytes();
        // The title is passed just as the documents command printed it.
        const Result opened = run({QStringLiteral("invoice"), QStringLiteral("Demo"), QStringLiteral("--reprint"),
                                   QStringLiteral("Rechnung 20240335 vom 11.03.2024")});
        QCOMPARE(opened.status, 0);
        QCOMPARE(opened.out, QDir::toNativeSeparators(pdf) + QLatin1Char('\n'));
        const Result replaced = run({QStringLiteral("invoice"), QStringLiteral("Demo"), QStringLiteral("--reprint"),
                                     QStringLiteral("Rechnung 20240335 vom 11.03.2024"), QStringLiteral("--replace")});
        QCOMPARE(replaced.status, 0);
        QCOMPARE(replaced.out, QDir::toNativeSeparators(pdf) + QLatin1Char('\n'));
        // [Erfasst] is empty by now, so the total in the rewritten file has to come from the
        // archived entries.
        QCOMPARE(pdfwords::find(pdfwords::read(pdf), 1, QStringLiteral("349,53")).page, 1);
        // The bytes were read after the invoice was made, so this covers both reprints: neither
        // may touch the archive or use another number.
        QCOMPARE(projectBytes(), before);
        QCOMPARE(counter(), 35);
    }

    void testPrintAndOffer_changeNoFile_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("file");
        QTest::newRow("test print") << QStringList() << QStringLiteral("Rechnung TESTDRUCK-Demo.pdf");
        QTest::newRow("offer") << QStringList{QStringLiteral("--offer")} << QStringLiteral("Angebot-Demo.pdf");
    }
    void testPrintAndOffer_changeNoFile()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, file);
        writeFiles(kProject + kEntries);
        // The counter is part of the config, so equal bytes in both files also show that no number
        // was used.
        const QByteArray project = projectBytes();
        const QByteArray config = configBytes();
        const Result result = run(QStringList{QStringLiteral("invoice"), QStringLiteral("Demo")} + options);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QDir::toNativeSeparators(output(file)) + QLatin1Char('\n'));
        QVERIFY(QFile::exists(output(file)));
        QCOMPARE(projectBytes(), project);
        QCOMPARE(configBytes(), config);
    }

    void threePages_sayTheirTotal()
    {
        QString entries = QStringLiteral("[Erfasst]\n");
        // 42 entries of two text lines each fill three pages: 28 at 10:00, one for each day from 1
        // to 28 February, then 14 at 11:00 from day 1 again. For i = 30 the line begins with
        // 20240203110000=20240203113000 and names step 31. The later hour keeps the start times
        // apart, which matters because they are the keys.
        for (int i = 0; i < 42; ++i)
            entries += QStringLiteral("202402%1%2=202402%1%3,,0,,,\"Arbeitsschritt %4\",\"mit einer zweiten Zeile\"\n")
                           .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                           .arg(QString::number(100000 + i / 28 * 10000))
                           .arg(QString::number(103000 + i / 28 * 10000))
                           .arg(i + 1);
        writeFiles(kProject + entries);
        const Result result = run({QStringLiteral("invoice"), QStringLiteral("Demo")});
        QCOMPARE(result.status, 0);
        const QString pdf = output(QStringLiteral("Rechnung TESTDRUCK-Demo.pdf"));
        const QString text = tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY2(text.contains(QStringLiteral("Seite 1 von 3")), qPrintable(text.right(400)));
        QVERIFY(text.contains(QStringLiteral("Seite 2 von 3")));
        QVERIFY(text.contains(QStringLiteral("Seite 3 von 3")));
        // Rules out a page beyond the total that the others state.
        QVERIFY(!text.contains(QStringLiteral("Seite 4")));
        // the carry-over: the running header and the Übertrag on page 2
        const QList<Word> list = pdfwords::read(pdf);
        QCOMPARE(pdfwords::find(list, 2, QStringLiteral("Übertrag:")).page, 2);
    }

    void failures_leaveTheFiles_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // Says whether the run got far enough to use up a number; if not, the config must be
        // unchanged to the byte.
        QTest::addColumn<bool>("numberDrawn");

        QTest::newRow("output folder") << kProject + kEntries << kConfig + QStringLiteral("\n[Allgemein]\n")
                                       << QStringList{} << QStringLiteral("nofolder")
                                       << QStringLiteral("Ausgabepfad ist ungültig") << false;
        // The lock is on the test print although --new asks for an invoice: the run has to stop at
        // it before a number is drawn.
        QTest::newRow("locked test print") << kProject + kEntries << kConfig << QStringList{QStringLiteral("--new")}
                                           << QStringLiteral("lock") << QStringLiteral("schreibgeschützt") << false;
        // The added line falls into [Rechnung], the last section of kConfig, and names a picture
        // that the test does not create.
        QTest::newRow("logo") << kProject + kEntries << kConfig + QStringLiteral("logopng=fehlt.png\n")
                              << QStringList{QStringLiteral("--new")} << QString()
                              << QStringLiteral("als Logo angegebene Bildes") << false;
        QTest::newRow("no data") << kProject << kConfig << QStringList{QStringLiteral("--new")} << QString()
                                 << QStringLiteral("Es gibt keine Daten für diesen Bericht.") << false;
        QTest::newRow("running recording without --yes")
            << kProject + QStringLiteral("[Status]\nActive=20240311090000\n\n") + kEntries << kConfig
            << QStringList{QStringLiteral("--new")} << QString() << QStringLiteral("--yes") << false;
        // A folder occupies the name of the PDF, so the run fails only at saving, when the counter
        // is already raised.
        QTest::newRow("save failure") << kProject + kEntries << kConfig << QStringList{QStringLiteral("--new")}
                                      << QStringLiteral("blockfile")
                                      << QStringLiteral("Das Dokument konnte nicht gespeichert werden") << true;
    }
    void failures_leaveTheFiles()
    {
        QFETCH(QString, project);
        QFETCH(QString, config);
        QFETCH(QStringList, options);
        QFETCH(QString, setup);
        QFETCH(QString, message);
        QFETCH(bool, numberDrawn);

        writeFiles(project, config);
        // Lives until the end of the test, so that the lock is held while the command runs. Only
        // the lock row opens the file.
        QFile locked(output(QStringLiteral("Rechnung TESTDRUCK-Demo.pdf")));
        if (setup == QStringLiteral("nofolder"))
            QVERIFY(QDir(folder().outputFolder()).removeRecursively());
        if (setup == QStringLiteral("lock")) {
            QVERIFY(locked.open(QIODevice::WriteOnly));
            QCOMPARE(::flock(locked.handle(), LOCK_EX | LOCK_NB), 0);
        }
        // The name is the one that counter 34 leads to, so it has to change together with
        // letzterenr in kConfig.
        if (setup == QStringLiteral("blockfile"))
            QVERIFY(QDir().mkpath(output(QStringLiteral("Rechnung 20240335-Demo.pdf"))));
        const QByteArray projectBefore = projectBytes();
        const QByteArray configBefore = configBytes();

        const Result result = run(QStringList{QStringLiteral("invoice"), QStringLiteral("Demo")} + options);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // Holds for the save failure too: the counter has moved on, but the entries stay in
        // [Erfasst] and can go into a later invoice.
        QCOMPARE(projectBytes(), projectBefore);
        if (numberDrawn)
            QCOMPARE(counter(), 35);
        else
            QCOMPARE(configBytes(), configBefore);
        // QFile::exists() is also true for a folder, so the one made for the save failure has to
        // be let through, while a file of that name is not.
        QVERIFY(!QFile::exists(output(QStringLiteral("Rechnung 20240335-Demo.pdf"))) ||
                QFileInfo(output(QStringLiteral("Rechnung 20240335-Demo.pdf"))).isDir());
    }

    // The rows add to a valid "invoice Demo": two kinds of document at once, a day that does not
    // exist, and two options that are refused on their own.
    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("two kinds") << QStringList{QStringLiteral("--new"), QStringLiteral("--offer")};
        QTest::newRow("date no date") << QStringList{QStringLiteral("--until"), QStringLiteral("31.02.2024")};
        QTest::newRow("description-only alone") << QStringList{QStringLiteral("--description-only")};
        QTest::newRow("replace without reprint") << QStringList{QStringLiteral("--replace")};
    }
    void wrongUsage()
    {
        QFETCH(QStringList, args);
        writeFiles(kProject + kEntries);
        const Result result = run(QStringList{QStringLiteral("invoice"), QStringLiteral("Demo")} + args);
        QCOMPARE(result.status, 2);
        QVERIFY(result.err.contains(QStringLiteral("invoice NAME")));
    }
};

// Drawing a PDF needs fonts and so a GUI application object, which QTEST_MAIN creates. Without a
// desktop it needs a platform such as offscreen.
QTEST_MAIN(InvoiceCommandTest)
#include "invoicecommand_test.moc"
