/*
 * Turns clicks on the two mail links into mailto links that the platform opens. The support link
 * looks up its address in the configuration at each click, while the customer link uses the form's
 * current fields, saved or not. Hovering only switches the label's bold flag.
 */
#include "maillinks.h"

#include "maillink.h"
#include "records/configfile.h"

namespace mainwindow {

namespace {

// A text counts when it sorts after a single blank (so neither empty nor
// one blank).
bool given(const QString &text)
{
    return text.compare(QLatin1String(" ")) > 0;
}

} // namespace

MailLinks::MailLinks(forms::ProjektContext &context) : m_ctx(context) {}

void MailLinks::copyURLClick()
{
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    const QString address = config.readString(QStringLiteral("Allgemein"), QStringLiteral("supportadresse"),
                                              QLatin1String(kSupportAddress));
    m_ctx.platform.openUrl(
        mailLink(address, QStringLiteral("Frage zur Horalis"), QStringLiteral("Ihre Frage/Anmerkung?")));
}

void MailLinks::copyURLMouseEnter()
{
    m_ctx.form.copyURL.bold = true;
}

void MailLinks::copyURLMouseLeave()
{
    m_ctx.form.copyURL.bold = false;
}

void MailLinks::pmEMailSendenClick()
{
    const forms::ProjektForm &form = m_ctx.form;
    if (!given(form.edEMailAdresse.text))
        return;
    // The order text is preferred as the subject; when it is empty or one blank, the project name
    // takes its place.
    const QString subject = given(form.edAuftrag.text) ? form.edAuftrag.text : form.edProjektname.text;
    m_ctx.platform.openUrl(mailLink(form.edEMailAdresse.text, subject, form.edBriefanrede.text));
}

} // namespace mainwindow
