// `auto`: prints the automatic recording's settings or stores changed ones
// as "Änderungen &speichern" does; a project that is not listed changes
// nothing.

#include "commandfixture.h"
#include "testfiles.h"

#include <QFile>
#include <QtTest>

namespace {

// Settings before each run: recording off, uninterrupted on, a project Alpha for which no file
// exists and a text of the user's own.
const QString kConfig = QStringLiteral("[Automatik]\nactiv=0\ntoggle=1\nprojekt=Alpha\neintrag=Eigener Text\n");

} // namespace

// QObject has to be the first base class, as moc requires.
class AutoCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each data row too, so a configuration changed by one row does not
    // reach the next.
    void init()
    {
        makeFolder();
        testfiles::writeProject(projectPath(QStringLiteral("Büro.ini")),
                                QStringLiteral("[Projektdaten]\nProjektname=Büro\n"));
        testfiles::writeProject(folder().configPath(), kConfig);
    }

    void show_printsTheFourSettings();
    void change_data();
    void change();
    void refused_data();
    void refused();
};

void AutoCommandTest::show_printsTheFourSettings()
{
    // The 0 and 1 of the file are printed as nein and ja.
    const Result result = run({QStringLiteral("auto")});
    QCOMPARE(result.status, 0);
    QCOMPARE(result.out, QStringLiteral("Automatische Erfassung aktivieren: nein\nUnterbrechungsfrei erfassen: ja\n"
                                        "Erfassen auf Projekt: Alpha\nAufwandstext: Eigener Text\n"));
}

void AutoCommandTest::change_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("config");

    // The name typed as "büro" is stored as the project spells it, "Büro"; the keys not named on
    // the command line keep their values.
    QTest::newRow("on with a project in other case")
        << QStringList{QStringLiteral("--on"), QStringLiteral("--project"), QStringLiteral("büro")}
        << QStringLiteral("[Automatik]\nactiv=1\ntoggle=1\nprojekt=Büro\neintrag=Eigener Text\n\n");
    // Alpha is not listed, yet it stays, since no --project was given; the empty text is replaced,
    // not stored.
    QTest::newRow("empty text takes the standard text")
        << QStringList{QStringLiteral("--interrupted"), QStringLiteral("--text"), QString()}
        << QStringLiteral("[Automatik]\nactiv=0\ntoggle=0\nprojekt=Alpha\neintrag=Automatisch erfasster "
                          "Zeiteintrag.\n\n");
}

void AutoCommandTest::change()
{
    QFETCH(QStringList, args);
    QFETCH(QString, config);

    const Result result = run(QStringList{QStringLiteral("auto")} + args);
    QCOMPARE(result.status, 0);
    QVERIFY(result.out.startsWith(QStringLiteral("Automatische Erfassung gespeichert: ")));
    QCOMPARE(testfiles::readProject(folder().configPath()), config);
}

void AutoCommandTest::refused_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");

    // Status 1 means that the data does not allow the change; status 2, in the rows below, means
    // wrong usage.
    QTest::newRow("project not listed") << QStringList{QStringLiteral("--on"), QStringLiteral("--project"),
                                                       QStringLiteral("Nirgends")}
                                        << 1;
    // Stored as it is, this text would add a second activ line to the section.
    QTest::newRow("text with a line break")
        << QStringList{QStringLiteral("--text"), QStringLiteral("eins\nactiv=1")} << 2;
    QTest::newRow("both switches") << QStringList{QStringLiteral("--uninterrupted"), QStringLiteral("--interrupted")}
                                   << 2;
}

void AutoCommandTest::refused()
{
    QFETCH(QStringList, args);
    QFETCH(int, status);

    // Bytes are compared, so even a rewrite with other line ends or blanks would fail.
    const QByteArray before = testfiles::readBytes(folder().configPath());
    const Result result = run(QStringList{QStringLiteral("auto")} + args);
    QCOMPARE(result.status, status);
    QVERIFY(result.out.isEmpty());
    QVERIFY(!result.err.isEmpty());
    QCOMPARE(testfiles::readBytes(folder().configPath()), before);
}

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(AutoCommandTest)
#include "autocommand_test.moc"
