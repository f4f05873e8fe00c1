/*
 * Turns the state of a form into invoices and reports and keeps the form's option boxes consistent
 * with one another. A document run opens the configuration and the selected project, repeats the
 * checks until they yield a plan or the run ends, then builds, saves and opens the file. Each pass
 * of the checks takes a fresh snapshot through documentInput() and request(), so a field filled by
 * one pass counts in the next. The box handlers reach each other through setters that act only on
 * a change of state.
 */
#include "berichtetab.h"

#include "documents/expensesreport.h"
#include "documents/invoicearchive.h"
#include "documents/invoicedocument.h"
#include "documents/invoicenumber.h"
#include "documents/newinvoicecheck.h"
#include "documents/outputfile.h"
#include "documents/spreadsheetexport.h"
#include "documents/statusreport.h"
#include "platform/platform.h"
#include "records/atomicwrite.h"
#include "records/memotext.h"
#include "records/projectpath.h"

#include <QCoreApplication>

namespace mainwindow {

namespace {

// Serves both for adding and for cutting the suffix: the cut takes off exactly its length, five
// UTF-16 units.
const QString kUntil = QStringLiteral(" bis…");

// The state is stored before the handler runs, because handlers set other boxes and may come back
// to this one. Example: setTestrechnung(true) while the offer is checked runs cbtestrechnungclick,
// which calls setAngebot(false); cbangebotclick then calls setTestrechnung(true) again, which
// finds the box already checked and returns.
void setBoxAndRun(forms::CheckBox &box, bool checked, void (BerichteTab::*handler)(), BerichteTab &tab)
{
    // Without this return the handlers of the test print and the offer would call each other
    // without end.
    if (box.checked == checked)
        return;
    box.checked = checked;
    (tab.*handler)();
}

// The printing pass of a new invoice draws its number from the
// configuration file, which is written at once.
class ConfigNumbers final : public documents::InvoiceNumberSource
{
public:
    // `config` is held by reference and must outlive this object; the time is a copy, so each draw
    // uses the same moment.
    ConfigNumbers(records::IniFile &config, const QDateTime &now) : m_config(config), m_now(now) {}
    // Shows nothing itself: the whole draw, with its notice, goes back to the caller, unlike
    // BerichteTab::drawInvoiceNumber, which shows the notice.
    documents::NumberDraw drawNumber() override { return documents::drawInvoiceNumber(m_config, m_now); }

private:
    records::IniFile &m_config;
    QDateTime m_now;
};

} // namespace

BerichteTab::BerichteTab(forms::ProjektContext &context, documents::CanvasMaker &canvases)
    : m_ctx(context), m_canvases(canvases)
{
}

// Reads the form and the clock anew on each call, so two calls in one run can differ. A caller
// that needs one moment for several steps keeps the result and uses its `now`.
documents::DocumentInput BerichteTab::documentInput() const
{
    documents::DocumentInput input;
    input.request = request();
    input.selectorText = m_ctx.form.cbProjekt.selectedText();
    input.programFolder = m_ctx.folder.root();
    input.appTitle = QCoreApplication::applicationName();
    input.now = m_ctx.platform.now();
    return input;
}

// Repeats the checks with the answers given so far until a failure, a refusal or a plan ends the
// loop. Answers are only added, so each later pass still knows what the user agreed to. `opened`
// is written only when the user opens an existing reprint; the other ends leave it as the caller
// passed it.
std::optional<documents::InvoicePlan> BerichteTab::invoiceChecks(const records::ProjectFile &project,
                                                                 const records::IniFile &config, QString &opened)
{
    documents::InvoiceAnswers answers;
    bool rateWarned = false;
    bool beeped = false;
    for (;;) {
        documents::InvoiceCheck check =
            documents::checkInvoice(documentInput(), project, config, answers, m_ctx.platform);
        // Comes before the failure and the questions, because those were found with the old field
        // text and the next pass decides them anew.
        if (fillRate(check.rateFill, rateWarned))
            continue;
        // The same unreadable rate can turn up in several passes, for instance before and after a
        // question; the flag keeps it to one beep per run.
        if (check.rateUnreadable && !beeped) {
            m_ctx.platform.beep();
            beeped = true;
        }
        if (check.failure) {
            showFailure(*check.failure);
            return std::nullopt;
        }
        if (check.question == documents::InvoiceQuestion::RunningRecording) {
            if (!askRunningRecording())
                return std::nullopt;
            answers.continueWithoutRecording = true;
            continue;
        }
        if (check.question == documents::InvoiceQuestion::ReprintExists) {
            // The button labels replace the usual ones: mrYes stands for "&Öffnen" and mrNo for
            // "&Ersetzen", so here "No" is the answer that goes on.
            const int answer = m_ctx.platform.mymessagedlg(
                documents::reprintQuestion(), platform::MsgType::Confirmation,
                platform::MsgButton::Yes | platform::MsgButton::No,
                {QStringLiteral("&Öffnen"), QStringLiteral("&Ersetzen")}, QStringLiteral("Entscheidung erforderlich"));
            if (answer == platform::mrYes) {
                m_ctx.platform.openFile(check.existingPath);
                opened = check.existingPath;
            }
            // Opening the old file ends the run as well; closing the dialog ends it with `opened`
            // still unset.
            if (answer != platform::mrNo)
                return std::nullopt;
            answers.replaceReprint = true;
            continue;
        }
        return check.plan;
    }
}

// Returns true at most once per run: once `warned` is set a further fill is ignored, and the
// caller goes on to the failure, question or plan of that same pass instead of looping again.
bool BerichteTab::fillRate(const std::optional<documents::RateFill> &fill, bool &warned)
{
    if (!fill || warned)
        return false;
    // the field changes on the screen only; the checks run again with it
    forms::ProjektForm &form = m_ctx.form;
    forms::Edit &field = fill->field == documents::RateFill::Field::Rate ? form.edSatz : form.edBudget;
    field.text = fill->text;
    m_ctx.platform.mymessagedlg(documents::rateWarning(), platform::MsgType::Warning, platform::MsgButton::OK,
                                {QStringLiteral("&Verstanden")}, QStringLiteral("Uups…"));
    warned = true;
    return true;
}

// Closing the dialog counts like "&Abbruch!", since only mrYes is accepted. Both check loops then
// end the run without a further message.
bool BerichteTab::askRunningRecording()
{
    const int answer = m_ctx.platform.mymessagedlg(
        documents::runningRecordingQuestion(), platform::MsgType::Confirmation,
        platform::MsgButton::Yes | platform::MsgButton::No,
        {QStringLiteral("&Fortsetzen"), QStringLiteral("&Abbruch!")}, QStringLiteral("Entscheidung erforderlich"));
    return answer == platform::mrYes;
}

// Works like invoiceChecks, without the question about an existing reprint. A run can take three
// passes: the first fills the rate field, the second asks about the running recording, the third
// returns the plan.
std::optional<documents::ReportPlan> BerichteTab::reportChecks(documents::ReportKind kind,
                                                               const records::ProjectFile &project,
                                                               const records::IniFile &config)
{
    documents::ReportAnswers answers;
    bool rateWarned = false;
    bool beeped = false;
    for (;;) {
        const documents::ReportCheck check =
            documents::checkReport(kind, documentInput(), project, config, answers, m_ctx.platform);
        if (fillRate(check.rateFill, rateWarned))
            continue;
        if (check.rateUnreadable && !beeped) {
            m_ctx.platform.beep();
            beeped = true;
        }
        if (check.failure) {
            showFailure(*check.failure);
            return std::nullopt;
        }
        if (check.runningQuestion) {
            if (!askRunningRecording())
                return std::nullopt;
            answers.continueWithoutRecording = true;
            continue;
        }
        return check.plan;
    }
}

// The project is changed only for a new invoice or for a reprint with a stored invoice, and only
// once the document has been saved; other kinds go straight from saving to opening. When that
// change fails, the result is empty and the document is not opened, although its file has been
// saved.
QString BerichteTab::btinvoiceclick()
{
    forms::ProjektForm &form = m_ctx.form;
    // Without a selection there is no name to build the project's path from, so the run ends
    // silently.
    if (form.cbProjekt.itemIndex < 0)
        return QString();
    records::IniFile config = records::IniFile::openConfig(m_ctx.folder.configPath());
    records::ProjectFile project =
        records::ProjectFile::open(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));

