// The list text reader hands out views: it must split exactly as
// decodeListText does, and earlier items must stay intact while later ones
// are unquoted into its buffer.

#include "records/listtext.h"
#include "records/listtextreader.h"

#include <QTest>

class ListTextReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameItemsAsDecode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("blanks only") << QStringLiteral(" \t ");
        QTest::newRow("one empty quoted item") << QStringLiteral("\"\"");
        QTest::newRow("final comma adds an empty item") << QStringLiteral("a,b,");
        QTest::newRow("final comma after blanks") << QStringLiteral("a , ");
        QTest::newRow("empty items between commas") << QStringLiteral(",,a,,");
        QTest::newRow("unquoted blank splits") << QStringLiteral("a b,c");
        // Four of the five items hold doubled quotes, so several unquoted results must exist side
        // by side. The third, four quotes in a row, reads as a single quote.
        QTest::newRow("doubled quotes in several items")
            << QStringLiteral("\"x\"\"y\",plain,\"\"\"\",\"a,b\"\"c\"\"\",\"q\"\"\"");
        QTest::newRow("unterminated quote runs to the end") << QStringLiteral("a,\"b,c\"\"d");
        QTest::newRow("text straight after a closing quote") << QStringLiteral("\"a\"b,c");
        QTest::newRow("control characters around items") << QStringLiteral("\x01 a\x02,\x1f\"b\"\t");
        QTest::newRow("non-ASCII and surrogates") << QStringLiteral("Änderung,\"😀 \"\"x\"\"\",ß");
        QTest::newRow("NUL inside quotes") << QString(QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\",c"));
    }

    // Rows carry only the text, because decodeListText supplies the expected items. A change to
    // the splitting rules has to be made in both readers.
    void sameItemsAsDecode()
    {
        QFETCH(QString, text);
        records::ListTextReader reader;
        // a longer text first, so the buffer is reused, not fresh
        reader.reset(u"\"a\"\"b\"\"c\"\"d\",\"e\"\"f\"");
        QStringView item;
        // Reads the first text to its end, so its unquoted items have already been through the
        // buffer before the next reset.
        while (reader.next(item)) {
        }

        reader.reset(text);
        // The views are collected first and turned into strings only after the last next().
        // Copying inside the loop would hide an earlier view being overwritten or left dangling
        // when the buffer changes.
        QList<QStringView> views;
        while (reader.next(item))
            views.append(item);
        QStringList read;
        for (QStringView view : views)
            read.append(view.toString());
        QCOMPARE(read, records::decodeListText(text));
    }
};

QTEST_GUILESS_MAIN(ListTextReaderTest)
#include "listtextreader_test.moc"
