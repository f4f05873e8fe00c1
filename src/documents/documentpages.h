#pragma once

#include "framesettings.h"
#include "pagewriter.h"

#include <QString>

namespace documents {

// The pages of one pass of a document: the page number, the page total, the
// page change with the running header and the room check (the invoice's),
// or the reports' page break. In the measuring
// pass (pass 1) the total counts the pages as they are added; in the
// printing pass (pass 2) it is the count of pass 1, so every footer shows
// the right total.
class DocumentPages final
{
public:
    // The lowest lower edge that still stands on a page.
    static constexpr int kLowerLimit = 270;

    DocumentPages(PageWriter &writer, const FrameSettings &frame, int pass, int measuredTotal);

    PageWriter &writer() { return m_writer; }
    const FrameSettings &frame() const { return m_frame; }
    int pass() const { return m_pass; }
    bool measuring() const { return m_pass == 1; }
    int pageNumber() const { return m_pageNumber; }
    int pageTotal() const { return m_pageTotal; }

    // The running header of the pages after the first (line feeds break it).
    void setRunningHeader(const QString &text) { m_runningHeader = text; }

    // Page 1: the fold marks of the canvas's first page.
    void startFirstPage();
    // The footer of the current page, a new page with its fold marks and the
    // running header (7 pt, right-aligned at 10 mm); then 9 pt regular.
    // Returns the running header's lower edge.
    int pageChange();
    // A lower edge beyond 270 mm needs a new page: after the page change the
    // caller's next top is the running header's lower edge + 4. Returns
    // whether the page changed.
    bool roomCheck(int lowerEdge, int &top);
    // The footer of the last page.
    void lastFooter();

    // The reports' page break: a lower edge beyond 270 mm ends the page with
    // its footer and starts the next one with its fold marks, 9 pt regular,
    // and the running header on one line centred at 12 mm; the caller's
    // next top is 30 mm. Returns whether the page changed.
    bool reportBreak(int lowerEdge, int &top);

private:
    PageWriter &m_writer;
    FrameSettings m_frame;
    int m_pass;
    int m_pageNumber = 1;
    int m_pageTotal;
    QString m_runningHeader;
};

} // namespace documents
