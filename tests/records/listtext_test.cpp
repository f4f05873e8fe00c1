/*
 * Checks the comma list encoder and decoder against fixed pairs of items and text: in both
 * directions where the text is what the encoder writes, through the decoder alone where a person
 * typed it. Further slots apply the decoded list to entries, looking up fields by index,
 * collecting the paragraphs behind them and splitting stored lines at the equals sign. Reading a
 * flag and splitting memo text are checked on their own. Qt Test runs a slot once for each row of
 * the slot with the same name plus "_data", so column names and types must match the QFETCH lines.
 */
#include "records/entry.h"
#include "records/listtext.h"
#include "records/memotext.h"

#include <QTest>

using namespace records;

// The comma list encoding of entry values, notes, addresses and document
// lists, and the entry field list stored in it.
class ListTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows that are written this way and read back unchanged.
    void encode_andReadBack_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("text");
        // No items and one empty item must stay distinguishable, so the first gives an empty text
        // and the second a pair of quotes. Two empty items need no quotes, because a lone comma
        // already reads as two.
        QTest::newRow("empty list") << QStringList() << QString();
        QTest::newRow("one empty item") << QStringList{QString()} << QStringLiteral("\"\"");
        QTest::newRow("two empty items") << QStringList{QString(), QString()} << QStringLiteral(",");
        QTest::newRow("plain items") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << QStringLiteral("a,b");
        QTest::newRow("empty paragraph between two")
            << QStringList{QStringLiteral("Erster"), QString(), QStringLiteral("Dritter")}
            << QStringLiteral("Erster,,Dritter");
        QTest::newRow("empty last item") << QStringList{QStringLiteral("a"), QString()} << QStringLiteral("a,");
        QTest::newRow("empty first item") << QStringList{QString(), QStringLiteral("a")} << QStringLiteral(",a");
        QTest::newRow("quotes and blanks")
            << QStringList{QStringLiteral("Er sagte \"Hallo\" laut")}
            << QStringLiteral("\"Er sagte \"\"Hallo\"\" laut\"");
        // The item's own quote is doubled and the whole item wrapped, so two characters become
        // five: opening quote, 5, two quotes, closing quote.
        QTest::newRow("quote without blank") << QStringList{QStringLiteral("5\"")} << QStringLiteral("\"5\"\"\"");
        QTest::newRow("comma") << QStringList{QStringLiteral("1,00")} << QStringLiteral("\"1,00\"");
        QTest::newRow("tab") << QStringList{QStringLiteral("a\tb")} << QStringLiteral("\"a\tb\"");
        // The NUL is joined in as a QChar, and the item has to keep what follows it. Like the tab,
        // it forces quotes.
        QTest::newRow("NUL") << QStringList{QStringLiteral("a") + QChar(0) + QStringLiteral("b")}
                             << QStringLiteral("\"a") + QChar(0) + QStringLiteral("b\"");
        // Without quotes the reader would skip the blank and return "a".
        QTest::newRow("leading blank kept") << QStringList{QStringLiteral(" a")} << QStringLiteral("\" a\"");
        // The no-break space doesn't count as a blank here: it neither forces quotes nor splits
        // the item when read back.
        QTest::newRow("no-break space and umlauts unquoted")
            << QStringList{QStringLiteral("Grüße\u00A0€")} << QStringLiteral("Grüße\u00A0€");
        // Five fixed fields come first, then one item for each paragraph. "1,00" is quoted for its
        // comma and the first paragraph for its blanks, while "Test" stays bare.
        QTest::newRow("example entry")
            << makeEntry(QStringLiteral("20240311101500"), QString(), QStringLiteral("-1"), QStringLiteral("1,00"),
                         QString(),
                         {QStringLiteral("Automatisch erfasster Zeiteintrag."), QStringLiteral("Test")})
            << QStringLiteral("20240311101500,,-1,\"1,00\",,\"Automatisch erfasster Zeiteintrag.\",Test");
        // With no paragraphs the text ends at the fifth field. Its four commas separate five
        // items, the last two of them empty.
        QTest::newRow("entry without text")
            << makeEntry(QStringLiteral("20240311101500"), QStringLiteral("A"), QStringLiteral("0"), QString(),
                         QString(), {})
            << QStringLiteral("20240311101500,A,0,,");
    }
    void encode_andReadBack()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, text);
        // The encoder's text is compared exactly, so a change in quoting fails here even if the
        // result would still decode to the same items. Null and empty strings compare equal, so
        // the rows don't tell them apart.
        QCOMPARE(encodeListText(items), text);
        QCOMPARE(decodeListText(text), items);
    }

    // Hand-written texts that only the reader meets.
    void decode_handWritten_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("only blanks") << QStringLiteral("  \t ") << QStringList();
        QTest::newRow("leading blanks skipped") << QStringLiteral("  a,b") << QStringList{QStringLiteral("a"),
                                                                                           QStringLiteral("b")};
        // Blanks next to a comma belong to that one separator and add no empty items, although a
        // blank alone also separates, as in the next row.
        QTest::newRow("blanks around the comma") << QStringLiteral("a , b")
                                                 << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("unquoted blank splits") << QStringLiteral("a b")
                                               << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("comma at the end adds an item") << QStringLiteral("a,")
                                                       << QStringList{QStringLiteral("a"), QString()};
        // The blank makes the difference from the row before: "a," gives a second, empty item, "a,
        // " does not.
        QTest::newRow("comma and blank at the end") << QStringLiteral("a, ") << QStringList{QStringLiteral("a")};
        QTest::newRow("only a comma") << QStringLiteral(",") << QStringList{QString(), QString()};
        // A closing quote ends its item even with no separator behind it, so b starts an item of
        // its own.
        QTest::newRow("text after a closing quote") << QStringLiteral("\"a\"b,c")
                                                    << QStringList{QStringLiteral("a"), QStringLiteral("b"),
                                                                   QStringLiteral("c")};
        QTest::newRow("unterminated quote runs to the end")
            << QStringLiteral("x,\"nicht beendet, offen") << QStringList{QStringLiteral("x"),
                                                                          QStringLiteral("nicht beendet, offen")};
        // The last two quotes are taken as one doubled quote, not as a closing quote plus a stray
        // one. The item is then still open and ends with the text, giving a and one quote.
        QTest::newRow("doubled quote at the end") << QStringLiteral("\"a\"\"") << QStringList{QStringLiteral("a\"")};
        // Quotes are accepted around items that don't need them. Encoding the result would leave S
        // and 1 bare, so such a text isn't written back as it was.
        QTest::newRow("quoted fields of a product line")
            << QStringLiteral("\"S\",\"21,04\",\"1\",\"0\",\"0\",Zeile")
            << QStringList{QStringLiteral("S"), QStringLiteral("21,04"), QStringLiteral("1"), QStringLiteral("0"),
                           QStringLiteral("0"), QStringLiteral("Zeile")};
    }
    void decode_handWritten()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(decodeListText(text), items);
    }

    void entryFields_shortHandEditedList_giveEmptyFields()
    {
        // Only two of the five fixed fields are present. An index past the end or below zero gives
        // an empty string, so callers need not check the length first.
        const QStringList fields = decodeListText(QStringLiteral("20240311101500,A"));
        QCOMPARE(entryField(fields, FieldStop), QStringLiteral("20240311101500"));
        QCOMPARE(entryField(fields, FieldCategory), QStringLiteral("A"));
        QCOMPARE(entryField(fields, FieldFlag), QString());
        QCOMPARE(entryField(fields, FieldCount), QString());
        QCOMPARE(entryField(fields, -1), QString());
        QVERIFY(entryParagraphs(fields).isEmpty());
        // Exactly five fields, the last two empty: paragraphs start behind the fifth, so the empty
        // ones must not be taken for text.
        QVERIFY(entryParagraphs(decodeListText(QStringLiteral("20240311101500,A,0,,"))).isEmpty());
    }

    // A stored "key=value" line splits at its first "=": a value may hold
    // more of them, and a hand-edited line without one is a key alone.
    void storedLine_splitsAtFirstEquals_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("entry") << QStringLiteral("20240311090000=20240311101500,A,0,,,Text")
                               << QStringLiteral("20240311090000")
                               << QStringList{QStringLiteral("20240311101500"), QStringLiteral("A"),
                                              QStringLiteral("0"), QString(), QString(), QStringLiteral("Text")};
        QTest::newRow("equals in value") << QStringLiteral("k=\"a=b\",c") << QStringLiteral("k")
                                         << QStringList{QStringLiteral("a=b"), QStringLiteral("c")};
        QTest::newRow("no equals") << QStringLiteral("20240311090000") << QStringLiteral("20240311090000")
                                   << QStringList();
        QTest::newRow("empty key") << QStringLiteral("=x") << QString() << QStringList{QStringLiteral("x")};
    }
    void storedLine_splitsAtFirstEquals()
    {
        QFETCH(QString, line);
        QFETCH(QString, key);
        QFETCH(QStringList, fields);
        QCOMPARE(storedLineKey(line).toString(), key);
        QCOMPARE(storedLineFields(line), fields);
    }

    void entryFlagSet_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("set");
        QTest::newRow("-1") << QStringLiteral("-1") << true;
        QTest::newRow("0") << QStringLiteral("0") << false;
        // A number other than 0 counts as set, not just the -1 of the first row; empty or
        // non-numeric text counts as not set.
        QTest::newRow("other number") << QStringLiteral("1") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("no number") << QStringLiteral("ja") << false;
    }
    void entryFlagSet()
    {
        QFETCH(QString, flag);
        QFETCH(bool, set);
        // The namespace is needed: inside the class the slot of the same name hides the function.
        QCOMPARE(records::entryFlagSet(flag), set);
    }

    void splitMemoLines_paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty field") << QString() << QStringList();
        QTest::newRow("one line") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
        // A break ends a line rather than starting another, so "a" with a final break is one line
        // and a break alone is one empty line.
        QTest::newRow("final break") << QStringLiteral("a\n") << QStringList{QStringLiteral("a")};
        QTest::newRow("only a break") << QStringLiteral("\n") << QStringList{QString()};
        // CR and LF together are one break. Counted singly, they would add empty paragraphs
        // between a and b.
        QTest::newRow("empty paragraph between") << QStringLiteral("a\r\n\r\nb")
                                                 << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringList{QStringLiteral("a"), QStringLiteral("b")};
    }
    void splitMemoLines_paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitMemoLines(text), lines);
        // what the field shows again reads as the same paragraphs; a single
        // empty paragraph shows as an empty field, which has none
        if (lines != QStringList{QString()})
            QCOMPARE(splitMemoLines(joinMemoLines(lines)), lines);
    }
};

// Runs the slots under a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ListTextTest)
#include "listtext_test.moc"
