#include "commandsession.h"

#include "fieldinput.h"
#include "records/projectpath.h"
#include "records/stamp.h"

#include <QCoreApplication>

namespace app {

CommandSession::CommandSession(const records::DataFolder &folder, const Console &console,
                               const CommandArguments &arguments)
    : m_arguments(arguments), m_folder(folder), m_console(console), m_platform(console.err),
      m_now(arguments.at            ? records::stamptodate(*arguments.at, QDateTime())
            : console.now.isValid() ? console.now
                                    : m_platform.now()),
      m_window(m_platform, m_folder, QCoreApplication::applicationVersion(), m_canvases)
{
    // One command is one moment: every stamp it makes is the same, and the
    // checks made before a handler runs see the time the handler will use.
    m_platform.setNow(m_now);
}

QString CommandSession::nowstamp() const
{
    return records::nowstamp(m_now);
}

int CommandSession::refuse(const QString &message)
{
    m_console.err << message << '\n';
    m_console.err.flush();
    return ExitFailed;
}

int CommandSession::usage(const QString &message)
{
    m_console.err << message << '\n' << usagetext();
    m_console.err.flush();
    return ExitUsage;
}

QString CommandSession::listedname(const QString &name)
{
    QString differentCase;
    for (const QString &item : std::as_const(m_window.form().cbProjekt.items)) {
        const QString listed = records::withoutrunningmark(item);
        if (listed == name)
            return listed;
        if (differentCase.isEmpty() && listed.compare(name, Qt::CaseInsensitive) == 0)
            differentCase = listed;
    }
    return differentCase;
}

std::optional<int> CommandSession::selectlisted(const QString &name)
{
    const QString listed = listedname(name);
    if (listed.isEmpty() || !m_window.selectproject(listed))
        return refuse(QStringLiteral("Das Projekt „") + name + QStringLiteral("“ gibt es nicht."));
    if (ended())
        return ExitFailed;
    return std::nullopt;
}

std::optional<int> CommandSession::typevalue(const QString &option, const QString &control, forms::Edit &field,
                                             const QString &value, bool amount)
{
    if (!typeinto(m_window, control, field, value))
        return usage(QStringLiteral("Das Feld nimmt den Wert von ") + option + QStringLiteral(" nicht an: ") + value);
    if (amount) {
        const int beeps = m_platform.beeps();
        m_window.AmEndeGeld(field);
        if (m_platform.beeps() != beeps)
            return usage(QStringLiteral("Kein gültiger Betrag für ") + option + QStringLiteral(": ") + value +
                         QStringLiteral(" (z. B. 1.234,50)"));
    }
    return std::nullopt;
}

} // namespace app
