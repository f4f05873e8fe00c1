/*
 * Archives a new invoice in a copy of a project file and checks what has moved, what has stayed
 * and what the caller gets back. Each test sets up an Env, changes the request or the file where
 * needed, loads the project, calls archive() and then opens the file again, so the checks look at
 * the disk as well as at the result. The project has to be loaded after the file has been
 * prepared, because it works on what it read. The refusal test turns this round: file, folder and
 * loaded project must stay as they were.
 */
#include "documents/invoicearchive.h"
#include "filesizelimit.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/projectfile.h"
#include "records/projectpath.h"
#include "records/projectscan.h"
#include "testfiles.h"

#include <algorithm>
#include <optional>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testfiles::dataPath;
using testfiles::readBytes;
using testfiles::writeBytes;
using testfiles::writeProject;

namespace {

const QString kErfasst = QStringLiteral("Erfasst");
// The invoice leaves two sections: this one holds its terms, such as rate and unit, and kArchive
// holds the entries that were moved.
const QString kTitle = QStringLiteral("Rechnung 2024035");
// The title plus the date that Env::archive() passes in; the two have to be changed together.
const QString kArchive = QStringLiteral("Rechnung 2024035 vom 11.03.2024");
// The list as the fixture file also has it, since the tests expect the stored list to be this one
// plus the new invoice.
const QStringList kEarlierList = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024031 vom 01.02.2024")};

QStringList keys(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result.append(line.left(line.indexOf(QLatin1Char('='))));
    return result;
}

// The project "Projekt A" as the window shows it, its file the fixture
// offen.ini unless a test writes another.
class Env final
{
public:
    // Relies on dir being declared before folder: members are initialised in the order of their
    // declaration, and folder takes its path from dir.
    Env() : folder(dir.path())
    {
        request.project.name = QStringLiteral("Projekt A");
        request.project.rate = QStringLiteral("85,00");
        request.project.unitIndex = 2;
        request.project.description = {QStringLiteral("Webseite erneuern"), QStringLiteral("Phase 2")};
        // Item 0, "Neue", is chosen below, so a new invoice is being written and not an earlier
        // one shown.
        request.choice.documentItems = kEarlierList;
        request.choice.documentIndex = 0;
        request.choice.testPrint = false;
        // The tests work on a copy in the temporary folder, so the fixture itself is never written
        // to.
        writeBytes(path(), readBytes(dataPath(QStringLiteral("documents/offen.ini"))));
    }
    // An Env owns its temporary folder, and a copy would have to share it.
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    QString path() const { return folder.projectsFolder() + QStringLiteral("Projekt_A.ini"); }
    // Opens the file again on each call, which is what makes it a view of the disk and not of the
    // project object in use.
    records::IniFile file() const { return records::IniFile::openProject(path()); }
    static documents::DocumentTitle title(bool titleText = true)
    {
        return documents::DocumentTitle{kTitle, QStringLiteral("2024035"), titleText, QStringLiteral("ReNr. 2024035")};
    }
    // Date and title are fixed so that they fit kArchive. The project is passed in because
    // archiving changes it, and some tests look at it afterwards.
    documents::ArchiveResult archive(records::ProjectFile &project, bool titleText = true) const
    {
        return documents::archiveInvoice(project, title(titleText), QDate(2024, 3, 11), request);
    }

    QTemporaryDir dir;
    records::DataFolder folder;
    documents::ReportRequest request;
};

} // namespace

class InvoiceArchiveTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void archive_writesTheFileAndTheList()
    {
        Env env;
        records::ProjectFile project(env.file());
        const documents::ArchiveResult result = env.archive(project);
        QVERIFY(result.archived);

        // Compared byte for byte, so encoding, line ends and the order of the sections count too.
        QCOMPARE(readBytes(env.path()), readBytes(dataPath(QStringLiteral("documents/abgerechnet.ini"))));
        QVERIFY(!result.notice);
        // the object is the file as written
        QCOMPARE(project.ini().toText(), env.file().toText());
        QCOMPARE(result.documentItems, kEarlierList + QStringList{kArchive});
    }

    void archive_emptyList_beginsWithNeue()
    {
        Env env;
        // An empty list must not leave the new invoice as the first item, the place that belongs
        // to "Neue".
        env.request.choice.documentItems.clear();
        records::ProjectFile project(env.file());
        const documents::ArchiveResult result = env.archive(project);
        QVERIFY(result.archived);
        QCOMPARE(result.documentItems, (QStringList{QStringLiteral("Neue"), kArchive}));
        // The list stored in the file and the one handed back must be the same.
        QCOMPARE(records::ProjectFile(env.file()).documentList(), result.documentItems);
    }

    void archive_fileReadsBackWithTheRestOfTheProgram()
    {
        Env env;
        const records::IniFile before = env.file();
        records::ProjectFile project(env.file());
        QVERIFY(env.archive(project).archived);

        const records::ProjectScan scan =
            records::scanProjects(env.folder, false, QString(), QDateTime(QDate(2024, 3, 11), QTime(12, 0)));
        // The running entry stayed open and Active still points to it, so the project keeps its
        // mark in the overview.
        QCOMPARE(scan.items, QStringList{records::runningmark + QStringLiteral("Projekt A")});
        QCOMPARE(scan.runningCount, 1);

        const records::IniFile after = env.file();
        QVERIFY(!after.readFailed());
        const QString running = QStringLiteral("20240311090000");
        // The one entry left open is the running one, with its value unchanged.
        QCOMPARE(after.readSectionValues(kErfasst),
                 QStringList{running + QLatin1Char('=') + before.readString(kErfasst, running, QString())});
        // The end of a running entry equals its start, so the first field repeats the key.
        QCOMPARE(records::decodeListText(after.readString(kErfasst, running, QString())),
                 (QStringList{running, QString(), QStringLiteral("0"), QString(), QString(),
                              QStringLiteral("laufende Erfassung")}));
        // Quotes and an umlaut in the texts must survive the move from one section to the other.
        QCOMPARE(records::decodeListText(after.readString(kArchive, QStringLiteral("20240308140000"), QString())),
                 (QStringList{QStringLiteral("20240308150000"), QStringLiteral("B"), QStringLiteral("-1"), QString(),
                              QString(), QStringLiteral("Telefonat mit \"Kunde\""), QString::fromUtf8("Rückruf")}));
        QCOMPARE(records::decodeListText(
                     after.readString(QStringLiteral("Projektdaten"), QStringLiteral("Rechnung"), QString())),
                 kEarlierList + QStringList{kArchive});
        QCOMPARE(records::decodeListText(after.readString(kTitle, QStringLiteral("Kommentar"), QString())),
                 (QStringList{QStringLiteral("Webseite erneuern"), QStringLiteral("Phase 2")}));
        // the earlier invoice is untouched
        for (const QString &section :
             {QStringLiteral("Rechnung 2024031"), QStringLiteral("Rechnung 2024031 vom 01.02.2024")})
            QCOMPARE(after.readSectionValues(section), before.readSectionValues(section));
    }

    void archive_movesTheSettledEntries_data()
    {
        QTest::addColumn<QDate>("limit");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("archived");
        QTest::addColumn<QStringList>("open");
        const QString e0301 = QStringLiteral("20240301080000");
        const QString e0305 = QStringLiteral("20240305100000");
        const QString e0308 = QStringLiteral("20240308140000");
        const QString e0311 = QStringLiteral("20240311090000");
        // An invalid date switches the limit off. The fixture holds its entries in the order 5, 1,
        // 11 and 8 March; the archive lists them sorted, while those left open keep the order of
        // the file.
        QTest::newRow("all but the running recording")
            << QDate() << true << QStringList{e0301, e0305, e0308} << QStringList{e0311};
        QTest::newRow("no running recording: all, sorted")
            << QDate() << false << QStringList{e0301, e0305, e0308, e0311} << QStringList{};
        // The limit includes its own day: the entry of 5 March at 10:00 is archived, the one of 8
        // March stays.
        QTest::newRow("date limit keeps later days open")
            << QDate(2024, 3, 5) << true << QStringList{e0301, e0305} << QStringList{e0311, e0308};
        // The limit would admit the entry of 11 March, but the running recording stays open all
        // the same.
        QTest::newRow("date limit on the running day")
            << QDate(2024, 3, 11) << true << QStringList{e0301, e0305, e0308} << QStringList{e0311};
        // Nothing is settled, yet archiving succeeds and still creates both sections, as the check
        // on the section names shows.
        QTest::newRow("date limit before every entry")
            << QDate(2024, 2, 29) << false << QStringList{} << QStringList{e0305, e0301, e0311, e0308};
    }
    void archive_movesTheSettledEntries()
    {
        QFETCH(QDate, limit);
        QFETCH(bool, running);
        QFETCH(QStringList, archived);
        QFETCH(QStringList, open);
        Env env;
        if (!running) {
            records::IniFile stopped = env.file();
            // Without the Active key no entry counts as running, so the one of 11 March is settled
            // like the others. The change has to be saved, because the project below is loaded
            // from the disk.
            stopped.deleteKey(QStringLiteral("Status"), QStringLiteral("Active"));
            QVERIFY(stopped.updateFile());
        }
        env.request.choice.dateLimit = limit.isValid();
        env.request.choice.limitDate = limit;
        // Taken after the Active key may have gone, so that the comparison shows the effect of
        // archiving alone.
        const records::IniFile before = env.file();

        records::ProjectFile project(env.file());
        QVERIFY(env.archive(project).archived);
        const records::IniFile after = env.file();
        QCOMPARE(keys(after.readSectionValues(kArchive)), archived);
        QCOMPARE(after.readSection(kErfasst), open);
        // what the archive step announces is what it moves
        QCOMPARE(documents::settledEntryLines(records::ProjectFile(before), env.request.choice),
                 after.readSectionValues(kArchive));
        // every line moved or stayed exactly as it stood
        for (const QString &key : archived)
            QCOMPARE(after.readString(kArchive, key, QString()), before.readString(kErfasst, key, QString()));
        for (const QString &key : open)
            QCOMPARE(after.readString(kErfasst, key, QString()), before.readString(kErfasst, key, QString()));
        // the archive section comes after everything that was there
        QCOMPARE(after.sections().mid(0, before.sections().size()), before.sections());
        // The entries' section comes first and the section with the terms after it, both behind
        // the sections that were already there.
        QCOMPARE(after.sections().mid(before.sections().size()), (QStringList{kArchive, kTitle}));
    }

    void archive_handEditedEntries_loseNothing()
    {
        Env env;
        // The keys include two pairs of duplicates, one that is too short and one with a letter at
        // the end. A lookup by key would find just one line of each pair, so the entries have to
        // be moved as whole lines.
        writeProject(env.path(), QStringLiteral("[Projektdaten]\n"
                                                "Projektname=Projekt A\n"
                                                "[Status]\n"
                                                "Active=20240311090000\n"
                                                "[Erfasst]\n"
                                                "20240301080000=20240301090000,,0,,,erste\n"
                                                "20240311090000=20240311090000,,0,,,Puffer\n"
                                                "20240301080000=20240301100000,,0,,,zweite\n"
                                                "202403021000=20240302110000,,0,,,kurzer Schlüssel\n"
                                                "20240311090000x=20240311100000,,0,,,langer Schlüssel\n"
                                                "20240311090000=20240311090000,,0,,,Puffer doppelt\n"));
        const QStringList before = env.file().readSectionValues(kErfasst);
        records::ProjectFile project(env.file());
        QVERIFY(env.archive(project).archived);

        const records::IniFile after = env.file();
        const QStringList archived = after.readSectionValues(kArchive);
        const QStringList open = after.readSectionValues(kErfasst);
        // Sorted by the text of the key, with both lines of the duplicate kept. The key ending in
        // x differs from the Active value and is therefore archived.
        QCOMPARE(keys(archived), (QStringList{QStringLiteral("20240301080000"), QStringLiteral("20240301080000"),
                                              QStringLiteral("202403021000"), QStringLiteral("20240311090000x")}));
        QCOMPARE(open, (QStringList{before.at(1), before.at(5)}));
        QStringList all = archived + open;
        QStringList expected = before;
        // Archiving changes the order, so both lists are sorted before comparing. That leaves the
        // question that matters: is each line there exactly as often as before?
        std::sort(all.begin(), all.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(all, expected);
    }

    void archive_invoiceDataSection_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<int>("teiler");
        QTest::addColumn<bool>("nurZeit");
        QTest::addColumn<QStringList>("lines");
        // The unit is stored in minutes, not as its position in the list: index 4 becomes 60.
        // Without a fixed price neither Summe nor NurZeit is written, even though nurZeit is set
        // here.
        QTest::newRow("hourly rate") << false << QStringLiteral("85,00") << 4 << true
                                     << QStringList{QStringLiteral("Satz=85,00"),
                                                    QStringLiteral("Teiler=60"),
                                                    QStringLiteral("Fest=0"),
                                                    QStringLiteral("Datum=11.03.2024"),
                                                    QStringLiteral("Ersatztitel="),
                                                    QStringLiteral("Kommentar=\"Webseite erneuern\",\"Phase 2\"")};
        // Summe is the rate as a plain number: 1.500,00 loses the dot and the zero decimals and
        // becomes 1500.
        QTest::newRow("fixed price") << true << QStringLiteral("1.500,00") << 0 << false
                                     << QStringList{QStringLiteral("Satz=1.500,00"),
                                                    QStringLiteral("Teiler=1"),
                                                    QStringLiteral("Fest=1"),
                                                    QStringLiteral("Summe=1500"),
                                                    QStringLiteral("NurZeit=0"),
                                                    QStringLiteral("Datum=11.03.2024"),
                                                    QStringLiteral("Ersatztitel="),
                                                    QStringLiteral("Kommentar=\"Webseite erneuern\",\"Phase 2\"")};
        // 1.234,50 becomes 1234,5: the comma stays and the last zero goes. Index 3 gives 30
        // minutes.
        QTest::newRow("fixed price with cents, costs on top")
            << true << QStringLiteral("1.234,50") << 3 << true
            << QStringList{
                   QStringLiteral("Satz=1.234,50"), QStringLiteral("Teiler=30"),
                   QStringLiteral("Fest=1"),        QStringLiteral("Summe=1234,5"),
                   QStringLiteral("NurZeit=1"),     QStringLiteral("Datum=11.03.2024"),
                   QStringLiteral("Ersatztitel="),  QStringLiteral("Kommentar=\"Webseite erneuern\",\"Phase 2\"")};
        // Index -1 means that nothing is chosen and is stored as 1 minute, the same as index 0.
        QTest::newRow("no unit chosen counts as one minute")
            << false << QStringLiteral("85,00") << -1 << false
            << QStringList{
                   QStringLiteral("Satz=85,00"),   QStringLiteral("Teiler=1"),
                   QStringLiteral("Fest=0"),       QStringLiteral("Datum=11.03.2024"),
                   QStringLiteral("Ersatztitel="), QStringLiteral("Kommentar=\"Webseite erneuern\",\"Phase 2\"")};
    }
    void archive_invoiceDataSection()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, satz);
        QFETCH(int, teiler);
        QFETCH(bool, nurZeit);
        QFETCH(QStringList, lines);
        Env env;
        env.request.project.fixedPrice = fixed;
        env.request.project.rate = satz;
        env.request.project.unitIndex = teiler;
        env.request.project.timeOnly = nurZeit;
        records::ProjectFile project(env.file());
        // Called without the title text, which is why all rows expect an empty Ersatztitel.
        QVERIFY(env.archive(project, false).archived);
        QCOMPARE(env.file().readSectionValues(kTitle), lines);
    }

    void archive_refusal_changesNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<platform::MsgType>("type");
        // A title in use is the user's to change and gives a warning; the two failures of the file
        // give an error.
        QTest::newRow("title used already") << QStringLiteral("used") << platform::MsgType::Warning;
        QTest::newRow("disk full") << QStringLiteral("full") << platform::MsgType::Error;
        QTest::newRow("project file cannot be read") << QStringLiteral("unreadable") << platform::MsgType::Error;
    }
    void archive_refusal_changesNothing()
    {
        QFETCH(QString, cause);
        QFETCH(platform::MsgType, type);
        Env env;
        if (cause == QLatin1String("used")) {
            records::IniFile used = env.file();
            // One key is enough to make the section exist, and with it the invoice number is
            // taken.
            used.writeString(kTitle, QStringLiteral("Datum"), QStringLiteral("01.03.2024"));
            QVERIFY(used.updateFile());
        } else if (cause == QLatin1String("unreadable")) {
            // A folder with the file's name takes its place: the path exists but cannot be read as
            // a file.
            QVERIFY(QFile::remove(env.path()));
            QVERIFY(QDir().mkpath(env.path()));
        }
        const QByteArray bytes = readBytes(env.path());
        // Hidden entries are included so that a temporary file left behind by a failed save is
        // noticed.
        const QStringList files = QDir(env.folder.projectsFolder()).entryList(QDir::AllEntries | QDir::Hidden);
        // Loaded before the size limit applies, so the limit affects nothing but the archiving
        // itself.
        records::ProjectFile project(env.file());
        const QString text = project.ini().toText();
        documents::ArchiveResult result;
        {
            // The optional sets the limit in one case only, and the block ends its lifetime before
            // the checks begin.
            std::optional<FileSizeLimit> full;
            if (cause == QLatin1String("full"))
                full.emplace(64);
            result = env.archive(project);
        }
        QVERIFY(!result.archived);
        QCOMPARE(readBytes(env.path()), bytes);
        QCOMPARE(QDir(env.folder.projectsFolder()).entryList(QDir::AllEntries | QDir::Hidden), files);
        // The loaded project must not change either, or a later save would write an invoice that
        // was refused.
        QCOMPARE(project.ini().toText(), text);

        QVERIFY(result.documentItems.isEmpty());
        QVERIFY(result.notice);
        // Dereferenced only after the check above, since a successful run gives no notice.
        const documents::Notice &m = *result.notice;
        QCOMPARE(m.type, type);
        QVERIFY2(m.text.contains(kTitle), qPrintable(m.text));
    }
};

// Archiving works on files alone, so no GUI application is needed.
QTEST_GUILESS_MAIN(InvoiceArchiveTest)
#include "invoicearchive_test.moc"
