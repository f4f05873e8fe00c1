/*
 * Checks how an archived invoice is read back from a project file, named for a reprint and updated
 * in that file. Env keeps a project file in a temporary folder together with the request that
 * selects the invoice. A test writes the sections it needs, reads the invoice from disk and passes
 * it on to the title, file name or write-back functions. The file has to be written before the
 * first read, and changes to the request count only for later calls. One test goes the whole way
 * and lets the archive function write what is then read.
 */
#include "documents/invoicearchive.h"
#include "documents/storedinvoice.h"
#include "filesizelimit.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/projectfile.h"
#include "testfiles.h"

#include <optional>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testfiles::readBytes;
using testfiles::writeProject;

namespace {

// Both the text in the document list and the name of the section with the invoice's entries. The
// part before " vom " is the title, which names the section with the invoice's data.
const QString kItem = QStringLiteral("Rechnung 2024035 vom 12.03.2024");
const QString kTitle = QStringLiteral("Rechnung 2024035");
// The entries as they stood when the invoice was stored, under the full item text. The two lines
// make an entry count of 2 a real check.
const QString kArchive = QStringLiteral("[Rechnung 2024035 vom 12.03.2024]\n"
                                        "20240301080000=20240301083000,,0,\"12,50\",2,Kabel\n"
                                        "20240305100000=20240305113000,A,0,,,Entwurf\n");
// Stored under the title without the date. Rate, unit, price kind, date and title text all differ
// from what a missing section yields, so a value that was not read shows up.
const QString kData = QStringLiteral("[Rechnung 2024035]\n"
                                     "Satz=1.500,00\n"
                                     "Teiler=15\n"
                                     "Fest=0\n"
                                     "Datum=12.03.2024\n"
                                     "Ersatztitel=Abschlussrechnung\n"
                                     "Kommentar=\"Webseite erneuern\",\"Phase 2\"\n");

const QDate kToday(2024, 3, 11);

// "Projekt A" as the window shows it, with one stored invoice selected.
class Env final
{
public:
    // Needs dir to be declared before folder, because members are initialised in the order of
    // their declaration and folder takes its path from dir.
    Env() : folder(dir.path())
    {
        request.project.name = QStringLiteral("Projekt A");
        // Differs from the stored "Kommentar", so a test can tell whether a description came from
        // the file or from the window.
        request.project.description = {QStringLiteral("Neue Beschreibung"), QStringLiteral("zweiter Absatz")};
        request.choice.documentItems = {QStringLiteral("Neue"), kItem};
        // Index 0 is the item for a new invoice, index 1 the stored one. Tests that exchange the
        // item keep it at this position.
        request.choice.documentIndex = 1;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // The file name has an underscore where the project name has a blank, unlike the PDF name in
    // pdf(), which keeps the blank.
    QString path() const { return folder.projectsFolder() + QStringLiteral("Projekt_A.ini"); }
    // Puts the sections behind the project's own one, so they must begin with a section heading.
    void write(const QString &sections) const
    {
        writeProject(path(), QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n") + sections);
    }
    // Opens the file anew on each call, so a test sees what is on disk and not an object changed
    // in memory.
    records::IniFile file() const { return records::IniFile::openProject(path()); }
    // With the empty default configuration the word "Rechnung" applies when the number is taken
    // out of the title.
    documents::StoredInvoice read(const QString &config = QString()) const
    {
        return documents::readStoredInvoice(records::ProjectFile(file()),
                                            records::IniFile::fromText(config, records::TextEncoding::Windows1252),
                                            request, kToday);
    }
    QString pdf() const { return folder.outputFolder() + kTitle + QStringLiteral("-Projekt A.pdf"); }

    QTemporaryDir dir;
    records::DataFolder folder;
    documents::ReportRequest request;
};

} // namespace

// The slots ending in _data supply the rows for the slot they are named after. Every run creates
// its own Env where it needs files, so a changed project file never reaches the next row.
class StoredInvoiceTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_takesTheStoredData()
    {
        Env env;
        env.write(kArchive + kData);
        const documents::StoredInvoice invoice = env.read();
        // The lines must come back exactly as they are stored. The size is compared as well, since
        // two empty lists would also be equal.
        QCOMPARE(invoice.entries, env.file().readSectionValues(kItem));
        QCOMPARE(invoice.entries.size(), 2);
        QCOMPARE(invoice.title, kTitle);
        QCOMPARE(invoice.number, QStringLiteral("2024035"));
        QCOMPARE(invoice.ersatztitel, QStringLiteral("Abschlussrechnung"));
        QCOMPARE(invoice.date, QStringLiteral("12.03.2024"));
        QCOMPARE(invoice.fixedPrice, false);
        // The stored text is 1.500,00: the dot groups thousands and the comma is the decimal sign.
        QCOMPARE(invoice.rate, 1500.0);
        QCOMPARE(invoice.unit, 15);
        QCOMPARE(invoice.description, (QStringList{QStringLiteral("Webseite erneuern"), QStringLiteral("Phase 2")}));
        QVERIFY(!invoice.rateUnreadable);
    }

