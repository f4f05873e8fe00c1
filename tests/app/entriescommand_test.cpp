// `horalis entries NAME`: the open entries in file order, one tab-separated
// line each, without changing any file.

#include "commandfixture.h"
#include "testfiles.h"

#include <QTest>

// Runs the entries command on a small project file and compares its whole output, then its
// refusals. The listing test packs the odd cases into one file and checks that reading leaves its
// bytes alone. The refusal table separates a project that is not there, status 1, from a call
// without a name, status 2; both must print nothing on the normal output.
class EntriesCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init() { makeFolder(); }

    void entries_printsOneLineEachInFileOrder()
    {
        // a note first, as saving without time puts it; the running
        // recording's buffer is no entry yet; a hand-edited text with a tab,
        // a stop that is no stamp and an entry of only a stop
        testfiles::writeProject(projectPath(QStringLiteral("Alpha.ini")),
                                QStringLiteral("[Projektdaten]\nProjektname=Alpha\n"
                                               "[Status]\nActive=20240311110000\n"
                                               "[Erfasst]\n"
                                               "20240305070000=20240305070000,,-1,\"1.234,50\",2,Material\n"
                                               "20240301080000=20240301090500,A,0,,,Eins,\"zweiter Absatz\"\n"
                                               "20240311110000=20240311110000,,0,,,laufend\n"
                                               "20240302235000=20240303001000,s,0,,,\"über Mitternacht\"\n"
                                               "20240304080000=kaputt,,0,,,\"a\tb\"\n"
                                               "20240306080000=20240306080000\n"));
        const QByteArray before = testfiles::readBytes(projectPath(QStringLiteral("Alpha.ini")));

        // The name is given in small letters while the project is called Alpha, so the lookup must
        // ignore case.
        const Result result = run({QStringLiteral("entries"), QStringLiteral("alpha")});
        QCOMPARE(result.err, QString());
        QCOMPARE(result.status, 0);
        // Every line has four tabs, even when columns are empty, so the columns are start,
        // duration, marker, amount and text. 08:00:00 to 09:05:00 gives 1:05 h, and 23:50 to 00:10
        // the next day gives 0:20 h. A stop equal to the start or unreadable leaves the duration
        // blank. The amount is printed as stored, 1.234,50, not multiplied by the 2 behind it.
        // Paragraphs are joined with " / ", and the tab inside a text becomes a space, which keeps
        // the column count.
        QCOMPARE(result.out, QStringLiteral("05.03.2024, 07:00:00\t\t\t1.234,50\tMaterial\n"
                                            "01.03.2024, 08:00:00\t1:05 h\tA\t\tEins / zweiter Absatz\n"
                                            "02.03.2024, 23:50:00\t0:20 h\ts\t\tüber Mitternacht\n"
                                            "04.03.2024, 08:00:00\t\t\t\ta b\n"
                                            "06.03.2024, 08:00:00\t\t\t\t\n"));
        QCOMPARE(testfiles::readBytes(projectPath(QStringLiteral("Alpha.ini"))), before);
    }

    void entries_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");
        QTest::newRow("unknown project") << QStringList{QStringLiteral("entries"), QStringLiteral("Beta")} << 1
                                         << QStringLiteral("Das Projekt „Beta“ gibt es nicht.\n");
        QTest::newRow("name missing") << QStringList{QStringLiteral("entries")} << 2
                                      << QStringLiteral("Es fehlt der Projektname.\n"
                                                        "Aufruf: horalis [--data ORDNER] entries NAME\n"
                                                        "Alles Weitere: horalis --help\n");
    }

    void entries_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, err);
        // Only Alpha exists, so asking for Beta fails because of the name and not because the
        // folder has no projects.
        testfiles::writeProject(projectPath(QStringLiteral("Alpha.ini")),
                                QStringLiteral("[Projektdaten]\nProjektname=Alpha\n"));
        const Result result = run(args);
        QCOMPARE(result.status, status);
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, QString());
    }
};

QTEST_GUILESS_MAIN(EntriesCommandTest)
#include "entriescommand_test.moc"
