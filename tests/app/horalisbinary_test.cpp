// The horalis program started as a process: main() hands the command line
// over, the exit status arrives, and stdout carries UTF-8.

#include "records/datafolder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// Starts the built program as a child process and checks what a caller of it sees: exit status,
// stdout and stderr. The path goes through run(), which takes arguments, an environment and
// optionally another program file, and hands back one Result that the slots compare. Tests that
// need project data write it into a temporary folder of their own and pass that with --data, so
// nothing carries over from one slot to the next. The last groups are compiled in only when the
// build defines the paths of the window module or the manual page.
class HoralisBinaryTest : public QObject
{
    Q_OBJECT

private:
    struct Result final
    {
        // Stays -1 when the program did not end normally. The tests expect 0, 1 or 2, so a crash
        // or a timeout cannot pass for a real exit status.
        int status = -1;
        QByteArray out;
        QByteArray err;
    };

    // An empty `program` means the built binary; the module tests pass the path of a copy instead.
    // The caller's environment replaces the inherited one completely, so a test that wants to
    // change single variables starts from systemEnvironment().
    static Result run(const QStringList &args,
                      const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
                      const QString &program = QString())
    {
        Result result;
#ifdef HORALIS_BINARY
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program.isEmpty() ? QStringLiteral(HORALIS_BINARY) : program, args);
        // False covers a program that could not be started as well as one still running after 60
        // seconds. In these cases and after a crash the default Result goes back, with empty
        // outputs, so a failing test then shows -1 and no error text.
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
            return result;
        result.status = process.exitCode();
        result.out = process.readAllStandardOutput();
        result.err = process.readAllStandardError();
#else
        // Without a binary the parameters have no use; this keeps the compiler from warning about
        // them. The default Result is returned, but initTestCase() skips the slots before they
        // would compare it.
        Q_UNUSED(args)
        Q_UNUSED(environment)
        Q_UNUSED(program)
#endif
        return result;
    }

    // A data folder with an output folder and the project "Demo" of one entry.
    static void writeDemo(const QString &path)
    {
        const records::DataFolder folder(path);
        QVERIFY(QDir(path).mkpath(QStringLiteral("Ausgabe")));
        // The quotes hold 12,50 together as one value, since the comma also separates the fields
        // of an entry.
        testfiles::writeProject(folder.projectsFolder() + QStringLiteral("Demo.ini"),
                                QStringLiteral("[Projektdaten]\nProjektname=Demo\nSatz=60,00\nTeiler=0\n\n"
                                               "[Erfasst]\n20240305100000=20240305110000,,0,\"12,50\",1,Entwurf\n"));
    }

    // Copies `from` to `to`, making its folder, executable as the original.
    static bool copyFile(const QString &from, const QString &to)
    {
        // The folder comes first because QFile::copy() does not create it. The copy also fails if
        // `to` exists already, and the && chain then reports false without touching the
        // permissions.
        return QDir().mkpath(QFileInfo(to).absolutePath()) && QFile::copy(from, to) &&
               QFile::setPermissions(to, QFile::permissions(from));
    }

