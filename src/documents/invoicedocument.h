#pragma once

#include "canvas.h"
#include "documentfailure.h"
#include "documentpages.h"
#include "documenttitle.h"
#include "invoicecheck.h"
#include "invoicenumber.h"
#include "records/inifile.h"
#include "twopasses.h"

#include <memory>
#include <optional>
#include <QString>

namespace documents {

// Draws the number of a new invoice when the printing pass comes to its
// title. The number is drawn once and stays used whatever follows.
class InvoiceNumberSource
{
public:
    virtual ~InvoiceNumberSource() = default;
    virtual NumberDraw drawNumber() = 0;
};

// One pass of the letter on its pages: letterhead, address window, place
// and date, order reference, title line, salutation, introduction,
// positions, totals with the payment text, banking block, paid note and
// thanks. `title` is the title of this pass (empty in the measuring pass of
// a new invoice). The last footer is the frame's.
std::optional<DocumentFailure> layoutInvoice(DocumentPages &pages, const DocumentInput &input, const InvoicePlan &plan,
                                             const DocumentTitle &title, const records::IniFile &config);

// The finished document of the printing pass, not yet saved.
struct InvoiceDocument final
{
    std::unique_ptr<Canvas> canvas;
    // the title printed; for a new invoice the one of its drawn number
    DocumentTitle title;
    // the file the document goes to
    QString path;
    int pageTotal = 0;
    // a number was drawn (and stays used, whatever follows)
    bool numberDrawn = false;
    std::optional<DocumentFailure> failure;
};

// Lays the document of `plan` out twice on canvases of `canvases`; a new
// invoice draws its number from `numbers` in the printing pass.
InvoiceDocument buildInvoice(const DocumentInput &input, const InvoicePlan &plan, const records::IniFile &config,
                             CanvasMaker &canvases, InvoiceNumberSource &numbers);

} // namespace documents
