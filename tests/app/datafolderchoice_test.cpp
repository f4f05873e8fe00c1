// Where the data live: --data, the program's own folder, or the user's
// folder for an installed program.

#include "app/datafolderchoice.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks the choice of the data folder at two levels. chooseDataFolder() is a decision over a
// filled DataFolderFacts, so its table uses made-up paths; dataFolderFor() is run against real
// folders in a temporary tree. In both, a given --data wins, then the program's own folder if it
// is writable and not an installation, and otherwise the user's folder.
class DataFolderChoiceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chooseDataFolder_data();
    void chooseDataFolder();
    void dataFolderFor_installedOrCopy();
};

void DataFolderChoiceTest::chooseDataFolder_data()
{
    QTest::addColumn<QString>("dataOption");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("chosen");

    // These two paths are repeated in chooseDataFolder() as the facts' programFolder and
    // userFolder; change both places together or the rows fail.
    const QString stick = QStringLiteral("/media/stick/Horalis");
    const QString user = QStringLiteral("/home/anna/.local/share/horalis");
    QTest::newRow("copy in a writable folder: beside itself") << QString() << false << true << stick;
    QTest::newRow("installed: the user's folder") << QString() << true << false << user;
    // Writable alone is not enough: with installed set, the program folder is passed over even
    // when it could be written.
    QTest::newRow("installed, run by an administrator: the user's folder") << QString() << true << true << user;
    QTest::newRow("read-only copy (a CD): the user's folder") << QString() << false << false << user;
    QTest::newRow("--data wins over a copy")
        << QStringLiteral("/srv/daten") << false << true << QStringLiteral("/srv/daten");
    QTest::newRow("--data wins over an installation")
        << QStringLiteral("/srv/daten") << true << false << QStringLiteral("/srv/daten");
}

void DataFolderChoiceTest::chooseDataFolder()
{
    QFETCH(QString, dataOption);
    QFETCH(bool, installed);
    QFETCH(bool, writable);
    QFETCH(QString, chosen);

    app::DataFolderFacts facts;
    facts.dataOption = dataOption;
    facts.programFolder = QStringLiteral("/media/stick/Horalis");
    facts.programFolderWritable = writable;
    facts.installed = installed;
    facts.userFolder = QStringLiteral("/home/anna/.local/share/horalis");
    QCOMPARE(app::chooseDataFolder(facts), chosen);
}

void DataFolderChoiceTest::dataFolderFor_installedOrCopy()
{
    QTemporaryDir root;
    // Must be set before the first call of userDataFolder(), so that the user's folder falls
    // inside the temporary tree and not in the real home. The variable stays set for the rest of
    // the process.
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + QStringLiteral("/home-data")));
    const QString user = root.path() + QStringLiteral("/home-data/horalis");
    QCOMPARE(app::userDataFolder(), user);

    // a copy in a writable folder named "bin", without an installation beside
    const QString bin = root.path() + QStringLiteral("/usr/bin");
    QVERIFY(QDir().mkpath(bin));
    QVERIFY(!app::installedProgram(bin));
    QCOMPARE(app::dataFolderFor(QString(), bin), bin);
    // Choosing the copy's own folder must not create the user's folder as a side effect. This can
    // only be checked here, because the installed case below makes it.
    QVERIFY(!QFileInfo::exists(user));

    // installed: the desktop entry lies in ../share/applications; the
    // user's folder is made
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/usr/share/applications")));
    // An empty file is enough to count as an installation. Seen from usr/bin,
    // ../share/applications is usr/share/applications.
    QFile entry(root.path() + QStringLiteral("/usr/share/applications/org.horalis.Horalis.desktop"));
    QVERIFY(entry.open(QIODevice::WriteOnly));
    entry.close();
    QVERIFY(app::installedProgram(bin));
    // The same bin folder, still writable, now gives another answer; only the desktop entry has
    // changed in between.
    QCOMPARE(app::dataFolderFor(QString(), bin), user);
    QVERIFY(QFileInfo(user).isDir());
    QCOMPARE(app::dataFolderFor(QStringLiteral("/srv/daten"), bin), QStringLiteral("/srv/daten"));
}

QTEST_GUILESS_MAIN(DataFolderChoiceTest)
#include "datafolderchoice_test.moc"
