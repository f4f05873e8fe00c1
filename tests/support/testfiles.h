#pragma once

#include <QByteArray>
#include <QString>

// Small helpers for the files a test prepares and checks.
namespace testfiles {

QByteArray readBytes(const QString &path);
// Writes bytes, creating missing folders; fails the running test on error.
void writeBytes(const QString &path, const QByteArray &bytes);
// Writes a project file the way the program stores it: UTF-8 with
// byte-order mark, "\n" in `text` becoming CR LF.
void writeProject(const QString &path, const QString &text);
// A file's text without byte-order mark, CR LF turned into "\n".
QString readProject(const QString &path);
// A fixture of tests/data.
QString dataPath(const QString &relative);

} // namespace testfiles
