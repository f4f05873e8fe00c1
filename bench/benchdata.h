#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The material the benchmarks work on: project files and entry values shaped
// like the ones a busy year of recording leaves behind.
namespace benchdata {

// The entry field list of the n-th entry: stop, category, flag, cost, count
// and two or three paragraphs, some with blanks, commas and quotes.
QStringList entryFields(int n);
// The start stamp of the n-th entry, one entry every 37 minutes from 2024.
QString entryStamp(int n);
// The key lines of the entries first … first + count - 1, each "stamp=value"
// and CR LF, as they stand in "Erfasst".
QString entryLines(int first, int count);
// A project file's text (without byte-order mark, CR LF) with `entries`
// entries in "Erfasst" and the usual master data.
QString projectText(const QString &name, int entries);
// The same with the given lines (from entryLines) as the body of "Erfasst",
// for callers that put the same entries into many files.
QString projectWithLines(const QString &name, const QString &lines);
// The bytes of a project file as the program writes it: UTF-8 with
// byte-order mark.
QByteArray projectBytes(const QString &text);
// Writes bytes to a new file at path; false when that fails.
bool writeFile(const QString &path, const QByteArray &bytes);

} // namespace benchdata
