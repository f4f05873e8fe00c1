/*
 * Generates repeatable sample project files from an entry number alone: stamps, fields and whole
 * sections follow from fixed arithmetic, with no clock or random source, so two runs get the same
 * text. Stamps and fields pass through the list encoding into key lines, the lines into a complete
 * project text, and that text into bytes for a file. No state is kept between calls.
 */
#include "benchdata.h"

#include "records/listtext.h"
#include "records/textcodec.h"

#include <QDateTime>
#include <QFile>

namespace benchdata {

QStringList entryFields(int n)
{
    // The stop is the start of entry n + 1, so entries follow each other without gaps. Entry 4
    // gets category E, flag 0, cost 12,50 with count 3, and the extra paragraph.
    QStringList fields{entryStamp(n + 1),
                       n % 3 == 0 ? QString() : QString(QChar(u'A' + n % 7)),
                       n % 5 == 0 ? QStringLiteral("-1") : QStringLiteral("0"),
                       n % 4 == 0 ? QStringLiteral("12,50") : QString(),
                       n % 4 == 0 ? QStringLiteral("3") : QString(),
                       QStringLiteral("Besprechung mit dem Kunden, Punkt ") + QString::number(n),
                       QStringLiteral("Änderungen am Entwurf \"Variante B\" eingearbeitet")};
    if (n % 2 == 0)
        fields.append(QStringLiteral("Nacharbeit"));
    return fields;
}

QString entryStamp(int n)
{
    const QDateTime start(QDate(2024, 1, 2), QTime(8, 0, 0));
    // The product is taken in 64 bits so that a large n cannot overflow int. Entry 1 gives
    // 20240102083700.
    return start.addSecs(qint64(n) * 37 * 60).toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString entryLines(int first, int count)
{
    QString lines;
    for (int n = first; n < first + count; ++n)
        lines += entryStamp(n) + QLatin1Char('=') + records::encodeListText(entryFields(n)) + QStringLiteral("\r\n");
    return lines;
}

QString projectText(const QString &name, int entries)
{
    return projectWithLines(name, entryLines(0, entries));
}

QString projectWithLines(const QString &name, const QString &lines)
{
    QString text;
    text += QStringLiteral("[Projektdaten]\r\n");
    text += QStringLiteral(
        "Anschrift=\"Firma Muster GmbH\",\"Herrn Max Muster\",\"Musterweg 1\",\"12345 Musterstadt\"\r\n");
    text += QStringLiteral("EMail=max@muster.example\r\nTelefon=0123 456789\r\nAnrede=Sehr geehrter Herr Muster,\r\n");
    text += QStringLiteral("Auftrag=A-2024-17\r\nBudget=5.000,00\r\nNurZeit=0\r\nBudgetkontrolle=0\r\n");
    // The name goes in as it is, so it must be a single line.
    text += QStringLiteral("Satz=85,00\r\nTeiler=2\r\nFest=0\r\nProjektname=") + name + QStringLiteral("\r\n");
    text += QStringLiteral("Kommentar=\"Wartung und Weiterentwicklung\"\r\n\r\n[Erfasst]\r\n");
    text += lines;
    text += QStringLiteral("\r\n");
    return text;
}

QByteArray projectBytes(const QString &text)
{
    QByteArray bytes;
    records::encodeText(text, records::TextEncoding::Utf8Bom, &bytes);
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace benchdata
