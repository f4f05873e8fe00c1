#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace testfiles {

QByteArray readbytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writebytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QTest::qFail("cannot write test file", __FILE__, __LINE__);
        return;
    }
    file.write(bytes);
}

void writeproject(const QString &path, const QString &text)
{
    QString crlf = text;
    crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    writebytes(path, QByteArray("\xEF\xBB\xBF") + crlf.toUtf8());
}

QString readproject(const QString &path)
{
    QByteArray bytes = readbytes(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.mid(3);
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

QString datapath(const QString &relative)
{
    return QStringLiteral(HORALIS_TEST_DATA "/") + relative;
}

} // namespace testfiles
