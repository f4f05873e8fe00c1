/*
 * Keeps the page number and page total while the letter flows over its pages. Pass 1 counts the
 * total up as pages begin; any other pass starts with the total measured before. A page gets its
 * footer when it is left, so the last one needs lastfooter.
 */
#include "invoicepages.h"

#include "foldmarks.h"
#include "pagefooter.h"

namespace documents {

InvoicePages::InvoicePages(PageWriter &writer, const FrameSettings &frame, int pass, int measuredTotal)
    : m_writer(writer), m_frame(frame), m_pass(pass), m_pageTotal(pass == 1 ? 0 : measuredTotal)
{
}

void InvoicePages::startfirstpage()
{
    m_pageNumber = 1;
    if (measuring())
        m_pageTotal = 1;
    foldmarks(m_writer, m_frame.dinFolds);
}

int InvoicePages::pagechange()
{
    // Drawn before newPage and the increment, because it belongs to the page being left.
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

bool InvoicePages::roomcheck(int lowerEdge, int &top)
{
    // An edge exactly on the limit still fits, and `top` then stays untouched.
    if (lowerEdge <= kLowerLimit)
        return false;
    top = pagechange() + 4;
    return true;
}

void InvoicePages::lastfooter()
{
    pagefooter(m_writer, m_frame, m_pageNumber, m_pageTotal);
}

} // namespace documents
