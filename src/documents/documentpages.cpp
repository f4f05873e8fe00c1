/*
 * Carries page numbers, footers, fold marks and the running header through one pass of a document.
 * startFirstPage comes first, then the lower edge of a text goes through roomCheck or reportBreak
 * before the text is drawn, and lastFooter closes the final page, because the other footers are
 * drawn only when a page is left.
 */
#include "documentpages.h"

#include "foldmarks.h"
#include "pagefooter.h"

namespace documents {

namespace {

// A title of several lines on one line that does not wrap: the lines joined
// by a bullet, every blank a no-break space.
QString oneLineHeader(const QString &title)
{
    QString line = title;
    line.replace(QLatin1Char('\n'), QStringLiteral("\u00a0\u2022\u00a0"));
    line.replace(QLatin1Char(' '), QChar(0x00a0));
    return line;
}

} // namespace

DocumentPages::DocumentPages(PageWriter &writer, const FrameSettings &frame, int pass, int measuredTotal)
    : m_writer(writer), m_frame(frame), m_pass(pass), m_pageTotal(pass == 1 ? 0 : measuredTotal)
{
}

void DocumentPages::startFirstPage()
{
    m_pageNumber = 1;
    if (measuring())
        m_pageTotal = 1;
    foldMarks(m_writer, m_frame.dinFolds);
}

int DocumentPages::pageChange()
{
    // The footer has to come before newPage and the increment, while canvas and number still
    // belong to the page being left.
    pageFooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
    m_writer.newPage();
    ++m_pageNumber;
    foldMarks(m_writer, m_frame.dinFolds);
    if (measuring())
        ++m_pageTotal;
    m_writer.setFont(m_frame.family, 7, false);
    const int lowerEdge = m_writer.textBox(20, 10, 171, Alignment::Right, m_runningHeader);
    m_writer.setFont(m_frame.family, 9, false);
    return lowerEdge;
}

bool DocumentPages::roomCheck(int lowerEdge, int &top)
{
    // An edge of exactly 270 still fits and leaves `top` unchanged; 271 changes the page.
    if (lowerEdge <= kLowerLimit)
        return false;
    top = pageChange() + 4;
    return true;
}

bool DocumentPages::reportBreak(int lowerEdge, int &top)
{
    if (lowerEdge <= kLowerLimit)
        return false;
    m_writer.setFont(m_frame.family, 9, false);
    pageFooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
    m_writer.newPage();
    m_writer.setFont(m_frame.family, 9, false);
    ++m_pageNumber;
    if (measuring())
        ++m_pageTotal;
    foldMarks(m_writer, m_frame.dinFolds);
    m_writer.textBox(20, 12, 170, Alignment::Centre, oneLineHeader(m_runningHeader));
    // A fixed top suffices because this header is joined into one line; pageChange returns a
    // measured edge instead, as its header may take several.
    top = 30;
    return true;
}

void DocumentPages::lastFooter()
{
    pageFooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
}

} // namespace documents
