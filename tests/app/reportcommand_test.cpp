// `report` on the command line: the status report as a real PDF read back
// with poppler and qpdf, its pages, and every failure leaving the files as
// they were.

#include "commandfixture.h"
#include "pdfwords.h"
#include "testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <sys/file.h>

namespace {

using pdfwords::Word;

// Passes on the program's output alone, so a tool that fails shows up as text missing from the
// caller's check.
QString tool(const QString &program, const QStringList &arguments)
{
    return pdfwords::runTool(program, arguments).out;
}

const QString kProject =
    QStringLiteral("[Projektdaten]\nProjektname=Demo\nAnschrift=\"Muster GmbH\",\"Hauptstraße 5\"\n"
                   "Auftrag=B-4711\nSatz=95,00\nTeiler=0\nKommentar=Webseite\n\n");
// The three entries differ on purpose of the checks: the first is charged by time, the second has
// -1 with an amount of 48,30 and a quantity of 2, the third has -1 and no amount. The report is
// expected to show the first two and leave out the third.
const QString kEntries = QStringLiteral("[Erfasst]\n"
                                        "20240305100000=20240305111500,,0,,,Entwurf\n"
                                        "20240306100000=20240306103000,,-1,\"48,30\",2,Hosting\n"
                                        "20240307100000=20240307110000,,-1,,,Telefonat\n");
// Ends with an empty line so that kEntries can follow as a section of its own.
const QString kRunning = QStringLiteral("[Status]\nActive=20240311090000\n\n");
// The font named here is the one the pdffonts check looks for, and "Max" is the word by which the
// owner's line is found.
const QString kConfig = QStringLiteral("[Allgemein]\ninhaber=Max Mustermann|Webdesign\n\n[Rechnung]\n"
                                       "font=Liberation Sans\n");

// Positions are in millimetres and may be off by half a millimetre. QVERIFY2 returns from this
// helper only: a miss marks the test as failed, but the calling test runs on and reports further
// misses too.
void near(double actual, double expected)
{
    QVERIFY2(qAbs(actual - expected) <= 0.5,
             qPrintable(QString::number(actual) + QStringLiteral(" instead of ") + QString::number(expected)));
}

// The rightmost word of the line at `top` on `page`.
Word lastWord(const QList<Word> &words, int page, double top)
{
    // Comes back unchanged when no word matches, so a comparison of its text then fails in the
    // caller.
    Word last;
    for (const Word &word : words) {
        if (word.page == page && qAbs(word.top - top) < 0.5 && word.right > last.right)
            last = word;
    }
    return last;
}

} // namespace

// Each test stores a project and a configuration, runs the command and judges the result by exit
// status, messages and the files on disk. Positions are read from the finished PDF, so a change of
// the layout has to be followed in the numbers here.
class ReportCommandTest final : public QObject, public CommandFixture
{
    Q_OBJECT

