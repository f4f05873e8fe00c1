/*
 * Takes one command from its words to an exit status. Wrong usage and the help text are answered
 * straight after parsing, before a session exists, so neither of them builds the window's logic.
 * Every other command gets one CommandSession, which carries the window, the moment and the output
 * streams, and the function the switch picks returns the status that is passed on unchanged. The
 * two commands written out here follow one pattern: run the window's handler, test whether a
 * message ended the session, and only then print to the output.
 */
#include "commandline.h"

#include "autocommand.h"
#include "autostartcommand.h"
#include "commandarguments.h"
#include "commandsession.h"
#include "deletecommand.h"
#include "entriescommand.h"
#include "expensescommand.h"
#include "exportcommand.h"
#include "invoicecommand.h"
#include "projectcommand.h"
#include "recordingcommands.h"
#include "reportcommand.h"
#include "resumecommand.h"
#include "statuscommand.h"
// the product catalogue
#include "productscommand.h"
#include "records/projectreadcache.h"

#include <cstdio>
#include <QDir>

namespace app {

namespace {

// `projects`: the selector's items in its order, running ones with their mark.
int runProjects(CommandSession &session)
{
    session.window().loadHeadless();
    // Loading fills the selector. A message on the way ends the command before the first line is
    // printed, so a script never gets a list together with status 1.
    if (session.ended())
        return ExitFailed;
    for (const QString &item : std::as_const(session.form().cbProjekt.items))
        session.out() << item << '\n';
    session.out().flush();
    return ExitDone;
}

// `config`: completes the configuration file as the button
// "Basis-&Konfigruation öffnen" does and prints its path instead of opening
// the editor.
int runConfig(CommandSession &session)
{
    // a new user's first command may name a data folder that is not there yet
    if (const std::optional<int> status = makeDataFolders(session))
        return *status;
    session.window().btBasisconfigClick();
    if (session.ended())
        return ExitFailed;
    // The session's platform keeps the files the handler wanted to open in the editor, and the
    // last one is the path to print. When there is none although the session has not ended, the
    // command still needs a message of its own.
    const QStringList opened = session.platform().editorFiles();
    if (opened.isEmpty())
        return session.refuse(QStringLiteral("Die Konfigurationsdatei wurde nicht geschrieben."));
    session.out() << QDir::toNativeSeparators(opened.last()) << '\n';
    session.out().flush();
    return ExitDone;
}

} // namespace

// Works on the bare command word, before any parsing. The match is exact and case-sensitive, and
// an unknown word gives false. A new command that draws a PDF has to be added to this list, or it
// runs without fonts.
bool needsGuiApplication(const QString &command)
{
    static const QStringList drawing{QStringLiteral("invoice"), QStringLiteral("report"), QStringLiteral("expenses")};
    return drawing.contains(command);
}

int runCommandLine(const records::DataFolder &folder, const QStringList &args, documents::CanvasMaker &canvases)
{
    // Console holds only references, so both streams have to live in this frame until the call
    // returns. The null QDateTime leaves the moment to the platform's clock.
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runCommandLine(folder, args, Console{out, err, QDateTime()}, canvases);
}

int runCommandLine(const records::DataFolder &folder, const QStringList &args, const Console &console,
                   documents::CanvasMaker &canvases)
{
    const ParsedArguments parsed = parseArguments(args);
    if (!parsed.arguments) {
        console.err << parsed.error << '\n' << usageHint(parsed.command);
        console.err.flush();
        return ExitUsage;
    }
    const CommandArguments &arguments = *parsed.arguments;
    if (arguments.command == CommandArguments::Command::Help) {
        console.out << usageText();
        console.out.flush();
        return ExitDone;
    }

    // the command's steps read its project file once
    const records::ProjectReadCache readOnce;
    // Declared after the cache and therefore destroyed before it, so the cache covers the
    // session's whole life.
    CommandSession session(folder, console, arguments, canvases);
    // There is no default, so a compiler can warn when a new Command has no case. Help was
    // answered above and is listed only for completeness.
    switch (arguments.command) {
    case CommandArguments::Command::Projects:
        return runProjects(session);
    case CommandArguments::Command::Start:
        return runStart(session);
    case CommandArguments::Command::Stop:
        return runStop(session);
    case CommandArguments::Command::Note:
        return runNote(session);
    case CommandArguments::Command::Config:
        return runConfig(session);
    case CommandArguments::Command::Project:
        return runProject(session);
    case CommandArguments::Command::Status:
        return runStatus(session);
    case CommandArguments::Command::Documents:
        return runDocuments(session);
    case CommandArguments::Command::Invoice:
        return runInvoice(session);
    case CommandArguments::Command::Report:
        return runReport(session);
    case CommandArguments::Command::Export:
        return runExport(session);
    case CommandArguments::Command::Expenses:
        return runExpenses(session);
    case CommandArguments::Command::Resume:
        return runResume(session);
    // the product catalogue
    case CommandArguments::Command::Products:
        return runProducts(session);
    case CommandArguments::Command::Entries:
        return runEntries(session);
    case CommandArguments::Command::Delete:
        return runDelete(session);
    case CommandArguments::Command::Help:
        break;
    case CommandArguments::Command::Autostart:
        return runAutostart(session);
    case CommandArguments::Command::Auto:
        return runAuto(session);
    }
    return ExitUsage;
}

} // namespace app
