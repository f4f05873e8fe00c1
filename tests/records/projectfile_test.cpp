/*
 * Checks how a project name becomes a file path and what a scan of the projects folder reports and
 * changes. The scan tests write small project files into a temporary data folder, run scanProjects
 * or listProjects, then compare both the returned ProjectScan and the files on disk. scanProjects
 * may write: it removes the mark of the last project and can start the automatic one. listProjects
 * reports the marks and running projects but leaves the files as they are.
 */
#include "filesizelimit.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/projectpath.h"
#include "records/projectscan.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace records;
using testfiles::readBytes;
using testfiles::readProject;
using testfiles::writeProject;

// Where a project's file lies, and what start-up learns from the folder.
class ProjectFileTest : public QObject
{
    Q_OBJECT

private:
    // A fixed time makes the start stamp predictable: 20240311083015, with the half second
    // dropped.
    const QDateTime m_now{QDate(2024, 3, 11), QTime(8, 30, 15, 500)};

    // Opens the file anew, so the value comes from disk and not from the scan's result. The
    // default "<fehlt>" separates a missing key from one that is present but empty.
    static QString status(const QString &path, const QString &key)
    {
        return IniFile::openProject(path).readString(QStringLiteral("Status"), key, QStringLiteral("<fehlt>"));
    }

private Q_SLOTS:
    void paths_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::newRow("blanks to underscores") << QStringLiteral("Mein Projekt") << QStringLiteral("Mein_Projekt.ini");
        // List items carry the mark while a project runs, so an item can be passed on as it is and
        // still leads to the same file.
        QTest::newRow("running mark removed") << runningmark + QStringLiteral("Mein Projekt")
                                              << QStringLiteral("Mein_Projekt.ini");
        QTest::newRow("umlauts and dash") << QStringLiteral("Büro-Umzug 2") << QStringLiteral("Büro-Umzug_2.ini");
        // Names with path separators, a drive colon or a control character are refused, not
        // cleaned up. The result is an empty path, which callers must treat as no file.
        QTest::newRow("parent folder") << QStringLiteral("../x") << QString();
        QTest::newRow("slash") << QStringLiteral("a/b") << QString();
        QTest::newRow("backslash") << QStringLiteral("a\\b") << QString();
        QTest::newRow("drive") << QStringLiteral("C:x") << QString();
        QTest::newRow("control character") << QStringLiteral("a\tb") << QString();
        QTest::newRow("empty") << QString() << QString();
        // Removing the mark leaves an empty name, which is refused like the row before.
        QTest::newRow("only the running mark") << runningmark << QString();
    }
    void paths()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        const DataFolder folder(QStringLiteral("/daten"));
        const QString expected = file.isEmpty() ? QString() : QStringLiteral("/daten/Projekte/") + file;
        QCOMPARE(projectfilepath(folder, item), expected);
        // projectfilepath takes a list item and strips the mark, while namefilepath is given plain
        // names here. For those both must agree, including on which names are refused.
        if (!item.contains(runningmark))
            QCOMPARE(namefilepath(folder, item), expected);
    }

    void scan_listsRunningProjects()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString projects = folder.projectsFolder();
        writeProject(projects + QStringLiteral("Alpha.ini"),
                     QStringLiteral("[Projektdaten]\nProjektname=Alpha\n\n[Status]\nActive=20240311090000\n\n"));
        writeProject(projects + QStringLiteral("beta.ini"), QStringLiteral("[Projektdaten]\nProjektname=beta\n\n"));
        // A file without a project name is still listed, under a warning with its file name, and
        // it counts as running because Active is set.
        writeProject(projects + QStringLiteral("Ohne.ini"),
                     QStringLiteral("[Projektdaten]\nSatz=1,00\n\n[Status]\nActive=20240311080000\n\n"));
        // An empty Active means not running, just like the missing Status section of beta.ini.
        writeProject(projects + QStringLiteral("Zeta_Projekt.ini"),
                     QStringLiteral("[Projektdaten]\nProjektname=Zeta Projekt\n\n[Status]\nActive=\n\n"));
        // Neither this file nor the folder below may appear in the list: one has the wrong ending,
        // the other has the right ending but isn't a file.
        writeProject(projects + QStringLiteral("notiz.txt"), QStringLiteral("[Projektdaten]\nProjektname=Text\n"));
        QVERIFY(QDir().mkpath(projects + QStringLiteral("Ordner.ini")));
        const QByteArray alpha = readBytes(projects + QStringLiteral("Alpha.ini"));

        const ProjectScan scan = scanProjects(folder, false, QString(), m_now);
        // Running projects come first, and beta stands before Zeta, which a plain comparison by
        // character code would reverse. The outer parentheses keep the commas inside the braces
        // from splitting the macro's arguments.
        QCOMPARE(scan.items, (QStringList{runningmark + QStringLiteral("Alpha"),
                                          runningmark + QStringLiteral("PRÜFEN! Ohne.ini"), QStringLiteral("beta"),
                                          QStringLiteral("Zeta Projekt")}));
        // a file without name adds an empty name and its CR
        QCOMPARE(scan.startedProjects, QStringLiteral("Alpha\r\r"));
        QCOMPARE(scan.runningCount, 2);
        QCOMPARE(scan.lastProject, QString());
        QVERIFY(!scan.autoProjectFound);
        QVERIFY(scan.unwritableFiles.isEmpty());
        QCOMPARE(readBytes(projects + QStringLiteral("Alpha.ini")), alpha);
    }

    // One line saved by a Latin-1 editor: the scan and the write-back read
    // every other line as the UTF-8 it is, so the name with its umlaut is
    // found and no umlaut is written twice encoded.
    void scan_oneLatin1Line_keepsTheOtherLines()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString path = folder.projectsFolder() + QStringLiteral("Müller.ini");
        // The bytes FC and DF are ü and ß in Latin-1 and not valid UTF-8 at this place. The
        // literal is broken before the "e" because it would otherwise be read as another digit of
        // the hex escape.
        testfiles::writeBytes(path, QByteArray("\xEF\xBB\xBF[Projektdaten]\r\nProjektname=M\xC3\xBCller\r\n"
                                               "Kommentar=Gr\xFC\xDF" "e\r\n\r\n[Status]\r\nlast=1\r\n\r\n"));
        const ProjectScan scan = scanProjects(folder, false, QString(), m_now);
        QCOMPARE(scan.items, QStringList{QStringLiteral("Müller")});
        QCOMPARE(scan.lastProject, QStringLiteral("Müller"));
        QCOMPARE(projectfilepath(folder, scan.items.first()), path);
        // Removing the last mark makes the scan write the file. The Latin-1 line comes out as
        // UTF-8 (FC becomes C3 BC, DF becomes C3 9F), while the name, the byte order mark and the
        // line ends keep their bytes.
        QCOMPARE(readBytes(path), QByteArray("\xEF\xBB\xBF[Projektdaten]\r\nProjektname=M\xC3\xBCller\r\n"
                                             "Kommentar=Gr\xC3\xBC\xC3\x9F" "e\r\n\r\n[Status]\r\n\r\n"));
    }

    void scan_lastMark_laterFileWins_andIsRemoved()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString first = folder.projectsFolder() + QStringLiteral("A_Erst.ini");
        const QString second = folder.projectsFolder() + QStringLiteral("B_Zweit.ini");
        const QString cleared = folder.projectsFolder() + QStringLiteral("C_Drei.ini");
        writeProject(first, QStringLiteral("[Projektdaten]\nProjektname=A Erst\n\n[Status]\nlast=1\n\n"));
        // The key is found in other case too, and -1 counts as set just like 1.
        writeProject(second, QStringLiteral("[Projektdaten]\nProjektname=B Zweit\n\n[Status]\nLAST=-1\n\n"));
        writeProject(cleared, QStringLiteral("[Projektdaten]\nProjektname=C Drei\n\n[Status]\nlast=0\n\n"));

        const ProjectScan scan = scanProjects(folder, false, QString(), m_now);
        // A and B are both marked and the later one wins. C comes later still, but its 0 is no
        // mark.
        QCOMPARE(scan.lastProject, QStringLiteral("B Zweit"));
        // The losing file is cleared too, otherwise its old mark would turn up again at the next
        // scan. The emptied Status section stays.
        QCOMPARE(readProject(first), QStringLiteral("[Projektdaten]\nProjektname=A Erst\n\n[Status]\n\n"));
        QCOMPARE(readProject(second), QStringLiteral("[Projektdaten]\nProjektname=B Zweit\n\n[Status]\n\n"));
        // A value of 0 is not a mark to remove, so the line is left in the file.
        QCOMPARE(status(cleared, QStringLiteral("last")), QStringLiteral("0"));
    }

    void list_changesNoFile()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString last = folder.projectsFolder() + QStringLiteral("A_Erst.ini");
        const QString running = folder.projectsFolder() + QStringLiteral("B_Zweit.ini");
        writeProject(last, QStringLiteral("[Projektdaten]\nProjektname=A Erst\n\n[Status]\nlast=1\n\n"));
        writeProject(running,
                     QStringLiteral("[Projektdaten]\nProjektname=B Zweit\n\n[Status]\nActive=20240310170000\n\n"));
        const QByteArray lastBefore = readBytes(last);
        const QByteArray runningBefore = readBytes(running);

        const ProjectScan list = listProjects(folder);
        QCOMPARE(list.items, QStringList({runningmark + QStringLiteral("B Zweit"), QStringLiteral("A Erst")}));
        // The marked project is reported just as scanProjects would report it, but the mark stays
        // in the file for a later scan to find.
        QCOMPARE(list.lastProject, QStringLiteral("A Erst"));
        QCOMPARE(list.runningCount, 1);
        QCOMPARE(readBytes(last), lastBefore);
        QCOMPARE(readBytes(running), runningBefore);
    }

    void scan_automaticProject_data()
    {
        QTest::addColumn<bool>("autoOn");
        QTest::addColumn<QString>("autoName");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("active");
        QTest::addColumn<bool>("found");
        QTest::newRow("exact name starts") << true << QStringLiteral("Mein Projekt")
                                           << QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n")
                                           << QStringLiteral("20240311083015") << true;
        // An empty Active is treated as not running and gets the start time, as if the key were
        // missing.
        QTest::newRow("empty Active starts") << true << QStringLiteral("Mein Projekt")
                                             << QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n"
                                                               "[Status]\nActive=\n\n")
                                             << QStringLiteral("20240311083015") << true;
        // The project is found, but its earlier start stays. Writing the current time over it
        // would lose the time recorded since 17:00 the day before.
        QTest::newRow("running one is left alone")
            << true << QStringLiteral("Mein Projekt")
            << QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n[Status]\nActive=20240310170000\n\n")
            << QStringLiteral("20240310170000") << true;
        // The configured name must match exactly, although an ini key is found in any case.
        QTest::newRow("name in other case") << true << QStringLiteral("mein projekt")
                                            << QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n")
                                            << QStringLiteral("<fehlt>") << false;
        QTest::newRow("automatic recording off") << false << QStringLiteral("Mein Projekt")
                                                 << QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n")
                                                 << QStringLiteral("<fehlt>") << false;
        // Both names are empty here and would compare equal. An empty configured name must match
        // nothing, or the scan would start a file that has no name.
        QTest::newRow("no name configured, file without name")
            << true << QString() << QStringLiteral("[Projektdaten]\nSatz=1,00\n\n") << QStringLiteral("<fehlt>")
            << false;
    }
    void scan_automaticProject()
    {
        QFETCH(bool, autoOn);
        QFETCH(QString, autoName);
        QFETCH(QString, file);
        QFETCH(QString, active);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString path = folder.projectsFolder() + QStringLiteral("Mein_Projekt.ini");
        writeProject(path, file);
        // The expected Active value also tells whether the project should be running: the
        // "<fehlt>" default means no start was written, any other value in the rows is a start
        // time.
        const bool running = active != QStringLiteral("<fehlt>");

        const ProjectScan scan = scanProjects(folder, autoOn, autoName, m_now);
        QCOMPARE(scan.autoProjectFound, found);
        QCOMPARE(status(path, QStringLiteral("Active")), active);
        QCOMPARE(scan.runningCount, running ? 1 : 0);
        // value(0) gives an empty string for an empty list, so a scan that found nothing leads to
        // a failed comparison instead of an invalid access.
        QCOMPARE(scan.items.value(0).startsWith(runningmark), running);
    }

    void scan_automaticStartNotWritten_isNotRunning()
    {
        QTemporaryDir dir;
        const DataFolder folder(dir.path());
        const QString path = folder.projectsFolder() + QStringLiteral("Mein_Projekt.ini");
        writeProject(path, QStringLiteral("[Projektdaten]\nProjektname=Mein Projekt\n\n"));
        const QByteArray before = readBytes(path);
        // Declared outside the block so that the result outlives the limit. The limit object
        // exists only during the scan, and the checks below run after it is gone.
        ProjectScan scan;
        {
            const FileSizeLimit full(16);
            scan = scanProjects(folder, true, QStringLiteral("Mein Projekt"), m_now);
        }
        // Found and running are separate answers. The name matched, but since the start could not
        // be written, the count stays 0, the item has no mark and the path is reported as
        // unwritable.
        QVERIFY(scan.autoProjectFound);
        QCOMPARE(scan.runningCount, 0);
        QCOMPARE(scan.items, QStringList{QStringLiteral("Mein Projekt")});
        QCOMPARE(scan.unwritableFiles, QStringList{path});
        // The failed write must leave the old content whole, not a shortened file.
        QCOMPARE(readBytes(path), before);
    }
};

QTEST_GUILESS_MAIN(ProjectFileTest)
#include "projectfile_test.moc"
