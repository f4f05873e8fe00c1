// `export` on the command line: the options set the report tab's boxes, the
// written file's path is printed, and every run that ends at a message
// writes nothing and leaves the files as they were.

#include "commandfixture.h"
#include "testfiles.h"

#include <QFile>
#include <QFileInfo>
#include <sys/file.h>

namespace {

// Runs the export command on a small project and judges it by exit status, stdout, stderr and the
// bytes left on disk. init() prepares the folders, then each test writes the project file, calls
// the fixture's run() and reads the files back. Status 0 comes with the path of the workbook, 1
// with a message and 2 with the usage text. The two text blocks below are joined with the project
// first, because some tests put a [Status] section between them or append another entry at the
// end.
const QString kProject =
    QStringLiteral("[Projektdaten]\nProjektname=Demo\nAnschrift=\"Muster & Co\",\"Hauptstraße 5\"\nSatz=85,50\n"
                   "Teiler=2\nKommentar=Webseite\n\n");
// The key is the start time and the first value the end time: 20240305100000=20240305102000 is
// 10:00 to 10:20 on 5 March. The -1 marks the 2:15 h of Kulanz as time without charge. Hosting
// starts and ends at the same moment and carries only an amount, quoted because a bare comma
// separates fields.
const QString kEntries = QStringLiteral("[Erfasst]\n"
                                        "20240305100000=20240305102000,,0,,,Entwurf\n"
                                        "20240306100000=20240306121500,,-1,,,Kulanz\n"
                                        "20240307100000=20240307100000,,0,\"48,30\",1,Hosting\n");

} // namespace

// QObject has to be the first base, as moc requires; the fixture supplies the data folder and
// run().
class ExportCommandTest final : public QObject, public CommandFixture
{
    Q_OBJECT

    QString projectFile() const { return projectPath(QStringLiteral("Demo.ini")); }
    // The export builds this name from "Status-", the project name and ".xml". It is fixed to
    // Demo, so it does not follow a test that runs a project of another name.
    QString exportFile() const { return folder().outputFolder() + QStringLiteral("Status-Demo.xml"); }
    void writeProject(const QString &text) const { testfiles::writeProject(projectFile(), text); }

private Q_SLOTS:
    // QtTest calls this before each test and each data row, so the output folder is there again
    // after the row that removes it. makeFolder() comes first because the path is taken from
    // folder().
    void init()
    {
        makeFolder();
        QVERIFY(QDir().mkpath(folder().outputFolder()));
    }

