// `horalis resume NAME [--merge | --take-text]`: the button "&Wiederaufnahme"
// on a stored project, its question answered by the options.

#include "commandfixture.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "testfiles.h"

#include <QTest>

namespace {

const QString kHead = QStringLiteral("[Projektdaten]\nProjektname=Alpha\n\n");
const QString kEntry = QStringLiteral("20240311090000=20240311093000,,0,,,A\n");
// Entry A runs from 09:00 to 09:30. The running entry B began at 09:45: its key equals the Active
// value, its end is empty, and it already has the amount 1,00.
const QString kRunning = kHead + QStringLiteral("[Status]\nActive=20240311094500\n\n[Erfasst]\n") + kEntry +
                         QStringLiteral("20240311094500=,,0,\"1,00\",,B\n\n");
// The same finished entry without a Status section, so nothing is running.
const QString kIdle = kHead + QStringLiteral("[Erfasst]\n") + kEntry + QStringLiteral("\n");

} // namespace

// Each test stores project Alpha in one of the states above, runs `resume` and reads the file
// back. The running entry is known by two things that must agree: the Active value and the key of
// the same name under Erfasst.
class ResumeCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

    QString path() const { return projectPath(QStringLiteral("Alpha.ini")); }
    // Opens the file anew on every call, so that a check after run() sees what the command stored
    // and not an earlier state.
    records::IniFile file() const { return records::IniFile::openProject(path()); }
    QString active() const { return file().readString(QStringLiteral("Status"), QStringLiteral("Active"), {}); }

private Q_SLOTS:
    void init() { makeFolder(); }

    void resume_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("printed");

        const QString nine = QStringLiteral("20240311090000");
        const QString quarterTo = QStringLiteral("20240311094500");
        const QStringList both = {nine, quarterTo};
        // Merging moves the start of the recording back to 09:00: Active takes the older key and
        // the one of 09:45 disappears.
        QTest::newRow("running, --merge")
            << kRunning << QStringList(QStringLiteral("--merge")) << 0 << nine << QStringList(nine)
            << QStringLiteral("Laufende Erfassung auf „Alpha“ mit dem Eintrag vom "
                              "11.03.2024, 09:00:00 zusammengeführt; sie läuft jetzt "
                              "seit 11.03.2024, 09:00:00.\n");
        // Only the text moves here, so the recording keeps its start and both keys stay.
        QTest::newRow("running, --take-text")
            << kRunning << QStringList(QStringLiteral("--take-text")) << 0 << quarterTo << both
            << QStringLiteral("Text des Eintrags vom 11.03.2024, 09:00:00 in die "
                              "laufende Erfassung auf „Alpha“ (seit 11.03.2024, "
                              "09:45:00) übernommen.\n");
        // Without an option the question stays open: status 1, and nothing is changed or printed
        // to the output.
        QTest::newRow("running, no answer") << kRunning << QStringList() << 1 << quarterTo << both << QString();
        // No new key appears: the finished entry itself becomes the running one, under its old
        // start.
        QTest::newRow("idle: started again from the entry")
            << kIdle << QStringList() << 0 << nine << QStringList(nine)
            << QStringLiteral("Eintrag vom 11.03.2024, 09:00:00 auf „Alpha“ wiederaufgenommen; die Erfassung läuft "
                              "wieder seit seinem Start.\n");
        QTest::newRow("no entries") << kHead << QStringList() << 1 << QString() << QStringList() << QString();
        // The two answers exclude each other, which is wrong usage and therefore status 2 instead
        // of 1.
        QTest::newRow("both answers") << kRunning
                                      << QStringList({QStringLiteral("--merge"), QStringLiteral("--take-text")}) << 2
                                      << quarterTo << both << QString();
    }
    void resume()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, active);
        QFETCH(QStringList, keys);
        QFETCH(QString, printed);
        testfiles::writeProject(path(), project);
        const QByteArray before = testfiles::readBytes(path());

        const Result result = run(QStringList({QStringLiteral("resume"), QStringLiteral("Alpha")}) + options);

        QCOMPARE(result.status, status);
        QCOMPARE(result.out, printed);
        // this-> is needed because the fetched column `active` hides the method of the same name.
        QCOMPARE(this->active(), active);
        QCOMPARE(file().readSection(QStringLiteral("Erfasst")), keys);
        // A refused call must say why and leave the project file the same to the byte.
        if (status != 0) {
            QVERIFY(!result.err.isEmpty());
            QCOMPARE(testfiles::readBytes(path()), before);
        }
    }

    void resume_runningWithoutAnswer_printsTheQuestion()
    {
        testfiles::writeProject(path(), kRunning);

        const Result result = run({QStringLiteral("resume"), QStringLiteral("Alpha")});

        // The question quotes the entry's text, here A, between the marks.
        QVERIFY2(result.err.startsWith(QStringLiteral("Den Eintrag vom 11.03.2024, 09:00:00\n\n»A«\n\n"
                                                      "unterbrechnungsfrei »fortsetzen« oder\n")),
                 qPrintable(result.err));
        QVERIFY(result.err.contains(QStringLiteral("--merge")));
    }

    // the taken text is parked in the recording's buffer, the entry stays
    void resume_takeText_parksTheTextInTheBuffer()
    {
        testfiles::writeProject(path(), kRunning);

        QCOMPARE(run({QStringLiteral("resume"), QStringLiteral("Alpha"), QStringLiteral("--take-text")}).status, 0);

        const QStringList buffer =
            records::decodeListText(file().readString(QStringLiteral("Erfasst"), QStringLiteral("20240311094500"), {}));
        // Skips the first three fields, which are empty, empty and 0. Before the run the rest was
        // "1,00", empty, "B"; the taken text A and an empty line now stand before B, while the
        // amount keeps its place.
        QCOMPARE(buffer.mid(3),
                 QStringList({QStringLiteral("1,00"), QString(), QStringLiteral("A"), QString(), QStringLiteral("B")}));
        // The source entry still has its end, its text and its other fields: taking the text
        // copies it and does not move it.
        QCOMPARE(file().readString(QStringLiteral("Erfasst"), QStringLiteral("20240311090000"), {}),
                 QStringLiteral("20240311093000,,0,,,A"));
    }
};

QTEST_GUILESS_MAIN(ResumeCommandTest)
#include "resumecommand_test.moc"
