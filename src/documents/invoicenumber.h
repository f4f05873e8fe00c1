#pragma once

#include "notice.h"
#include "records/inifile.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace documents {

// [Rechnung] `letzterenr`, the counter of the last invoice; 0 when missing or
// not a whole number.
int lastInvoiceCounter(const records::IniFile &config);

// The number the next draw gives at `now`: [Rechnung] `prequel` (default
// "yyyymm") formatted with `now`, followed by the raised counter, e.g.
// 2024035. Changes nothing; empty when the counter cannot be raised further.
QString nextInvoiceNumber(const records::IniFile &config, const QDateTime &now);

// The notice that [Rechnung] `letzterenr` stands at its highest value.
Notice counterExhaustedNotice();

// A drawn invoice number, or the notice why none was drawn.
struct NumberDraw final
{
    std::optional<QString> number;
    std::optional<Notice> notice;
};

// Draws the number of a new invoice: raises the counter and writes the
// configuration file at once, so a number once printed is never given again.
// When the counter cannot be raised or saved, no number is drawn: `config`
// keeps its former counter and the result holds the notice instead.
NumberDraw drawInvoiceNumber(records::IniFile &config, const QDateTime &now);

} // namespace documents
