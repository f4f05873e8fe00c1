/*
 * Lays out an invoice, test print, offer or reprint from a finished plan and returns the canvas
 * with its title and path. The builder hands one layout function to a two-pass run: a measuring
 * pass and a drawing pass go through the same code, and a new invoice's number is drawn only
 * outside the measuring pass. Within the layout a vertical position travels from block to block,
 * each text box returning its lower edge as the start of the next. The table must be complete
 * before the totals, which are worked out from its sums.
 */
#include "invoicedocument.h"

#include "documentpath.h"
#include "framesettings.h"
#include "invoicedates.h"
#include "invoiceintroduction.h"
#include "invoicepayment.h"
#include "invoicetotals.h"
#include "invoicevariables.h"
#include "letterhead.h"
#include "positionstable.h"
#include "records/projectfile.h"

#include <algorithm>

namespace documents {

std::optional<DocumentFailure> layoutInvoice(DocumentPages &pages, const DocumentInput &input, const InvoicePlan &plan,
                                             const DocumentTitle &title, const records::IniFile &config)
{
    PageWriter &writer = pages.writer();
    const QString family = pages.frame().family;
    const ReportChoice &choice = input.request.choice;
    const records::ProjectMasterData &shown = input.request.project;
    const bool offer = plan.kind == DocumentKind::Offer;
    const QString invoiceDate = invoiceDateText(plan.invoiceDate);
    const QString titleLine = title.titleLine();

    writer.canvas().setDocumentInfo(
        DocumentInfo{input.selectorText, input.appTitle, input.appTitle, titleLine, input.now});
    // A letterhead that can't be made ends the layout at once, and the failure travels through the
    // pass run to the caller.
    if (std::optional<DocumentFailure> failure =
            letterhead(writer, pages.frame(), letterheadSettings(config, input.programFolder)))
        return failure;

    // address window
    writer.setFont(family, 10, false);
    writer.textBox(25, 52, 80, Alignment::Left, shown.address.join(QLatin1Char('\n')));
    // place and date, order reference
    writer.setFont(family, 9, false);
    writer.textBox(100, 80, 91, Alignment::Right,
                   invoiceSetting(config, QStringLiteral("ortdatum")) + QLatin1Char(' ') + invoiceDate);
    // Without an order reference the whole line is left out, so its label never stands alone.
    if (!shown.order.isEmpty()) {
        writer.setFont(family, 9, true);
        writer.textBox(100, 90, 91, Alignment::Right,
                       invoiceSetting(config, QStringLiteral("zeichen")) + QLatin1Char(' ') + shown.order);
    }
    pages.setRunningHeader(runningHeader(config, titleLine, invoiceDate));
    // title line and salutation
    writer.setFont(family, 9, true);
    writer.textBox(20, 90, 140, Alignment::Left, titleLine);
    writer.setFont(family, 9, false);
    // The lower edge of the salutation is kept because the introduction starts there; a salutation
    // of several lines pushes everything below it down.
    int lower = writer.textBox(20, 102, 150, Alignment::Left, shown.salutation);

    IntroductionInput introduction;
    introduction.printDescription = choice.printDescription;
    introduction.descriptionOnly = choice.noStandardText;
    introduction.noRateText = choice.noRateText;
    introduction.fixedPrice = shown.fixedPrice;
    introduction.timeOnly = shown.timeOnly;
    introduction.rate = plan.rate;
    introduction.unitItem = records::unitItem(plan.unitMinutes);
    introduction.description = plan.description;
    lower = writer.textBox(20, lower, 171, Alignment::Left, invoiceIntroduction(config, introduction));

    // positions
    PositionsOptions options;
    options.rate = plan.rate;
    // On a reprint these two switches can differ: the plan holds the one stored with the invoice,
    // `shown` the one now set in the project data.
    options.fixedPrice = plan.fixedPrice;
    options.festpreisShown = shown.fixedPrice;
    options.timeOnly = shown.timeOnly;
    options.grouped = choice.grouped;
    options.summed = choice.summed;
    options.descriptionLines = plan.description;
    PositionsTable table(pages, positionsTexts(config), options);
    // The inner call runs first: the headings are set at `lower` and return the height at which
    // the positions begin.
    lower = table.positions(plan.entries, table.headings(lower));

    // totals and the payment text beside them
    TotalsInput totalsInput;
    // The sums are read only now, after `positions` has gone through the entries.
    totalsInput.timeValue = table.sums().timeValue;
    totalsInput.totalMinutes = table.sums().totalMinutes;
    totalsInput.billedCosts = table.sums().billedCosts;
    totalsInput.rate = plan.rate;
    totalsInput.vatRate = vatRate(config, choice.net);
    totalsInput.fixedPrice = plan.fixedPrice;
    totalsInput.timeOnly = shown.timeOnly;
    const InvoiceTotals totals = invoiceTotals(config, totalsInput);

    PaymentInput paymentInput;
    paymentInput.offer = offer;
    paymentInput.titleLine = titleLine;
    paymentInput.invoiceDate = invoiceDate;
    paymentInput.dueDate = dueDateText(invoiceDate, config, input.now.date());
    paymentInput.gross = totals.gross;
    const PaymentTexts payment = paymentTexts(config, paymentInput);

    int top = lower + 9;
    writer.setFont(family, 9, true);
    // Labels and payment text will stand side by side, so both are measured from the same height,
    // each in the weight it is drawn in. The taller one decides about the page break, and
    // `carryOverBreak` returns the height at which both really start.
    const int labelsMeasured = writer.measure(85, top, 73, Alignment::Right, totals.labels);
    writer.setFont(family, 9, false);
    const int paymentMeasured = writer.measure(20, top, 107, Alignment::Left, payment.payment);
    top = table.carryOverBreak(std::max(labelsMeasured, paymentMeasured), top);
    writer.setFont(family, 9, true);
    // The labels end at 27 + 132 = 159 and the amounts begin at 161, which leaves a gap of 2. Both
    // start at `top` in the same font, so each amount stands beside its label as long as no line
    // wraps.
    const int labelsBottom = writer.textBox(27, top, 132, Alignment::Right, totals.labels);
    writer.textBox(161, top, 30, Alignment::Right, totals.amounts);
    writer.setFont(family, 9, false);
    const int paymentBottom = writer.textBox(20, top, 107, Alignment::Left, payment.payment);
    // The longer block sets the next start: bottoms of 150 and 140 give 159.
    top = std::max(labelsBottom, paymentBottom) + 9;

    // banking block, or the offer's closing words
    writer.setFont(family, 11, false);
    pages.roomCheck(writer.measure(20, top, 170, Alignment::Left, payment.banking1), top);
    int last = top;
    // A second banking text means two columns: the first is right-aligned and ends at 20 + 84 =
    // 104, the second starts at 106, so labels and values meet at the gap. Otherwise the first
    // text takes the full width, as the only one.
    if (!payment.banking2.isEmpty()) {
        writer.setFont(family, 10, false);
        writer.textBox(20, top, 84, Alignment::Right, payment.banking1);
        writer.setFont(family, 10, true);
        last = writer.textBox(106, top, 84, Alignment::Left, payment.banking2);
    } else {
        writer.setFont(family, 10, false);
        last = writer.textBox(20, top, 170, Alignment::Left, payment.banking1);
    }
    writer.setFont(family, 9, false);
    top = last + 4;

    // An offer has nothing to pay yet, so the note is left out there even when the switch is on.
    if (choice.paid && !offer) {
        const QString paid = lineFeeds(invoiceSetting(config, QStringLiteral("bezahlt")));
        // The font is set before measuring, because the measured height depends on it.
        writer.setFont(family, 9, true);
        // after a page change the note stands in the change's 9 pt regular
        pages.roomCheck(writer.measure(20, top, 170, Alignment::Left, paid), top);
        top = writer.textBox(20, top, 170, Alignment::Left, paid) + 1;
        writer.setFont(family, 9, false);
    }
    if (!offer) {
        const QString thanks = lineFeeds(invoiceSetting(config, QStringLiteral("danke")));
        writer.setFont(family, 9, false);
        pages.roomCheck(writer.measure(20, top, 170, Alignment::Left, thanks), top);
        writer.textBox(20, top, 170, Alignment::Left, thanks);
    }
    return std::nullopt;
}

InvoiceDocument buildInvoice(const DocumentInput &input, const InvoicePlan &plan, const records::IniFile &config,
                             CanvasMaker &canvases, InvoiceNumberSource &numbers)
{
    InvoiceDocument document;
    // For a new invoice, title and path in the plan are placeholders that the layout function
    // replaces once the number is known.
    document.title = plan.title;
    document.path = plan.path;
    const bool newInvoice = plan.kind == DocumentKind::NewInvoice;
    const FrameSettings frame = frameSettings(config, QStringLiteral("Segoe UI"), ownerLine(config));

    // Runs once per pass and holds `document` by reference, so a title and path set in one pass
    // outlast it and reach the checks below.
    const PassLayout layout = [&](DocumentPages &pages) -> std::optional<DocumentFailure> {
        DocumentTitle title = document.title;
        if (newInvoice && pages.measuring()) {
            // The number isn't known while measuring, so an empty title stands in; drawing one
            // here would use up a number before the layout has been tried.
            title = DocumentTitle{};
        } else if (newInvoice && !document.numberDrawn) {
            // `numberDrawn` keeps a further call from taking a second number; such a call uses the
            // title kept in `document`.
            const NumberDraw draw = numbers.drawNumber();
            // Without a number there is no title, so the pass ends with the source's own notice,
            // or with the one for an exhausted counter if it gave none.
            if (!draw.number)
                return DocumentFailure{QStringLiteral("Generelles Problem"),
                                       draw.notice ? draw.notice->text : counterExhaustedNotice().text};
            document.numberDrawn = true;
            document.title = newInvoiceTitle(config, *draw.number, input.request.choice);
            document.path = documentFilePath(plan.outputFolder, document.title.title, input.request.project.name);
            title = document.title;
        }
        return layoutInvoice(pages, input, plan, title, config);
    };
    TwoPasses passes = runTwoPasses(canvases, frame, layout);
    document.pageTotal = passes.pageTotal;
    if (passes.failure) {
        document.failure = passes.failure;
        return document;
    }
    // A new invoice gets its path only during the passes, so its file name can't be tested
    // earlier. `numberDrawn` stays true on this failure, which tells the caller that a number was
    // taken.
    if (document.path.isEmpty()) {
        document.failure = documentNotSaved(plan.outputFolder + document.title.title + QLatin1Char('-') +
                                                input.request.project.name + QLatin1String(".pdf"),
                                            QStringLiteral("Titel oder Projektname enthalten Zeichen, die in "
                                                           "einem Dateinamen nicht stehen können."));
        return document;
    }
    // The canvas is handed over only on success; after a failure `document` carries none.
    document.canvas = std::move(passes.canvas);
    return document;
}

} // namespace documents
