#pragma once

#include "documentinput.h"
#include "records/inifile.h"
#include "reportcheck.h"

#include <QByteArray>
#include <QString>

namespace documents {

// Writes a text taken from the project, the window or the configuration
// into the spreadsheet file: "&" first, then "<", ">", the double quote and
// the apostrophe as entities. Characters that an XML file cannot hold at all
// (control characters other than tab, line feed and carriage return) are
// left out, so that a hand-edited file never makes an export unreadable.
QString escapeSheetText(const QString &text);

// The rate inside a formula: the shortest decimal form of up to 15
// significant digits with a decimal point (85, 85.5), which is how
// spreadsheet formulas read numbers.
QString formulaRate(double rate);

// The spreadsheet export of the open entries of `plan` (XML Spreadsheet
// 2003): the styles, the sheet "Projektdaten" with "m&it Kopfdaten", the
// sheet "Erfasste Zeiten" with formulas for duration, value and sums,
// category headings and section sums when grouped, and the closing notes.
// The project data are those of `input` as shown, the date of the sheet
// "Projektdaten" is the day of `input.now`. Each piece of the file ends
// with CR LF; UTF-8 without byte order mark.
QByteArray spreadsheetExport(const DocumentInput &input, const ReportPlan &plan, const records::IniFile &config);

} // namespace documents
