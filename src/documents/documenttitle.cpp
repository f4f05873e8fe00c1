/*
 * Decides which of the four documents a choice stands for and composes titles from configured
 * words. The title functions for new invoices, test prints and offers gather their words and hand
 * them to makeTitle, which adds the optional title text.
 */
#include "documenttitle.h"

#include "configtext.h"

#include <optional>

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");

QString invoiceText(const records::IniFile &config, const QString &key)
{
    return configText(config, kRechnung, key);
}

// `at` is what "@" in the title text stands for; without it the text is
// used as typed.
DocumentTitle makeTitle(const QString &title, const QString &number, const std::optional<QString> &at,
                        const ReportChoice &choice)
{
    // With "2024035" for `at`, the pattern "Nr. @" becomes "Nr. 2024035". The replacement works on
    // a copy, so the pattern in `choice` stays as typed.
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

QString storableTitle(const QString &title)
{
    // Only characters up to U+0020 are trimmed, so a no-break space at either end stays. A title
    // of nothing but blanks comes out empty.
    qsizetype begin = 0;
    qsizetype end = title.size();
    while (begin < end && title.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && title.at(end - 1).unicode() <= 0x20)
        --end;
    return title.mid(begin, end - begin);
}

DocumentKind documentKind(const ReportChoice &choice)
{
    // The order settles overlaps: with `offer` and `testPrint` both set, the result is an offer.
    if (choice.documentIndex > 0)
        return DocumentKind::Reprint;
    if (choice.offer)
        return DocumentKind::Offer;
    if (choice.testPrint)
        return DocumentKind::TestPrint;
    return DocumentKind::NewInvoice;
}

QString invoiceWord(const records::IniFile &config)
{
    return invoiceText(config, QStringLiteral("rechnung"));
}

DocumentTitle newInvoiceTitle(const records::IniFile &config, const QString &number, const ReportChoice &choice)
{
    // Trimming matters when the configured word is empty: " 7" becomes "7".
    return makeTitle(storableTitle(invoiceWord(config) + QLatin1Char(' ') + number), number, number, choice);
}

DocumentTitle testPrintTitle(const records::IniFile &config, const ReportChoice &choice)
{
    const QString test = invoiceText(config, QStringLiteral("test"));
    return makeTitle(invoiceWord(config) + QLatin1Char(' ') + test, QString(), test, choice);
}

DocumentTitle offerTitle(const records::IniFile &config, const ReportChoice &choice)
{
    return makeTitle(invoiceText(config, QStringLiteral("angebot")), QString(), std::nullopt, choice);
}

} // namespace documents