    // The options reach the export: the date limit leaves out the later
    // entries, the head data add their sheet, grouping its sums, and the
    // time "ohne Berechnung" is listed with its note.
    void options_shapeTheWrittenFile_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // Kulanz stays out by default because it is not charged. The amount is a formula: the cell
        // to the left holds the duration as a fraction of a day, so it is multiplied by 24 and
        // then by the rate, 85,50 written as 85.5.
        QTest::newRow("no options") << QStringList{}
                                    << QStringList{QStringLiteral("Entwurf"), QStringLiteral("Hosting"),
                                                   QStringLiteral("=RC[-1]*24*85.5")}
                                    << QStringList{QStringLiteral("Kulanz"), QStringLiteral("Projektdaten"),
                                                   QStringLiteral("Abschnittssumme"),
                                                   QStringLiteral("ohne Berechnung")};
        // The limit day itself counts: Kulanz of 6 March stays, Hosting of 7 March goes. With
        // Teiler=2 the 20 minutes of Entwurf are rounded up to 0:30h, and 0.5 * 85.50 gives 42,75.
        // The 2:15 h of Kulanz are listed but not added. The address holds a bare ampersand, which
        // XML has to escape.
        QTest::newRow("every option") << QStringList{QStringLiteral("--until"), QStringLiteral("06.03.2024"),
                                                     QStringLiteral("--head"), QStringLiteral("--group"),
                                                     QStringLiteral("--with-unbilled")}
                                      << QStringList{QStringLiteral("Entwurf"), QStringLiteral("Kulanz"),
                                                     QStringLiteral("Muster &amp; Co"),
                                                     QStringLiteral("Abschnittssumme: 0:30h, 42,75€"),
                                                     QStringLiteral("Diese Zeiten wurden „ohne Berechnung“ erfasst")}
                                      << QStringList{QStringLiteral("Hosting")};
    }
    void options_shapeTheWrittenFile()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        writeProject(kProject + kEntries);
        // Taken before the run, so that the comparison at the end shows that an export only reads
        // the project.
        const QByteArray projectBefore = testfiles::readBytes(projectFile());

        const Result result = run(QStringList{QStringLiteral("export"), QStringLiteral("Demo")} + options);
        // stderr is compared before the status, so a failing run shows its message in the test log
        // and not just a number.
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QDir::toNativeSeparators(exportFile()) + QLatin1Char('\n'));
        const QByteArray bytes = testfiles::readBytes(exportFile());
        // Checking both ends finds a file that was cut short, and the literals fix the line ends
        // as CRLF.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\"?>\r\n<Workbook "));
        QVERIFY(bytes.endsWith("</Worksheet>\r\n</Workbook>\r\n"));
        const QString text = QString::fromUtf8(bytes);
        for (const QString &part : std::as_const(present))
            QVERIFY2(text.contains(part), qPrintable(part));
        for (const QString &part : std::as_const(absent))
            QVERIFY2(!text.contains(part), qPrintable(part));
        QCOMPARE(testfiles::readBytes(projectFile()), projectBefore);
        // no temporary file stays behind
        QCOMPARE(QDir(folder().outputFolder()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("Status-Demo.xml")});
    }

    // An export overwrites the one before without a question.
    void secondExport_replacesTheFirst()
    {
        writeProject(kProject + kEntries);
        // The old content is no XML, so the prolog found afterwards can only come from the new
        // run.
        testfiles::writeBytes(exportFile(), QByteArray("alt"));
        const Result result = run({QStringLiteral("export"), QStringLiteral("Demo")});
        QCOMPARE(result.status, 0);
        QVERIFY(testfiles::readBytes(exportFile()).startsWith("<?xml"));
    }

    // The setup column names a change that failures_writeNothing() makes before the run, empty for
    // none. The message column is a part of the expected stderr.
    void failures_writeNothing_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");

        QTest::newRow("output folder") << kProject + kEntries << QStringList{} << QStringLiteral("nofolder")
                                       << QStringLiteral("Ausgabepfad ist ungültig");
        QTest::newRow("locked file") << kProject + kEntries << QStringList{} << QStringLiteral("lock")
                                     << QStringLiteral("schreibgeschützt");
        // The first entry is of 5 March, so a limit of 4 March leaves nothing to report.
        QTest::newRow("no data before the limit")
            << kProject + kEntries << QStringList{QStringLiteral("--until"), QStringLiteral("04.03.2024")} << QString()
            << QStringLiteral("Es gibt keine Daten für diesen Bericht.");
        // Active repeats the start time of the appended entry, whose end equals its start: that
        // recording still runs. kEntries ends inside [Erfasst], so the extra line belongs to that
        // section. The message has to name the option that lets the run go on.
        QTest::newRow("running recording without --yes")
            << kProject + QStringLiteral("[Status]\nActive=20240311090000\n\n") + kEntries +
                   QStringLiteral("20240311090000=20240311090000,,0,,,läuft\n")
            << QStringList{} << QString() << QStringLiteral("--yes");
        QTest::newRow("unknown project") << kProject + kEntries << QStringList{} << QStringLiteral("othername")
                                         << QStringLiteral("Anders");
        // a name that the file takes, but its temporary file beside it cannot
        QTest::newRow("save failure") << kProject + kEntries << QStringList{} << QStringLiteral("longname")
                                      << QStringLiteral("Das Dokument konnte nicht gespeichert werden");
    }
    void failures_writeNothing()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, options);
        QFETCH(QString, setup);
        QFETCH(QString, message);

        writeProject(project);
        // Declared outside the branch so that the open file, and the lock with it, lasts until the
        // checks are done.
        QFile locked(exportFile());
        if (setup == QLatin1String("nofolder"))
            QVERIFY(QDir(folder().outputFolder()).removeRecursively());
        if (setup == QLatin1String("lock")) {
            // Opening for writing creates the file with size 0. A flock() lock belongs to the open
            // file and not to the process, so a second open conflicts even within this process.
            // LOCK_NB turns a refused lock into an error instead of a wait.
            QVERIFY(locked.open(QIODevice::WriteOnly));
            QCOMPARE(::flock(locked.handle(), LOCK_EX | LOCK_NB), 0);
        }
        QString name = setup == QLatin1String("othername") ? QStringLiteral("Anders") : QStringLiteral("Demo");
        if (setup == QLatin1String("longname")) {
            // "Status-", 236 letters and ".xml" make 247 bytes, within the usual limit of 255 for
            // a file name. A temporary name that is nine or more bytes longer is refused.
            name = QString(236, QLatin1Char('N'));
            QVERIFY(QFile::remove(projectFile()));
            // replace() changes the string it is called on, hence the copy. Projektname changes
            // along with the file name, so the two agree as they do for Demo.
            testfiles::writeProject(projectPath(name + QStringLiteral(".ini")),
                                    QString(project).replace(QStringLiteral("=Demo"), QLatin1Char('=') + name));
        }
        const QByteArray projectBefore = testfiles::readBytes(projectFile());

        const Result result = run(QStringList{QStringLiteral("export"), name} + options);
        QCOMPARE(result.status, 1);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        QCOMPARE(testfiles::readBytes(projectFile()), projectBefore);
        // In the lock row the file created above is still there and must have stayed empty.
        QVERIFY(!QFileInfo(exportFile()).isFile() || QFileInfo(exportFile()).size() == 0);
        // The whole folder is counted, so a document under the long name or a leftover temporary
        // file would show too. The lock row has one file, its own. The row that removed the folder
        // has nothing to count.
        if (QFileInfo::exists(folder().outputFolder()))
            QCOMPARE(QDir(folder().outputFolder()).entryList(QDir::Files | QDir::Hidden).size(),
                     setup == QLatin1String("lock") ? 1 : 0);
    }

    // With --yes the running recording is left out and the export made.
    void runningRecording_withYes_leavesItOut()
    {
        writeProject(kProject + QStringLiteral("[Status]\nActive=20240311090000\n\n") + kEntries +
                     QStringLiteral("20240311090000=20240311090000,,0,,,läuft\n"));
        const Result result = run({QStringLiteral("export"), QStringLiteral("Demo"), QStringLiteral("--yes")});
        QCOMPARE(result.status, 0);
        const QString text = QString::fromUtf8(testfiles::readBytes(exportFile()));
        QVERIFY(text.contains(QStringLiteral("Entwurf")));
        // The note "läuft" occurs only in the running entry, so its absence shows that this entry
        // was left out.
        QVERIFY(!text.contains(QStringLiteral("läuft")));
    }

    // wrongUsage() writes a valid project, so each row fails on its arguments alone: a missing
    // name, a day that February does not have, and an option that belongs to the invoice command.
    void wrongUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no name") << QStringList{QStringLiteral("export")};
        QTest::newRow("date no date") << QStringList{QStringLiteral("export"), QStringLiteral("Demo"),
                                                     QStringLiteral("--until"), QStringLiteral("31.02.2024")};
        QTest::newRow("invoice option") << QStringList{QStringLiteral("export"), QStringLiteral("Demo"),
                                                       QStringLiteral("--new")};
    }
    void wrongUsage()
    {
        QFETCH(QStringList, args);
        writeProject(kProject + kEntries);
        const Result result = run(args);
        // 2 stands for a command line that was refused, 1 for an accepted one whose run ended at a
        // message.
        QCOMPARE(result.status, 2);
        QCOMPARE(result.out, QString());
        QVERIFY2(result.err.contains(QStringLiteral("export NAME [--until TT.MM.JJJJ]")), qPrintable(result.err));
        QVERIFY(!QFile::exists(exportFile()));
    }
};

// This main creates only a QCoreApplication: the export needs no fonts and no display.
QTEST_GUILESS_MAIN(ExportCommandTest)
#include "exportcommand_test.moc"
