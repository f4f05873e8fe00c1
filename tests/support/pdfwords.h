#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Reading a written PDF back with the poppler tools, as a user's viewer
// would see it: the words with their places in millimetres from the top left.
namespace pdfwords {

struct Word final
{
    int page = 0; // from 1; 0 for a word that was not found
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct ToolRun final
{
    int exitCode = -1;
    QString out; // standard output and standard error, in this order
};

// Runs a reader (pdftotext, pdfinfo, qpdf …) and waits for it.
ToolRun runTool(const QString &program, const QStringList &arguments);

// Every word of `pdf` as `pdftotext -bbox` places it.
QList<Word> read(const QString &pdf);

// The first word `text` on `page`; a word with page 0 when there is none.
Word find(const QList<Word> &words, int page, const QString &text);
// The same, among the words whose top lies within 3 mm of `near`.
Word findNear(const QList<Word> &words, int page, const QString &text, double near);

} // namespace pdfwords
