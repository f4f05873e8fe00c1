// The command line against a temporary data folder: each command through
// the window's handlers, the files it leaves and its exit status.

#include "commandfixture.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "testfiles.h"

#include <memory>
#include <sys/stat.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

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

const QString kRunning = QStringLiteral("[Status]\nActive=20240311091500\n\n");

const QString kBeta = QStringLiteral("[Projektdaten]\n"
                                     "Projektname=beta\n"
                                     "\n"
                                     "[Erfasst]\n"
                                     "20240301090000=20240301093000,,0,,,Vorbereitung\n"
                                     "\n");


} // namespace

class CommandLineTest : public QObject, public CommandFixture
{
    Q_OBJECT

private:
    void writeproject(const QString &file, const QString &text) { testfiles::writeproject(projectpath(file), text); }
    void writeconfig(const QByteArray &text) { testfiles::writebytes(folder().configPath(), text); }
    void writecategories() { writeconfig("[Kategorien]\r\nA=Allgemeines\r\nB=Beratung\r\nM=Material\r\n"); }
    records::IniFile project(const QString &file) const { return records::IniFile::openProject(projectpath(file)); }

    // Every file of the data folder with its bytes, to show that a refused
    // command changed nothing.
    QMap<QString, QByteArray> snapshot() const
    {
        QMap<QString, QByteArray> files;
        const QDir projects(folder().projectsFolder());
        for (const QString &name : projects.entryList(QDir::Files))
            files.insert(name, testfiles::readbytes(projects.filePath(name)));
        files.insert(QStringLiteral("hrconfig.ini"), testfiles::readbytes(folder().configPath()));
        return files;
    }

private Q_SLOTS:
    void init() { makefolder(); }

    void usage_refused_data()
    {
        QTest::addColumn<QStringList>("args");
        const auto row = [](const char *name, const QStringList &args) { QTest::newRow(name) << args; };
        row("no command", {});
        row("unknown command", {QStringLiteral("frobnicate")});
        row("unknown option", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--bogus")});
        row("option of another command",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x")});
        row("value missing at the end", {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text")});
        row("name missing", {QStringLiteral("start")});
        row("extra argument", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("beta")});
        row("stamp of 13 digits", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"),
                                   QStringLiteral("2024031109150")});
        row("stamp of an impossible date", {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"),
                                            QStringLiteral("20240230120000")});
        row("stamp given twice",
            {QStringLiteral("start"), QStringLiteral("Alpha"), QStringLiteral("--at"), QStringLiteral("20240311091500"),
             QStringLiteral("--at"), QStringLiteral("20240311091600")});
        row("stop without text", {QStringLiteral("stop"), QStringLiteral("Alpha")});
        row("category that is no letter", {QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                           QStringLiteral("x"), QStringLiteral("--category"), QStringLiteral("1")});
        row("unit not offered",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--unit"), QStringLiteral("10")});
        row("fixed and not fixed", {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--fixed"),
                                    QStringLiteral("--no-fixed")});
        row("cost that the field refuses", {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                            QStringLiteral("x"), QStringLiteral("--cost"), QStringLiteral("abc")});
        row("cost that is no amount", {QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                       QStringLiteral("x"), QStringLiteral("--cost"), QStringLiteral("1,2,3")});
        row("count with a letter", {QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                    QStringLiteral("x"), QStringLiteral("--count"), QStringLiteral("3x")});
        row("rate with a letter",
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rate"), QStringLiteral("85 Euro")});
        row("new name with a slash", {QStringLiteral("project"), QStringLiteral("a/b")});
        row("new name with a dot", {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"),
                                    QStringLiteral("Alpha.2")});
    }

    void usage_refused()
    {
        QFETCH(QStringList, args);
        writecategories();
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 2);
        QVERIFY2(result.err.contains(QStringLiteral("Aufruf: horalis")), qPrintable(result.err));
        QVERIFY(result.out.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    void help_printsUsage()
    {
        const Result result = run({QStringLiteral("--help")});
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.startsWith(QStringLiteral("Aufruf: horalis")));
    }

    void projects_listsSelectorItemsWithRunningMark()
    {
        writeproject(QStringLiteral("Zeta.ini"), QStringLiteral("[Projektdaten]\nProjektname=Zeta\n"));
        writeproject(QStringLiteral("beta.ini"), kBeta);
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeproject(QStringLiteral("kaputt.ini"), QStringLiteral("[Projektdaten]\nEMail=x@y.example\n"));
        const auto before = snapshot();

        const Result result = run({QStringLiteral("projects")});

        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QStringLiteral("#\u00A0Alpha\nbeta\nPRÜFEN! kaputt.ini\nZeta\n"));
        QVERIFY(result.err.isEmpty());
        QCOMPARE(snapshot(), before);
    }

    // A project file that cannot be read is there: say so, and leave it.
    void unreadableProject_refused_data()
    {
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
        const QString path = projectpath(QStringLiteral("Gamma.ini"));
        QVERIFY(QDir().mkpath(folder().projectsFolder()));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Das Projekt „Gamma“ kann nicht geöffnet werden:\n") +
                                 QDir::toNativeSeparators(path) +
                                 QStringLiteral("\nDie Datei kann nicht gelesen werden. "
                                                "Unter diesem Namen liegt keine gewöhnliche Datei.\n"));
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
        QTest::newRow("rename") << QStringList{QStringLiteral("project"), QStringLiteral("Gamma"),
                                               QStringLiteral("--rename"), QStringLiteral("Delta")};
    }

    void unknownProject_refused()
    {
        QFETCH(QStringList, args);
        writeproject(QStringLiteral("Alpha.ini"), kAlpha);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Das Projekt „Gamma“ gibt es nicht.\n"));
        QCOMPARE(snapshot(), before);
    }

    void start_storesActive_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("active");
        QTest::newRow("now") << QStringList{} << QStringLiteral("20240311120000");
        QTest::newRow("at a given stamp") << QStringList{QStringLiteral("--at"), QStringLiteral("20240311091500")}
                                          << QStringLiteral("20240311091500");
    }

    void start_storesActive()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, active);
        writeproject(QStringLiteral("beta.ini"), kBeta);

