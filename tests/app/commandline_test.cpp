// The command line against a temporary data folder: each command through
// the window's handlers, the files it leaves and its exit status.

#include "commandfixture.h"
#include "readfault.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/stamp.h"
#include "testfiles.h"

#include <ctime>
#include <memory>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// A project file as the program stores it: master data in [Projektdaten], one entry in [Erfasst]
// keyed by its start stamp, whose value begins with the end stamp. There is no [Status] section,
// so the project is idle until kRunning is appended. The blank line at the end closes the section;
// a test that wants to add an entry cuts it off first. Eigenes is a key that none of the options
// used here sets, so it shows whether a change keeps what it does not know.
const QString kAlpha = QStringLiteral("[Projektdaten]\n"
                                      "Anschrift=\"Firma Alpha\",\"Hauptstraße 1\"\n"
                                      "EMail=info@alpha.example\n"
                                      "Telefon=0711 123\n"
                                      "Anrede=Sehr geehrte Damen und Herren,\n"
                                      "Auftrag=A-17\n"
                                      "Budget=5.000,00\n"
                                      "NurZeit=0\n"
                                      "Budgetkontrolle=0\n"
                                      "Satz=85,00\n"
                                      "Teiler=2\n"
                                      "Fest=0\n"
                                      "Projektname=Alpha\n"
                                      "Kommentar=Wartung\n"
                                      "Eigenes=bleibt\n"
                                      "\n"
                                      "[Erfasst]\n"
                                      "20240301090000=20240301100000,A,0,,,\"Erster Eintrag\"\n"
                                      "\n");

// Appended to a project's text, this makes a recording run since 11 March 2024, 09:15:00. That is
// 2:45 h before the fixture's noon(), so a stop without --at falls after the start.
const QString kRunning = QStringLiteral("[Status]\nActive=20240311091500\n\n");

// A second, idle project. Its name is in lower case, so tests can check sorting and look-up
// without regard to case, and its one entry occupies the stamp 20240301090000 for the collision
// tests.
const QString kBeta = QStringLiteral("[Projektdaten]\n"
                                     "Projektname=beta\n"
                                     "\n"
                                     "[Erfasst]\n"
                                     "20240301090000=20240301093000,,0,,,Vorbereitung\n"
                                     "\n");

} // namespace

// Runs commands in the process through CommandFixture::run() and checks three things: the exit
// status, the two output texts and the files left behind. Status 0 means done, 1 that the command
// was understood but refused or failed, 2 that the arguments were wrong. A slot ending in _data
// supplies the rows of the slot with the same name. QObject has to stay the first base class,
// because moc requires that with multiple inheritance.
class CommandLineTest : public QObject, public CommandFixture
{
    Q_OBJECT

private:
    // Takes the file name, not the project name: "Neues Projekt" lives in Neues_Projekt.ini. The
    // namespace in the call is needed, since the member hides the free function and an unqualified
    // call would call itself without end.
    void writeProject(const QString &file, const QString &text) { testfiles::writeProject(projectPath(file), text); }
    // Takes bytes instead of a QString, so the caller decides on line ends; the configurations
    // here are written with CR LF.
    void writeConfig(const QByteArray &text) { testfiles::writeBytes(folder().configPath(), text); }
    // The categories that the tests rely on: "b" and "m" are found whatever their case, "q" is not
    // there. The error text expected in stop_refused lists exactly these three, so a change here
    // has to be made there too.
    void writeCategories() { writeConfig("[Kategorien]\r\nA=Allgemeines\r\nB=Beratung\r\nM=Material\r\n"); }
    // Opens the file afresh at each call, so a test sees what the command stored and not an older
    // state. Call it after run(), or before it to keep a copy to compare with.
    records::IniFile project(const QString &file) const { return records::IniFile::openProject(projectPath(file)); }

    // Every file of the data folder with its bytes, to show that a refused
    // command changed nothing.
    QMap<QString, QByteArray> snapshot() const
    {
        // Keyed by file name, so comparing two snapshots also finds files that were added, removed
        // or renamed. It takes in the regular, visible files directly in the projects folder and
        // the configuration. Take the first one after the test's own writes, or these count as
        // changes.
        QMap<QString, QByteArray> files;
        const QDir projects(folder().projectsFolder());
        for (const QString &name : projects.entryList(QDir::Files))
            files.insert(name, testfiles::readBytes(projects.filePath(name)));
        files.insert(QStringLiteral("hrconfig.ini"), testfiles::readBytes(folder().configPath()));
        return files;
    }

private Q_SLOTS:
    // QtTest calls this once before the tests and runs none of them if it fails.
    void initTestCase()
    {
        // stamps are local time; the clock changes below are Berlin's
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; setting the variable alone need not change a zone
        // that was already loaded.
        tzset();
        // Proves that the zone is in force: on 31 March 2024 the offset is two hours (7200 s) at
        // 03:00 and still one hour (3600 s) at 01:59. On a machine without the Berlin rules the
        // run ends here, not later with puzzling results in the at_ tests.
        QCOMPARE(QDateTime(QDate(2024, 3, 31), QTime(3, 0)).offsetFromUtc(), 7200);
        QCOMPARE(QDateTime(QDate(2024, 3, 31), QTime(1, 59)).offsetFromUtc(), 3600);
    }

    // QtTest calls this before each test and before each row of a data-driven one, so no row sees
    // the files of another. Replacing m_dir destroys the previous QTemporaryDir, which removes its
    // folder.
    void init() { makeFolder(); }