    QString opened;
    const std::optional<documents::InvoicePlan> plan = invoiceChecks(project, config, opened);
    // Empty unless the user chose to open an existing reprint during the checks.
    if (!plan)
        return opened;

    // Taken after the checks, because fillRate may have changed the rate or budget field. Its one
    // `now` serves the check of the new invoice, the number draw and the document alike.
    const documents::DocumentInput input = documentInput();
    if (plan->kind == documents::DocumentKind::NewInvoice && !checkNewInvoice(project, config, input.now))
        return QString();

    ConfigNumbers numbers(config, input.now);
    documents::InvoiceDocument document = documents::buildInvoice(input, *plan, config, m_canvases, numbers);
    if (document.failure) {
        showFailure(*document.failure);
        return QString();
    }
    // a document that cannot be saved leaves the entries open; a number
    // drawn for it stays used
    if (const std::optional<documents::DocumentFailure> failure =
            documents::saveDocument(*document.canvas, document.path)) {
        showFailure(*failure);
        return QString();
    }

    if (plan->kind == documents::DocumentKind::NewInvoice) {
        // The title comes from the built document and the date from the plan, so archiving cannot
        // move ahead of building.
        if (!archiveInvoice(project, document.title, plan->invoiceDate))
            return QString();
    } else if (plan->kind == documents::DocumentKind::Reprint && plan->stored) {
        if (!reprintWriteBack(project, *plan->stored, document.title))
            return QString();
    }
    m_ctx.platform.openFile(document.path);
    return document.path;
}

