#include "berichtetab.h"

#include "documents/invoicearchive.h"
#include "documents/invoicenumber.h"
#include "documents/newinvoicecheck.h"
#include "platform/platform.h"
#include "records/memotext.h"

namespace mainwindow {

namespace {

const QString kUntil = QStringLiteral(" bis…");

void setchecked(forms::CheckBox &box, bool checked, void (BerichteTab::*handler)(), BerichteTab &tab)
{
    if (box.checked == checked)
        return;
    box.checked = checked;
    (tab.*handler)();
}

} // namespace

BerichteTab::BerichteTab(forms::ProjektContext &context) : m_ctx(context) {}

void BerichteTab::cbabgerechnetchange()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbAbgerechnet.itemIndex <= 0) {
        form.ckDateLimit.enabled = true;
        setTestrechnung(true);
        form.cbTestrechnung.enabled = true;
        form.cbAngebot.enabled = true;
        form.cbBeschreibungUpdate.checked = false;
        form.cbBeschreibungUpdate.enabled = false;
        form.cbBeschreibungUpdate.visible = false;
        return;
    }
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
        form.DatePicker.date = QDate(today.year(), today.month(), 1).addDays(-1);
    }
    // The suffix is added or cut only where it belongs, so that a caption is
    // never cut short when the handler runs without a change of state.
    for (forms::Button *button : {&form.btReport, &form.btInvoice, &form.btAuslagen}) {
        const bool marked = button->caption.endsWith(kUntil);
        if (limited && !marked)
            button->caption += kUntil;
        else if (!limited && marked)
            button->caption.chop(kUntil.size());
    }
}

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

void BerichteTab::cbTitelClick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.edTitel.visible = form.cbTitel.checked;
    form.edTitel.enabled = form.cbTitel.checked;
}

void BerichteTab::setDateLimit(bool checked)
{
    setchecked(m_ctx.form.ckDateLimit, checked, &BerichteTab::ckDateLimitClick, *this);
}

void BerichteTab::setAngebot(bool checked)
{
    setchecked(m_ctx.form.cbAngebot, checked, &BerichteTab::cbangebotclick, *this);
}

void BerichteTab::setTestrechnung(bool checked)
{
    setchecked(m_ctx.form.cbTestrechnung, checked, &BerichteTab::cbtestrechnungclick, *this);
}

void BerichteTab::setSummiert(bool checked)
{
    setchecked(m_ctx.form.cbSummiert, checked, &BerichteTab::cbsummiertclick, *this);
}

void BerichteTab::setDruckProjektNotizen(bool checked)
{
    setchecked(m_ctx.form.cbDruckProjektNotizen, checked, &BerichteTab::cbDruckProjektNotizenClick, *this);
}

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
    project.description = records::memolines(form.mNotizen.text);
    project.address = records::memolines(form.mAnschrift.text);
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

bool BerichteTab::checknewinvoice(const records::ProjectFile &project, const records::IniFile &config,
                                  const QDateTime &now)
{
    const std::optional<documents::Notice> notice = documents::checknewinvoice(project, config, now, request().choice);
    if (notice)
        shownotice(*notice);
    return !notice;
}

std::optional<QString> BerichteTab::drawinvoicenumber(records::IniFile &config, const QDateTime &now)
{
    const documents::NumberDraw draw = documents::drawinvoicenumber(config, now);
    if (draw.notice)
        shownotice(*draw.notice);
    return draw.number;
}

bool BerichteTab::archiveinvoice(records::ProjectFile &project, const documents::DocumentTitle &title,
                                 const QDate &invoiceDate)
{
    const documents::ArchiveResult result = documents::archiveinvoice(project, title, invoiceDate, request());
    if (!result.archived) {
        if (result.notice)
            shownotice(*result.notice);
        return false;
    }
    forms::ProjektForm &form = m_ctx.form;
    form.cbAbgerechnet.items = result.documentItems;
    // a list with stored invoices shows its label in bold, as on loading
    form.lbRechnungen.bold = true;
    setTestrechnung(true);
    return true;
}

documents::StoredInvoice BerichteTab::readstoredinvoice(const records::ProjectFile &project,
                                                        const records::IniFile &config)
{
    const documents::StoredInvoice invoice =
        documents::readstoredinvoice(project, config, request(), m_ctx.platform.now().date());
    if (invoice.rateUnreadable)
        m_ctx.platform.beep();
    return invoice;
}

bool BerichteTab::reprintfilecheck(const QString &path)
{
    switch (documents::reprintfilecheck(path)) {
    case documents::ReprintFile::Unnamable:
        shownotice(documents::unnamablereprintnotice());
        return false;
    case documents::ReprintFile::New:
        return true;
    case documents::ReprintFile::Exists:
        break;
    }
    const int answer = m_ctx.platform.mymessagedlg(
        QStringLiteral("Soll das vorhandene Dokument geöffnet oder\rdieses Dokument durch ein Neues\r"
                       "mit den aktuellen Projektdaten ersetzt werden?"),
        platform::MsgType::Confirmation, platform::MsgButton::Yes | platform::MsgButton::No,
        {QStringLiteral("&Öffnen"), QStringLiteral("&Ersetzen")}, QStringLiteral("Entscheidung erforderlich"));
    if (answer == platform::mrYes)
        m_ctx.platform.openFile(path);
    return answer == platform::mrNo;
}

bool BerichteTab::reprintwriteback(records::ProjectFile &project, const documents::StoredInvoice &invoice,
                                   const documents::DocumentTitle &title)
{
    const std::optional<documents::Notice> notice = documents::reprintwriteback(project, invoice, title, request());
    if (notice)
        shownotice(*notice);
    return !notice;
}

void BerichteTab::shownotice(const documents::Notice &notice)
{
    platform::generalproblem(m_ctx.platform, notice.text, notice.type);
}

} // namespace mainwindow
