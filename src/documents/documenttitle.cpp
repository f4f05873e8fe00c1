#include "documenttitle.h"

#include "configtext.h"

#include <optional>

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");

QString invoicetext(const records::IniFile &config, const QString &key)
{
    return configtext(config, kRechnung, key);
}

// `at` is what "@" in the title text stands for; without it the text is
// used as typed.
DocumentTitle maketitle(const QString &title, const QString &number, const std::optional<QString> &at,
                        const ReportChoice &choice)
{
    DocumentTitle result;
    result.title = title;
    result.number = number;
    result.titleTextOn = choice.titleText;
    if (result.titleTextOn)
        result.titleText =
            at ? QString(choice.titleTextPattern).replace(QLatin1Char('@'), *at) : choice.titleTextPattern;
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

DocumentKind documentkind(const ReportChoice &choice)
{
    if (choice.documentIndex > 0)
        return DocumentKind::Reprint;
    if (choice.offer)
        return DocumentKind::Offer;
    if (choice.testPrint)
        return DocumentKind::TestPrint;
    return DocumentKind::NewInvoice;
}

QString invoiceword(const records::IniFile &config)
{
    return invoicetext(config, QStringLiteral("rechnung"));
}

DocumentTitle newinvoicetitle(const records::IniFile &config, const QString &number, const ReportChoice &choice)
{
    return maketitle(storabletitle(invoiceword(config) + QLatin1Char(' ') + number), number, number, choice);
}

DocumentTitle testprinttitle(const records::IniFile &config, const ReportChoice &choice)
{
    const QString test = invoicetext(config, QStringLiteral("test"));
    return maketitle(invoiceword(config) + QLatin1Char(' ') + test, QString(), test, choice);
}

DocumentTitle offertitle(const records::IniFile &config, const ReportChoice &choice)
{
    return maketitle(invoicetext(config, QStringLiteral("angebot")), QString(), std::nullopt, choice);
}

} // namespace documents
