// The desktop's autostart file: where it lies, the quoting of its Exec line,
// and that the desktop's own checker takes it.

#include "platform/desktopexec.h"
#include "platform/xdgautostart.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class XdgAutostartTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopExec_data();
    void desktopExec();
    void setAndRemove_inTheConfigurationFolder();
    void relativeConfigurationFolder_isIgnored();
};

// The exec column holds the text exactly as it stands in the file, after quoting and after the
// string escape.
void XdgAutostartTest::desktopExec_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain path") << QStringLiteral("/opt/horalis/horalis") << QStringList()
                                << QStringLiteral("/opt/horalis/horalis");
    // Each argument is quoted by itself: "--data" needs no quotes and gets none, only the path
    // with the blank does.
    QTest::newRow("blank in the data folder")
        << QStringLiteral("/opt/horalis/horalis") << QStringList{QStringLiteral("--data"), QStringLiteral("/a b")}
        << QStringLiteral("/opt/horalis/horalis --data \"/a b\"");
    // quote, backquote, dollar and backslash escaped inside the quotes; the
    // backslash of the escape doubled once more as the file's string escape
    QTest::newRow("shell characters") << QStringLiteral("/x/\"q\"/`c`/$HOME/b\\s") << QStringList()
                                      << QStringLiteral("\"/x/\\\\\"q\\\\\"/\\\\`c\\\\`/\\\\$HOME/b\\\\\\\\s\"");
    // A single percent sign would start a field code, so it is doubled. The semicolon stays as it
    // is within the quotes.
    QTest::newRow("field code and semicolon")
        << QStringLiteral("/p/100%;x") << QStringList() << QStringLiteral("\"/p/100%%;x\"");
    // A raw line break would end the Exec line, so it is written as a backslash and the letter n.
    QTest::newRow("line break") << QStringLiteral("/p/a\nb") << QStringList() << QStringLiteral("\"/p/a\\nb\"");
}

void XdgAutostartTest::desktopExec()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, exec);

    QCOMPARE(platform::desktopExec(program, arguments), exec);
}

void XdgAutostartTest::setAndRemove_inTheConfigurationFolder()
{
    QTemporaryDir home;
    // Only the temporary folder exists so far. The configuration folder in it is still missing, so
    // set() has to succeed without finding it there.
    const QString configHome = home.path() + QStringLiteral("/mein \"Konfig\" Ordner");
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    const QString path = configHome + QStringLiteral("/autostart/Horalis.desktop");
    QCOMPARE(platform::XdgAutostart::entryPath(), path);

    platform::XdgAutostart autostart;
    QCOMPARE(autostart.state(), platform::AutostartState::Missing);
    const QString data = home.path() + QStringLiteral("/Daten \"2024\" $HOME");
    QCOMPARE(autostart.set({QStringLiteral("--data"), data}), platform::AutostartResult::Ok);
    QCOMPARE(autostart.state(), platform::AutostartState::Present);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The program's own path is expected without quotes, so the comparison holds only when the
    // test is built in a folder whose path needs none.
    const QString expected = QStringLiteral("[Desktop Entry]\nType=Application\nName=Horalis\nExec=") +
                             QCoreApplication::applicationFilePath() + QStringLiteral(" --data \"") + home.path() +
                             QStringLiteral("/Daten \\\\\"2024\\\\\" \\\\$HOME\"\n");
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
    file.close();

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // Without the checker the test fails rather than skips, so the tool must be installed wherever
    // the tests run.
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (package desktop-file-utils) is missing");
    QProcess check;
    check.start(validator, {path});
    QVERIFY(check.waitForFinished());
    // The output has to be empty as well, because a mere warning need not show in the exit code.
    QCOMPARE(QString::fromUtf8(check.readAllStandardOutput() + check.readAllStandardError()), QString());
    QCOMPARE(check.exitCode(), 0);

    QCOMPARE(autostart.remove(), platform::AutostartResult::Ok);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(autostart.state(), platform::AutostartState::Missing);
    // removing what is not there is no failure
    QCOMPARE(autostart.remove(), platform::AutostartResult::Ok);
    // The variable belongs to the whole process, not to this test, so it is taken out again.
    qunsetenv("XDG_CONFIG_HOME");
}

void XdgAutostartTest::relativeConfigurationFolder_isIgnored()
{
    qputenv("XDG_CONFIG_HOME", "relativ/config");
    // A relative path is not valid in this variable, so the entry falls back to .config in the
    // home folder.
    QCOMPARE(platform::XdgAutostart::entryPath(),
             QDir::homePath() + QStringLiteral("/.config/autostart/Horalis.desktop"));
    qunsetenv("XDG_CONFIG_HOME");
}

// No window is needed, but a QCoreApplication is: applicationFilePath() depends on it.
QTEST_GUILESS_MAIN(XdgAutostartTest)
#include "xdgautostart_test.moc"