// `config` is replaced by the opened file and stays with the caller, which needs it to build the
// document after the checks. Without a selected project it is left untouched. The project is
// opened as a local constant, since the reports only need it for their checks.
std::optional<documents::ReportPlan> BerichteTab::reportPlan(documents::ReportKind kind, records::IniFile &config)
{
    const forms::ProjektForm &form = m_ctx.form;
    if (form.cbProjekt.itemIndex < 0)
        return std::nullopt;
    config = records::IniFile::openConfig(m_ctx.folder.configPath());
    const records::ProjectFile project =
        records::ProjectFile::open(records::projectfilepath(m_ctx.folder, form.cbProjekt.selectedText()));
    return reportChecks(kind, project, config);
}

// The build's own failure is tested first, because `canvas` is dereferenced only after that. A
// report changes nothing in the project, so opening the file completes the run.
QString BerichteTab::saveReport(const documents::ReportDocument &document)
{
    if (document.failure) {
        showFailure(*document.failure);
        return QString();
    }
    if (const std::optional<documents::DocumentFailure> failure =
            documents::saveDocument(*document.canvas, document.path)) {
        showFailure(*failure);
        return QString();
    }
    m_ctx.platform.openFile(document.path);
    return document.path;
}

QString BerichteTab::btReportClick()
{
    records::IniFile config;
    const std::optional<documents::ReportPlan> plan = reportPlan(documents::ReportKind::Status, config);
    if (!plan)
        return QString();
    // the values as shown after the rate check
    return saveReport(documents::buildStatusReport(documentInput(), *plan, config, m_canvases));
}

QString BerichteTab::btExcelClick()
{
    records::IniFile config;
    const std::optional<documents::ReportPlan> plan = reportPlan(documents::ReportKind::Export, config);
    if (!plan)
        return QString();
    // The export needs no canvas: it is a single byte array, so it bypasses saveReport and turns a
    // failed write into a DocumentFailure itself.
    const QByteArray bytes = documents::spreadsheetExport(documentInput(), *plan, config);
    if (const records::FileResult written = records::writeFileAtomically(plan->path, bytes); !written) {
        showFailure(documents::documentNotSaved(plan->path, written.reason()));
        return QString();
    }
    m_ctx.platform.openFile(plan->path);
    return plan->path;
}

