// Writes the material of scripts/bench-cli.sh: one project file of ENTRIES
// entries and, when TIMEWDIR is given, a Timewarrior database holding the
// same entries as intervals. The entries end before the moment the tool
// runs, one every 37 minutes, each lasting 30, so that a recording started
// now overlaps none of them.
//
//   horalis_benchfiles DATADIR NAME ENTRIES [TIMEWDIR]

#include "benchdata.h"
#include "records/listtext.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

const char *const kUsage = "usage: horalis_benchfiles DATADIR NAME ENTRIES [TIMEWDIR]\n";

QString stamp(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMddHHmmss"));
}

// Timewarrior reads "yyyymmddThhmmssZ" as UTC; with TZ=UTC the clock times
// are the same as the project file's.
QByteArray utc(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'")).toLatin1();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool ok = false;
    const int entries = args.size() >= 3 ? args.at(2).toInt(&ok) : 0;
    if (!ok || entries < 0 || args.size() > 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const QString dataDir = args.at(0);
    const QString name = args.at(1);
    const QString timewDir = args.value(3);

    // whole minutes in UTC, ending a day before now
    const QDateTime end = QDateTime::currentDateTimeUtc().addDays(-1);
    const QDateTime first = QDateTime(end.date(), QTime(end.time().hour(), end.time().minute()), Qt::UTC)
                                .addSecs(-qint64(entries) * 37 * 60);

    QString lines;
    QByteArray intervals;
    QString month;
    const QString timewData = timewDir + QStringLiteral("/data/");
    if (!timewDir.isEmpty() &&
        (!QDir().mkpath(timewData) || !benchdata::writeFile(timewDir + QStringLiteral("/timewarrior.cfg"), {}))) {
        std::fputs("cannot write the Timewarrior database\n", stderr);
        return 1;
    }
    auto flushmonth = [&]() {
        return month.isEmpty() || timewDir.isEmpty() ||
               benchdata::writeFile(
                   timewData + month.left(4) + QLatin1Char('-') + month.mid(4) + QStringLiteral(".data"), intervals);
    };
    for (int n = 0; n < entries; ++n) {
        const QDateTime start = first.addSecs(qint64(n) * 37 * 60);
        const QDateTime stop = start.addSecs(30 * 60);
        QStringList fields = benchdata::entryFields(n);
        fields[0] = stamp(stop);
        lines += stamp(start) + QLatin1Char('=') + records::encodeListText(fields) + QStringLiteral("\r\n");
        const QString startMonth = stamp(start).left(6);
        if (startMonth != month) {
            if (!flushmonth())
                return 1;
            month = startMonth;
            intervals.clear();
        }
        intervals += "inc " + utc(start) + " - " + utc(stop) + " # " + name.toUtf8() + '\n';
    }
    if (!flushmonth())
        return 1;
    const QString projects = dataDir + QStringLiteral("/Projekte/");
    QString fileName = name;
    fileName.replace(QLatin1Char(' '), QLatin1Char('_'));
    if (!QDir().mkpath(projects) ||
        !benchdata::writeFile(projects + fileName + QStringLiteral(".ini"),
                              benchdata::projectBytes(benchdata::projectWithLines(name, lines)))) {
        std::fputs("cannot write the project file\n", stderr);
        return 1;
    }
    return 0;
}
