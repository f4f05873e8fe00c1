#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace documents {

// One line of a wrapped text and its width in pixels.
struct WrappedLine final
{
    QString text;
    double width = 0;
};

// The width of a run of text (a word, or one blank) in the current font.
class TextWidth
{
public:
    virtual ~TextWidth() = default;
    virtual double width(QStringView run) const = 0;
};

// Breaks a text into lines as the documents' text boxes do: every line feed
// (or carriage return and line feed, or a lone carriage return) starts a new
// line, so two in a row give an empty line; a final line break ends the last
// line without starting another. Within a line, the words (runs between
// blanks) fill the line as long as they fit into `wrapWidth`; the blanks at a
// break are dropped; a word wider than the width stands alone and is not
// broken. A line's width is the sum of its runs' widths. An empty text gives
// no line.
QList<WrappedLine> wrapText(const QString &text, double wrapWidth, const TextWidth &measure);

} // namespace documents