QString BerichteTab::btAuslagenClick()
{
    records::IniFile config;
    const std::optional<documents::ReportPlan> plan = reportPlan(documents::ReportKind::Expenses, config);
    if (!plan)
        return QString();
    return saveReport(documents::buildExpensesReport(documentInput(), *plan, config, m_canvases));
}

void BerichteTab::btOpenReportDirClick()
{
    // Read anew on each click, so the folder follows the configuration as it stands now.
    const records::IniFile config = records::IniFile::openConfig(m_ctx.folder.configPath());
    const documents::OutputPath folder = documents::outputFolder(m_ctx.folder.root(), config);
    if (folder.failure) {
        showFailure(*folder.failure);
        return;
    }
    m_ctx.platform.openFile(folder.path);
}

// Index 0 and -1 (nothing selected) both mean new documents; from 1 on a stored invoice is
// selected. Disabling a box is not enough, because request() reads `checked` whether or not the
// box is enabled, so each box switched off here is also cleared.
void BerichteTab::cbabgerechnetchange()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbAbgerechnet.itemIndex <= 0) {
        form.ckDateLimit.enabled = true;
        // If the box was off, its handler also clears an offer, so the return to new documents
        // starts with a test print.
        setTestrechnung(true);
        form.cbTestrechnung.enabled = true;
        form.cbAngebot.enabled = true;
        form.cbBeschreibungUpdate.checked = false;
        form.cbBeschreibungUpdate.enabled = false;
        form.cbBeschreibungUpdate.visible = false;
        return;
    }
    // The setter's handler also hides the date field and takes the suffix off the button captions,
    // which clearing the box alone would not do.
    setDateLimit(false);
    form.ckDateLimit.enabled = false;
    // The offer goes first: unchecking it checks "Testdruck" again, which
    // a stored invoice must not keep.
    setAngebot(false);
    setTestrechnung(false);
    form.cbTestrechnung.enabled = false;
    form.cbAngebot.enabled = false;
    form.cbBeschreibungUpdate.enabled = true;
    form.cbBeschreibungUpdate.visible = true;
}

void BerichteTab::ckDateLimitClick()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool limited = form.ckDateLimit.checked;
    form.DatePicker.enabled = limited;
    form.DatePicker.visible = limited;
    if (limited) {
        const QDate today = m_ctx.platform.now().date();
        // The day before the first of this month: 15 March 2024 gives 1 March and then 29
        // February, and a day in January gives 31 December of the year before. A date picked
        // earlier is overwritten whenever the box is checked again.
        form.DatePicker.date = QDate(today.year(), today.month(), 1).addDays(-1);
    }
    // The suffix is added or cut only where it belongs, so that a caption is
    // never cut short when the handler runs without a change of state.
    for (forms::Button *button : {&form.btReport, &form.btInvoice, &form.btAuslagen}) {
        // "&Auslagen" becomes "&Auslagen bis…"; a second run with the box still checked finds the
        // suffix and adds nothing.
        const bool marked = button->caption.endsWith(kUntil);
        if (limited && !marked)
            button->caption += kUntil;
        else if (!limited && marked)
            button->caption.chop(kUntil.size());
    }
}

// Works in both directions: checking the offer clears the test print, unchecking it sets the test
// print again.
void BerichteTab::cbangebotclick()
{
    forms::ProjektForm &form = m_ctx.form;
    setTestrechnung(!form.cbAngebot.checked);
    if (form.cbAngebot.checked) {
        form.cbPaid.checked = false;
        form.cbPaid.enabled = false;
    } else {
        form.cbPaid.enabled = true;
    }
}

// Only checking acts on the offer, so both boxes can be off at once. When cbangebotclick clears
// this box for a new offer, the second condition keeps cbPaid from being enabled.
void BerichteTab::cbtestrechnungclick()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbTestrechnung.checked)
        setAngebot(false);
    if (!form.cbAngebot.checked)
        form.cbPaid.enabled = true;
}

