// F1: the manual written into a private folder, opened, and removed no
// earlier than its timer or the program's end.

#include "mainwindow/help.h"
#include "windowfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyHelpF1Execute_writesTheManualAndOpensIt();
    void keyHelpF1Execute_folderLivesUntilItsTimerOrTheEnd();
    void keyHelpF1Execute_noFolder_saysSoAndOpensNothing();
};

void HelpTest::keyHelpF1Execute_writesTheManualAndOpensIt()
{
    WindowFixture f;
    QTemporaryDir runtime;
    f.platform.temp = runtime.path();
    f.start();
    f.platform.messages.clear();
    f.window->keyHelpF1Execute();

    QCOMPARE(f.platform.privateFolders.size(), 1);
    const QString folder = f.platform.privateFolders.first();
    const QString page = folder + QStringLiteral("/Horalis.html");
    QCOMPARE(f.platform.openedFiles, QStringList{page});
    QVERIFY(f.platform.messages.isEmpty());

    // the page unchanged, and every picture it shows beside it
    const QByteArray html = readAll(page);
    QCOMPARE(html, readAll(QStringLiteral(":/manual/Horalis.html")));
    const QString text = QString::fromUtf8(html);
    QVERIFY(text.contains(QLatin1String("<meta charset=\"utf-8\">")));
    const QRegularExpression picture(QStringLiteral("src=\"([^\"]+)\""));
    int pictures = 0;
    for (auto match = picture.globalMatch(text); match.hasNext(); ++pictures) {
        const QString name = match.next().captured(1);
        QVERIFY2(!name.contains(QLatin1Char('/')), qPrintable(name));
        QVERIFY2(!readAll(folder + QLatin1Char('/') + name).isEmpty(), qPrintable(name));
    }
    QVERIFY(pictures >= 6);

    QCOMPARE(f.platform.timers.size(), 1);
    QCOMPARE(f.platform.timers.first().first, mainwindow::Help::kLifetime);
    QVERIFY(mainwindow::Help::kLifetime > 10 * 1000);
}

void HelpTest::keyHelpF1Execute_folderLivesUntilItsTimerOrTheEnd()
{
    WindowFixture f;
    QTemporaryDir runtime;
    f.platform.temp = runtime.path();
    f.start();
    f.platform.timers.clear();

    // the first folder goes when its timer fires, not before
    f.window->keyHelpF1Execute();
    const QString first = f.platform.privateFolders.value(0);
    QVERIFY(QFileInfo::exists(first + QStringLiteral("/Horalis.html")));
    f.platform.fireTimers();
    QVERIFY(!QFileInfo::exists(first));

    // a second F1 writes a folder of its own, which the program's end removes
    f.window->keyHelpF1Execute();
    const QString second = f.platform.privateFolders.value(1);
    QVERIFY(second != first);
    QVERIFY(QFileInfo::exists(second + QStringLiteral("/Horalis.html")));
    f.window.reset();
    QVERIFY(!QFileInfo::exists(second));

    // its timer, firing after the end, finds nothing left to do
    QDir().mkpath(second);
    f.platform.fireTimers();
    QVERIFY(QFileInfo::exists(second));
}

void HelpTest::keyHelpF1Execute_noFolder_saysSoAndOpensNothing()
{
    WindowFixture f;
    f.platform.noPrivateFolder = true;
    f.start();
    f.platform.messages.clear();
    f.platform.timers.clear();
    f.window->keyHelpF1Execute();

    QVERIFY(f.platform.openedFiles.isEmpty());
    QVERIFY(f.platform.timers.isEmpty());
    QCOMPARE(f.platform.messages.size(), 1);
    QVERIFY(f.platform.lastMessage()->text.startsWith(QStringLiteral("Das Handbuch konnte nicht geschrieben")));
}

QTEST_GUILESS_MAIN(HelpTest)
#include "help_test.moc"
