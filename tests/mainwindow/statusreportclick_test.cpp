// The button "&Statusbericht": the report of the values shown, its
// questions, and every end at a message leaving the files as they were.

#include "documents/recordingcanvas.h"
#include "mainwindow/berichtetab.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <sys/file.h>

using documents::RecordingCanvas;

namespace {

const QString kProblem = QStringLiteral("Generelles Problem");
// Three finished entries on successive days, lasting 1:15, 0:30 and 1:00 hours. The date limits in
// the tests cut between these days, and the distinct texts show which entries reached the report.
const QString kEntries = QStringLiteral("[Erfasst]\n"
                                        "20240305100000=20240305111500,,0,,,Entwurf\n"
                                        "20240306100000=20240306103000,,0,,,Umsetzung\n"
                                        "20240307100000=20240307110000,,0,,,Abnahme\n");
const QString kRunning = QStringLiteral("[Status]\nActive=20240311090000\n\n");
// Belongs together with kRunning, whose Active line names the key of this entry. Its stop equals
// its start.
const QString kRunningEntry = QStringLiteral("20240311090000=20240311090000,,0,,,läuft\n");

// The order of the parts matters: status is a section of its own and has to precede [Erfasst],
// while the running entry is a line of [Erfasst] and has to come last.
QString projectText(const QString &status = QString(), const QString &running = QString())
{
    return QStringLiteral("[Projektdaten]\nProjektname=Demo\nSatz=95,00\nTeiler=0\n\n") + status + kEntries + running;
}

// The part must lie within a single drawn text; pieces drawn separately are not joined. An empty
// canvas gives false, so a check for absence needs another for presence beside it.
bool drawn(const RecordingCanvas &canvas, const QString &part)
{
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        if (text.text.contains(part))
            return true;
    }
    return false;
}

} // namespace

class StatusReportClickTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every end at a message or at "&Abbruch!" writes no report, opens
    // nothing and leaves the project and configuration files byte for byte.
    void failure_writesNothing_data()
    {
        // An empty message stands for the row that ends at the question itself, and an invalid
        // date for no date limit.
        QTest::addColumn<QString>("project");
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("lock");
        QTest::addColumn<QDate>("limit");
        QTest::addColumn<QString>("message");

        const QString folderMissing = QStringLiteral("Der in der Konfigration eingestellte Ausgabepfad ist "
                                                     "ungültig.\rBitte Pfad korrigieren.\r\rAktion abgebrochen.");
        QTest::newRow("output folder missing") << projectText() << QStringLiteral("[Allgemein]\ndruckpfad=\\Fehlt\\\n")
                                               << false << QDate() << folderMissing;
        QTest::newRow("existing report locked")
            << projectText() << QString() << true << QDate()
            << QStringLiteral("Die bereits vorhandene Dateiversion ist schreibgeschützt.\r\rWomöglich ist sie mit "
                              "einem PDF-Betrachter geöffnet,\rder die Datei sperrt.\r\rAktion abgebrochen.");
        QTest::newRow("running recording, &Abbruch!")
            << projectText(kRunning, kRunningEntry) << QString() << false << QDate() << QString();
        // The limit is one day before the first entry of 5 March, so no entry is left.
        QTest::newRow("no data up to the date limit")
            << projectText() << QString() << false << QDate(2024, 3, 4)
            << QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen.");
    }
    void failure_writesNothing()
    {
        QFETCH(QString, project);
        QFETCH(QString, config);
        QFETCH(bool, lock);
        QFETCH(QDate, limit);
        QFETCH(QString, message);

        WindowFixture f;
        f.writeConfig(config);
        f.writeProject(QStringLiteral("Demo"), project);
        f.start();
        f.choose(QStringLiteral("Demo"));
        // The default folder exists in all rows, so the row with a missing folder fails because of
        // its configured path alone.
        QVERIFY(QDir().mkpath(f.folder.outputFolder()));
        const QString report = f.folder.outputFolder() + QStringLiteral("Status-Demo.pdf");
        QFile existing(report);
        // flock() ties the lock to this opening of the file, so it also holds against a second
        // opening in the same process. LOCK_NB makes a failed attempt return instead of waiting.
        // "existing" has to stay open until after the click, since closing it releases the lock;
        // flush() puts "alt" on disk for the later comparison.
        if (lock) {
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("alt");
            existing.flush();
            QCOMPARE(::flock(existing.handle(), LOCK_EX | LOCK_NB), 0);
        }
        if (limit.isValid()) {
            f.window->berichtePart().setDateLimit(true);
            f.form().DatePicker.date = limit;
        }
        // Taken after the start and the selection, which may themselves write to the files, so
        // that the comparison covers the click alone.
        const QByteArray projectBefore = testfiles::readBytes(f.projectPath(QStringLiteral("Demo")));
        const QByteArray configBefore = testfiles::readBytes(f.folder.configPath());
        f.platform.messages.clear();
        // The answer for the running recording: mrNo is "&Abbruch!" here, mrYes is "&Fortsetzen"
        // in the other test.
        f.platform.answer(platform::mrNo);

        QCOMPARE(f.window->btReportClick(), QString());
        QVERIFY(f.platform.openedFiles.isEmpty());
        QCOMPARE(testfiles::readBytes(f.projectPath(QStringLiteral("Demo"))), projectBefore);
        QCOMPARE(testfiles::readBytes(f.folder.configPath()), configBefore);
        // A report may exist just where the test put one itself, and that one must still hold its
        // old content.
        QCOMPARE(QFile::exists(report), lock);
        if (lock)
            QCOMPARE(testfiles::readBytes(report), QByteArray("alt"));
        // Each of these ends comes before anything is drawn.
        QCOMPARE(f.canvases.printing.texts().size(), 0);
        const ScriptedPlatform::Message *last = f.platform.lastMessage();
        QVERIFY(last);
        if (message.isEmpty()) {
            QCOMPARE(last->captions, (QStringList{QStringLiteral("&Fortsetzen"), QStringLiteral("&Abbruch!")}));
        } else {
            QCOMPARE(last->text, message);
            QCOMPARE(last->caption, kProblem);
            QCOMPARE(last->captions, QStringList{QStringLiteral("&Verstanden")});
        }
    }

    // "&Fortsetzen": the report is made without the running recording, up
    // to and with the day of the date limit, with the rate as typed but not
    // saved; it is saved and opened.
    void fortsetzen_reportsTheShownValuesWithoutTheRunningEntry()
    {
        WindowFixture f;
        f.writeProject(QStringLiteral("Demo"), projectText(kRunning, kRunningEntry));
        f.start();
        f.choose(QStringLiteral("Demo"));
        QVERIFY(QDir().mkpath(f.folder.outputFolder()));
        // Differs from the 95,00 in the file, so the report reveals which rate it used and the
        // unchanged file shows that the typed one wasn't saved.
        f.form().edSatz.text = QStringLiteral("120,00");
        f.form().cbStatusKopf.checked = true;
        f.window->berichtePart().setDateLimit(true);
        // The day of the second entry: Umsetzung on 6 March must still be included, Abnahme on 7
        // March must not.
        f.form().DatePicker.date = QDate(2024, 3, 6);
        const QByteArray projectBefore = testfiles::readBytes(f.projectPath(QStringLiteral("Demo")));
        f.platform.messages.clear();
        f.platform.answer(platform::mrYes);

        const QString path = f.window->btReportClick();
        const QString expected = f.folder.outputFolder() + QStringLiteral("Status-Demo.pdf");
        QCOMPARE(path, expected);
        QVERIFY(QFile::exists(expected));
        QCOMPARE(f.platform.openedFiles, QStringList{expected});
        QCOMPARE(testfiles::readBytes(f.projectPath(QStringLiteral("Demo"))), projectBefore);

        const RecordingCanvas &canvas = f.canvases.printing;
        QVERIFY(drawn(canvas, QStringLiteral("Entwurf")));
        QVERIFY(drawn(canvas, QStringLiteral("Umsetzung")));
        QVERIFY(!drawn(canvas, QStringLiteral("Abnahme")));
        QVERIFY(!drawn(canvas, QStringLiteral("läuft")));
        // The sums confirm the selection: 1:15 and 0:30 make 1:45, and 1.75 hours at 120,00 give
        // 210,00. The stored rate would give 166,25, and including Abnahme 330,00.
        QVERIFY(drawn(canvas, QStringLiteral("Stundensatz von 120,00 € netto")));
        // 1:15 h and 0:30 h at 120,00
        QVERIFY(drawn(canvas, QStringLiteral("\n2\n2\n\n1:45\n210,00\n\n210,00")));
    }
};

QTEST_GUILESS_MAIN(StatusReportClickTest)
#include "statusreportclick_test.moc"
