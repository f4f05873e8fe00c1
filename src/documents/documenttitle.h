#pragma once

#include "records/inifile.h"
#include "reportrequest.h"

#include <QString>

namespace documents {

// The four documents of the invoice button.
enum class DocumentKind
{
    NewInvoice,
    TestPrint,
    Offer,
    Reprint
};

// A stored invoice selected in the document list is printed again; with
// "Neue" an offer when "als Angeb&ot" is checked, else a test print when
// "Testdruc&k" is checked, else a new invoice.
DocumentKind documentKind(const ReportChoice &choice);

// How a document names itself.
struct DocumentTitle final
{
    // on the title line and in the file name: "Rechnung 2024035"
    QString title;
    // the invoice number that "@" stands for; empty for offers
    QString number;
    // "Titelte&xt" applies (or a reprinted invoice has a stored title text)
    bool titleTextOn = false;
    QString titleText;

    // The title line and %renr%: the title text when there is one, else the
    // document title.
    QString titleLine() const { return titleTextOn && !titleText.isEmpty() ? titleText : title; }
};

// A title as a section name of the file can hold it: a name cannot begin or
// end with a blank (or a control character), since the file's reader trims
// them. An invoice whose title did (an emptied [Rechnung] `rechnung`) would
// not find its own sections again.
QString storableTitle(const QString &title);

// [Rechnung] `rechnung`, the word that begins every invoice's title.
QString invoiceWord(const records::IniFile &config);

// "Rechnung" + " " + number, without blanks at its ends (they would not
// survive as a section name); the title text is edTitel with "@" replaced
// by the number.
DocumentTitle newInvoiceTitle(const records::IniFile &config, const QString &number, const ReportChoice &choice);
// "Rechnung" + " " + [Rechnung] `test`; "@" in the title text becomes `test`.
DocumentTitle testPrintTitle(const records::IniFile &config, const ReportChoice &choice);
// [Rechnung] `angebot`; the title text is used as typed.
DocumentTitle offerTitle(const records::IniFile &config, const ReportChoice &choice);

} // namespace documents
