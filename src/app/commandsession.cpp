/*
 * Carries the options of one command into the window's fields and turns the outcome into an exit
 * status. The constructor fixes the moment the whole command runs at. Most steps return an
 * optional status: empty means carry on, a value means the command returns it at once. A project
 * has to be loaded before it is selected, because names are looked up in the loaded selector.
 * Refusals and usage errors go to the error stream with status 1 and 2, the result line to the
 * output with status 0.
 */
#include "commandsession.h"

#include "amountargument.h"
#include "fieldinput.h"
#include "records/inifile.h"
#include "records/projectpath.h"
#include "records/stamp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace app {

namespace {

// The phrase follows "Erwartet:" in badValue, which adds the full stop itself.
QString expectedInput(CommandSession::Input input)
{
    switch (input) {
    case CommandSession::Input::Line:
        break;
    case CommandSession::Input::Count:
        return QStringLiteral("eine Zahl wie 3 oder 2,5");
    case CommandSession::Input::Amount:
        return QStringLiteral("ein Betrag wie 1.234,50 oder 12,5");
    }
    return QStringLiteral("eine Zeile ohne Zeilenumbruch");
}

} // namespace

// Each initializer uses earlier members: m_started needs m_platform, m_now needs m_started.
// Members are initialized in the order the class declares them, so that order must be kept.
// m_started stays the real time even when --at moves m_now, which lets checkAt compare the two.
CommandSession::CommandSession(const records::DataFolder &folder, const Console &console,
                               const CommandArguments &arguments, documents::CanvasMaker &canvases)
    : m_arguments(arguments), m_folder(folder), m_console(console), m_platform(console.err),
      m_started(console.now.isValid() ? console.now : m_platform.now()),
      m_now(arguments.at ? records::stamptodate(*arguments.at, m_started) : m_started),
      m_window(m_platform, m_folder, QCoreApplication::applicationVersion(), canvases)
{
    // One command is one moment: every stamp it makes is the same, and the
    // checks made before a handler runs see the time the handler will use.
    m_platform.setNow(m_now);
}

QString CommandSession::nowstamp() const
{
    return records::nowstamp(m_now);
}

// `what` is the subject of the message about a future time. Example for the first test: where
// clocks jump from 2:00 to 3:00 on 31 March 2024, 20240331023000 is read as 3:30, whose stamp
// 20240331033000 differs, so it is refused.
std::optional<int> CommandSession::checkAt(const QString &what)
{
    if (!m_arguments.at)
        return std::nullopt;
    const QString &at = *m_arguments.at;
    // a skipped time reads as the time an hour later: its stamp differs
    if (records::nowstamp(m_now) != at)
        return refuse(QStringLiteral("Den Zeitpunkt ") + records::stamptext(at) +
                      QStringLiteral(" gibt es in der Ortszeit nicht (Zeitumstellung).\nBitte --at prüfen."));
    // stamps have whole seconds: the current second is no future
    if (m_now > m_started)
        return refuse(what + QLatin1Char(' ') + records::stamptext(at) +
                      QStringLiteral(" liegt in der Zukunft (jetzt: ") +
                      records::stamptext(records::nowstamp(m_started)) + QStringLiteral(").\nBitte --at prüfen."));
    return std::nullopt;
}

int CommandSession::refuse(const QString &message)
{
    m_console.err << message << '\n';
    m_console.err.flush();
    return ExitFailed;
}

// When the session has already ended at a message, only the status is returned, so the user does
// not get a second explanation.
int CommandSession::notDone(const QString &message)
{
    return ended() ? int(ExitFailed) : refuse(message);
}

int CommandSession::done(const QString &line)
{
    m_console.out << line << '\n';
    m_console.out.flush();
    return ExitDone;
}

int CommandSession::usage(const QString &message)
{
    m_console.err << message << '\n' << usageHint(m_arguments.command);
    m_console.err.flush();
    return ExitUsage;
}

