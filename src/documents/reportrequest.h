#pragma once

#include "records/projectfile.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace documents {

// The tab "Berichte" as a document reads it at the moment its button is
// pressed: the document selector, the option check boxes, the title text
// and the date limit. The tab gathers it from the window; the command line
// can give it from its flags.
struct ReportChoice final
{
    // cbAbgerechnet ("&Dokument"): "Neue", then one item per stored invoice
    QStringList documentItems;
    // the selected item; 0 (or none, -1) is a new document
    int documentIndex = 0;

    bool testPrint = true;          // cbTestrechnung "Testdruc&k"
    bool offer = false;             // cbAngebot "als Angeb&ot"
    bool paid = false;              // cbPaid "Be&zahlt"
    bool summed = false;            // cbSummiert "Su&mmiert"
    bool noRateText = false;        // cbKeinStundensatz "kein Std.&-Satz"
    bool net = false;               // cbohneMwst "Netto-Rec&hnung"
    bool printDescription = false;  // cbDruckProjektNotizen
    bool noStandardText = false;    // cbDruckKeinStandardtext
    bool updateDescription = false; // cbBeschreibungUpdate "&Update"

    // cbTitel "Titelte&xt" and its field edTitel, "@" standing for the number
    bool titleText = false;
    QString titleTextPattern;

    // ckDateLimit "&Nur bis einschließlich" and its DatePicker
    bool dateLimit = false;
    QDate limitDate;

    bool withUnbilled = false; // cbStatusAll "mit &unberechneter Zeit"
    bool withHeadData = false; // cbStatusKopf "m&it Kopfdaten"
    bool grouped = false;      // ckGruppieren "&Gruppieren nach Kategorien"

    // The selected document list item; empty when none is selected.
    QString selectedItem() const
    {
        return documentIndex >= 0 && documentIndex < documentItems.size() ? documentItems.at(documentIndex) : QString();
    }
    // The last day a document takes entries of; invalid without a limit.
    QDate limit() const { return dateLimit ? limitDate : QDate(); }
};

// Everything a document takes from the window: the tab's choice, the
// project data tab as it shows now (saved or not, so a changed rate can be
// tried out before it is saved) and the category selector's items.
struct ReportRequest final
{
    ReportChoice choice;
    records::ProjectMasterData project;
    QStringList categoryItems;
};

} // namespace documents
