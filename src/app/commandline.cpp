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
int runprojects(CommandSession &session)
{
    session.window().loadheadless();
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
int runconfig(CommandSession &session)
{
    session.window().btBasisconfigClick();
    if (session.ended())
        return ExitFailed;
    const QStringList opened = session.platform().editorFiles();
    if (opened.isEmpty())
        return session.refuse(QStringLiteral("Die Konfigurationsdatei wurde nicht geschrieben."));
    session.out() << QDir::toNativeSeparators(opened.last()) << '\n';
    session.out().flush();
    return ExitDone;
}

} // namespace

bool needsguiapplication(const QString &command)
{
    static const QStringList drawing{QStringLiteral("invoice"), QStringLiteral("report"), QStringLiteral("expenses")};
    return drawing.contains(command);
}

int runcommandline(const records::DataFolder &folder, const QStringList &args, documents::CanvasMaker &canvases)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return runcommandline(folder, args, Console{out, err, QDateTime()}, canvases);
}

int runcommandline(const records::DataFolder &folder, const QStringList &args, const Console &console,
                   documents::CanvasMaker &canvases)
{
    const ParsedArguments parsed = parsearguments(args);
    if (!parsed.arguments) {
        console.err << parsed.error << '\n' << usagehint(parsed.command);
        console.err.flush();
        return ExitUsage;
    }
    const CommandArguments &arguments = *parsed.arguments;
    if (arguments.command == CommandArguments::Command::Help) {
        console.out << usagetext();
        console.out.flush();
        return ExitDone;
    }

    // the command's steps read its project file once
    const records::ProjectReadCache readOnce;
    CommandSession session(folder, console, arguments, canvases);
    switch (arguments.command) {
    case CommandArguments::Command::Projects:
        return runprojects(session);
    case CommandArguments::Command::Start:
        return runstart(session);
    case CommandArguments::Command::Stop:
        return runstop(session);
    case CommandArguments::Command::Note:
        return runnote(session);
    case CommandArguments::Command::Config:
        return runconfig(session);
    case CommandArguments::Command::Project:
        return runproject(session);
    case CommandArguments::Command::Status:
        return runstatus(session);
    case CommandArguments::Command::Documents:
        return rundocuments(session);
    case CommandArguments::Command::Invoice:
        return runinvoice(session);
    case CommandArguments::Command::Report:
        return runreport(session);
    case CommandArguments::Command::Export:
        return runexport(session);
    case CommandArguments::Command::Expenses:
        return runexpenses(session);
    case CommandArguments::Command::Resume:
        return runresume(session);
    // the product catalogue
    case CommandArguments::Command::Products:
        return runproducts(session);
    case CommandArguments::Command::Entries:
        return runentries(session);
    case CommandArguments::Command::Delete:
        return rundelete(session);
    case CommandArguments::Command::Help:
        break;
    case CommandArguments::Command::Autostart:
        return runautostart(session);
    case CommandArguments::Command::Auto:
        return runauto(session);
    }
    return ExitUsage;
}

} // namespace app
