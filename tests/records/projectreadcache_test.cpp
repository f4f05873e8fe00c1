// While a command runs, its project file is read once: opening it again
// gives what was read, until the file on disk changes or is written.

#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/projectreadcache.h"
#include "records/projectscan.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace records;

// The tests create a ProjectReadCache as a local object and never hand it to IniFile. It takes
// effect by existing, so it has to be created before the first open and stay alive until the last.
class ProjectReadCacheTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The same key goes through three changes: a replacement from outside, a write through
    // IniFile, and a change that stays in memory. The first two must reach the next reader, the
    // third must not.
    void readsAgainWhenTheFileChanged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, "[S]\r\nk=1\r\n");
        const ProjectReadCache cache;
        QCOMPARE(IniFile::openProject(path).readString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                 QStringLiteral("1"));
        // another program replaces it
        testfiles::writeBytes(path + QStringLiteral(".new"), "[S]\r\nk=2\r\n");
        // QFile::rename does not overwrite an existing file, so the old one has to go first. Old
        // and new content have the same length and differ in one digit, so a comparison of sizes
        // alone would miss the change.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
        IniFile file = IniFile::openProject(path);
        QCOMPARE(file.readString(QStringLiteral("S"), QStringLiteral("k"), QString()), QStringLiteral("2"));
        // our own write
        file.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("3"));
        // Here the change comes from the program itself. The content read before, with k=2, must
        // not be given out after this write.
        QVERIFY(file.updateFile());
        QCOMPARE(IniFile::openProject(path).readString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                 QStringLiteral("3"));
        // a change to the object read does not reach the next reader
        IniFile changed = IniFile::openProject(path);
        // There is no updateFile() after this, so the 4 lives in this object alone and the file
        // still holds 3. If a change reached the cached tables, the next open would show a value
        // that was never saved.
        changed.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("4"));
        QCOMPARE(IniFile::openProject(path).readString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                 QStringLiteral("3"));
    }

    // The bytes a look at some sections read serve the whole read after it,
    // unless the file changed in between.
    void readsWholeWhatALookAtSectionsRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, "[Status]\r\naktiv=1\r\n[Erfasst]\r\nk=1\r\n");
        const ProjectReadCache cache;
        // Section names match without regard to case: asking for status finds Status, and the name
        // is given back as the file spells it.
        const IniFile look = IniFile::openProjectSections(path, {QStringLiteral("status")});
        QCOMPARE(look.sections(), QStringList({QStringLiteral("Status")}));
        // An object that holds only some sections refuses to be written, as writing it would drop
        // the others, here Erfasst.
        QVERIFY(!look.updateFile());
        // The earlier look must not be handed out as the whole file: this object needs both
        // sections and has to be writable.
        IniFile whole = IniFile::openProject(path);
        QCOMPARE(whole.sections(), QStringList({QStringLiteral("Status"), QStringLiteral("Erfasst")}));
        QVERIFY(whole.updateFile());

        // The result is dropped on purpose. The call is there so that bytes from a look are at
        // hand when the file is replaced below.
        IniFile::openProjectSections(path, {QStringLiteral("status")});
        testfiles::writeBytes(path + QStringLiteral(".new"), "[Status]\r\naktiv=2\r\n");
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(path + QStringLiteral(".new"), path));
        whole = IniFile::openProject(path);
        // Bytes left from the look would still show Erfasst and aktiv=1, so either one would
        // reveal that the old content was used.
        QCOMPARE(whole.sections(), QStringList({QStringLiteral("Status")}));
        QCOMPARE(whole.readString(QStringLiteral("Status"), QStringLiteral("aktiv"), QString()), QStringLiteral("2"));
    }

    // A copy about to change makes the cache let go of the object it shares
    // tables with; deleting a key that is not there changes nothing.
    void letsGoOfItsCopyBeforeAChangeOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        testfiles::writeBytes(path, "[S]\r\nk=1\r\n");
        const ProjectReadCache cache;
        IniFile file = IniFile::openProject(path);
        // A lookup needs the identity of the file as well as its path. This test never writes to
        // the file, so one identity holds to the end, and a failed lookup can only mean that the
        // cache let go.
        const std::optional<FileIdentity> identity = fileIdentity(path);
        QVERIFY(identity);
        QVERIFY(cache.find(path, *identity));

        // First a missing key in a section that exists, then an existing key name in a missing
        // section. Neither removes anything, so the cached object has to stay.
        file.deleteKey(QStringLiteral("S"), QStringLiteral("fehlt"));
        file.deleteKey(QStringLiteral("fehlt"), QStringLiteral("k"));
        QVERIFY(cache.find(path, *identity));

        // The capital K matches k, so this does delete a key, and the cache must have dropped its
        // object by the time the call returns.
        file.deleteKey(QStringLiteral("S"), QStringLiteral("K"));
        QVERIFY(!cache.find(path, *identity));
        QVERIFY(!file.valueExists(QStringLiteral("S"), QStringLiteral("k")));
        // The deletion was not written to disk, so a fresh read still finds k=1.
        QCOMPARE(IniFile::openProject(path).readString(QStringLiteral("S"), QStringLiteral("k"), QString()),
                 QStringLiteral("1"));
    }

    // a file that is not there is no file to keep: once written it is read
    void keepsNoMissingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("p.ini"));
        const ProjectReadCache cache;
        // Opening a missing file succeeds and gives an object whose existed() is false. Were that
        // object kept, the second open would still report no file after it has been written.
        QVERIFY(!IniFile::openProject(path).existed());
        testfiles::writeBytes(path, "[S]\r\nk=1\r\n");
        QVERIFY(IniFile::openProject(path).existed());
    }

    // A project is found when the file name made from the asked name exists, with blanks as
    // underscores, and the Projektname inside is exactly that name.
    void listsTheNamedProjectAlone_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<bool>("found");
        const QByteArray idle("[Projektdaten]\r\nProjektname=Mein Projekt\r\n");
        QTest::newRow("its own name") << QStringLiteral("Mein_Projekt.ini") << idle << QStringLiteral("Mein Projekt")
                                      << QStringList{QStringLiteral("Mein Projekt")} << true;
        // A stamp under Active marks the project as running, which puts a # and a no-break space
        // in front of its name in the list.
        QTest::newRow("running") << QStringLiteral("Mein_Projekt.ini") << idle + "[Status]\r\nActive=20240101080000\r\n"
                                 << QStringLiteral("Mein Projekt") << QStringList{QStringLiteral("#\u00A0Mein Projekt")}
                                 << true;
        // The file name fits the asked name here, but the Projektname inside is spelled "Mein
        // Projekt", and that comparison heeds case.
        QTest::newRow("other case") << QStringLiteral("mein_projekt.ini") << idle << QStringLiteral("mein projekt")
                                    << QStringList() << false;
        QTest::newRow("no name in the file") << QStringLiteral("Mein_Projekt.ini") << QByteArray("[Status]\r\n")
                                             << QStringLiteral("Mein Projekt") << QStringList() << false;
        // The name inside the file would fit, but the file isn't called after it. The lookup goes
        // by file name and doesn't search the other files.
        QTest::newRow("no such file") << QStringLiteral("Anderes.ini") << idle << QStringLiteral("Mein Projekt")
                                      << QStringList() << false;
        QTest::newRow("a path, not a name") << QStringLiteral("Mein_Projekt.ini") << idle
                                            << QStringLiteral("../Mein Projekt") << QStringList() << false;
    }

    void listsTheNamedProjectAlone()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, asked);
        QFETCH(QStringList, items);
        QFETCH(bool, found);
        QTemporaryDir dir;
        const DataFolder folder(dir.path() + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(folder.projectsFolder()));
        testfiles::writeBytes(folder.projectsFolder() + fileName, bytes);
        const std::optional<ProjectScan> scan = listNamedProject(folder, asked);
        QCOMPARE(scan.has_value(), found);
        // Rows that expect no result end here, as there is nothing to compare with the full list.
        if (!scan)
            return;
        QCOMPARE(scan->items, items);
        // what the whole list says of it
        const ProjectScan all = listProjects(folder);
        // The folder holds this one project, so the full list has to give the same items, running
        // count and started projects as the lookup by name.
        QCOMPARE(all.items, items);
        QCOMPARE(scan->runningCount, all.runningCount);
        QCOMPARE(scan->startedProjects, all.startedProjects);
    }
};

QTEST_GUILESS_MAIN(ProjectReadCacheTest)
#include "projectreadcache_test.moc"
