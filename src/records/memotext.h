#pragma once

#include <QString>
#include <QStringList>

namespace records {

// The paragraphs of a multi-line field: an empty field has none, a final
// line break does not start another paragraph, CR LF and CR count as breaks.
QStringList splitMemoLines(const QString &text);
// The field text of a list of paragraphs, joined with line feeds.
QString joinMemoLines(const QStringList &lines);

} // namespace records
