#include "entryselection.h"

#include "entrysort.h"
#include "evaluateentries.h"
#include "platform/platform.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/projectkeys.h"

namespace evaluation {

namespace {

// Removes the line of the running recording, if it has one; the last one in
// file order when a hand-edited file holds the key twice.
void removeRunning(QStringList &lines, const QString &active)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        // keys compare without regard to case, as the project file does
        if (records::storedLineKey(lines.at(i)).compare(active, Qt::CaseInsensitive) == 0) {
            lines.removeAt(i);
            return;
        }
    }
}

} // namespace

void applyDateLimit(QStringList &lines, const QDate &limit)
{
    const QString last = limit.toString(QStringLiteral("yyyyMMdd"));
    lines.removeIf([&last](const QString &line) { return line.left(8) > last; });
}

bool selectEntries(const records::IniFile &project, const QString &section, bool dropRunning, const QDate &limit,
                   platform::Platform &platform, QStringList &lines)
{
    lines = project.readSectionValues(section);

    if (dropRunning) {
        const QString active = project.readString(records::keys::status, records::keys::active, QString());
        // a running recording is no part of a document, whether or not it
        // has been parked in the section yet
        if (!active.isEmpty()) {
            removeRunning(lines, active);
            const int answer = platform.mymessagedlg(
                QStringLiteral("Es gibt eine ungespeicherte Erfassung.\rLaufende Erfassungen sind kein Bestandteil\r"
                               "eines Berichts.\r\rErstellung trotzdem fortsetzen?"),
                platform::MsgType::Confirmation, platform::MsgButton::Yes | platform::MsgButton::Cancel,
                {QStringLiteral("&Fortsetzen"), QStringLiteral("&Abbruch!")},
                QStringLiteral("Entscheidung erforderlich"));
            if (answer != platform::mrYes) {
                lines.clear();
                return false;
            }
        }
    }

    sortEntryLines(lines);
    if (limit.isValid())
        applyDateLimit(lines, limit);

    if (lines.isEmpty()) {
        platform::generalProblem(platform,
                                 QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\rAusgabe abgebrochen."),
                                 platform::MsgType::Information);
        return false;
    }
    return true;
}

bool selectEvaluatedEntries(const records::IniFile &project, const QString &section, bool dropRunning,
                            const QDate &limit, int unit, bool group, const QStringList &categoryItems,
                            platform::Platform &platform, QStringList &entries)
{
    if (!selectEntries(project, section, dropRunning, limit, platform, entries))
        return false;
    evaluateentries(entries, unit, group, categoryItems, platform);
    return true;
}

} // namespace evaluation
