// `horalis delete NAME STAMP [--yes]`: the review's delete from the command
// line; without --yes, or for a start that is not there, nothing changes.

#include "commandfixture.h"
#include "records/inifile.h"
#include "testfiles.h"

#include <QTest>

namespace {

// Runs the delete command on a project file built from these entries and compares both output
// streams, the exit status and the file afterwards. Each table row supplies the entries, extra
// lines and arguments; delete_command() assembles the file, keeps its bytes, runs the command and
// then checks either that nothing changed or which entries remain. The stamp asked for is the
// start of the middle entry here, so a successful delete must leave its neighbours in their order.
const QStringList three = {
    QStringLiteral("20240301080000=20240301090000,,0,,,Eins"),
    QStringLiteral("20240302080000=20240302090000,,0,,,Zwei"),
    QStringLiteral("20240303080000=20240303090000,,0,,,Drei"),
};

} // namespace

class DeleteCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls init() before each table row, so the folder is set up again before every run and
    // not just once for the whole table.
    void init() { makeFolder(); }

    void delete_command_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("more"); // further lines of the file
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<QStringList>("left"); // empty: the file stays byte for byte

        const QString stamp = QStringLiteral("20240302080000");
        const QString deleted = QStringLiteral("Eintrag vom 02.03.2024, 08:00:00 aus „Alpha“ gelöscht.\n");
        const QString notThere =
            QStringLiteral("Im Projekt „Alpha“ gibt es keinen offenen Eintrag vom 02.03.2024, 08:00:00.\n");
        const QStringList args = {QStringLiteral("delete"), QStringLiteral("Alpha"), stamp};
        const QStringList yes = args + QStringList{QStringLiteral("--yes")};

        // The second of three entries goes, so the expected rest is the first and the third.
        QTest::newRow("--yes deletes it, no marker is left")
            << three << QString() << yes << 0 << deleted << QString() << QStringList{three.at(0), three.at(2)};
        // The list with one empty string means a changed file without entries; a list with no
        // strings would demand an untouched file. The closing message goes to the error stream
        // although the status is 0.
        QTest::newRow("the only entry") << three.mid(1, 1) << QString() << yes << 0 << deleted
                                        << QStringLiteral("Keine „offenen“ Daten zur Kontrolle (mehr) vorhanden.\n\n"
                                                          "Der Prüfvorgang wird beendet.\n")
                                        << QStringList{QString()};
        // The question finds no answer and is closed as cancelled, which gives status 1. The hint
        // about --yes follows the question's text.
        QTest::newRow("without --yes nothing changes")
            << three << QString() << args << 1 << QString()
            << QStringLiteral("Unerwartete Rückfrage, abgebrochen:\nSicher?\n\nKeine Wiederherstellung möglich!\n"
                              "Mit --yes wird der Eintrag gelöscht.\n")
            << QStringList();
        // The file holds only the entry of 1 March, while the arguments ask for 2 March.
        QTest::newRow("unknown start") << QStringList{three.at(0)} << QString() << yes << 1 << QString() << notThere
                                       << QStringList();
        // With no entries the file gets no [Erfasst] section at all. Two messages are expected,
        // the general one first and then the one naming the start.
        QTest::newRow("no entries") << QStringList() << QString() << yes << 1 << QString()
                                    << QStringLiteral("Keine „offenen“ Daten zur Kontrolle (mehr) vorhanden.\n\n"
                                                      "Der Prüfvorgang wird beendet.\n") +
                                           notThere
                                    << QStringList();
        // The entry exists and --yes is given, yet the Active line alone makes the command refuse.
        QTest::newRow("running recording")
            << three << QStringLiteral("[Status]\nActive=20240311110000\n") << yes << 1 << QString()
            << QStringLiteral("Bitte erst die Zeiterfassung anhalten!\n") << QStringList();
        // Fourteen digits, but 30 February does not exist, so the form alone does not make a
        // stamp. This is a usage error with status 2, unlike the refusals above with status 1.
        QTest::newRow("not a stamp") << three << QString()
                                     << QStringList{QStringLiteral("delete"), QStringLiteral("Alpha"),
                                                    QStringLiteral("20240230080000")}
                                     << 2 << QString()
                                     << QStringLiteral("Ungültiger Wert für ZEIT: „20240230080000“. Erwartet: ein "
                                                       "Zeitstempel JJJJMMTThhmmss, z. B. 20240311091500.\n"
                                                       "Aufruf: horalis [--data ORDNER] delete NAME ZEIT [--yes]\n"
                                                       "Alles Weitere: horalis --help\n")
                                     << QStringList();
    }

    void delete_command()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, more);
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(QStringList, left);

        const QString path = projectPath(QStringLiteral("Alpha.ini"));
        // The extra lines land between [Projektdaten] and [Erfasst], so a row that opens a section
        // there must end with a newline, or the next heading would be glued to its last line.
        QString text = QStringLiteral("[Projektdaten]\nProjektname=Alpha\n") + more;
        if (!entries.isEmpty())
            text += QStringLiteral("[Erfasst]\n") + entries.join(QLatin1Char('\n')) + QLatin1Char('\n');
        testfiles::writeProject(path, text);
        const QByteArray before = testfiles::readBytes(path);

        const Result result = run(args);
        // QCOMPARE leaves the test at the first mismatch, so with the error text compared first,
        // an unexpected message is shown rather than just a wrong status.
        QCOMPARE(result.err, err);
        QCOMPARE(result.out, out);
        QCOMPARE(result.status, status);
        if (left.isEmpty()) {
            QCOMPARE(testfiles::readBytes(path), before);
            return;
        }
        // Turns the marker for "no entries left" into a truly empty list: {""} becomes {}, which
        // is what the emptied section must read back as. Lists with real entries pass through
        // unchanged.
        left.removeAll(QString());
        const records::IniFile file = records::IniFile::openProject(path);
        QCOMPARE(file.readSectionValues(QStringLiteral("Erfasst")), left);
        // A successful delete must not leave the project looking as if a recording were running.
        QVERIFY(!file.valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
    }
};

QTEST_GUILESS_MAIN(DeleteCommandTest)
#include "deletecommand_test.moc"