// An exact match wins wherever it stands; otherwise the first name differing only in case is
// taken. With "haus" and "Haus" listed, "Haus" gives "Haus" and "HAUS" gives "haus". Empty means
// no match.
QString CommandSession::listedName(const QString &name)
{
    QString differentCase;
    for (const QString &item : std::as_const(m_window.form().cbProjekt.items)) {
        const QString listed = records::withoutRunningMark(item);
        if (listed == name)
            return listed;
        if (differentCase.isEmpty() && listed.compare(name, Qt::CaseInsensitive) == 0)
            differentCase = listed;
    }
    return differentCase;
}

std::optional<int> CommandSession::selectListed(const QString &name)
{
    const QString listed = listedName(name);
    // The file is opened only to choose the better message: a read failure is reported with its
    // path and reason, anything else falls through to the refusal below.
    if (listed.isEmpty()) {
        // a file that cannot be read names no project, but it is there
        const records::IniFile file = records::IniFile::openProject(records::namefilepath(m_folder, name));
        if (file.readFailed())
            return refuse(QStringLiteral("Das Projekt „") + name + QStringLiteral("“ kann nicht geöffnet werden:\n") +
                          QDir::toNativeSeparators(file.path()) + QLatin1Char('\n') + file.readResult().reason());
    }
    if (listed.isEmpty() || !m_window.selectProject(listed))
        return refuse(QStringLiteral("Das Projekt „") + name + QStringLiteral("“ gibt es nicht."));
    // Selecting can succeed and still have shown a message that ended the session.
    if (ended())
        return ExitFailed;
    return std::nullopt;
}

std::optional<int> CommandSession::typeValue(const QString &option, const QString &control, forms::Edit &field,
                                             const QString &value, Input input)
{
    QString typed = value;
    if (input == Input::Amount) {
        // "1.234,50" is typed as "1234,50", while "5.000" is refused with both of its readings in
        // the message.
        const AmountArgument amount = readAmountArgument(value);
        if (amount.reading == AmountArgument::Reading::Ambiguous)
            return usage(badValue(option, value,
                                  amount.asThousands + QStringLiteral(" oder ") + amount.asDecimal +
                                      QStringLiteral(" (der Punkt allein ist mehrdeutig)")));
        // what the field would make of the dots is settled: type the number
        typed = amount.typed;
    }
    // An amount with nothing to type is refused before typeInto runs, so it cannot empty the
    // field. For the other kinds an empty value is left to typeInto.
    if ((input == Input::Amount && typed.isEmpty()) || !typeInto(m_window, control, field, typed))
        return usage(badValue(option, value, expectedInput(input)));
    // the field's exit makes the money text, as in the window
    if (input == Input::Amount)
        m_window.AmEndeGeld(field);
    return std::nullopt;
}

std::optional<int> loadProject(CommandSession &session)
{
    session.window().loadHeadless(session.arguments().name);
    if (session.ended())
        return ExitFailed;
    return session.selectListed(session.arguments().name);
}

std::optional<int> makeDataFolders(CommandSession &session)
{
    const records::DataFolder &folder = session.folder();
    // An existing projects folder ends the step at once; the output folder is created only
    // together with a new projects folder.
    if (QFileInfo::exists(folder.projectsFolder()))
        return std::nullopt;
    for (const QString &path : {folder.projectsFolder(), folder.outputFolder()}) {
        if (!QDir().mkpath(path))
            return session.refuse(QStringLiteral("Der Ordner ") + QDir::toNativeSeparators(path) +
                                  QStringLiteral(" konnte nicht angelegt werden."));
    }
    return std::nullopt;
}

// Acts like a click on the box. A box already in the wanted state is left alone, even a locked
// one, and its handler does not run. The new state is set before the handler is called, so the
// handler sees it; a null handler means the box has none to run.
std::optional<int> setOption(CommandSession &session, forms::CheckBox &box, bool checked, const QString &option,
                             void (mainwindow::tfprojekt::*handler)())
{
    if (box.checked == checked)
        return std::nullopt;
    if (!box.enabled)
        return session.usage(option + QStringLiteral(" geht bei diesem Projekt nicht („") + box.caption +
                             QStringLiteral("“ ist gesperrt)."));
    box.checked = checked;
    if (handler)
        (session.window().*handler)();
    return std::nullopt;
}

} // namespace app
