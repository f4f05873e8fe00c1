/*
 * Splits a text at its line breaks and fills lines with the words that fit. Each paragraph adds at
 * least one line to the shared list, so an empty one gives an empty line.
 */
#include "textwrap.h"

namespace documents {

namespace {

// Fills the lines of one paragraph (a text without line breaks).
void wrapParagraph(QStringView paragraph, double wrapWidth, const TextWidth &measure, double blank,
                   QList<WrappedLine> &lines)
{
    WrappedLine line;
    bool lineHasWord = false;
    qsizetype pos = 0;
    const qsizetype size = paragraph.size();
    while (pos < size) {
        // a run of blanks, then a word
        qsizetype wordStart = pos;
        while (wordStart < size && paragraph.at(wordStart) == QLatin1Char(' '))
            ++wordStart;
        qsizetype wordEnd = wordStart;
        while (wordEnd < size && paragraph.at(wordEnd) != QLatin1Char(' '))
            ++wordEnd;
        const QStringView blanks = paragraph.mid(pos, wordStart - pos);
        const QStringView word = paragraph.mid(wordStart, wordEnd - wordStart);
        const double blanksWidth = double(blanks.size()) * blank;
        const double wordWidth = word.isEmpty() ? 0 : measure.width(word);
        // A sum equal to the width still fits: at width 100, a line of 60, a blank of 5 and a word
        // of 40 make 105 and break, a word of 35 does not. Leading blanks stay with the first
        // word, and trailing blanks never cause a break.
        if (lineHasWord && !word.isEmpty() && line.width + blanksWidth + wordWidth > wrapWidth) {
            // the blanks at the break are dropped
            lines.append(line);
            line = WrappedLine{word.toString(), wordWidth};
        } else {
            line.text += blanks;
            line.text += word;
            line.width += blanksWidth + wordWidth;
            lineHasWord = lineHasWord || !word.isEmpty();
        }
        pos = wordEnd;
    }
    lines.append(line);
}

} // namespace

QList<WrappedLine> wrapText(const QString &text, double wrapWidth, const TextWidth &measure)
{
    QList<WrappedLine> lines;
    if (text.isEmpty())
        return lines;
    const double blank = measure.width(QStringView(u" "));
    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = start;
        while (end < size && text.at(end) != QLatin1Char('\n') && text.at(end) != QLatin1Char('\r'))
            ++end;
        wrapParagraph(QStringView(text).mid(start, end - start), wrapWidth, measure, blank, lines);
        // Steps onto the line feed so that the pair counts as one break.
        if (end < size && text.at(end) == QLatin1Char('\r') && end + 1 < size && text.at(end + 1) == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace documents
