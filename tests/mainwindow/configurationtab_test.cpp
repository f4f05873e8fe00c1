// The configuration tab: completing and opening the configuration file, and
// choosing the appearance.

#include "windowfixture.h"

#include <QDir>
#include <QtTest>

// Each test prepares the disk first, then calls start(), then runs the click handler directly and
// reads the outcome from the recorded platform calls and the file on disk.
class ConfigurationTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void btBasisconfigClick_completesAndOpensTheFile();
    void btBasisconfigClick_writeFailure_reportsAndOpensNothing();
    void rgAussehenClick_data();
    void rgAussehenClick();
};

void ConfigurationTabTest::btBasisconfigClick_completesAndOpensTheFile()
{
    WindowFixture f;
    QDir().mkpath(f.folder.projectsFolder());
    // One section holds a key, one is empty and [Aussehen] is absent, so the checks below cover
    // keeping, filling up and adding.
    f.writeConfig(QStringLiteral("[Allgemein]\nDinfalz=1\n[Kategorien]\n"));
    f.start();
    f.window->btBasisconfigClick();

    QCOMPARE(f.platform.editorFiles, QStringList{f.folder.configPath()});
    QVERIFY(f.platform.messages.isEmpty());
    const QString text = f.readConfig();
    // Dinfalz=1 keeps its value and its place, and projektpfad follows directly: missing keys join
    // the existing section instead of starting a second one.
    QVERIFY(text.startsWith(QStringLiteral("[Allgemein]\nDinfalz=1\nprojektpfad=")));
    QVERIFY(text.contains(QStringLiteral("[Kategorien]\n\n")));
    QVERIFY(text.contains(QStringLiteral("[Aussehen]\nmode=0\n")));
    QVERIFY(text.contains(QStringLiteral("mwstsatz=19,0\n")));
}

void ConfigurationTabTest::btBasisconfigClick_writeFailure_reportsAndOpensNothing()
{
    WindowFixture f;
    // A directory under the configuration file's own name makes the write fail, as it cannot be
    // opened for writing like a file.
    QVERIFY(QDir().mkpath(f.folder.configPath()));
    f.start();
    // Drops whatever was reported up to here, so that the count of 1 below belongs to the click
    // alone.
    f.platform.messages.clear();
    f.window->btBasisconfigClick();

    QVERIFY(f.platform.editorFiles.isEmpty());
    QCOMPARE(f.platform.messages.size(), 1);
    QCOMPARE(f.platform.lastMessage()->type, platform::MsgType::Error);
    QVERIFY(f.platform.lastMessage()->text.contains(QDir::toNativeSeparators(f.folder.configPath())));
    QVERIFY(QFileInfo(f.folder.configPath()).isDir());
}

void ConfigurationTabTest::rgAussehenClick_data()
{
    QTest::addColumn<QString>("config"); // null: no configuration file
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("style");
    // The complete file, compared exactly: key order and the closing blank line count too.
    QTest::addColumn<QString>("written");

    QTest::newRow("System, no file") << QString() << 0 << QStringLiteral("Windows")
                                     << QStringLiteral("[Aussehen]\nmode=0\n\n");
    QTest::newRow("Hell") << QStringLiteral("[Aussehen]\nmode=0\n") << 1 << QStringLiteral("Windows11 Modern Light")
                          << QStringLiteral("[Aussehen]\nmode=1\n\n");
    // Without an [Aussehen] section a new one goes to the end, and the font setting before it
    // stays.
    QTest::newRow("Dunkel without theme")
        << QStringLiteral("[Rechnung]\nfont=Arial\n") << 2 << QStringLiteral("Windows11 Modern Dark")
        << QStringLiteral("[Rechnung]\nfont=Arial\n\n[Aussehen]\nmode=2\n\n");
    QTest::newRow("Dunkel with theme Glossy")
        << QStringLiteral("[Aussehen]\nmode=0\ntheme=Glossy\n") << 2 << QStringLiteral("Glossy")
        << QStringLiteral("[Aussehen]\nmode=2\ntheme=Glossy\n\n");
    // The unknown name falls back to the plain dark style for display only; the theme line stays
    // in the file as it was.
    QTest::newRow("Dunkel with a theme the program does not carry")
        << QStringLiteral("[Aussehen]\nmode=0\ntheme=Neon Pink\n") << 2 << QStringLiteral("Windows11 Modern Dark")
        << QStringLiteral("[Aussehen]\nmode=2\ntheme=Neon Pink\n\n");
}

void ConfigurationTabTest::rgAussehenClick()
{
    QFETCH(QString, config);
    QFETCH(int, choice);
    QFETCH(QString, style);
    QFETCH(QString, written);

    WindowFixture f;
    QDir().mkpath(f.folder.projectsFolder());
    // Tests for null, not empty: an empty but non-null text would still create a file.
    if (!config.isNull())
        f.writeConfig(config);
    f.start();
    // Cleared after start(), so the style compared below can only come from the click.
    f.platform.style.clear();
    f.form().rgAussehen.itemIndex = choice;
    f.window->rgAussehenClick();

    QCOMPARE(f.platform.style, style);
    QCOMPARE(f.readConfig(), written);
}

QTEST_GUILESS_MAIN(ConfigurationTabTest)
#include "configurationtab_test.moc"
