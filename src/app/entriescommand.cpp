#include "entriescommand.h"

#include "records/durationtext.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"

#include <QDir>

namespace app {

namespace {

// One field of a line: a tab or a line break from a hand-edited file would
// make one entry look like two fields or two lines.
QString column(QString text)
{
    for (QChar &ch : text) {
        if (ch == QLatin1Char('\t') || ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            ch = QLatin1Char(' ');
    }
    return text;
}

// The recorded time; empty for a note or a cost saved without time (stop
// equal to start) and for a stop that is no stamp.
QString duration(const QString &start, const QString &stop, const QDateTime &now)
{
    if (stop == start || records::stampcheck(start) != records::StampValid ||
        records::stampcheck(stop) != records::StampValid)
        return QString();
    return records::durationtext(double(records::stampminutes(start, stop, now)), true);
}

} // namespace

int runEntries(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    const records::IniFile file = records::IniFile::openProject(
        records::projectfilepath(session.folder(), session.form().cbProjekt.selectedText()));
    if (file.readFailed())
        return session.refuse(QStringLiteral("Die Datei kann nicht gelesen werden:\n") +
                              QDir::toNativeSeparators(file.path()) + QLatin1Char('\n') + file.readResult().reason());

    const QString active = file.readString(records::keys::status, records::keys::active, QString());
    QTextStream &out = session.out();
    for (const QString &line : file.readSectionValues(records::keys::erfasst)) {
        const QString start = records::storedLineKey(line).toString();
        if (!active.isEmpty() && start.compare(active, Qt::CaseInsensitive) == 0)
            continue;
        const QStringList fields = records::storedLineFields(line);
        out << column(records::stamptext(start)) << '\t'
            << duration(start, records::entryField(fields, records::FieldStop), session.now()) << '\t'
            << column(records::entryField(fields, records::FieldCategory)) << '\t'
            << column(records::entryField(fields, records::FieldCost)) << '\t'
            << column(records::entryParagraphs(fields).join(QStringLiteral(" / "))) << '\n';
    }
    out.flush();
    return ExitDone;
}

} // namespace app
