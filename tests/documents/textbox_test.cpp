/*
 * Pins rounding, line breaking and the placing of text boxes with worked numbers. The wrapping
 * rows measure with one unit per character, so a width limit reads as a character count. The box
 * rows go through a PageWriter that draws on a RecordingCanvas, and the recorded text is read back
 * in pixels. Boxes go in and lower edges come out in whole millimetres, so these rows also cover
 * the conversion both ways.
 */
#include "documents/pagewriter.h"
#include "documents/recordingcanvas.h"
#include "documents/textwrap.h"

#include <QTest>

using documents::Alignment;
using documents::RecordingCanvas;

// The alignment travels through the test table as a QVariant, which needs the enum registered as a
// meta-type. The macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(documents::Alignment)

namespace {

// Every character is one unit wide.
class UnitWidth final : public documents::TextWidth
{
public:
    double width(QStringView run) const override { return double(run.size()); }
};

// Keeps the bare texts so that one list comparison also catches a wrong number or order of lines.
QStringList lineTexts(const QList<documents::WrappedLine> &lines)
{
    QStringList texts;
    for (const documents::WrappedLine &line : lines)
        texts.append(line.text);
    return texts;
}

} // namespace

// At 96 pixels per inch a millimetre is 3.7795 pixels; the recording canvas
// makes a 9 pt character 6 pixels wide and a 9 pt line 15 pixels high.
class TextBoxTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundHalfEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("rounded");
        // A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, 3.5 gives 4.
        // Rounding halves away from zero would fail on this row.
        QTest::newRow("half to the even below") << 2.5 << 2;
        QTest::newRow("half to the even above") << 3.5 << 4;
        QTest::newRow("half of nothing") << 0.5 << 0;
        QTest::newRow("negative half") << -1.5 << -2;
        // Not a tie, so the nearer integer wins; comparing the fraction with too wide a tolerance
        // would fail here.
        QTest::newRow("just above half") << 2.5000001 << 3;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(int, rounded);
        QCOMPARE(documents::roundHalfEven(value), rounded);
    }

    void wrapText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("width");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty text has no line") << QString() << 10.0 << QStringList();
        QTest::newRow("fits on one line") << QStringLiteral("ab cd") << 5.0 << QStringList{QStringLiteral("ab cd")};
        // "ab  cd" needs 6 units and breaks at 5, losing both blanks. "cd ef" needs exactly 5 and
        // stays whole, so the limit itself still fits.
        QTest::newRow("breaks between words, dropping the blanks")
            << QStringLiteral("ab  cd ef") << 5.0 << QStringList{QStringLiteral("ab"), QStringLiteral("cd ef")};
        QTest::newRow("two line feeds give an empty line")
            << QStringLiteral("ab\n\ncd") << 10.0 << QStringList{QStringLiteral("ab"), QString(), QStringLiteral("cd")};
        // Read as two breaks, the pair would put an empty line between "ab" and "cd". The carriage
        // return before "ef" shows that one alone breaks as well.
        QTest::newRow("carriage return and line feed are one break")
            << QStringLiteral("ab\r\ncd\ref") << 10.0
            << QStringList{QStringLiteral("ab"), QStringLiteral("cd"), QStringLiteral("ef")};
        QTest::newRow("a leading line feed gives an empty first line")
            << QStringLiteral("\nab") << 10.0 << QStringList{QString(), QStringLiteral("ab")};
        QTest::newRow("a final line feed starts no line")
            << QStringLiteral("ab\r\n") << 10.0 << QStringList{QStringLiteral("ab")};
        QTest::newRow("a wide word stays whole")
            << QStringLiteral("a abcdefgh b") << 4.0
            << QStringList{QStringLiteral("a"), QStringLiteral("abcdefgh"), QStringLiteral("b")};
        // Blanks vanish at a wrap, not at the start of the text, so an indent survives.
        QTest::newRow("leading blanks stay") << QStringLiteral("  ab") << 10.0 << QStringList{QStringLiteral("  ab")};
    }
    void wrapText()
    {
        QFETCH(QString, text);
        QFETCH(double, width);
        QFETCH(QStringList, lines);
        QCOMPARE(lineTexts(documents::wrapText(text, width, UnitWidth())), lines);
    }

    // Where the text's real rectangle stands, in pixels, and the lower edge
    // the text box returns, for boxes at the left edge 20 mm (pixel 76).
    void textBox_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<Alignment>("alignment");
        QTest::addColumn<QString>("text");
        // The left edge of the text itself, which moves with the alignment, not that of the box: a
        // centred text with 12 px before it starts at 76 + 12 = 88.
        QTest::addColumn<double>("x");
        // For the wrapped row, six words take 35 characters or 210 px of the 226 px; a seventh
        // would need 246 px.
        QTest::addColumn<int>("lines");
        // In millimetres again: top 10 is pixel 38, one line ends at 53 px, and that is 14.02 mm,
        // so 14.
        QTest::addColumn<int>("lowerEdge");
        // top 102 mm is pixel 386; one line ends at 401 px = 106.1 mm
        QTest::newRow("left, one line") << 20 << 102 << 150 << Alignment::Left << QStringLiteral("Hallo") << 76.0 << 1
                                        << 106;
        // box 76..643 px; 5 characters are 30 px wide
        QTest::newRow("right, one line") << 20 << 102 << 150 << Alignment::Right << QStringLiteral("Hallo") << 613.0
                                         << 1 << 106;
        // box 76..113 px, text 12 px: room 25, half 12.5 rounds to even 12
        QTest::newRow("centred, half a pixel rounds down to even")
            << 20 << 10 << 10 << Alignment::Centre << QStringLiteral("ab") << 88.0 << 1 << 14;
        // box 76..121 px, text 18 px: room 27, half 13.5 rounds to even 14
        QTest::newRow("centred, half a pixel rounds up to even")
            << 20 << 10 << 12 << Alignment::Centre << QStringLiteral("abc") << 90.0 << 1 << 14;
        // a 20-character word (120 px) in a 5 mm box (76..94 px) ends at 94
        QTest::newRow("right, a word wider than the box overflows to the left")
            << 20 << 10 << 5 << Alignment::Right << QStringLiteral("Donaudampfschifffahr") << -26.0 << 1 << 14;
        // three lines of 15 px from pixel 38: 83 px = 22.0 mm
        QTest::newRow("two line feeds give three lines")
            << 20 << 10 << 150 << Alignment::Left << QStringLiteral("ab\n\ncd") << 76.0 << 3 << 22;
        // 10 words of 5 characters and a blank: 6 fit into a box of 226 px
        QTest::newRow("word wrap at the box width")
            << 20 << 10 << 60 << Alignment::Left
            << QStringLiteral("aaaaa bbbbb ccccc ddddd eeeee fffff ggggg hhhhh iiiii jjjjj") << 76.0 << 2 << 18;
    }
    // Measures before drawing, with the same arguments: both calls must return the same lower
    // edge, but measuring may leave nothing on the canvas. Drawing records one text, however many
    // lines it wraps into.
    void textBox()
    {
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(Alignment, alignment);
        QFETCH(QString, text);
        QFETCH(double, x);
        QFETCH(int, lines);
        QFETCH(int, lowerEdge);

        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        // The font has to be set first, as the 6 px and 15 px behind the expected values belong to
        // 9 pt.
        writer.setFont(QStringLiteral("Arial"), 9, false);
        QCOMPARE(writer.measure(left, top, width, alignment, text), lowerEdge);
        QVERIFY(canvas.texts().isEmpty());
        QCOMPARE(writer.textBox(left, top, width, alignment, text), lowerEdge);
        QCOMPARE(canvas.texts().size(), 1);
        const RecordingCanvas::Text drawn = canvas.texts().first();
        QCOMPARE(drawn.topLeft.x(), x);
        QCOMPARE(drawn.size.height(), lines * 15.0);
        // Besides the pixel rectangle, the record keeps the box as the caller gave it, in
        // millimetres.
        QCOMPARE(drawn.left, left);
        QCOMPARE(drawn.top, top);
        QCOMPARE(drawn.width, width);
        QCOMPARE(drawn.alignment, alignment);
    }

    // No line means no height, so the top must come back unchanged. Several tops are tried because
    // a rounding error need not show at each value.
    void textBox_emptyText_returnsTop()
    {
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        writer.setFont(QStringLiteral("Arial"), 9, false);
        for (int top : {10, 99, 270, 281})
            QCOMPARE(writer.textBox(20, top, 100, Alignment::Left, QString()), top);
    }

    // 15 px is 3.97 mm and gives 4; 23.3 px is 6.17 mm and gives 6. Both sizes use one writer, so
    // a height kept from the first font would fail.
    void lineHeight_followsTheFontSize()
    {
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        writer.setFont(QStringLiteral("Arial"), 9, false);
        QCOMPARE(writer.lineHeight(), 4); // 15 px
        writer.setFont(QStringLiteral("Arial"), 14, true);
        QCOMPARE(writer.lineHeight(), 6); // 23.3 px
    }
};

QTEST_GUILESS_MAIN(TextBoxTest)
#include "textbox_test.moc"
