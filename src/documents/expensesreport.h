#pragma once

#include "canvas.h"
#include "documentfailure.h"
#include "documentinput.h"
#include "documentpages.h"
#include "records/inifile.h"
#include "reportcheck.h"
#include "reportdocument.h"
#include "twopasses.h"

#include <memory>
#include <optional>
#include <QString>

namespace documents {

// The texts of the expenses report from the configuration: [Rechnung]
// `abschnittsumme` and `auslagensumme`.
struct ExpensesTexts final
{
    QString sectionSum;
    QString total;
};

ExpensesTexts expensesTexts(const records::IniFile &config);

// One pass of the expenses report: the first page's head, then every entry
// with its running number, count × price, amount and text; with `grouped`
// a heading per category and the category's sum; the total at the end.
// The page break is the reports' one.
void layoutExpenses(DocumentPages &pages, const ReportPlan &plan, const QString &address, const ExpensesTexts &texts,
                    bool grouped);

// Lays the expenses report of `plan` out twice on canvases of `canvases`.
ReportDocument buildExpensesReport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config,
                                   CanvasMaker &canvases);

} // namespace documents