        const Result result = run(QStringList{QStringLiteral("start"), QStringLiteral("beta")} + extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("beta.ini"));
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()), active);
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
        QTest::newRow("stamp of a stored entry")
            << QStringList{QStringLiteral("start"), QStringLiteral("beta"), QStringLiteral("--at"),
                           QStringLiteral("20240301090000")}
            << QStringLiteral("Unter dem Zeitstempel 01.03.2024, 09:00:00 ist schon ein Eintrag gespeichert.");
    }

    void start_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeproject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void stop_savesEntry_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QString>("value");
        QTest::newRow("text only") << QStringList{QStringLiteral("--text"), QStringLiteral("Konzept")}
                                   << QStringLiteral("20240311101500,,0,,,Konzept");
        QTest::newRow("every field")
            << QStringList{QStringLiteral("--text"),     QStringLiteral("Konzept besprochen"),
                           QStringLiteral("--text"),     QStringLiteral("Angebot, Entwurf"),
                           QStringLiteral("--category"), QStringLiteral("b"),
                           QStringLiteral("--cost"),     QStringLiteral("12,5"),
                           QStringLiteral("--count"),    QStringLiteral("3"),
                           QStringLiteral("--unbilled")}
            << QStringLiteral("20240311101500,B,-1,\"12,50\",3,\"Konzept besprochen\",\"Angebot, Entwurf\"");
        QTest::newRow("cost with thousands") << QStringList{QStringLiteral("--text"), QStringLiteral("Reise"),
                                                            QStringLiteral("--cost"), QStringLiteral("1.234,5")}
                                             << QStringLiteral("20240311101500,,0,\"1.234,50\",,Reise");
        QTest::newRow("line break in a text")
            << QStringList{QStringLiteral("--text"), QStringLiteral("Zeile 1\nZeile 2")}
            << QStringLiteral("20240311101500,,0,,,\"Zeile 1\",\"Zeile 2\"");
    }

    void stop_savesEntry()
    {
        QFETCH(QStringList, extra);
        QFETCH(QString, value);
        writecategories();
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);

        const Result result = run(QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--at"),
                                              QStringLiteral("20240311101500")} +
                                  extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("Alpha.ini"));
        QVERIFY(!file.valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")),
                 (QStringList{QStringLiteral("20240301090000"), QStringLiteral("20240311091500")}));
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311091500"), QString()), value);
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("Alpha\n"));
    }

    void stop_atTheCommandsMoment()
    {
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);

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
        QTest::newRow("stop before the start")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), text,
                           QStringLiteral("x"),    QStringLiteral("--at"),  QStringLiteral("20240311091459")}
            << QStringLiteral(
                   "Der Stopp 11.03.2024, 09:14:59 liegt vor dem Start der Erfassung 11.03.2024, 09:15:00.\n");
        QTest::newRow("unknown category")
            << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"),      text,
                           QStringLiteral("x"),    QStringLiteral("--category"), QStringLiteral("q")}
            << QStringLiteral(
                   "Die Kategorie „q“ gibt es nicht.\nVorhanden: A: Allgemeines, B: Beratung, M: Material\n");
        QTest::newRow("blank text") << QStringList{QStringLiteral("stop"), QStringLiteral("Alpha"), text,
                                                   QStringLiteral("  ")}
                                    << QStringLiteral("Ohne Notiz ist das Speichern einer Erfassung sinnlos.\n\n"
                                                      "Bitte Eintrag ergänzen und nochmal versuchen.\n");
    }

    void stop_refused()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        writecategories();
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeproject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(args);

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, message);
        QCOMPARE(snapshot(), before);
    }

    void stop_invalidRunningStart_refused()
    {
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + QStringLiteral("[Status]\nActive=heute früh\n"));
        const auto before = snapshot();

        const Result result =
            run({QStringLiteral("stop"), QStringLiteral("Alpha"), QStringLiteral("--text"), QStringLiteral("x")});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QStringLiteral("keinen gültigen Start")), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void note_idle_storedFirst()
    {
        writecategories();
        writeproject(QStringLiteral("beta.ini"), kBeta);

        const Result result =
            run({QStringLiteral("note"), QStringLiteral("beta"), QStringLiteral("--text"), QStringLiteral("Porto"),
                 QStringLiteral("--cost"), QStringLiteral("1,45"), QStringLiteral("--count"), QStringLiteral("2"),
                 QStringLiteral("--category"), QStringLiteral("m")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("beta.ini"));
        QCOMPARE(file.readSection(QStringLiteral("Erfasst")),
                 (QStringList{QStringLiteral("20240311120000"), QStringLiteral("20240301090000")}));
        QCOMPARE(file.readString(QStringLiteral("Erfasst"), QStringLiteral("20240311120000"), QString()),
                 QStringLiteral("20240311120000,M,-1,\"1,45\",2,Porto"));
        QVERIFY(!file.valueExists(QStringLiteral("Status"), QStringLiteral("Active")));
    }

    void note_besideRunningRecording_leavesItUntouched()
    {
        writecategories();
        const QString buffer = QStringLiteral("20240311091500,A,0,\"5,00\",1,\"laufende Arbeit\"");
        writeproject(QStringLiteral("Alpha.ini"), kAlpha.chopped(1) + QStringLiteral("20240311091500=") + buffer +
                                                      QStringLiteral("\n\n") + kRunning);

        const Result result = run({QStringLiteral("note"), QStringLiteral("Alpha"), QStringLiteral("--text"),
                                   QStringLiteral("Material"), QStringLiteral("--cost"), QStringLiteral("30")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("Alpha.ini"));
        QCOMPARE(file.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()),
                 QStringLiteral("20240311091500"));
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
        QTest::newRow("stored entry") << QStringLiteral("beta") << QDateTime(QDate(2024, 3, 1), QTime(9, 0, 0, 400))
                                      << QStringLiteral("Unter dem Zeitstempel 01.03.2024, 09:00:00");
        QTest::newRow("start of the running recording")
            << QStringLiteral("Alpha") << QDateTime(QDate(2024, 3, 11), QTime(9, 15, 0))
            << QStringLiteral("Unter dem Zeitstempel 11.03.2024, 09:15:00");
    }

    void note_sameSecondAsAnEntry_refused()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, now);
        QFETCH(QString, message);
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        writeproject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result =
            run({QStringLiteral("note"), name, QStringLiteral("--text"), QStringLiteral("zweiter")}, now);

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(message), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void config_completesAndPrintsPath()
    {
        const Result result = run({QStringLiteral("config")});

        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, QDir::toNativeSeparators(folder().configPath()) + QLatin1Char('\n'));
        const records::IniFile config = records::IniFile::openConfig(folder().configPath());
        QVERIFY(config.existed());
        QCOMPARE(config.readString(QStringLiteral("Allgemein"), QStringLiteral("internersatz"), QString()),
                 QStringLiteral("1,00"));
        QVERIFY(!config.readSection(QStringLiteral("Kategorien")).isEmpty());
    }

    void config_keepsPresentValues()
    {
        writeconfig("[Allgemein]\r\ninternersatz=42,00\r\n\r\n[Kategorien]\r\nX=Extra\r\n");

        const Result result = run({QStringLiteral("config")});

        QCOMPARE(result.status, 0);
        const records::IniFile config = records::IniFile::openConfig(folder().configPath());
        QCOMPARE(config.readString(QStringLiteral("Allgemein"), QStringLiteral("internersatz"), QString()),
                 QStringLiteral("42,00"));
        QVERIFY(config.valueExists(QStringLiteral("Allgemein"), QStringLiteral("mindestbudget")));
        QCOMPARE(config.readSection(QStringLiteral("Kategorien")), QStringList{QStringLiteral("X")});
    }

    void project_create_data()
    {
        QTest::addColumn<QStringList>("extra");
        QTest::addColumn<QStringList>("expected"); // key=value lines that must be in [Projektdaten]
        QTest::newRow("defaults of a new project")
            << QStringList{}
            << QStringList{QStringLiteral("Satz=1,00"), QStringLiteral("Budget=10,00"), QStringLiteral("Fest=0"),
                           QStringLiteral("Teiler=0"),  QStringLiteral("Kommentar="),   QStringLiteral("Anschrift=")};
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
        QTest::newRow("point in a rate is the decimal comma")
            << QStringList{QStringLiteral("--rate"), QStringLiteral("12.5")}
            << QStringList{QStringLiteral("Satz=12,50")};
        QTest::newRow("fixed price typed after the switch")
            << QStringList{QStringLiteral("--fixed"), QStringLiteral("--rate"), QStringLiteral("5000"),
                           QStringLiteral("--budget"), QStringLiteral("85")}
            << QStringList{QStringLiteral("Fest=1"), QStringLiteral("Satz=5.000,00"), QStringLiteral("Budget=85,00")};
    }

    void project_create()
    {
        QFETCH(QStringList, extra);
        QFETCH(QStringList, expected);
        writeproject(QStringLiteral("Alpha.ini"), kAlpha);
        const QByteArray alpha = testfiles::readbytes(projectpath(QStringLiteral("Alpha.ini")));

        const Result result = run(QStringList{QStringLiteral("project"), QStringLiteral("Neues Projekt")} + extra);

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        const records::IniFile file = project(QStringLiteral("Neues_Projekt.ini"));
        const QStringList lines = file.readSectionValues(QStringLiteral("Projektdaten"));
        QVERIFY(lines.contains(QStringLiteral("Projektname=Neues Projekt")));
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not in ") + lines.join(u'|')));
        QCOMPARE(testfiles::readbytes(projectpath(QStringLiteral("Alpha.ini"))), alpha);
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("Alpha\nNeues Projekt\n"));
    }

    void project_firstInNewDataFolder_makesFolders()
    {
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
        writeproject(QStringLiteral("Alpha.ini"), kAlpha);
        const records::IniFile before = project(QStringLiteral("Alpha.ini"));

        // the name as typed differs in case from the listed one
        const Result result = run({QStringLiteral("project"), QStringLiteral("alpha"), QStringLiteral("--phone"),
                                   QStringLiteral("0711 999"), QStringLiteral("--rate"), QStringLiteral("90")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QCOMPARE(QDir(folder().projectsFolder()).entryList(QDir::Files), QStringList{QStringLiteral("Alpha.ini")});
        const records::IniFile after = project(QStringLiteral("Alpha.ini"));
        const QString section = QStringLiteral("Projektdaten");
        QCOMPARE(after.readString(section, QStringLiteral("Telefon"), QString()), QStringLiteral("0711 999"));
        QCOMPARE(after.readString(section, QStringLiteral("Satz"), QString()), QStringLiteral("90,00"));
        for (const QString &key : before.readSection(section)) {
            if (key == QLatin1String("Telefon") || key == QLatin1String("Satz"))
                continue;
            QCOMPARE(after.readString(section, key, QStringLiteral("(fehlt)")),
                     before.readString(section, key, QString()));
        }
        QCOMPARE(after.readSectionValues(QStringLiteral("Erfasst")),
                 before.readSectionValues(QStringLiteral("Erfasst")));
    }

    void project_rename_movesFile()
    {
        writeproject(QStringLiteral("Alpha.ini"), kAlpha + kRunning);
        const records::IniFile before = project(QStringLiteral("Alpha.ini"));

        const Result result = run({QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"),
                                   QStringLiteral("Alpha Neu")});

        QCOMPARE(result.status, 0);
        QVERIFY2(result.err.isEmpty(), qPrintable(result.err));
        QVERIFY(!QFileInfo::exists(projectpath(QStringLiteral("Alpha.ini"))));
        const records::IniFile after = project(QStringLiteral("Alpha_Neu.ini"));
        QCOMPARE(after.readString(QStringLiteral("Projektdaten"), QStringLiteral("Projektname"), QString()),
                 QStringLiteral("Alpha Neu"));
        QCOMPARE(after.readString(QStringLiteral("Status"), QStringLiteral("Active"), QString()),
                 QStringLiteral("20240311091500"));
        QCOMPARE(after.readSectionValues(QStringLiteral("Erfasst")),
                 before.readSectionValues(QStringLiteral("Erfasst")));
        QCOMPARE(run({QStringLiteral("projects")}).out, QStringLiteral("#\u00A0Alpha Neu\n"));
    }

    void project_renameOntoExisting_refused()
    {
        writeproject(QStringLiteral("Alpha.ini"), kAlpha);
        writeproject(QStringLiteral("beta.ini"), kBeta);
        const auto before = snapshot();

        const Result result = run(
            {QStringLiteral("project"), QStringLiteral("Alpha"), QStringLiteral("--rename"), QStringLiteral("BETA")});

        QCOMPARE(result.status, 1);
        QCOMPARE(result.err, QStringLiteral("Dieser Projektname ist bereits vergeben.\nBitte einen anderen wählen.\n"));
        QCOMPARE(snapshot(), before);
    }

    void project_createOverFileOfAnotherProject_refused()
    {
        // the file a new project "Alpha" would use names the project "Bar"
        writeproject(QStringLiteral("Alpha.ini"),
                     QString(kAlpha).replace(QStringLiteral("Projektname=Alpha"), QStringLiteral("Projektname=Bar")));
        const auto before = snapshot();

        const Result result = run({QStringLiteral("project"), QStringLiteral("Alpha")});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.contains(QStringLiteral("gibt es schon")), qPrintable(result.err));
        QCOMPARE(snapshot(), before);
    }

    void project_fileCannotBeWritten_fails()
    {
        // longer than a file name may be
        const QString name(300, QLatin1Char('x'));

        const Result result = run({QStringLiteral("project"), name});

        QCOMPARE(result.status, 1);
        QVERIFY2(result.err.startsWith(QStringLiteral("Die Datei konnte nicht gespeichert werden:")),
                 qPrintable(result.err));
        QCOMPARE(QDir(folder().projectsFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        QCOMPARE(run({QStringLiteral("projects")}).out, QString());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "commandline_test.moc"
