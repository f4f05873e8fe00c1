#include "documenttitle.h"

#include "records/configdefaults.h"

#include <optional>

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");

QString invoicetext(const records::IniFile &config, const QString &key)
{
    return config.readString(kRechnung, key, records::configdefault(kRechnung, key));
}

// `at` is what "@" in the title text stands for; without it the text is
// used as typed.
DocumentTitle maketitle(const QString &title, const QString &number, const std::optional<QString> &at,
                        const forms::ProjektForm &form)
{
    DocumentTitle result;
    result.title = title;
    result.number = number;
    result.titleTextOn = form.cbTitel.checked;
    if (result.titleTextOn)
        result.titleText = at ? QString(form.edTitel.text).replace(QLatin1Char('@'), *at) : form.edTitel.text;
    return result;
}

} // namespace

QString storabletitle(const QString &title)
{
    qsizetype begin = 0;
    qsizetype end = title.size();
    while (begin < end && title.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && title.at(end - 1).unicode() <= 0x20)
        --end;
    return title.mid(begin, end - begin);
}

DocumentKind documentkind(const forms::ProjektForm &form)
{
    if (form.cbAbgerechnet.itemIndex > 0)
        return DocumentKind::Reprint;
    if (form.cbAngebot.checked)
        return DocumentKind::Offer;
    if (form.cbTestrechnung.checked)
        return DocumentKind::TestPrint;
    return DocumentKind::NewInvoice;
}

QString invoiceword(const records::IniFile &config)
{
    return invoicetext(config, QStringLiteral("rechnung"));
}

DocumentTitle newinvoicetitle(const records::IniFile &config, const QString &number, const forms::ProjektForm &form)
{
    return maketitle(storabletitle(invoiceword(config) + QLatin1Char(' ') + number), number, number, form);
}

DocumentTitle testprinttitle(const records::IniFile &config, const forms::ProjektForm &form)
{
    const QString test = invoicetext(config, QStringLiteral("test"));
    return maketitle(invoiceword(config) + QLatin1Char(' ') + test, QString(), test, form);
}

DocumentTitle offertitle(const records::IniFile &config, const forms::ProjektForm &form)
{
    return maketitle(invoicetext(config, QStringLiteral("angebot")), QString(), std::nullopt, form);
}

} // namespace documents