    QString projectFile() const { return projectPath(QStringLiteral("Demo.ini")); }
    // The file name is expected to be "Status-" plus the project's name. Tests that expect a
    // refusal look for this same path to prove that nothing was written.
    QString report() const { return folder().outputFolder() + QStringLiteral("Status-Demo.pdf"); }
    void writeFiles(const QString &project, const QString &config = kConfig)
    {
        testfiles::writeProject(projectFile(), project);
        testfiles::writeBytes(folder().configPath(), config.toUtf8());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This name is expected again as the PDF's author in the pdfinfo check.
        QCoreApplication::setApplicationName(QStringLiteral("Horalis"));
        // A missing tool fails here once, by name, and Qt Test then runs none of the tests,
        // instead of each failing with empty output.
        for (const char *program : {"pdftotext", "pdfinfo", "pdffonts", "qpdf"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty(), program);
    }

    void init()
    {
        makeFolder();
        // Runs before every test and every data row, so the row that removes the output folder
        // does not affect the next one.
        QVERIFY(QDir().mkpath(folder().outputFolder()));
    }

    // The report as a reader sees it: head, columns, summary and footer
    // where the layout puts them, a sound file with the font embedded.
    void report_writesTheDocument()
    {
        writeFiles(kProject + kEntries);
        // Kept to show that writing a report leaves the project file unchanged to the byte.
        const QByteArray project = testfiles::readBytes(projectFile());
        const Result result = run({QStringLiteral("report"), QStringLiteral("Demo"), QStringLiteral("--head")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QDir::toNativeSeparators(report()) + QLatin1Char('\n'));
        QCOMPARE(testfiles::readBytes(projectFile()), project);

        const QList<Word> words = pdfwords::read(report());
        const Word owner = pdfwords::find(words, 1, QStringLiteral("Max"));
        // The page is 210 wide: text on the left starts at 20, text on the right ends at 190,
        // which leaves 20 on both sides.
        near(owner.left, 20);
        near(owner.top, 20);
        const Word title = pdfwords::find(words, 1, QStringLiteral("Demo"));
        near(title.right, 190);
        near(title.top, 20);
        near(pdfwords::find(words, 1, QStringLiteral("Projektstatus")).right, 190);
        near(pdfwords::find(words, 1, QStringLiteral("Muster")).left, 20);
        near(pdfwords::find(words, 1, QStringLiteral("Ihr")).left, 20);
        near(pdfwords::find(words, 1, QStringLiteral("Arbeitszeit")).left, 20);
        // the entry: times at 20, text at 80, the mark of "ohne Berechnung" at 18
        const Word start = pdfwords::find(words, 1, QStringLiteral("05.03.2024,"));
        near(start.left, 20);
        const Word text = pdfwords::find(words, 1, QStringLiteral("Entwurf"));
        near(text.left, 80);
        near(text.top, start.top);
        const Word mark = pdfwords::find(words, 1, QStringLiteral("¤"));
        near(mark.left, 18);
        near(mark.top, pdfwords::find(words, 1, QStringLiteral("06.03.2024,")).top);
        // A word that is not found comes back with page 0. This is the entry with -1 and no
        // amount.
        QVERIFY(pdfwords::find(words, 1, QStringLiteral("Telefonat")).page == 0);
        // the summary: the heading on the labels' empty first line
        const Word heading = pdfwords::find(words, 1, QStringLiteral("Zusammenfassung"));
        near(heading.left, 20);
        const Word count = pdfwords::find(words, 1, QStringLiteral("Einträge"));
        QVERIFY(count.top > heading.top + 2);
        // The first entry lasts 1.25 hours at 95,00, which makes 118,75; the second adds 2 times
        // 48,30, which is 96,60. Together they give 215,35, so the entry marked "¤" counts in the
        // total as well.
        const Word total = pdfwords::find(words, 1, QStringLiteral("215,35"));
        near(total.right, 190);
        // The top of the total is handed over because the unit has to be the one on that line, not
        // another on the page.
        near(pdfwords::findNear(words, 1, QStringLiteral("(€)"), total.top).right, 160);
        const Word footer = pdfwords::find(words, 1, QStringLiteral("Seite"));
        near(footer.top, 280);
        // The footer ends with the number of pages, so its rightmost word is the total, here 1.
        const Word counter = lastWord(words, 1, footer.top);
        QCOMPARE(counter.text, QStringLiteral("1"));
        near(counter.right, 191);

        const QString info = tool(QStringLiteral("pdfinfo"), {report()});
        // pdfinfo pads its labels with spaces, hence \s+. The line end in the pattern makes sure
        // that nothing follows the name.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+Demo\n"))), qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Author:\\s+Horalis\n"))));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\n"))));
        QVERIFY(info.contains(QStringLiteral("(A4)")));
        QVERIFY(tool(QStringLiteral("qpdf"), {QStringLiteral("--check"), report()})
                    .contains(QStringLiteral("No syntax or stream encoding errors found")));
        const QString fonts = tool(QStringLiteral("pdffonts"), {report()});
        // Six capitals and a plus sign before the name mark a font subset, and "yes yes" are the
        // columns for embedded and subset. Two lines have to match, for the regular and the bold
        // face.
        static const QRegularExpression subset(QStringLiteral("[A-Z]{6}\\+LiberationSans(-Bold)?\\s.*yes yes"));
        int embedded = 0;
        for (auto it = subset.globalMatch(fonts); it.hasNext(); it.next())
            ++embedded;
        QVERIFY2(embedded == 2, qPrintable(fonts));
    }

    // Three pages: the counter in every footer, the title on one centred
    // line at the top of pages 2 and 3.
    void threePages_sayTheirTotal()
    {
        QString entries = QStringLiteral("[Erfasst]\n");
        // Gives 28 days with 2 entries each, 56 in all with two lines of text apiece, which has to
        // fill exactly three pages. The first one runs from 20240301080000 to 20240301083000.
        // Changing the counts or the layout may change the number of pages expected below.
        for (int day = 1; day <= 28; ++day) {
            for (int hour = 8; hour <= 9; ++hour)
                entries += QString::asprintf("202403%02d%02d0000=202403%02d%02d3000,,0,,,Arbeit,\"zweite Zeile\"\n",
                                             day, hour, day, hour);
        }
        writeFiles(kProject + entries);
        const Result result = run({QStringLiteral("report"), QStringLiteral("Demo")});
        QCOMPARE(result.status, 0);
        const QList<Word> words = pdfwords::read(report());
        for (int page = 1; page <= 3; ++page) {
            const Word seite = pdfwords::find(words, page, QStringLiteral("Seite"));
            near(seite.top, 280);
            const Word total = lastWord(words, page, seite.top);
            QCOMPARE(total.text, QStringLiteral("3"));
            near(total.right, 191);
            QCOMPARE(pdfwords::findNear(words, page, QString::number(page), 280).page, page);
            // No footer on a fourth page: together with the loop this fixes the count at three.
            QVERIFY(pdfwords::find(words, 4, QStringLiteral("Seite")).page == 0);
            // The first page carries the full head instead of the one-line title, so the rest
            // applies from page 2 on.
            if (page == 1)
                continue;
            // "Demo • B-4711 • Projektstatus • <date>" on one line, centred on 105 mm
            const Word first = pdfwords::find(words, page, QStringLiteral("Demo"));
            near(first.top, 12);
            const Word last = lastWord(words, page, first.top);
            QVERIFY(last.text.contains(QRegularExpression(QStringLiteral("\\d\\d\\.\\d\\d\\.\\d{4}$"))));
            // The middle of the line is half the sum of its outer edges: a line from 60 to 150
            // would give 105, half the page width.
            QVERIFY2(qAbs((first.left + last.right) / 2 - 105) <= 1,
                     qPrintable(QString::number(first.left) + QLatin1Char(' ') + QString::number(last.right)));
        }
        // "-" sends the text to the output, and -layout keeps the words of a line together, so the
        // footer can be searched as one phrase.
        const QString text =
            tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), report(), QStringLiteral("-")});
        for (int page = 1; page <= 3; ++page)
            QVERIFY2(text.contains(QStringLiteral("Seite %1 von 3").arg(page)), qPrintable(text.right(300)));
    }

    // A running recording needs --yes; with it the report leaves it out.
    void runningRecording_needsYes()
    {
        // kEntries ends inside its section, so the appended line becomes its fourth entry. Its key
        // equals the Active value of kRunning, which makes it the running one.
        writeFiles(kProject + kRunning + kEntries + QStringLiteral("20240311090000=20240311090000,,0,,,läuft\n"));
        const Result refused = run({QStringLiteral("report"), QStringLiteral("Demo")});
        QCOMPARE(refused.status, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("--yes")), qPrintable(refused.err));
        QVERIFY(!QFile::exists(report()));

        const Result result = run({QStringLiteral("report"), QStringLiteral("Demo"), QStringLiteral("--yes")});
        QCOMPARE(result.status, 0);
        const QList<Word> words = pdfwords::read(report());
        QCOMPARE(pdfwords::find(words, 1, QStringLiteral("Entwurf")).page, 1);
        // Page 0 means not found: the running entry is missing while the finished ones are
        // printed.
        QCOMPARE(pdfwords::find(words, 1, QStringLiteral("läuft")).page, 0);
    }

    // Every failure ends with its message, exit 1, and writes nothing.
    void failures_leaveTheFiles_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("options");
        // Names what the test arranges before the run: "nofolder" removes the output folder,
        // "lock" locks the report file, "othername" asks for a project that was not written.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");

        QTest::newRow("output folder missing") << kProject + kEntries << QStringList() << QStringLiteral("nofolder")
                                               << QStringLiteral("Ausgabepfad ist ungültig");
        QTest::newRow("report locked") << kProject + kEntries << QStringList() << QStringLiteral("lock")
                                       << QStringLiteral("schreibgeschützt");
        // The limit lies one day before the first entry of 5 March, so nothing is left to report.
        QTest::newRow("no data up to the date")
            << kProject + kEntries << QStringList{QStringLiteral("--until"), QStringLiteral("04.03.2024")} << QString()
            << QStringLiteral("Es gibt keine Daten für diesen Bericht.");
        QTest::newRow("unknown project") << kProject + kEntries << QStringList() << QStringLiteral("othername")
                                         << QStringLiteral("Fremd");
    }
    void failures_leaveTheFiles()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, options);
        QFETCH(QString, setup);
        QFETCH(QString, message);

        writeFiles(project);
        // Declared outside the branch because the lock must last through run(); closing the file
        // would release it.
        QFile locked(report());
        if (setup == QStringLiteral("nofolder"))
            QVERIFY(QDir(folder().outputFolder()).removeRecursively());
        if (setup == QStringLiteral("lock")) {
            // Opening for writing creates the report as an empty file, which the size check at the
            // end relies on.
            QVERIFY(locked.open(QIODevice::WriteOnly));
            // flock belongs to the open file, not to the process, so a second open of the report
            // meets the lock even within this process. LOCK_NB makes the call fail at once instead
            // of waiting.
            QCOMPARE(::flock(locked.handle(), LOCK_EX | LOCK_NB), 0);
        }
        const QByteArray projectBefore = testfiles::readBytes(projectFile());
        const QByteArray configBefore = testfiles::readBytes(folder().configPath());

        const QString name = setup == QStringLiteral("othername") ? QStringLiteral("Fremd") : QStringLiteral("Demo");
        const Result result = run(QStringList{QStringLiteral("report"), name} + options);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(testfiles::readBytes(projectFile()), projectBefore);
        QCOMPARE(testfiles::readBytes(folder().configPath()), configBefore);
        // The size is 0 both for a file that does not exist and for the empty locked one, so one
        // check fits all rows.
        QCOMPARE(QFileInfo(report()).size(), 0);
    }

    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no name") << QStringList{};
        // The date has the right form, but February has no 31st day.
        QTest::newRow("date no date") << QStringList{QStringLiteral("Demo"), QStringLiteral("--until"),
                                                     QStringLiteral("31.02.2024")};
        QTest::newRow("an invoice's option") << QStringList{QStringLiteral("Demo"), QStringLiteral("--new")};
    }
    void wrongUsage()
    {
        QFETCH(QStringList, args);
        // Project and configuration are in order, so only the arguments can be the reason for the
        // refusal. Status 2 tells wrong usage from the failures above, which end with 1.
        writeFiles(kProject + kEntries);
        const Result result = run(QStringList{QStringLiteral("report")} + args);
        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(QStringLiteral("report NAME")), qPrintable(result.err));
        QVERIFY(!QFile::exists(report()));
    }
};

// Qt's fonts need a GUI application object, which QTEST_GUILESS_MAIN would not create.
QTEST_MAIN(ReportCommandTest)
#include "reportcommand_test.moc"
