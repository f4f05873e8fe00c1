/*
 * Lists a project's documents, or creates or reopens an invoice through the report tab. runInvoice
 * loads the project, selects a stored document if one is named, sets the boxes, and presses the
 * button last. The order matters because the click handlers change other boxes, so a later step
 * may override an earlier one but not the reverse.
 */
#include "invoicecommand.h"

#include "documentbutton.h"
#include "documents/invoicecheck.h"
#include "mainwindow/berichtetab.h"

namespace app {

namespace {

using Kind = CommandArguments::InvoiceKind;

} // namespace

int runDocuments(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    for (const QString &item : std::as_const(session.form().cbAbgerechnet.items))
        session.out() << item << '\n';
    session.out().flush();
    return ExitDone;
}

int runInvoice(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();
    using Window = mainwindow::tfprojekt;

    // the document first: a stored invoice switches the new documents' options off
    if (args.invoiceKind == Kind::Reprint) {
        // Relies on the arguments holding a document name whenever the kind is Reprint; the
        // optional is read without a test.
        if (const std::optional<int> status = selectDocument(session, *args.reprint))
            return *status;
    }

    std::optional<int> status;
    // Once one box has been refused, the remaining calls do nothing and the first status is kept.
    // The summed box passes its own state along, so the option can switch it on but leaving the
    // option out does not switch it off.
    const auto set = [&](forms::CheckBox &box, bool checked, const char *option, void (Window::*handler)() = nullptr) {
        if (!status)
            status = setOption(session, box, checked, QLatin1String(option), handler);
    };
    set(form.cbSummiert, args.summed || form.cbSummiert.checked, "--summed", &Window::cbsummiertclick);
    set(form.ckGruppieren, args.group, "--group");
    set(form.cbStatusAll, args.withUnbilled, "--with-unbilled");
    set(form.cbKeinStundensatz, args.noRateText, "--no-rate-text", &Window::cbangebotclick);
    set(form.cbohneMwst, args.net, "--net", &Window::cbangebotclick);
    set(form.cbDruckProjektNotizen, args.printDescription, "--description", &Window::cbDruckProjektNotizenClick);
    set(form.cbDruckKeinStandardtext, args.descriptionOnly, "--description-only");
    set(form.cbBeschreibungUpdate, args.updateDescription, "--update-description");
    if (args.title) {
        set(form.cbTitel, true, "--title", &Window::cbTitelClick);
        // Filled in after the box's handler, which could otherwise change the text.
        form.edTitel.text = *args.title;
    }
    if (args.until) {
        set(form.ckDateLimit, true, "--until", &Window::ckDateLimitClick);
        form.DatePicker.date = *args.until;
    }
    // the kind last: the boxes above re-check "Testdruc&k" through cbangebotclick
    if (args.invoiceKind == Kind::Offer) {
        set(form.cbAngebot, true, "--offer", &Window::cbangebotclick);
    } else if (args.invoiceKind != Kind::Reprint) {
        set(form.cbAngebot, false, "--new", &Window::cbangebotclick);
        set(form.cbTestrechnung, args.invoiceKind == Kind::TestPrint, "--new", &Window::cbtestrechnungclick);
    }
    set(form.cbPaid, args.paid, "--paid");
    // Checked once for all the boxes before the button is pressed, so a refused option leaves no
    // document behind.
    if (status)
        return *status;

    // Yes opens the existing file and No replaces it, so --replace answers No. Unlike the question
    // about a running recording, this one is given an answer in every run and does not end the
    // command.
    session.platform().answer(documents::reprintQuestion(), args.replace ? platform::mrNo : platform::mrYes);
    return pressDocumentButton(session, &Window::btinvoiceclick, QStringLiteral("das Dokument"));
}

} // namespace app
