/*
 * Moves test files to and from disk as raw bytes, with a text layer on top. writeProject turns its
 * text into bytes for writeBytes, and readProject undoes those steps on what readBytes returns, so
 * text with plain "\n" line ends survives a round trip unchanged.
 */
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace testfiles {

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    // A file that can't be opened reads as empty bytes, the same as an empty file.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QTest::qFail("cannot write test file", __FILE__, __LINE__);
        return;
    }
    file.write(bytes);
}

void writeProject(const QString &path, const QString &text)
{
    QString crlf = text;
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    writeBytes(path, QByteArray("\xEF\xBB\xBF") + crlf.toUtf8());
}

QString readProject(const QString &path)
{
    QByteArray bytes = readBytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString dataPath(const QString &relative)
{
    return QStringLiteral(HORALIS_TEST_DATA "/") + relative;
}

} // namespace testfiles