private Q_SLOTS:
    void initTestCase()
    {
#ifndef HORALIS_BINARY
        // A skip in initTestCase() skips the test slots too, so they are reported as skipped and
        // not as failures with status -1.
        QSKIP("the program is not built in this configuration");
#endif
    }

    void exitStatus_data()
    {
        // The expected texts are raw bytes, so a wrong output encoding shows: \xC2\xA0 is the
        // no-break space and \xC3\xBC the letter ü in UTF-8. A hex escape swallows hex digits that
        // follow it, so a text going on with a digit or a letter from a to f needs a split
        // literal.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("errStart");
        QTest::newRow("listing in UTF-8") << QStringList{QStringLiteral("projects")} << 0
                                          << QByteArray("#\xC2\xA0M\xC3\xBCller Bau\n") << QByteArray();
        QTest::newRow("unknown project") << QStringList{QStringLiteral("start"), QStringLiteral("Gamma")} << 1
                                         << QByteArray()
                                         << QByteArray("Das Projekt \xE2\x80\x9EGamma\xE2\x80\x9C gibt es nicht.\n");
        QTest::newRow("wrong usage") << QStringList{QStringLiteral("frobnicate")} << 2 << QByteArray()
                                     << QByteArray("Unbekannter Befehl: frobnicate\nAufruf: horalis");
    }

    void exitStatus()
    {
        QFETCH(QStringList, command);
        QFETCH(int, status);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, errStart);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const records::DataFolder folder(dir.path());
        // The umlaut stands in the file name and in the content. The file name has an underscore
        // where the expected listing has a space.
        testfiles::writeProject(folder.projectsFolder() + QStringLiteral("Müller_Bau.ini"),
                                QStringLiteral("[Projektdaten]\nProjektname=Müller Bau\n\n[Status]\n"
                                               "Active=20240311091500\n"));

        const Result result = run(QStringList{QStringLiteral("--data"), dir.path()} + command);

        QCOMPARE(result.status, status);
        QCOMPARE(result.out, out);
        // Only the beginning is compared, because the usage text goes on after "Aufruf: horalis".
        // An empty errStart matches anything, so the listing row says nothing about stderr.
        QVERIFY2(result.err.startsWith(errStart), result.err.constData());
    }

    void dataWithoutFolder_isWrongUsage()
    {
        // Here --data is the last argument and has no value; the expected status is the same 2 as
        // for an unknown command.
        const Result result = run({QStringLiteral("--data")});
        QCOMPARE(result.status, 2);
    }

    void windowWithoutDesktop_data()
    {
        QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, empty for unset
        QTest::newRow("no display named") << QString();
        QTest::newRow("a platform that cannot start") << QStringLiteral("xcb");
    }

    // Without a desktop the window cannot open: a German message that points
    // to the commands, and status 1 instead of an abort.
    void windowWithoutDesktop()
    {
        QFETCH(QString, platform);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The tests may themselves run in a desktop session or with a platform set, for example
        // offscreen, and the child would inherit that and could open its window. The removal has
        // to come before the insert below, or the row with "xcb" would lose its value again.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        if (!platform.isEmpty())
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

        const Result result = run({QStringLiteral("--data"), dir.path()}, environment);

        QCOMPARE(result.status, 1);
        QCOMPARE(QString::fromUtf8(result.err),
                 QStringLiteral("Das Fenster von Horalis braucht eine grafische Oberfläche (Desktop), und hier ist "
                                "keine erreichbar.\n"
                                "Ohne Fenster arbeiten die Befehle, z. B. „horalis projects“ oder „horalis start "
                                "NAME“;\nalle Befehle zeigt „horalis --help“.\n"));
        // The message belongs on stderr alone, so a script reading stdout gets nothing.
        QVERIFY(result.out.isEmpty());
    }

    // The document commands draw with fonts but show no window: without a
    // desktop or a runtime folder they say only the written file's path.
    void documentWithoutDesktop_printsOnlyThePath_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::newRow("invoice") << QStringLiteral("invoice") << QStringLiteral("Rechnung TESTDRUCK-Demo.pdf");
        QTest::newRow("expenses") << QStringLiteral("expenses") << QStringLiteral("Auslagen-Demo.pdf");
    }
    void documentWithoutDesktop_printsOnlyThePath()
    {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeDemo(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // XDG_RUNTIME_DIR goes as well, because Qt prints a warning to stderr when it has to do
        // without it, and the test below wants stderr empty.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
            environment.remove(QString::fromLatin1(name));

        const Result result = run({QStringLiteral("--data"), dir.path(), command, QStringLiteral("Demo")}, environment);

        // Checked before the status, so that a failure shows the program's own message and not
        // just two numbers.
        QVERIFY2(result.err.isEmpty(), result.err.constData());
        QCOMPARE(result.status, 0);
        // The folder in front differs in each run, so only the end of the path is compared. The
        // newline is part of it: nothing may follow the path.
        QVERIFY(result.out.endsWith(QByteArray(file.toUtf8() + '\n')));
    }

#if defined(HORALIS_BINARY) && defined(HORALIS_WINDOW_MODULE)
    // The program's own libraries: Qt Core, none of the window's. The
    // dynamic loader lists what it would load and runs nothing (glibc).
    void program_linksNoWindowLibraries()
    {
#ifndef Q_OS_LINUX
        QSKIP("the loader's listing is glibc's");
#endif
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
        // No arguments would normally mean the window, but the loader prints its listing and exits
        // before main() runs.
        const Result result = run({}, environment);
        QCOMPARE(result.status, 0);
        // Shows that a listing came at all. With an empty output the checks for absent libraries
        // below would pass without proving anything.
        QVERIFY2(result.out.contains("libQt6Core"), result.out.constData());
        for (const char *library : {"libQt6Gui", "libQt6Widgets", "libqpdf"})
            QVERIFY2(!result.out.contains(library), library);
    }

    // A program without its window module: the small commands work, the
    // window and the documents say in German which file is missing.
    void programWithoutModule_data()
    {
        // The status also picks the checks in programWithoutModule(): 0 expects the listing, 1 the
        // message about the missing file. An empty command opens the window.
        QTest::addColumn<QStringList>("command");
        QTest::addColumn<int>("status");
        QTest::newRow("the window") << QStringList() << 1;
        QTest::newRow("a document") << QStringList{QStringLiteral("invoice"), QStringLiteral("Demo")} << 1;
        QTest::newRow("a small command") << QStringList{QStringLiteral("projects")} << 0;
    }
    void programWithoutModule()
    {
        QFETCH(QStringList, command);
        QFETCH(int, status);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeDemo(dir.path());
        const QString program = dir.filePath(QStringLiteral("bin/horalis"));
        // Only the executable is copied, so the folder where it looks for its module, relative to
        // itself, does not exist.
        QVERIFY(copyFile(QStringLiteral(HORALIS_BINARY), program));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With a platform that needs no display, status 1 can only be put down to the module and
        // not to a missing desktop.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const Result result = run(QStringList{QStringLiteral("--data"), dir.path()} + command, environment, program);

        QCOMPARE(result.status, status);
        if (status == 0) {
            QCOMPARE(result.out, QByteArray("Demo\n"));
            QVERIFY2(result.err.isEmpty(), result.err.constData());
            return;
        }
        // The module folder is given relative to "bin", and cleanPath() resolves the steps
        // upwards: with a value such as ../lib, bin/../lib becomes lib. The message is expected to
        // name the path in this resolved form.
        const QString expectedPath =
            QDir::cleanPath(dir.filePath(QStringLiteral("bin/") + QStringLiteral(HORALIS_WINDOW_MODULE_DIR)) +
                            QLatin1Char('/') + QFileInfo(QStringLiteral(HORALIS_WINDOW_MODULE)).fileName());
        const QString err = QString::fromUtf8(result.err);
        QVERIFY2(err.startsWith(QStringLiteral("Horalis ist unvollständig installiert: Das Fenstermodul\n") +
                                QDir::toNativeSeparators(expectedPath) + QLatin1Char('\n')),
                 result.err.constData());
        QVERIFY(result.out.isEmpty());
    }

    // Installed, the program finds its module in the library folder beside
    // its "bin" folder, wherever the installation lies.
    void installedProgram_findsModule()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        writeDemo(dir.path());
        const QString program = dir.filePath(QStringLiteral("bin/horalis"));
        QVERIFY(copyFile(QStringLiteral(HORALIS_BINARY), program));
        // The module goes to the very path that programWithoutModule() expects in the error
        // message, so the two tests hold the lookup from both sides. Invoice is the command that
        // fails there without the module.
        QVERIFY(
            copyFile(QStringLiteral(HORALIS_WINDOW_MODULE),
                     QDir::cleanPath(dir.filePath(QStringLiteral("bin/") + QStringLiteral(HORALIS_WINDOW_MODULE_DIR))) +
                         QLatin1Char('/') + QFileInfo(QStringLiteral(HORALIS_WINDOW_MODULE)).fileName()));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        const Result result =
            run({QStringLiteral("--data"), dir.path(), QStringLiteral("invoice"), QStringLiteral("Demo")}, environment,
                program);

        QVERIFY2(result.err.isEmpty(), result.err.constData());
        QCOMPARE(result.status, 0);
        QVERIFY(result.out.endsWith("Rechnung TESTDRUCK-Demo.pdf\n"));
    }