    // Each row holds arguments that must be rejected before the command does any work. The usage
    // column names the command whose usage line is expected; where no known command was given, it
    // is the general one.
    void usage_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message"); // the first line of stderr
        QTest::addColumn<QString>("usage");   // how the command's usage line goes on after "[--data ORDNER] "
        const QString start = QStringLiteral("start NAME [--at ZEIT]");
        const QString stop = QStringLiteral("stop NAME --text ABSATZ");
        const QString note = QStringLiteral("note NAME --text ABSATZ");
        const QString project = QStringLiteral("project NAME [--rename NEU]");
        // Stops in the middle of the line on purpose of the check: usage_refused compares with
        // startsWith, so what follows "export" is left open. A command added before that point has
        // to be added here as well.
        const QString any = QStringLiteral("BEFEHL … (Befehle: projects, start, stop, note, config, project, status, "
                                           "documents, invoice, report, expenses, export");
        // Keeps the rows short. The values are streamed in the order in which the columns were
        // added, and QtTest checks their types at run time, not when compiling.
        const auto row = [](const char *name, const QStringList &args, const QString &message, const QString &usage) {
            QTest::newRow(name) << args << message << usage;
        };
        row("no command", {}, QStringLiteral("Es fehlt der Befehl."), any);
        row("unknown command", {QStringLiteral("frobnicate")}, QStringLiteral("Unbekannter Befehl: frobnicate"), any);
        row("unknown option", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--bogus")},
            QStringLiteral("Unbekannte Option für start: --bogus"), start);
        // --text is a valid option of stop and note, yet start refuses it with the same message as
        // an invented one: options are looked up per command.
        row("option of another command",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x")},
            QStringLiteral("Unbekannte Option für start: --text"), start);
        // The option is there but the arguments end after it. That is a different message from
        // leaving out --text altogether, which the row "stop without text" covers.
        row("value missing at the end", {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text")},
            QStringLiteral("Nach --text fehlt der Wert."), stop);
        row("name missing", {QStringLiteral("start")}, QStringLiteral("Es fehlt der Projektname."), start);
        row("extra argument", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("beta")},
            QStringLiteral("Überzähliges Argument: beta"), start);
        // One digit short of the 14 that JJJJMMTThhmmss needs.
        row("stamp of 13 digits",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"), QStringLiteral("2024031109150")},
            QStringLiteral("Ungültiger Wert für --at: „2024031109150“. Erwartet: ein Zeitstempel JJJJMMTThhmmss in "
                           "Ortszeit, z. B. 20240311091500."),
            start);
        // The right length, but 30 February does not exist: counting digits is not enough, the
        // date has to be a real one.
        row("stamp of an impossible date",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"),
             QStringLiteral("20240230120000")},
            QStringLiteral("Ungültiger Wert für --at: „20240230120000“. Erwartet: ein Zeitstempel JJJJMMTThhmmss in "
                           "Ortszeit, z. B. 20240311091500."),
            start);
        // Both stamps are valid, so the repetition itself is the error and neither value wins
        // silently. Options that build up a text, such as --text and --address, may be repeated.
        row("stamp given twice",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"), QStringLiteral("20240311091500"),
             QStringLiteral("--at"), QStringLiteral("20240311091600")},
            QStringLiteral("--at ist mehrfach angegeben."), start);
        row("stop without text", {QStringLiteral("stop"), QStringLiteral("Alpha")}, QStringLiteral("Es fehlt --text."),
            stop);
        // The form of a category is checked with the arguments and gives status 2. A proper letter
        // that the configuration does not list, such as "q", gets past this check and is refused
        // later with status 1.
        row("category that is no letter",
            {QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x"),
             QStringLiteral("--category"), QStringLiteral("1")},
            QStringLiteral("Ungültiger Wert für --category: „1“. Erwartet: ein Buchstabe A–Z."), note);
        // 10 is a number but not one of the five units on offer; it is not rounded to a neighbour.
        row("unit not offered",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--unit"), QStringLiteral("10")},
            QStringLiteral("Ungültiger Wert für --unit: „10“. Erwartet: 1, 5, 15, 30 oder 60."), project);
        row("fixed and not fixed",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--fixed"),
             QStringLiteral("--no-fixed")},
            QStringLiteral("--fixed und --no-fixed schließen einander aus."), project);
        // This row and the next one differ in kind: "abc" has no digit at all, while "1,2,3" is
        // made of permitted characters but has two commas and so gives no amount.
        row("cost that the field refuses",
            {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x"),
             QStringLiteral("--cost"), QStringLiteral("abc")},
            QStringLiteral("Ungültiger Wert für --cost: „abc“. Erwartet: ein Betrag wie 1.234,50 oder 12,5."), stop);
        row("cost that is no amount",
            {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x"),
             QStringLiteral("--cost"), QStringLiteral("1,2,3")},
            QStringLiteral("Ungültiger Wert für --cost: „1,2,3“. Erwartet: ein Betrag wie 1.234,50 oder 12,5."), stop);
        // A count may have decimals, as the 2,5 in the message shows, but the digits before a
        // stray letter are not taken as the number.
        row("count with a letter",
            {QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x"),
             QStringLiteral("--count"), QStringLiteral("3x")},
            QStringLiteral("Ungültiger Wert für --count: „3x“. Erwartet: eine Zahl wie 3 oder 2,5."), note);
        row("rate with a letter",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rate"), QStringLiteral("85 Euro")},
            QStringLiteral("Ungültiger Wert für --rate: „85 Euro“. Erwartet: ein Betrag wie 1.234,50 oder 12,5."),
            project);
        // The refused value is quoted as it was typed, so this message itself runs over two lines.
        // usage_refused therefore measures the message by its length and not by the first line
        // break.
        row("e-mail of two lines",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--email"), QStringLiteral("a@b\nc")},
            QStringLiteral("Ungültiger Wert für --email: „a@b\nc“. Erwartet: eine Zeile ohne Zeilenumbruch."), project);
        // The rule for characters in names applies to a name that is to be created. NAME stands in
        // the message where other rows have an option, because the name is a plain argument.
        row("new name with a slash", {QStringLiteral("project"), QStringLiteral("a/b")},
            QStringLiteral("Ungültiger Wert für NAME: „a/b“. Erwartet: nur Buchstaben, Ziffern, Leerzeichen und „-“."),
            project);
        // The new name after --rename has to meet the same rule as that of a new project, although
        // Alpha exists and its own name is fine.
        row("new name with a dot",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"), QStringLiteral("Alpha.2")},
            QStringLiteral("Ungültiger Wert für --rename: „Alpha.2“. Erwartet: nur Buchstaben, Ziffern, Leerzeichen "
                           "und „-“."),
            project);
    }

    // Wrong usage: the message, the one usage line of the command and where
    // the help is; no file changes.
    void usage_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        QFETCH(QString, usage);
        // Categories and a running recording are set up so that most rows would have something to
        // act on if the arguments were accepted; an unchanged folder then says more.
        writeCategories();
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.startsWith(message + QLatin1Char('\n')), qPrintable(result.err));
        // Skips the message and its line break by length, since the message may contain line
        // breaks of its own. The remaining "Aufruf …\nAlles Weitere …\n" splits into three parts,
        // the last one empty.
        const QStringList hint = result.err.mid(message.size() + 1).split(QLatin1Char('\n'));
        QCOMPARE(hint.size(), 3); // two lines and the final line break
        QVERIFY2(hint.at(0).startsWith(QStringLiteral("Aufruf: horalis [--data ORDNER] ") + usage),
                 qPrintable(hint.at(0)));
        QCOMPARE(hint.at(1), QStringLiteral("Alles Weitere: horalis --help"));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // Help that was asked for goes to stdout with status 0; the usage hint after an error goes to
    // stderr with status 2.
    void help_printsUsage()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith(QStringLiteral("Aufruf: horalis")));
    }

    // The files are written out of order, so the expected sequence comes from the command. beta
    // stands before Zeta, which a plain comparison of character codes would turn round, since
    // capitals come before small letters there.
    void projects_listsSelectorItemsWithRunningMark()
    {
        writeProject(QStringLiteral("Zeta.ini"), QStringLiteral("[Projektdaten]\nProjektname=Zeta\n"));
        writeProject(QStringLiteral("beta.ini"), kBeta);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        // Has no Projektname. Such a file is still listed, under its file name and marked with
        // PRÜFEN!, so that it does not vanish from the list unnoticed.
        writeProject(QStringLiteral("kaputt.ini"), QStringLiteral("[Projektdaten]\nEMail=x@y.example\n"));
        const auto before = snapshot();

        const Result result = run({QStringLiteral("projects")});

        QCOMPARE(result.status, 0);
        // The running mark is "#" followed by a no-break space (U+00A0), not a normal blank.
        // Whoever compares or splits these lines has to use the same character.
        QCOMPARE(result.out, QStringLiteral("#\u00A0Alpha\nbeta\nPRÜFEN! kaputt.ini\nZeta\n"));
        QVERIFY(result.err.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // A project file that cannot be read is there: say so, and leave it.
    void unreadableProject_refused_data()
    {
        // Commands that write and one that reads: the refusal has to be the same for both.
        QTest::addColumn<QStringList>("args");
        QTest::newRow("start") << QStringList{QStringLiteral("start"), QStringLiteral("Gamma")};
        QTest::newRow("note") << QStringList{QStringLiteral("note"), QStringLiteral("Gamma"), QStringLiteral("--text"),
                                             QStringLiteral("x")};
        QTest::newRow("status") << QStringList{QStringLiteral("status"), QStringLiteral("Gamma")};
    }
    void unreadableProject_refused()
    {
        QFETCH(QStringList, args);
        // a named pipe reads as nothing, as a file without read permission does
        const QString path = projectPath(QStringLiteral("Gamma.ini"));
        QVERIFY(QDir().mkpath(folder().projectsFolder()));
        // Permission bits would not keep a test run as root from reading, a pipe works for any
        // user. Opening a pipe without a writer normally blocks, so a command that opened it
        // plainly would hang here and not fail.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        // The message says that the file cannot be read and why, and not that the project does not
        // exist: otherwise the user might create it again over the file that is there.
        QCOMPARE(result.err, QStringLiteral("Das Projekt „Gamma“ kann nicht geöffnet werden:\n") +
                                 QDir::toNativeSeparators(path) +
                                 QStringLiteral("\nDie Datei kann nicht gelesen werden. "
                                                "Unter diesem Namen liegt keine gewöhnliche Datei.\n"));
        // The entry must still be a pipe. If it had become a regular file, the command would have
        // replaced what it could not read.
        QVERIFY(QFileInfo(path).exists() && !QFileInfo(path).isFile());
    }

    void unknownProject_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("start") << QStringList{QStringLiteral("start"), QStringLiteral("Gamma")};
        QTest::newRow("stop") << QStringList{QStringLiteral("stop"), QStringLiteral("Gamma"), QStringLiteral("--text"),
                                             QStringLiteral("x")};
        QTest::newRow("note") << QStringList{QStringLiteral("note"), QStringLiteral("Gamma"), QStringLiteral("--text"),
                                             QStringLiteral("x")};
        // Without --rename, the project command creates a name it does not find. With it there has
        // to be a project to rename, so the same unknown name is an error here.
        QTest::newRow("rename") << QStringList{QStringLiteral("project"), QStringLiteral("Gamma"),
                                               QStringLiteral("--rename"), QStringLiteral("Delta")};
    }

    void unknownProject_refused()
    {
        QFETCH(QStringList, args);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);
        const auto before = snapshot();

        const Result result = run(args);

        // The arguments are in order and only the project is missing, hence status 1 without a
        // usage hint. The equal snapshots show that no Gamma.ini was created on the way.
        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Das Projekt „Gamma“ gibt es nicht.\n"));
        QCOMPARE(snapshot(), before);
    }

    void start_storesActive_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("active");
        // Without --at the stamp is the moment handed to run(), here noon(); the real clock plays
        // no part, which keeps the expected text fixed.
        QTest::newRow("now") << QStringList{} << QStringLiteral("20240311120000");
        QTest::newRow("at a given stamp") << QStringList{QStringLiteral("--at"), QStringLiteral("20240311091500")}
                                          << QStringLiteral("20240311091500");
    }

    void start_storesActive()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, active);
        writeProject(QStringLiteral("beta.ini"), kBeta);

        const Result result = run(QStringList{QStringLiteral("start"), QStringLiteral("beta")} + extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("beta.ini"));
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()), active);
        // Starting writes the stamp to Status/Active and nothing else: [Erfasst] keeps its one
        // key, and the new entry appears with the stop.
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")), QStringList{QStringLiteral("20240301090000")});
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("#\u00A0beta\n"));
    }

    void start_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("recording already runs")
            << QStringList{QStringLiteral("start"), QStringLiteral("Alpha")}
            << QStringLiteral("Auf dem Projekt „Alpha“ läuft bereits eine Erfassung (Start 11.03.2024, 09:15:00).");
        // Entries are keyed by their start second. A recording started at the second of a stored
        // entry would later be saved under the same key and overwrite it, so the start is refused
        // at once.
        QTest::newRow("stamp of a stored entry")
            << QStringList{QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"),
                           QStringLiteral("20240301090000")}
            << QStringLiteral("Unter dem Zeitstempel 01.03.2024, 09:00:00 ist schon ein Eintrag gespeichert.");
    }

    void start_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        // Compares the beginning alone, since the message may go on with advice; the part checked
        // holds the project or stamp in question.
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void stop_savesEntry_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("value");
        // The parts of a stored value are, in order: end stamp, category, billing flag, cost,
        // count and then the lines of the text. Parts not given stay empty, which makes the commas
        // before "Konzept"; the flag is 0 without --unbilled.
        QTest::newRow("text only") << QStringList{QStringLiteral("--text"), QStringLiteral("Konzept")}
                                   << QStringLiteral("20240311101500,,0,,,Konzept");
        // The category "b" is stored as B, --unbilled turns the flag into -1 and 12,5 is filled up
        // to 12,50. Each --text becomes an item of its own. Items with a comma or a blank are put
        // in quotes, because the comma also separates the parts.
        QTest::newRow("every field")
            << QStringList{QStringLiteral("--text"),     QStringLiteral("Konzept besprochen"),
                           QStringLiteral("--text"),     QStringLiteral("Angebot, Entwurf"),
                           QStringLiteral("--category"), QStringLiteral("b"),
                           QStringLiteral("--cost"),     QStringLiteral("12,5"),
                           QStringLiteral("--count"),    QStringLiteral("3"),
                           QStringLiteral("--unbilled")}
            << QStringLiteral("20240311101500,B,-1,\"12,50\",3,\"Konzept besprochen\",\"Angebot, Entwurf\"");
        // The dot of the thousands is kept and the decimals are filled up to two: 1.234,5 becomes
        // 1.234,50.
        QTest::newRow("cost with thousands") << QStringList{QStringLiteral("--text"), QStringLiteral("Reise"),
                                                            QStringLiteral("--cost"), QStringLiteral("1.234,5")}
                                             << QStringLiteral("20240311101500,,0,\"1.234,50\",,Reise");
        // A line break inside one --text has the same effect as giving --text twice: two items, so
        // the stored entry stays on one line of the file.
        QTest::newRow("line break in a text")
            << QStringList{QStringLiteral("--text"), QStringLiteral("Zeile 1\nZeile 2")}
            << QStringLiteral("20240311101500,,0,,,\"Zeile 1\",\"Zeile 2\"");
    }

    void stop_savesEntry()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, value);
        writeCategories();
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);

        // One hour after the start of kRunning. The given end becomes the first part of the value,
        // while the key remains the start.
        const Result result = run(QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--at"),
                                              QStringLiteral("20240311101500")} +
                                  extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("Alpha.ini"));
        // The recording has ended only if the key Active is gone; it is not enough that the entry
        // was saved.
        QVERIFY(!file.valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
        // The saved recording follows the older entry. A note goes to the front instead, see
        // note_idle_storedFirst, so the order of the keys matters in both tests.
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")),
                 (QStringList{QStringLiteral("20240301090000"), QStringLiteral("20240311091500")}));
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311091500"), QString()), value);
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("Alpha\n"));
    }

    // Without --at the end is the moment handed to run(): started at 09:15:00, stopped at
    // 12:00:00. The key is still the start.
    void stop_atTheCommandsMoment()
    {
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);

        const Result result =
            run({QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("Mittag")});

        QCOMPARE(result.status, 0);
        QCOMPARE(project(QStringLiteral("Alpha.ini"))
                     .readString(QStringLiteral("Erfasst"), QStringLiteral("20240311091500"), QString()),
                 QStringLiteral("20240311120000,,0,,,Mittag"));
    }

    void stop_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        const QString text = QStringLiteral("--text");
        QTest::newRow("no recording runs")
            << QStringList{QStringLiteral("stop"), QStringLiteral("beta"), text, QStringLiteral("x")}
            << QStringLiteral("Auf dem Projekt „beta“ läuft keine Erfassung.\n");
        // One second before the start at 09:15:00, the closest stop that has to be refused for
        // lying before it.
        QTest::newRow("stop before the start")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), text,
                           QStringLiteral("x"),    QStringLiteral("--at"),  QStringLiteral("20240311091459")}
            << QStringLiteral(
                   "Der Stopp 11.03.2024, 09:14:59 liegt vor dem Start der Erfassung 11.03.2024, 09:15:00.\n");
        // The letter is repeated as typed, in lower case, and followed by the categories on offer,
        // so the user can choose without opening the configuration.
        QTest::newRow("unknown category")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"),      text,
                           QStringLiteral("x"),    QStringLiteral("--category"), QStringLiteral("q")}
            << QStringLiteral(
                   "Die Kategorie „q“ gibt es nicht.\nVorhanden: A: Allgemeines, B: Beratung, M: Material\n");
        // The option has a value, so the check of the arguments lets it pass; that two blanks are
        // no note is found when saving, hence status 1 and not 2.
        QTest::newRow("blank text") << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), text,
                                                   QStringLiteral("  ")}
                                    << QStringLiteral("Ohne Notiz ist das Speichern einer Erfassung sinnlos.\n\n"
                                                      "Bitte Eintrag ergänzen und nochmal versuchen.\n");
    }

    void stop_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        writeCategories();
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, message);
        // Besides the entries this covers Status/Active: after a refused stop the recording still
        // runs and can be stopped again with better arguments.
        QCOMPARE(snapshot(), before);
    }

    void stop_invalidRunningStart_refused()
    {
        // Writes its own [Status] section in place of kRunning, with text where a stamp belongs.
        // No duration can be worked out from that, so the stop is refused and the odd value stays
        // for the user to look at.
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + QStringLiteral("[Status]\nActive=heute früh\n"));
        const auto before = snapshot();

        const Result result =
            run({QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x")});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QStringLiteral("keinen gültigen Start")), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void note_idle_storedFirst()
    {
        writeCategories();
        writeProject(QStringLiteral("beta.ini"), kBeta);

        const Result result =
            run({QStringLiteral("note"), QStringLiteral("beta"), QStringLiteral("--text"), QStringLiteral("Porto"),
                 QStringLiteral("--cost"), QStringLiteral("1,45"), QStringLiteral("--count"), QStringLiteral("2"),
                 QStringLiteral("--category"), QStringLiteral("m")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("beta.ini"));
        // The note is keyed by the current second and stands before the older entry.
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")),
                 (QStringList{QStringLiteral("20240311120000"), QStringLiteral("20240301090000")}));
        // Start and end are the same stamp, so a note has no duration. The flag is -1 although
        // --unbilled was not given; a recording that was stopped without the option has 0.
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311120000"), QString()),
                 QStringLiteral("20240311120000,M,-1,\"1,45\",2,Porto"));
        QVERIFY(!file.valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
    }

    void note_besideRunningRecording_leavesItUntouched()
    {
        writeCategories();
        // An entry stored under the start of the running recording, with an end equal to the
        // start: fields already filled in for work that has not been stopped yet. The note must
        // not touch them.
        const QString buffer = QStringLiteral("20240311091500,A,0,\"5,00\",1,\"laufende Arbeit\"");
        // chopped(1) removes the blank line at the end of kAlpha, so the added line still belongs
        // to [Erfasst]. The two line breaks after it then close the section before [Status]
        // follows.
        writeProject(QStringLiteral("Alpha.ini"), kAlpha.chopped(1) + QStringLiteral("20240311091500=") + buffer +
                                                      QStringLiteral("\n\n") + kRunning);

        const Result result = run({QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                   QStringLiteral("Material"), QStringLiteral("--cost"), QStringLiteral("30")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("Alpha.ini"));
        // The recording goes on with its old start; a note neither stops nor restarts it.
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()),
                 QStringLiteral("20240311091500"));
        // The note is put in front, and the other two keys keep their order, the one of the
        // running recording included.
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")),
                 (QStringList{QStringLiteral("20240311120000"), QStringLiteral("20240301090000"),
                              QStringLiteral("20240311091500")}));
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311091500"), QString()), buffer);
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311120000"), QString()),
                 QStringLiteral("20240311120000,,-1,\"30,00\",,Material"));
    }

    void note_sameSecondAsAnEntry_refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("message");
        // The clock shows 09:00:00.400. Stamps go down to the second, so the fraction is dropped
        // and the note would take the key of the entry stored at 09:00:00.
        QTest::newRow("stored entry") << QStringLiteral("beta") << QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0, 400))
                                      << QStringLiteral("Unter dem Zeitstempel 01.03.2024, 09:00:00");
        // No entry has this key yet, but the stop will save the recording under it. A note stored
        // there now would be overwritten, or would stand in the way.
        QTest::newRow("start of the running recording")
            << QStringLiteral("Alpha") << QDateTime(QDate(2024, 3, 11), QTime(9, 15, 0))
            << QStringLiteral("Unter dem Zeitstempel 11.03.2024, 09:15:00");
    }

    void note_sameSecondAsAnEntry_refused()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, now);
        QFETCH(QString, message);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result =
            run({QStringLiteral("note"), name, QStringLiteral("--text"), QStringLiteral("zweiter")}, now);

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    // A fresh folder has no configuration. The command creates it with default values before it
    // prints the path, so the printed file can be opened straight away.
    void config_completesAndPrintsPath()
    {
        const Result result = run({QStringLiteral("config")});

        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QDir::toNativeSeparators(folder().configPath()) + QLatin1Char('\n'));
        const records::IniFile config = records::IniFile::openConfig(folder().configPath());
        // existed() tells a file read from disk from an object opened for a path where there was
        // nothing.
        QVERIFY(config.existed());
        QCOMPARE(config.readString(QStringLiteral("Allgemein"), QStringLiteral("internersatz"), QString()),
                 QStringLiteral("1,00"));
        QVERIFY(!config.readSection(QStringLiteral("Kategorien")).isEmpty());
    }

    // A new user's first command may name a data folder that is not there:
    // it is made with its folders, as the window's first start makes them.
    void config_makesANewDataFolder()
    {
        // Removes the temporary folder itself, not just what is in it. m_dir keeps the path, so
        // the command is given the name of a folder that is gone, and what it makes there is
        // cleaned up as usual.
        QVERIFY(QDir(m_dir->path()).removeRecursively());

        const Result result = run({QStringLiteral("config")});

        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.status, 0);
        QVERIFY(records::IniFile::openConfig(folder().configPath()).existed());
        QVERIFY(QFileInfo(folder().projectsFolder()).isDir());
        QVERIFY(QFileInfo(folder().outputFolder()).isDir());
    }

    void config_keepsPresentValues()
    {
        // The file is incomplete in two ways: [Allgemein] has one of its keys, and [Kategorien]
        // has one category of the user's own.
        writeConfig("[Allgemein]\r\ninternersatz=42,00\r\n\r\n[Kategorien]\r\nX=Extra\r\n");

        const Result result = run({QStringLiteral("config")});

        QCOMPARE(result.status, 0);
        const records::IniFile config = records::IniFile::openConfig(folder().configPath());
        QCOMPARE(config.readString(QStringLiteral("Allgemein"), QStringLiteral("internersatz"), QString()),
                 QStringLiteral("42,00"));
        // Keys missing in [Allgemein] are added one by one beside the present ones. The categories
        // are treated as a whole: as soon as there is one, no default is added, or a category the
        // user deleted would come back.
        QVERIFY(config.valueExists(QStringLiteral("Allgemein"), QStringLiteral("mindestbudget")));
        QCOMPARE(config.readSection(QStringLiteral("Kategorien")), QStringList{QStringLiteral("X")});
    }

    void project_create_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("expected"); // key=value lines that must be in [Projektdaten]
        // What a project gets if nothing but its name is given. The values are compared as text,
        // so "1,00" and "1" would not be the same.
        QTest::newRow("defaults of a new project")
            << QStringList{}
            << QStringList{QStringLiteral("Satz=1,00"), QStringLiteral("Budget=10,00"), QStringLiteral("Fest=0"),
                           QStringLiteral("Teiler=0"),  QStringLiteral("Kommentar="),   QStringLiteral("Anschrift=")};
        // The two --address lines become one quoted list. Teiler stores the position of the unit
        // and not the minutes: in 1, 5, 15, 30, 60, counted from 0, 15 has position 2. Anrede is a
        // single line and is written without quotes despite its comma, while Kommentar is a list
        // of lines and gets them because of the blank.
        QTest::newRow("every master data option")
            << QStringList{QStringLiteral("--address"),     QStringLiteral("Firma Neu"),
                           QStringLiteral("--address"),     QStringLiteral("Weg 1"),
                           QStringLiteral("--email"),       QStringLiteral("neu@example.org"),
                           QStringLiteral("--phone"),       QStringLiteral("0711 42"),
                           QStringLiteral("--salutation"),  QStringLiteral("Hallo Team,"),
                           QStringLiteral("--order"),       QStringLiteral("B-1"),
                           QStringLiteral("--rate"),        QStringLiteral("85"),
                           QStringLiteral("--budget"),      QStringLiteral("5000"),
                           QStringLiteral("--unit"),        QStringLiteral("15"),
                           QStringLiteral("--time-only"),   QStringLiteral("--recorded-only"),
                           QStringLiteral("--description"), QStringLiteral("Erste Zeile")}
            << QStringList{QStringLiteral("Anschrift=\"Firma Neu\",\"Weg 1\""),
                           QStringLiteral("EMail=neu@example.org"),
                           QStringLiteral("Telefon=0711 42"),
                           QStringLiteral("Anrede=Hallo Team,"),
                           QStringLiteral("Auftrag=B-1"),
                           QStringLiteral("Satz=85,00"),
                           QStringLiteral("Budget=5.000,00"),
                           QStringLiteral("Teiler=2"),
                           QStringLiteral("NurZeit=1"),
                           QStringLiteral("Budgetkontrolle=1"),
                           QStringLiteral("Fest=0"),
                           QStringLiteral("Kommentar=\"Erste Zeile\"")};
        // A single point followed by one digit cannot separate thousands, so it is read as a
        // comma: 12.5 is stored as 12,50.
        QTest::newRow("point in a rate is the decimal comma")
            << QStringList{QStringLiteral("--rate"), QStringLiteral("12.5")}
            << QStringList{QStringLiteral("Satz=12,50")};
        // With --fixed the two amounts still go to the keys of their own options: the rate of 5000
        // to Satz, the budget of 85 to Budget. They must not be exchanged or worked out anew by
        // the switch.
        QTest::newRow("fixed price typed after the switch")
            << QStringList{QStringLiteral("--fixed"), QStringLiteral("--rate"), QStringLiteral("5000"),
                           QStringLiteral("--budget"), QStringLiteral("85")}
            << QStringList{QStringLiteral("Fest=1"), QStringLiteral("Satz=5.000,00"), QStringLiteral("Budget=85,00")};
    }

    void project_create()
    {
        QFETCH(QStringList, extra);
        QFETCH(QStringList, expected);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);
        // Kept byte for byte, since creating one project must not even reformat the file of
        // another.
        const QByteArray alpha = testfiles::readBytes(projectPath(QStringLiteral("Alpha.ini")));

        const Result result = run(QStringList{QStringLiteral("project"), QStringLiteral("Neues Projekt")} + extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // The blank becomes an underscore in the file name, while Projektname keeps the name as
        // typed. The list of projects shows the latter.
        const records::IniFile file = project(QStringLiteral("Neues_Projekt.ini"));
        const QStringList lines = file.readSectionValues(QStringLiteral("Projektdaten"));
        QVERIFY(lines.contains(QStringLiteral("Projektname=Neues Projekt")));
        // Looks for the expected lines among those present, so further keys and their order do not
        // matter. On failure the message shows the whole section.
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not in ") + lines.join(u'|')));
        QCOMPARE(testfiles::readBytes(projectPath(QStringLiteral("Alpha.ini"))), alpha);
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("Alpha\nNeues Projekt\n"));
    }

    void project_firstInNewDataFolder_makesFolders()
    {
        // The data folder is there but its projects folder is not, as before the first project.
        // The command has to make it, and the output folder with it, before it can save.
        QVERIFY(QDir(folder().projectsFolder()).removeRecursively());

        const Result result = run({QStringLiteral("project"), QStringLiteral("Erstes")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QVERIFY(QFileInfo(folder().outputFolder()).isDir());
        QCOMPARE(project(QStringLiteral("Erstes.ini"))
                     .readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()),
                 QStringLiteral("Erstes"));
    }

    void project_change_keepsKeysNotGiven()
    {
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);
        const records::IniFile before = project(QStringLiteral("Alpha.ini"));

        // the name as typed differs in case from the listed one
        const Result result = run({QStringLiteral("project"), QStringLiteral("alpha"), QStringLiteral("--phone"),
                                   QStringLiteral("0711 999"), QStringLiteral("--rate"), QStringLiteral("90")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // "alpha" was matched to the listed Alpha. Had the case counted, the command would have
        // created a second project in a file alpha.ini.
        QCOMPARE(QDir(folder().projectsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Alpha.ini")});
        const records::IniFile after = project(QStringLiteral("Alpha.ini"));
        const QString section = QStringLiteral("Projektdaten");
        QCOMPARE(after.readString(section, QStringLiteral("Telefon"), QString()), QStringLiteral("0711 999"));
        QCOMPARE(after.readString(section, QStringLiteral("Satz"), QString()), QStringLiteral("90,00"));
        // Goes through the keys that were there before, including Eigenes, and leaves out the two
        // that were changed on purpose.
        for (const QString &key : before.readSection(section)) {
            if (key == QLatin1String("Telefon") || key == QLatin1String("Satz"))
                continue;
            // The two calls use different defaults: a key lost in saving gives "(fehlt)" and so
            // cannot pass for a key with an empty value.
            QCOMPARE(after.readString(section, key, QStringLiteral("(fehlt)")),
                     before.readString(section, key, QString()));
        }
        // Changing master data rewrites the file, so the recorded entries have to be shown to
        // survive with their values.
        QCOMPARE(after.readSectionValues(QStringLiteral("Erfasst")),
                 before.readSectionValues(QStringLiteral("Erfasst")));
    }

    void project_rename_movesFile()
    {
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        const records::IniFile before = project(QStringLiteral("Alpha.ini"));

        const Result result = run({QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"),
                                   QStringLiteral("Alpha Neu")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        // The file name follows the project name, so a rename leaves one file and not two. If the
        // old one stayed, the project would appear twice.
        QVERIFY(!QFileInfo::exists(projectPath(QStringLiteral("Alpha.ini"))));
        const records::IniFile after = project(QStringLiteral("Alpha_Neu.ini"));
        QCOMPARE(after.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()),
                 QStringLiteral("Alpha Neu"));
        // A running recording moves along with its start, so renaming in the middle of work is
        // allowed and loses no time.
        QCOMPARE(after.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()),
                 QStringLiteral("20240311091500"));
        QCOMPARE(after.readSectionValues(QStringLiteral("Erfasst")),
                 before.readSectionValues(QStringLiteral("Erfasst")));
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("#\u00A0Alpha Neu\n"));
    }

    void project_renameOntoExisting_refused()
    {
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);
        writeProject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        // "BETA" differs from the stored beta in case alone and still counts as taken.
        const Result result = run(
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"), QStringLiteral("BETA")});

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Dieser Projektname ist bereits vergeben.\nBitte einen anderen wählen.\n"));
        QCOMPARE(snapshot(), before);
    }

    void project_createOverFileOfAnotherProject_refused()
    {
        // the file a new project "Alpha" would use names the project "Bar"
        writeProject(QStringLiteral("Alpha.ini"),
                     QString(kAlpha).replace(QStringLiteral("Projektname=Alpha"), QStringLiteral("Projektname=Bar")));
        const auto before = snapshot();

        // The list knows the project as Bar, so Alpha counts as new; its file name, however, is
        // already in use. Going by the name alone, the command would overwrite the data of Bar.
        const Result result = run({QStringLiteral("project"), QStringLiteral("Alpha")});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QStringLiteral("gibt es schon")), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void project_fileCannotBeWritten_fails()
    {
        // longer than a file name may be
        const QString name(300, QLatin1Char('x'));

        // 300 letters pass the check of permitted characters, but common file systems allow 255
        // bytes for a file name. The failure therefore comes from writing the file and gives
        // status 1.
        const Result result = run({QStringLiteral("project"), name});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden:")),
                 qPrintable(result.err));
        // Hidden files are included in the look, so a temporary file left over from the failed
        // save would be found too.
        QCOMPARE(QDir(folder().projectsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(run({QStringLiteral("projects")}).out, QString());
    }

    void at_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("message");
        // Later on the day of the clock change. The skipped times in the rows that use it already
        // lie in the past, so they are refused for not existing and not for being in the future.
        const QDateTime springNoon(QDate(2024, 3, 31), QTime(12, 0));
        QTest::newRow("start in another year")
            << QStringList{QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"),
                           QStringLiteral("20271215080000")}
            << noon()
            << QStringLiteral("Der Start 15.12.2027, 08:00:00 liegt in der Zukunft (jetzt: 11.03.2024, 12:00:00).\n"
                              "Bitte --at prüfen.\n");
        // The clock is at 12:00:00.999, so the start is one millisecond ahead. The comparison goes
        // by whole seconds, and 12:00:01 is after 12:00:00; the message shows the current time
        // without the fraction.
        QTest::newRow("start one second ahead")
            << QStringList{QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"),
                           QStringLiteral("20240311120001")}
            << noon().addMSecs(999)
            << QStringLiteral("Der Start 11.03.2024, 12:00:01 liegt in der Zukunft (jetzt: 11.03.2024, 12:00:00).\n"
                              "Bitte --at prüfen.\n");
        // The stop lies after the start at 09:15:00 and would be valid in that respect; being an
        // hour ahead of the clock is the reason for the refusal.
        QTest::newRow("stop in the future")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                           QStringLiteral("x"),    QStringLiteral("--at"),  QStringLiteral("20240311130000")}
            << noon()
            << QStringLiteral("Der Stopp 11.03.2024, 13:00:00 liegt in der Zukunft (jetzt: 11.03.2024, 12:00:00).\n"
                              "Bitte --at prüfen.\n");
        // On this day the clock goes from 01:59:59 straight to 03:00:00, so 02:30:00 was never
        // shown. Converting it without a check would silently shift the time.
        QTest::newRow("start in the hour the clock skips")
            << QStringList{QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"),
                           QStringLiteral("20240331023000")}
            << springNoon
            << QStringLiteral("Den Zeitpunkt 31.03.2024, 02:30:00 gibt es in der Ortszeit nicht (Zeitumstellung).\n"
                              "Bitte --at prüfen.\n");
        // The lower edge of the gap: 02:00:00 is already missing. The neighbours 01:59:59 and
        // 03:00:00 are accepted, see at_aroundTheClockChange.
        QTest::newRow("stop at the first second the clock skips")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                           QStringLiteral("x"),    QStringLiteral("--at"),  QStringLiteral("20240331020000")}
            << springNoon
            << QStringLiteral("Den Zeitpunkt 31.03.2024, 02:00:00 gibt es in der Ortszeit nicht (Zeitumstellung).\n"
                              "Bitte --at prüfen.\n");
    }

    // A start or stop that lies ahead of the clock, or names a local time
    // that does not exist, is refused before any file changes.
    void at_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QDateTime, now);
        QFETCH(QString, message);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(args, now);

        // Compared before the status, because the first failed check ends the test and the text
        // says more about the cause than the number.
        QCOMPARE(result.err, message);
        QCOMPARE(result.status, 1);
        QVERIFY(result.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // The counterpart of at_refused: the last and first valid seconds around the gap, and a stamp
    // equal to the current second. The latter holds at 12:00:00.999 as well, since the fraction
    // does not count.
    void at_aroundTheClockChange_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("the second before the change")
            << QStringLiteral("20240331015959") << QDateTime(QDate(2024, 3, 31), QTime(12, 0));
        QTest::newRow("the first second after it")
            << QStringLiteral("20240331030000") << QDateTime(QDate(2024, 3, 31), QTime(12, 0));
        QTest::newRow("the clock's own second") << QStringLiteral("20240311120000") << noon().addMSecs(999);
    }

    void at_aroundTheClockChange()
    {
        QFETCH(QString, at);
        QFETCH(QDateTime, now);
        writeProject(QStringLiteral("beta.ini"), kBeta);

        const Result result = run({QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"), at}, now);

        QCOMPARE(result.status, 0);
        // The stamp is stored exactly as typed. A conversion that mixed up the two offsets would
        // show up as a difference of an hour.
        QCOMPARE(project(QStringLiteral("beta.ini")).readString(QStringLiteral("Status"), QStringLiteral("Active"), {}),
                 at);
    }

    // How dots are read. With a comma they separate thousands, and so do several dots in groups of
    // three. A single dot stands for the comma, except before exactly three digits, where both
    // readings are possible; amount_refused covers that.
    void amount_projectField_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Takes plain literals and turns them into the QString columns, in the order option,
        // value, key, stored.
        const auto row = [](const char *name, const char *option, const char *value, const char *key,
                            const char *stored) {
            QTest::newRow(name) << QString::fromUtf8(option) << QString::fromUtf8(value) << QString::fromUtf8(key)
                                << QString::fromUtf8(stored);
        };
        row("budget as the window shows it", "--budget", "1.234,50", "Budget", "1.234,50");
        row("rate as the window shows it", "--rate", "1.234,50", "Satz", "1.234,50");
        // Two dots cannot both be decimal commas, so this is not ambiguous although no comma is
        // given: 1.234.567 is stored as 1.234.567,00.
        row("millions grouped", "--budget", "1.234.567", "Budget", "1.234.567,00");
        row("plain thousands", "--budget", "5000", "Budget", "5.000,00");
        row("point as decimal comma", "--rate", "12.5", "Satz", "12,50");
        row("point before two digits", "--rate", "85.50", "Satz", "85,50");
        // Four digits are no group of thousands, so the dot is read as the comma and the amount is
        // brought to two decimals: 1.2345 becomes 1,23.
        row("point before four digits", "--rate", "1.2345", "Satz", "1,23");
        // Three digits follow the dot, but no number of thousands begins with 0. That leaves one
        // reading, and 0.500 becomes 0,50.
        row("point after a leading zero", "--budget", "0.500", "Budget", "0,50");
    }

    void amount_projectField()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);

        const Result result = run({QStringLiteral("project"), QStringLiteral("Alpha"), option, value});

        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.status, 0);
        QCOMPARE(project(QStringLiteral("Alpha.ini")).readString(QStringLiteral("Projektdaten"), key, QString()),
                 stored);
    }

    // The cost of an entry takes another way into the file than the amounts of a project, so the
    // main readings are checked for it again.
    void amount_cost_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("as the window shows it") << QStringLiteral("1.234,50") << QStringLiteral("1.234,50");
        QTest::newRow("point as decimal comma") << QStringLiteral("12.5") << QStringLiteral("12,50");
        QTest::newRow("millions grouped") << QStringLiteral("1.000.000") << QStringLiteral("1.000.000,00");
    }

    void amount_cost()
    {
        QFETCH(QString, value);
        QFETCH(QString, stored);
        writeProject(QStringLiteral("beta.ini"), kBeta);

        const Result result = run({QStringLiteral("note"), QStringLiteral("beta"), QStringLiteral("--text"),
                                   QStringLiteral("Material"), QStringLiteral("--cost"), value});

        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.status, 0);
        // The note is found under noon(), the moment of the command. The cost is quoted because of
        // its comma, and the empty part after it is the count that was not given.
        QCOMPARE(project(QStringLiteral("beta.ini"))
                     .readString(QStringLiteral("Erfasst"), QStringLiteral("20240311120000"), QString()),
                 QStringLiteral("20240311120000,,-1,\"") + stored + QStringLiteral("\",,Material"));
    }

    void amount_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        // The two helpers put the same kinds of amount into a project field and into the cost of a
        // note, which have to be refused alike.
        const auto projectArgs = [](const char *option, const char *value) {
            return QStringList{QStringLiteral("project"), QStringLiteral("Alpha"), QString::fromUtf8(option),
                               QString::fromUtf8(value)};
        };
        const auto costArgs = [](const char *value) {
            return QStringList{QStringLiteral("note"), QStringLiteral("Alpha"),  QStringLiteral("--text"),
                               QStringLiteral("x"),    QStringLiteral("--cost"), QString::fromUtf8(value)};
        };
        // Could be five thousand or five. The message offers both in a form that can be typed as
        // it is: 5.000,00 or 5,00.
        QTest::newRow("budget of thousands or units")
            << projectArgs("--budget", "5.000")
            << QStringLiteral("Ungültiger Wert für --budget: „5.000“. Erwartet: 5.000,00 oder 5,00 (der Punkt allein "
                              "ist mehrdeutig).");
        QTest::newRow("rate of thousands or units")
            << projectArgs("--rate", "12.500")
            << QStringLiteral("Ungültiger Wert für --rate: „12.500“. Erwartet: 12.500,00 oder 12,50 (der Punkt "
                              "allein ist mehrdeutig).");
        QTest::newRow("cost of thousands or units")
            << costArgs("1.000")
            << QStringLiteral("Ungültiger Wert für --cost: „1.000“. Erwartet: 1.000,00 oder 1,00 (der Punkt allein "
                              "ist mehrdeutig).");
        // The comma settles where the decimals are, yet the dot is followed by two digits and not
        // three. Dropping the dot would turn a slip into 1234,5.
        QTest::newRow("thousands misplaced before a comma")
            << projectArgs("--budget", "12.34,5")
            << QStringLiteral("Ungültiger Wert für --budget: „12.34,5“. Erwartet: ein Betrag wie 1.234,50 oder 12,5.");
        // Written in the English manner, with the comma for thousands. A dot after the comma is
        // not accepted, so the two roles are not swapped by guessing.
        QTest::newRow("point after the comma")
            << costArgs("1,234.5")
            << QStringLiteral("Ungültiger Wert für --cost: „1,234.5“. Erwartet: ein Betrag wie 1.234,50 oder 12,5.");
        // With more than one dot each group after the first needs three digits; here they have two
        // and one.
        QTest::newRow("two points out of step")
            << projectArgs("--rate", "1.23.4")
            << QStringLiteral("Ungültiger Wert für --rate: „1.23.4“. Erwartet: ein Betrag wie 1.234,50 oder 12,5.");
        // The value begins with "-" but is still taken as the value of --budget and not as an
        // option; it is refused because it is not a valid amount.
        QTest::newRow("negative budget")
            << projectArgs("--budget", "-5")
            << QStringLiteral("Ungültiger Wert für --budget: „-5“. Erwartet: ein Betrag wie 1.234,50 oder 12,5.");
    }

    // An amount whose dots can be read two ways is not guessed: the message
    // shows both readings and nothing is stored.
    void amount_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 2);
        // Takes the first line, as the usage hint follows the message. The messages in these rows
        // have no line break of their own.
        QCOMPARE(result.err.section(QLatin1Char('\n'), 0, 0), message);
        QCOMPARE(snapshot(), before);
    }

    void done_printsOneLine_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("out");
        QTest::newRow("start") << QStringList{QStringLiteral("start"), QStringLiteral("beta")}
                               << QStringLiteral("Erfassung auf „beta“ gestartet: 11.03.2024, 12:00:00.");
        // Typed as "alpha", reported as "Alpha": the message uses the stored name. From 09:15:00
        // to 10:45:00 makes 1:30 h.
        QTest::newRow("stop") << QStringList{QStringLiteral("stop"),   QStringLiteral("alpha"),
                                             QStringLiteral("--text"), QStringLiteral("Konzept"),
                                             QStringLiteral("--at"),   QStringLiteral("20240311104500")}
                              << QStringLiteral("Erfassung auf „Alpha“ gespeichert: 11.03.2024, 09:15:00 bis "
                                                "11.03.2024, 10:45:00, Dauer 1:30 h.");
        QTest::newRow("note") << QStringList{QStringLiteral("note"), QStringLiteral("beta"), QStringLiteral("--text"),
                                             QStringLiteral("Porto")}
                              << QStringLiteral("Notiz auf „beta“ gespeichert: 11.03.2024, 12:00:00.");
        // The line names cost and count because they were given, and adds that the recording goes
        // on, so the user does not take the note for a stop.
        QTest::newRow("note with cost beside a running recording")
            << QStringList{QStringLiteral("note"),    QStringLiteral("Alpha"),  QStringLiteral("--text"),
                           QStringLiteral("Porto"),   QStringLiteral("--cost"), QStringLiteral("1,45"),
                           QStringLiteral("--count"), QStringLiteral("2")}
            << QStringLiteral("Notiz auf „Alpha“ gespeichert: 11.03.2024, 12:00:00, Kosten 1,45 €, Stk. 2; die "
                              "Erfassung seit 11.03.2024, 09:15:00 läuft weiter.");
        QTest::newRow("new project") << QStringList{QStringLiteral("project"), QStringLiteral("Gamma")}
                                     << QStringLiteral("Projekt „Gamma“ angelegt.");
        QTest::newRow("changed project") << QStringList{QStringLiteral("project"), QStringLiteral("beta"),
                                                        QStringLiteral("--rate"), QStringLiteral("90")}
                                         << QStringLiteral("Projektdaten von „beta“ gespeichert.");
        // The old name is shown as stored, "beta", and not as typed, and the new one as typed.
        QTest::newRow("renamed project") << QStringList{QStringLiteral("project"), QStringLiteral("BETA"),
                                                        QStringLiteral("--rename"), QStringLiteral("Beta Zwei")}
                                         << QStringLiteral("Projekt „beta“ umbenannt in „Beta Zwei“.");
    }

    // A command that did its work says so in one line on stdout.
    void done_printsOneLine()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, out);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);

        const Result result = run(args);

        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.status, 0);
        // Compares the whole output, so a second line or a missing line break would fail as well.
        QCOMPARE(result.out, out + QLatin1Char('\n'));
    }

    void savedChange_reportedByTheHandler_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("key"); // section/key that the command wrote
        QTest::addColumn<QString>("value");
        // One row for each command that saves a project file. The value is what must be in the
        // file once it can be read again.
        QTest::newRow("note") << QStringList{QStringLiteral("note"),   QStringLiteral("beta"),
                                             QStringLiteral("--text"), QStringLiteral("Porto"),
                                             QStringLiteral("--cost"), QStringLiteral("49")}
                              << QStringLiteral("beta.ini") << QStringLiteral("Erfasst/20240311120000")
                              << QStringLiteral("20240311120000,,-1,\"49,00\",,Porto");
        QTest::newRow("start") << QStringList{QStringLiteral("start"), QStringLiteral("beta")}
                               << QStringLiteral("beta.ini") << QStringLiteral("Status/Active")
                               << QStringLiteral("20240311120000");
        QTest::newRow("stop") << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                             QStringLiteral("Konzept")}
                              << QStringLiteral("Alpha.ini") << QStringLiteral("Erfasst/20240311091500")
                              << QStringLiteral("20240311120000,,0,,,Konzept");
        QTest::newRow("project") << QStringList{QStringLiteral("project"), QStringLiteral("beta"),
                                                QStringLiteral("--phone"), QStringLiteral("0711 1")}
                                 << QStringLiteral("beta.ini") << QStringLiteral("Projektdaten/Telefon")
                                 << QStringLiteral("0711 1");
    }

    // The file cannot be read right after a save that succeeded: the
    // handler's own result decides, so the command reports the save (a
    // retry would store the entry twice).
    void savedChange_reportedByTheHandler()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, value);
        writeProject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeProject(QStringLiteral("beta.ini"), kBeta);

        // Declared outside the block, because the result is checked after the fault object is
        // gone.
        Result result;
        {
            // In force until the end of the block. The block is needed: the file is read again
            // further down, which must not happen while the fault is active.
            const ReadFaultAfterSave fault(projectPath(file));
            result = run(args);
            // These two checks guard the test itself: the fault has to have struck during the
            // command, and the file has to be unreadable at this point. Otherwise the test would
            // pass without having tried the case.
            QVERIFY(ReadFaultAfterSave::replaced());
            QVERIFY(!QFile(projectPath(file)).open(QIODevice::ReadOnly));
        }

        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(result.status, 0);
        QVERIFY(!result.out.isEmpty());
        // The first part of the key before the slash is the section, the rest the key:
        // "Erfasst/20240311120000" reads 20240311120000 from [Erfasst]. This shows that the
        // success that was reported is true.
        QCOMPARE(
            project(file).readString(key.section(QLatin1Char('/'), 0, 0), key.section(QLatin1Char('/'), 1), QString()),
            value);
    }
};

// Supplies a main() with a QCoreApplication, so the tests run without a display. The moc file has
// to be included below because the class with Q_OBJECT is declared in a source file and not in a
// header.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
