// `autostart`: shows, sets and removes the desktop's autostart file, each
// only when needed.

#include "commandfixture.h"
#include "platform/xdgautostart.h"

#include <QFile>
#include <QtTest>

class AutostartCommandTest : public QObject, public CommandFixture
{
    Q_OBJECT

private Q_SLOTS:
    // Each row starts with an empty configuration folder of its own, set through XDG_CONFIG_HOME,
    // so the test neither sees nor changes the autostart entry of the user running it.
    void init()
    {
        makeFolder();
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }
    // Takes the variable away again, as its folder is deleted once m_config is replaced.
    void cleanup() { qunsetenv("XDG_CONFIG_HOME"); }

    void sequence_data();
    void sequence();
    void onAndOff_isWrongUsage();

private:
    std::unique_ptr<QTemporaryDir> m_config;
};

// steps and lines go together by index and need the same length; present says whether the
// autostart file exists after the last step.
void AutostartCommandTest::sequence_data()
{
    QTest::addColumn<QStringList>("steps"); // the flag of each run, "" for none
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("present");

    // A second --on does not count as an error: it reports that nothing changed and still ends
    // with status 0.
    QTest::newRow("show, on, on again")
        << QStringList{QString(), QStringLiteral("--on"), QStringLiteral("--on"), QString()}
        << QStringList{QStringLiteral("Autostart ist nicht gesetzt."),
                       QStringLiteral("Autostart gesetzt: Horalis startet bei der Anmeldung."),
                       QStringLiteral("Autostart war schon gesetzt; nichts geändert."),
                       QStringLiteral("Autostart ist gesetzt: Horalis startet bei der Anmeldung.")}
        << true;
    QTest::newRow("off without entry, on, off")
        << QStringList{QStringLiteral("--off"), QStringLiteral("--on"), QStringLiteral("--off")}
        << QStringList{QStringLiteral("Autostart war nicht gesetzt; nichts geändert."),
                       QStringLiteral("Autostart gesetzt: Horalis startet bei der Anmeldung."),
                       QStringLiteral("Autostart entfernt: Horalis startet nicht mehr bei der Anmeldung.")}
        << false;
}

void AutostartCommandTest::sequence()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, lines);
    QFETCH(bool, present);

    for (qsizetype i = 0; i < steps.size(); ++i) {
        QStringList args{QStringLiteral("autostart")};
        // No flag means that no argument is passed; an empty string would be an argument of its
        // own.
        if (!steps.at(i).isEmpty())
            args.append(steps.at(i));
        const Result result = run(args);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.out, lines.at(i) + QLatin1Char('\n'));
    }
    QCOMPARE(QFile::exists(m_config->path() + QStringLiteral("/autostart/Horalis.desktop")), present);
}

// Two contradicting flags are wrong usage: the run ends before it makes even the autostart folder.
void AutostartCommandTest::onAndOff_isWrongUsage()
{
    const Result result = run({QStringLiteral("autostart"), QStringLiteral("--on"), QStringLiteral("--off")});
    QCOMPARE(result.status, 2);
    QVERIFY(result.err.contains(QStringLiteral("autostart [--on | --off]")));
    QVERIFY(!QFile::exists(m_config->path() + QStringLiteral("/autostart")));
}

QTEST_GUILESS_MAIN(AutostartCommandTest)
#include "autostartcommand_test.moc"
