#pragma once

#include <QString>
#include <QStringList>

namespace records {

// The paragraphs of a multi-line field: an empty field has none, a final
// line break does not start another paragraph, CR LF and CR count as breaks.
QStringList memolines(const QString &text);
// The field text of a list of paragraphs, joined with line feeds.
QString memotext(const QStringList &lines);

} // namespace records
