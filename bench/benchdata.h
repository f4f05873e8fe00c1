#pragma once

#include <QString>
#include <QStringList>

// The material the benchmarks work on: project files and entry values shaped
// like the ones a busy year of recording leaves behind.
namespace benchdata {

// The entry field list of the n-th entry: stop, category, flag, cost, count
// and two or three paragraphs, some with blanks, commas and quotes.
QStringList entryfields(int n);
// The start stamp of the n-th entry, one entry every 37 minutes from 2024.
QString entrystamp(int n);
// A project file's text (without byte-order mark, CR LF) with `entries`
// entries in "Erfasst" and the usual master data.
QString projecttext(const QString &name, int entries);

} // namespace benchdata
