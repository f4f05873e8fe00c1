#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace platform {
class Platform;
}

namespace records {
class IniFile;
}

namespace evaluation {

// Drops every entry line whose start date (its first eight characters,
// yyyymmdd) is later, compared as text, than `limit`; entries of the day
// itself stay, whatever their time.
void applyDateLimit(QStringList &lines, const QDate &limit);

// The entry lines a document prints, prepared the same way for every
// document: the "start=value" lines of `section`, without the running
// recording when `dropRunning` is set (whenever the project has a running
// recording, the user is asked whether to go on without it), sorted by start, limited
// to the day `limit` when that is valid. Returns false when the user stopped
// or nothing is left (the user has been told); `lines` then holds nothing
// the caller should use.
bool selectEntries(const records::IniFile &project, const QString &section, bool dropRunning, const QDate &limit,
                   platform::Platform &platform, QStringList &lines);

// selectEntries followed by evaluateentries, for the documents that use the
// evaluated entries as they come (a caller that drops some evaluated entries
// does so afterwards: the no-data check is made before).
bool selectEvaluatedEntries(const records::IniFile &project, const QString &section, bool dropRunning,
                            const QDate &limit, int unit, bool group, const QStringList &categoryItems,
                            platform::Platform &platform, QStringList &entries);

} // namespace evaluation
