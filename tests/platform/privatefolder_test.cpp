// The private folder of the help: owner only, a new name every time.

#include "platform/privatefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

// Runs against the real file system. Each test keeps to a QTemporaryDir, which removes its content
// when it goes out of scope.
class PrivateFolderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void createPrivateFolder_ownerOnlyAndNew();
    void createPrivateFolder_baseNotMade_empty();
};

void PrivateFolderTest::createPrivateFolder_ownerOnlyAndNew()
{
    QTemporaryDir base;
    // The base folder /run does not exist yet, so the first call has to make it and the second has
    // to cope with finding it.
    const QString first = platform::createPrivateFolder(base.path() + QStringLiteral("/run"));
    const QString second = platform::createPrivateFolder(base.path() + QStringLiteral("/run"));
    QVERIFY(!first.isEmpty());
    QVERIFY(first != second);
    for (const QString &folder : {first, second}) {
        const QFileInfo info(folder);
        QVERIFY(info.isDir());
        QVERIFY(!info.isSymLink());
        QCOMPARE(info.absolutePath(), QDir(base.path() + QStringLiteral("/run")).absolutePath());
        // Qt reports the rights of the current user besides those of the owner. They are masked
        // out, so any right for group or others makes the comparison fail.
        QCOMPARE(info.permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // At least six characters must follow the fixed prefix.
        QVERIFY(info.fileName().size() > QStringLiteral("horalis-").size() + 5);
    }
}

void PrivateFolderTest::createPrivateFolder_baseNotMade_empty()
{
    QTemporaryDir base;
    // A plain file stands where the base folder should be, so no folder can be made beneath it.
    QFile file(base.path() + QStringLiteral("/plain"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(platform::createPrivateFolder(file.fileName()), QString());
    QCOMPARE(platform::createPrivateFolder(QString()), QString());
}

QTEST_GUILESS_MAIN(PrivateFolderTest)
#include "privatefolder_test.moc"
