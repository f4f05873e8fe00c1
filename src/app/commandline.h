#pragma once

#include "documents/twopasses.h"
#include "records/datafolder.h"

#include <QDateTime>
#include <QStringList>
#include <QTextStream>

namespace app {

// Where a command writes and the moment it runs at. The moment is taken from
// the platform's clock when it is not set (`--at` overrides both); the tests
// set it to get stamps they can check.
struct Console final
{
    QTextStream &out;
    QTextStream &err;
    QDateTime now;
};

// Runs one action of the command line headless through the window's
// handlers: `args` is what follows the optional "--data DIR" (command first).
// Messages the window would show go to stderr; returns the exit status
// (0 done, 1 the action ended at a message, 2 wrong usage). The documents
// of invoice, report and expenses are drawn on the canvases of `canvases`.
int runCommandLine(const records::DataFolder &folder, const QStringList &args, documents::CanvasMaker &canvases);
int runCommandLine(const records::DataFolder &folder, const QStringList &args, const Console &console,
                   documents::CanvasMaker &canvases);

// True for the commands that draw a PDF: they need the fonts of a GUI
// application (without a window) and run in the window module with the PDF
// canvas. Every other command runs on a plain core application, which starts
// without fonts, styles, a platform plugin or the window's libraries.
bool needsGuiApplication(const QString &command);

} // namespace app