    void read_withoutSections_takesTheDefaults_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<int>("entries");
        // The entries are found through the item text, so they are there even when the data
        // section is missing.
        QTest::newRow("without invoice data section") << kArchive << 2;
        QTest::newRow("without either section") << QString() << 0;
    }
    void read_withoutSections_takesTheDefaults()
    {
        QFETCH(QString, sections);
        QFETCH(int, entries);
        Env env;
        env.write(sections);
        const documents::StoredInvoice invoice = env.read();
        QCOMPARE(invoice.entries.size(), entries);
        // The title comes from the selected item, not from the file, so it is known without any
        // section.
        QCOMPARE(invoice.title, kTitle);
        QCOMPARE(invoice.ersatztitel, QString());
        // Today's date stands in for the missing one. The defaults below are a fixed price of 0
        // and a unit of 1, the opposite of what kData would give.
        QCOMPARE(invoice.date, QStringLiteral("11.03.2024"));
        QCOMPARE(invoice.fixedPrice, true);
        QCOMPARE(invoice.rate, 0.0);
        QCOMPARE(invoice.unit, 1);
        QCOMPARE(invoice.description, QStringList());
    }

    void read_details_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("satz");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("number");
        QTest::addColumn<double>("rate");
        QTest::addColumn<bool>("unreadable");
        // The configured word replaces "Rechnung" when the number is worked out: "Faktura 7"
        // without "Faktura" leaves 7.
        QTest::newRow("configured word") << QStringLiteral("[Rechnung]\nrechnung=Faktura\n")
                                         << QStringLiteral("Faktura 7 vom 12.03.2024") << QStringLiteral("85,00")
                                         << QStringLiteral("Faktura 7") << QStringLiteral("7") << 85.0 << false;
        QTest::newRow("every occurrence of the word goes")
            << QString() << QStringLiteral("Rechnung Rechnung 7 vom 12.03.2024") << QStringLiteral("85,00")
            << QStringLiteral("Rechnung Rechnung 7") << QStringLiteral("7") << 85.0 << false;
        // Cutting at the last "vom" would give the title "Rechnung 7 vom 1", and the data section
        // would then not be found.
        QTest::newRow("title up to the first vom")
            << QString() << QStringLiteral("Rechnung 7 vom 1 vom 12.03.2024") << QStringLiteral("85,00")
            << QStringLiteral("Rechnung 7") << QStringLiteral("7") << 85.0 << false;
        QTest::newRow("item without vom is all title")
            << QString() << QStringLiteral("Rechnung 7") << QStringLiteral("85,00") << QStringLiteral("Rechnung 7")
            << QStringLiteral("7") << 85.0 << false;
        // The text "viel" is no number. The rate becomes 1 and a flag is set, so the caller can
        // tell this from a stored rate of 1.
        QTest::newRow("unreadable rate counts as 1, to beep for")
            << QString() << QStringLiteral("Rechnung 7 vom 12.03.2024") << QStringLiteral("viel")
            << QStringLiteral("Rechnung 7") << QStringLiteral("7") << 1.0 << true;
    }
    void read_details()
    {
        QFETCH(QString, config);
        QFETCH(QString, item);
        QFETCH(QString, satz);
        QFETCH(QString, title);
        QFETCH(QString, number);
        QFETCH(double, rate);
        QFETCH(bool, unreadable);
        Env env;
        // The section is named after the expected title. A title cut differently would miss it and
        // give the default rate of 0 instead of 85.
        env.write(QLatin1Char('[') + title + QStringLiteral("]\nSatz=") + satz + QLatin1Char('\n'));
        env.request.choice.documentItems = {QStringLiteral("Neue"), item};
        const documents::StoredInvoice invoice = env.read(config);
        QCOMPARE(invoice.title, title);
        QCOMPARE(invoice.number, number);
        QCOMPARE(invoice.rate, rate);
        QCOMPARE(invoice.rateUnreadable, unreadable);
    }

    void read_update_takesTheCurrentDescription()
    {
        Env env;
        env.write(kArchive + kData);
        // Only the description changes its source; the stored "Kommentar" is in the file all the
        // same.
        env.request.choice.updateDescription = true;
        QCOMPARE(env.read().description,
                 (QStringList{QStringLiteral("Neue Beschreibung"), QStringLiteral("zweiter Absatz")}));
    }

    void read_givesBackWhatTheArchiveStored()
    {
        Env env;
        // The entry is still open, in the section from which the archive function takes it.
        env.write(QStringLiteral("[Erfasst]\n20240301080000=20240301083000,,0,\"12,50\",2,Kabel\n"));
        env.request.choice.documentItems = {QStringLiteral("Neue")};
        env.request.choice.documentIndex = 0;
        env.request.project.rate = QStringLiteral("2.400,00");
        env.request.project.fixedPrice = true;
        // Index 3 is the unit of 30 minutes, which is what the stored invoice must give back.
        env.request.project.unitIndex = 3;
        // Read before archiving, so the comparison does not depend on what becomes of the open
        // section.
        const QStringList open = env.file().readSectionValues(QStringLiteral("Erfasst"));
        records::ProjectFile project(env.file());
        // Archived with the date 12.03.2024, while read() passes 11.03.2024 as today, so the date
        // checked below can only come from the file.
        const documents::ArchiveResult archived = documents::archiveInvoice(
            project, {kTitle, QStringLiteral("2024035"), false, {}}, QDate(2024, 3, 12), env.request);
        QVERIFY(archived.archived);

        // The archive returns the new item list, in which the stored invoice follows "Neue" at
        // index 1.
        env.request.choice.documentItems = archived.documentItems;
        env.request.choice.documentIndex = 1;
        // Changed after archiving: the invoice must still show the description it was stored with.
        env.request.project.description = {QString::fromUtf8("später geändert")};
        const documents::StoredInvoice invoice = env.read();
        QCOMPARE(invoice.entries, open);
        QCOMPARE(invoice.title, kTitle);
        QCOMPARE(invoice.date, QStringLiteral("12.03.2024"));
        QCOMPARE(invoice.fixedPrice, true);
        QCOMPARE(invoice.rate, 2400.0);
        QCOMPARE(invoice.unit, 30);
        QCOMPARE(invoice.description,
                 (QStringList{QStringLiteral("Neue Beschreibung"), QStringLiteral("zweiter Absatz")}));
    }

    void reprintTitle_data()
    {
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("titleLine");
        // The chosen title text wins over the stored one. With the number 2024035 the pattern
        // "ReNr. @" becomes "ReNr. 2024035".
        QTest::newRow("title text replaces @ by the stored number")
            << true << QStringLiteral("Abschlussrechnung") << QStringLiteral("ReNr. 2024035");
        QTest::newRow("stored title text")
            << false << QStringLiteral("Abschlussrechnung") << QStringLiteral("Abschlussrechnung");
        // With neither a chosen nor a stored title text, the invoice's title itself is the title
        // line.
        QTest::newRow("no title text") << false << QString() << kTitle;
    }
    void reprintTitle()
    {
        QFETCH(bool, titel);
        QFETCH(QString, stored);
        QFETCH(QString, titleLine);
        documents::ReportChoice choice;
        choice.titleText = titel;
        choice.titleTextPattern = QStringLiteral("ReNr. @");
        documents::StoredInvoice invoice;
        invoice.title = kTitle;
        invoice.number = QStringLiteral("2024035");
        invoice.ersatztitel = stored;
        const documents::DocumentTitle title = documents::reprintTitle(invoice, choice);
        // The title stays the same in all rows, and only the displayed line varies. It also names
        // the data section and the file, which a different title text must not change.
        QCOMPARE(title.title, kTitle);
        QCOMPARE(title.titleLine(), titleLine);
    }

    // The question before an existing document is the tab's; here: where
    // the reprint stands.
    void reprintFileCheck_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<documents::ReprintFile>("expected");
        QTest::newRow("no file yet: built without a question") << false << documents::ReprintFile::New;
        QTest::newRow("file exists: the user chooses") << true << documents::ReprintFile::Exists;
    }
    void reprintFileCheck()
    {
        QFETCH(bool, exists);
        QFETCH(documents::ReprintFile, expected);
        Env env;
        // Only the file's existence matters here, so a few bytes are enough.
        if (exists)
            testfiles::writeBytes(env.pdf(), "%PDF");
        documents::StoredInvoice invoice;
        invoice.title = kTitle;
        const QString path = documents::reprintFilePath(env.folder.outputFolder(), invoice, env.request.project.name);
        // Compared before the check, so the result below is known to concern the very file that
        // was created or left out.
        QCOMPARE(path, env.pdf());
        QCOMPARE(documents::reprintFileCheck(path), expected);
    }

    void reprintFileCheck_titleThatNamesNoFile()
    {
        Env env;
        documents::StoredInvoice invoice;
        // The title holds path separators, so no path is formed. The empty path is then what tells
        // the check that there is no usable name.
        invoice.title = QStringLiteral("Rechnung ../../x");
        const QString path = documents::reprintFilePath(env.folder.outputFolder(), invoice, env.request.project.name);
        QCOMPARE(path, QString());
        QCOMPARE(documents::reprintFileCheck(path), documents::ReprintFile::Unnamable);
        QVERIFY(documents::unnamableReprintNotice().text.endsWith(QStringLiteral("Ausgabe abgebrochen.")));
    }

    void writeBack_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("kommentar");
        QTest::addColumn<QString>("ersatztitel");
        const QString stored = QStringLiteral("\"Webseite erneuern\",\"Phase 2\"");
        const QString current = QStringLiteral("\"Neue Beschreibung\",\"zweiter Absatz\"");
        // The columns hold the expected file contents. "Kommentar" follows the update choice and
        // "Ersatztitel" the title text choice, each without touching the other.
        QTest::newRow("neither: file untouched") << false << false << stored << QStringLiteral("Abschlussrechnung");
        QTest::newRow("Update stores the description")
            << true << false << current << QStringLiteral("Abschlussrechnung");
        QTest::newRow("title text stored") << false << true << stored << QStringLiteral("ReNr. 2024035");
        QTest::newRow("both") << true << true << current << QStringLiteral("ReNr. 2024035");
    }
    void writeBack()
    {
        QFETCH(bool, update);
        QFETCH(bool, titel);
        QFETCH(QString, kommentar);
        QFETCH(QString, ersatztitel);
        Env env;
        env.write(kArchive + kData);
        env.request.choice.updateDescription = update;
        env.request.choice.titleText = titel;
        env.request.choice.titleTextPattern = QStringLiteral("ReNr. @");
        // Taken before the call, for the row in which not a single byte may change.
        const QByteArray before = readBytes(env.path());
        records::ProjectFile project(env.file());
        const documents::StoredInvoice invoice = env.read();
        // The invoice is read first, because the title needs its number. An empty result means
        // success, since a notice is returned only on failure.
        QVERIFY(!documents::reprintWriteBack(project, invoice, documents::reprintTitle(invoice, env.request.choice),
                                             env.request));

        // Opened again from disk, so the values prove that the change was saved and not just made
        // in memory.
        const records::IniFile after = env.file();
        QCOMPARE(after.readString(kTitle, QStringLiteral("Kommentar"), QString()), kommentar);
        QCOMPARE(after.readString(kTitle, QStringLiteral("Ersatztitel"), QString()), ersatztitel);
        // Writing back concerns the data section alone; the archived entries must be the same as
        // before.
        QCOMPARE(after.readSectionValues(kItem), project.ini().readSectionValues(kItem));
        if (!update && !titel)
            QCOMPARE(readBytes(env.path()), before);
    }

    void writeBack_failure_isReported()
    {
        Env env;
        env.write(kArchive + kData);
        // Makes a write necessary: with neither choice set, nothing would be written and nothing
        // could fail.
        env.request.choice.updateDescription = true;
        const QByteArray before = readBytes(env.path());
        records::ProjectFile project(env.file());
        const documents::StoredInvoice invoice = env.read();
        // Declared outside the block, so the result can still be examined once the limit has gone.
        std::optional<documents::Notice> notice;
        {
            // The project text is longer than 64 bytes, so saving fails while this object exists.
            // It ends with the block, before the file is read again.
            const FileSizeLimit full(64);
            notice = documents::reprintWriteBack(project, invoice, documents::reprintTitle(invoice, env.request.choice),
                                                 env.request);
        }
        // A failed save leaves the old file whole, neither cut off nor partly written.
        QCOMPARE(readBytes(env.path()), before);
        // Ends the test if there is no notice, before the optional is dereferenced below.
        QVERIFY(notice);
        QCOMPARE(notice->type, platform::MsgType::Error);
        // The message shows the path in the platform's own notation, so the expected path is
        // converted in the same way.
        QVERIFY(notice->text.contains(QDir::toNativeSeparators(env.path())));
    }
};

QTEST_GUILESS_MAIN(StoredInvoiceTest)
#include "storedinvoice_test.moc"