void BerichteTab::cbsummiertclick()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool summed = form.cbSummiert.checked;
    if (summed) {
        // Set through the setter, so that the handler also clears and disables
        // cbDruckKeinStandardtext. When summing is switched off again, the boxes are only enabled;
        // their earlier ticks do not come back.
        setDruckProjektNotizen(false);
        form.ckGruppieren.checked = false;
    }
    form.cbDruckProjektNotizen.enabled = !summed;
    form.ckGruppieren.enabled = !summed;
}

void BerichteTab::cbDruckProjektNotizenClick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.cbDruckKeinStandardtext.enabled = form.cbDruckProjektNotizen.checked;
    if (!form.cbDruckKeinStandardtext.enabled)
        form.cbDruckKeinStandardtext.checked = false;
}

// Hiding the field keeps its text, so checking the box again shows what was typed before.
void BerichteTab::cbTitelClick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.edTitel.visible = form.cbTitel.checked;
    form.edTitel.enabled = form.cbTitel.checked;
}

void BerichteTab::setDateLimit(bool checked)
{
    setBoxAndRun(m_ctx.form.ckDateLimit, checked, &BerichteTab::ckDateLimitClick, *this);
}

void BerichteTab::setAngebot(bool checked)
{
    setBoxAndRun(m_ctx.form.cbAngebot, checked, &BerichteTab::cbangebotclick, *this);
}

void BerichteTab::setTestrechnung(bool checked)
{
    setBoxAndRun(m_ctx.form.cbTestrechnung, checked, &BerichteTab::cbtestrechnungclick, *this);
}

void BerichteTab::setSummiert(bool checked)
{
    setBoxAndRun(m_ctx.form.cbSummiert, checked, &BerichteTab::cbsummiertclick, *this);
}

void BerichteTab::setDruckProjektNotizen(bool checked)
{
    setBoxAndRun(m_ctx.form.cbDruckProjektNotizen, checked, &BerichteTab::cbDruckProjektNotizenClick, *this);
}

// Takes values from disabled and hidden controls too, and relies on the handlers to have cleared
// what does not apply. `limitDate` and `titleTextPattern` are filled even while `dateLimit` or
// `titleText` is false.
documents::ReportRequest BerichteTab::request() const
{
    const forms::ProjektForm &form = m_ctx.form;
    documents::ReportRequest request;

    documents::ReportChoice &choice = request.choice;
    choice.documentItems = form.cbAbgerechnet.items;
    choice.documentIndex = form.cbAbgerechnet.itemIndex;
    choice.testPrint = form.cbTestrechnung.checked;
    choice.offer = form.cbAngebot.checked;
    choice.paid = form.cbPaid.checked;
    choice.summed = form.cbSummiert.checked;
    choice.noRateText = form.cbKeinStundensatz.checked;
    choice.net = form.cbohneMwst.checked;
    choice.printDescription = form.cbDruckProjektNotizen.checked;
    choice.noStandardText = form.cbDruckKeinStandardtext.checked;
    choice.updateDescription = form.cbBeschreibungUpdate.checked;
    choice.titleText = form.cbTitel.checked;
    choice.titleTextPattern = form.edTitel.text;
    choice.dateLimit = form.ckDateLimit.checked;
    choice.limitDate = form.DatePicker.date;
    choice.withUnbilled = form.cbStatusAll.checked;
    choice.withHeadData = form.cbStatusKopf.checked;
    choice.grouped = form.ckGruppieren.checked;

    // the project data tab as shown, saved or not
    records::ProjectMasterData &project = request.project;
    project.name = form.edProjektname.text;
    project.description = records::splitMemoLines(form.mNotizen.text);
    project.address = records::splitMemoLines(form.mAnschrift.text);
    project.email = form.edEMailAdresse.text;
    project.phone = form.edTelefon.text;
    project.salutation = form.edBriefanrede.text;
    project.order = form.edAuftrag.text;
    project.rate = form.edSatz.text;
    project.unitIndex = form.cbTeiler.itemIndex;
    project.budget = form.edBudget.text;
    project.timeOnly = form.cbBudgetTimeOnly.checked;
    project.fixedPrice = form.cbFestpreis.checked;
    project.recordedOnly = form.cbBudgetFloat.checked;

    request.categoryItems = form.cbCategory.items;
    return request;
}