#endif

#ifdef HORALIS_MANUAL_PAGE
    // The manual page, as groff sets it, shows every command with the
    // usage line that --help prints, and groff has nothing to warn about.
    void manualPage_showsEveryUsageLine()
    {
        QProcess preconv;
        QProcess groff;
        preconv.setStandardOutputProcess(&groff);
        // The pipe between the two processes has to be set up before either starts. preconv turns
        // the UTF-8 page into the escapes that groff reads.
        preconv.start(QStringLiteral("preconv"), {QStringLiteral("-e"), QStringLiteral("UTF-8"),
                                                  QStringLiteral(HORALIS_MANUAL_PAGE)});
        // one line per paragraph, no hyphenation, plain characters
        groff.start(QStringLiteral("groff"), {QStringLiteral("-man"), QStringLiteral("-Tutf8"), QStringLiteral("-ww"),
                                              QStringLiteral("-rLL=2000n"), QStringLiteral("-P-cbou")});
        QVERIFY2(preconv.waitForFinished(30000) && preconv.exitCode() == 0, "preconv (groff-base) did not run");
        QVERIFY2(groff.waitForFinished(30000) && groff.exitCode() == 0, "groff (groff-base) did not run");
        const QByteArray warnings = groff.readAllStandardError();
        // The option -ww turns on groff's warnings, so an empty stderr means that it found nothing
        // to report.
        QVERIFY2(warnings.isEmpty(), warnings.constData());
        const QStringList page = QString::fromUtf8(groff.readAllStandardOutput()).split(QLatin1Char('\n'));
        QSet<QString> pageLines;
        for (const QString &line : page)
            pageLines.insert(line.simplified());

        const Result help = run({QStringLiteral("--help")});
        QCOMPARE(help.status, 0);
        int commands = 0;
        // Lines count as usage lines when exactly two blanks and a lower-case letter begin them.
        // An option such as "  --help" has a dash there and a deeper indented line a third blank.
        // The size is tested before at(2), which must not reach past the end.
        for (const QString &line : QString::fromUtf8(help.out).split(QLatin1Char('\n'))) {
            // "  start NAME [--at ZEIT]": a command's usage line
            if (!line.startsWith(QLatin1String("  ")) || line.size() < 3 || !line.at(2).isLower())
                continue;
            ++commands;
            // simplified() on both sides drops the indentation and shrinks runs of blanks, so only
            // the wording has to agree.
            QVERIFY2(pageLines.contains(line.simplified()), qPrintable(line));
        }
        // Without a lower limit the test would pass if the layout of the help changed and the
        // filter matched nothing.
        QVERIFY2(commands >= 18, "the help lists fewer commands than there are");
    }
#endif
};

// The test needs no display itself, since it only starts processes. The moc include has to follow
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(HoralisBinaryTest)
#include "horalisbinary_test.moc"
