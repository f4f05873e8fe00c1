#pragma once

#include "records/inifile.h"

#include <QList>
#include <QString>
#include <utility>

namespace documents {

// A variable of the invoice texts ("%renr%") and the text it stands for.
using TextVariable = std::pair<QString, QString>;

// A text of [Rechnung], with the default the configuration's completion
// writes as its fallback.
QString invoiceSetting(const records::IniFile &config, const QString &key);

// A configuration text as drawn: every "|" becomes a line feed.
QString lineFeeds(const QString &text);

// Replaces every occurrence of each variable by its text, in one pass from
// left to right: a replacement is never searched again, so a title text
// that contains "%rdat%" is printed as typed.
QString replaceVariables(const QString &text, const QList<TextVariable> &variables);

// The running header of the pages after the first: [Rechnung] `seite2` with
// its line breaks, %renr% the title line and %rdat% the invoice date.
QString runningHeader(const records::IniFile &config, const QString &titleLine, const QString &invoiceDate);

} // namespace documents