// A notice of whatever type stops the invoice. The choice is read from the form at this moment,
// while `now` is the caller's.
bool BerichteTab::checkNewInvoice(const records::ProjectFile &project, const records::IniFile &config,
                                  const QDateTime &now)
{
    const std::optional<documents::Notice> notice = documents::checkNewInvoice(project, config, now, request().choice);
    if (notice)
        showNotice(*notice);
    return !notice;
}

// A notice does not decide the outcome: the number is returned as drawn, with or without one.
std::optional<QString> BerichteTab::drawInvoiceNumber(records::IniFile &config, const QDateTime &now)
{
    const documents::NumberDraw draw = documents::drawInvoiceNumber(config, now);
    if (draw.notice)
        showNotice(*draw.notice);
    return draw.number;
}

bool BerichteTab::archiveInvoice(records::ProjectFile &project, const documents::DocumentTitle &title,
                                 const QDate &invoiceDate)
{
    const documents::ArchiveResult result = documents::archiveInvoice(project, title, invoiceDate, request());
    if (!result.archived) {
        // A failure can come without a notice; the run then ends without a message.
        if (result.notice)
            showNotice(*result.notice);
        return false;
    }
    forms::ProjektForm &form = m_ctx.form;
    form.cbAbgerechnet.items = result.documentItems;
    // a list with stored invoices shows its label in bold, as on loading
    form.lbRechnungen.bold = true;
    // Goes through the setter, so an offer still checked would be cleared as well.
    setTestrechnung(true);
    return true;
}

documents::StoredInvoice BerichteTab::readStoredInvoice(const records::ProjectFile &project,
                                                        const records::IniFile &config)
{
    const documents::StoredInvoice invoice =
        documents::readStoredInvoice(project, config, request(), m_ctx.platform.now().date());
    // An unreadable rate is only signalled; the invoice is returned all the same.
    if (invoice.rateUnreadable)
        m_ctx.platform.beep();
    return invoice;
}

bool BerichteTab::reprintFileCheck(const QString &path)
{
    switch (documents::reprintFileCheck(path)) {
    case documents::ReprintFile::Unnamable:
        showNotice(documents::unnamableReprintNotice());
        return false;
    case documents::ReprintFile::New:
        return true;
    case documents::ReprintFile::Exists:
        break;
    }
    const int answer = m_ctx.platform.mymessagedlg(documents::reprintQuestion(), platform::MsgType::Confirmation,
                                                   platform::MsgButton::Yes | platform::MsgButton::No,
                                                   {QStringLiteral("&Öffnen"), QStringLiteral("&Ersetzen")},
                                                   QStringLiteral("Entscheidung erforderlich"));
    if (answer == platform::mrYes)
        m_ctx.platform.openFile(path);
    // Only "&Ersetzen" (mrNo) lets the reprint go on; an opened file and a closed dialog both give
    // false.
    return answer == platform::mrNo;
}

bool BerichteTab::reprintWriteBack(records::ProjectFile &project, const documents::StoredInvoice &invoice,
                                   const documents::DocumentTitle &title)
{
    const std::optional<documents::Notice> notice = documents::reprintWriteBack(project, invoice, title, request());
    if (notice)
        showNotice(*notice);
    return !notice;
}

void BerichteTab::showNotice(const documents::Notice &notice)
{
    platform::generalProblem(m_ctx.platform, notice.text, notice.type);
}

// A failure brings its own caption, whereas showNotice passes on only text and type.
void BerichteTab::showFailure(const documents::DocumentFailure &failure)
{
    m_ctx.platform.mymessagedlg(failure.message, failure.type, platform::MsgButton::OK,
                                {QStringLiteral("&Verstanden")}, failure.caption);
}

} // namespace mainwindow
