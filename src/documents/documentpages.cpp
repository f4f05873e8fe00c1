#include "documentpages.h"

#include "foldmarks.h"
#include "pagefooter.h"

namespace documents {

namespace {

// A title of several lines on one line that does not wrap: the lines joined
// by a bullet, every blank a no-break space.
QString onelineheader(const QString &title)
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

void DocumentPages::startfirstpage()
{
    m_pageNumber = 1;
    if (measuring())
        m_pageTotal = 1;
    foldmarks(m_writer, m_frame.dinFolds);
}

int DocumentPages::pagechange()
{
    pagefooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
    m_writer.newPage();
    ++m_pageNumber;
    foldmarks(m_writer, m_frame.dinFolds);
    if (measuring())
        ++m_pageTotal;
    m_writer.setFont(m_frame.family, 7, false);
    const int lowerEdge = m_writer.textbox(20, 10, 171, Alignment::Right, m_runningHeader);
    m_writer.setFont(m_frame.family, 9, false);
    return lowerEdge;
}

bool DocumentPages::roomcheck(int lowerEdge, int &top)
{
    if (lowerEdge <= kLowerLimit)
        return false;
    top = pagechange() + 4;
    return true;
}

bool DocumentPages::reportbreak(int lowerEdge, int &top)
{
    if (lowerEdge <= kLowerLimit)
        return false;
    m_writer.setFont(m_frame.family, 9, false);
    pagefooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
    m_writer.newPage();
    m_writer.setFont(m_frame.family, 9, false);
    ++m_pageNumber;
    if (measuring())
        ++m_pageTotal;
    foldmarks(m_writer, m_frame.dinFolds);
    m_writer.textbox(20, 12, 170, Alignment::Centre, onelineheader(m_runningHeader));
    top = 30;
    return true;
}

void DocumentPages::lastfooter()
{
    pagefooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
}

} // namespace documents
