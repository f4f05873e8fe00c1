// The typed reader and writer of the project file: which key holds which
// value, what an absent or hand-edited value reads as, and the order in
// which a new file gets its keys.

#include "records/inifile.h"
#include "records/projectfile.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using records::IniFile;
using records::ProjectFile;

namespace {

// The text is parsed straight from memory, so a test can state exactly which sections and keys
// exist, including a key left out or left empty, without a file on disk.
ProjectFile fromText(const QString &text)
{
    return ProjectFile(IniFile::fromText(text, records::TextEncoding::Utf8Bom));
}

} // namespace

// Qt Test runs each private slot as a test of its own, and a slot ending in _data only supplies
// rows for the slot of the same name without that ending. Reading is tested from literal text and
// writing by comparing the written lines as text, because order and quoting can't be seen through
// the typed fields.
class ProjectFileValuesTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // No value here is one that an absent key could also give: the texts are filled, the three
    // flags are 1 and Teiler is not 0. A key that the reader misses or looks up under a wrong name
    // therefore fails its comparison.
    void masterData_readsEveryKey()
    {
        const ProjectFile file = fromText(QStringLiteral("[Projektdaten]\n"
                                                         "Anschrift=Firma,\"Straße 1\"\n"
                                                         "EMail=a@b.de\n"
                                                         "Telefon=0123\n"
                                                         "Anrede=Hallo\n"
                                                         "Auftrag=A-7\n"
                                                         "Budget=5.000,00\n"
                                                         "NurZeit=1\n"
                                                         "Budgetkontrolle=1\n"
                                                         "Satz=85,00\n"
                                                         "Teiler=3\n"
                                                         "Fest=1\n"
                                                         "Projektname=Projekt A\n"
                                                         "Kommentar=\"Webseite erneuern\",,\"Phase 2\"\n"));
        const records::ProjectMasterData data = file.masterData();
        QCOMPARE(data.name, QStringLiteral("Projekt A"));
        // A comma parts the items and the quotes around an item are dropped, so Firma,"Straße 1"
        // gives two items, the second with its blank intact.
        QCOMPARE(data.address, (QStringList{QStringLiteral("Firma"), QString::fromUtf8("Straße 1")}));
        QCOMPARE(data.email, QStringLiteral("a@b.de"));
        QCOMPARE(data.phone, QStringLiteral("0123"));
        QCOMPARE(data.salutation, QStringLiteral("Hallo"));
        QCOMPARE(data.order, QStringLiteral("A-7"));
        QCOMPARE(data.rate, QStringLiteral("85,00"));
        // In the master data, Teiler is a position in the list of units and not a number of
        // minutes: position 3 stands for 30 minutes. An invoice data section stores the minutes
        // themselves under the same key, so the two must not be mixed up.
        QCOMPARE(data.unitIndex, 3);
        QCOMPARE(data.unitMinutes(), 30);
        // Amounts stay text as typed, with the grouping point and both decimals. Turning them into
        // numbers here would change what is shown and written back.
        QCOMPARE(data.budget, QStringLiteral("5.000,00"));
        QVERIFY(data.timeOnly);
        QVERIFY(data.fixedPrice);
        // Field and key names differ here: NurZeit belongs to timeOnly and Fest to fixedPrice,
        // which leaves Budgetkontrolle for this flag.
        QVERIFY(data.recordedOnly);
        // Two commas in a row enclose an empty item, which has to stay. Dropping it would move
        // "Phase 2" from the third place to the second.
        QCOMPARE(data.description,
                 (QStringList{QStringLiteral("Webseite erneuern"), QString(), QStringLiteral("Phase 2")}));
    }

    // Positions 0 to 4 are valid and -1 means that no unit is chosen. Any other number becomes -1,
    // while an absent key or a text that is no number becomes 0. Both -1 and 0 come to 1 minute,
    // so the index column is the one that tells the cases apart.
    void masterData_unit_data()
    {
        QTest::addColumn<QString>("teiler");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("minutes");
        QTest::newRow("absent: 1 minute") << QString() << 0 << 1;
        QTest::newRow("5 minutes") << QStringLiteral("Teiler=1\n") << 1 << 5;
        QTest::newRow("60 minutes") << QStringLiteral("Teiler=4\n") << 4 << 60;
        QTest::newRow("none chosen") << QStringLiteral("Teiler=-1\n") << -1 << 1;
        // Position 4 is the last one, with 60 minutes, so 5 is the first past the end. It must
        // turn into -1 before unitMinutes() uses it, which then gives 1.
        QTest::newRow("beyond the list counts as none") << QStringLiteral("Teiler=5\n") << -1 << 1;
        // The 15 is taken as a position and falls outside 0 to 4. It is not matched to a unit of
        // 15 minutes.
        QTest::newRow("minutes written by hand count as none") << QStringLiteral("Teiler=15\n") << -1 << 1;
        QTest::newRow("no number: the default") << QStringLiteral("Teiler=viel\n") << 0 << 1;
    }
    void masterData_unit()
    {
        QFETCH(QString, teiler);
        QFETCH(int, index);
        QFETCH(int, minutes);
        // The row's line is appended to the section header, so the row with the empty text reads a
        // section that exists but holds no Teiler.
        const records::ProjectMasterData data = fromText(QStringLiteral("[Projektdaten]\n") + teiler).masterData();
        QCOMPARE(data.unitIndex, index);
        QCOMPARE(data.unitMinutes(), minutes);
    }

    // All 13 keys are written, even those whose fields are left unset here: text keys then end at
    // the equals sign and flags get 0. The order is the writer's own and does not follow the
    // assignments, as the name is set first but Projektname comes second to last.
    void setMasterData_newFile_keysInTheirOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Projekt_A.ini"));
        records::ProjectMasterData data;
        data.name = QStringLiteral("Projekt A");
        data.address = {QStringLiteral("Firma"), QStringLiteral("Straße 1")};
        data.rate = QStringLiteral("85,00");
        // No chosen unit has to be written as Teiler=-1. If the key were left out, the next read
        // would give 0, the first unit, instead.
        data.unitIndex = -1;
        data.budget = QStringLiteral("1.000,00");
        data.fixedPrice = true;
        data.description = {QStringLiteral("eins"), QStringLiteral("zwei drei")};
        // Nothing exists at this path yet. Opening gives an object to fill, and the file can be
        // read back only after save() has succeeded.
        ProjectFile file = ProjectFile::open(path);
        file.setMasterData(data);
        QVERIFY(file.save());
        // Comparing the whole text pins down order, empty values and quoting at once: eins stays
        // bare, while "zwei drei" gets quotes because of its blank. An empty line closes the
        // section.
        QCOMPARE(testfiles::readProject(path), QStringLiteral("[Projektdaten]\n"
                                                              "Anschrift=Firma,\"Straße 1\"\n"
                                                              "EMail=\n"
                                                              "Telefon=\n"
                                                              "Anrede=\n"
                                                              "Auftrag=\n"
                                                              "Budget=1.000,00\n"
                                                              "NurZeit=0\n"
                                                              "Budgetkontrolle=0\n"
                                                              "Satz=85,00\n"
                                                              "Teiler=-1\n"
                                                              "Fest=1\n"
                                                              "Projektname=Projekt A\n"
                                                              "Kommentar=eins,\"zwei drei\"\n"
                                                              "\n"));
        // The file is opened anew, so the list comes from the saved text and shows that the quotes
        // added on writing are taken off again.
        QCOMPARE(ProjectFile::open(path).masterData().description, data.description);
    }

    // A key that is absent and a key without a value give different lists: the first yields the
    // single item Neue, the second yields none.
    void documentList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("items");
        // The section is present and holds another key, so it is the lack of Rechnung alone that
        // brings in the default.
        QTest::newRow("absent: Neue alone")
            << QStringLiteral("[Projektdaten]\nProjektname=A\n") << QStringList{QStringLiteral("Neue")};
        QTest::newRow("stored list") << QStringLiteral("[Projektdaten]\nRechnung=Neue,\"Rechnung 7 vom 01.02.2024\"\n")
                                     << QStringList{QStringLiteral("Neue"),
                                                    QStringLiteral("Rechnung 7 vom 01.02.2024")};
        // An empty value is no reason to fall back to Neue, and it reads as a list of no items,
        // not as a list with one empty item.
        QTest::newRow("emptied by hand: no item") << QStringLiteral("[Projektdaten]\nRechnung=\n") << QStringList{};
    }
    void documentList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, items);
        QCOMPARE(fromText(text).documentList(), items);
    }

    // Teiler is minutes in an invoice data section, and Summe and NurZeit
    // are there for a fixed price only.
    void invoiceData_writtenInOrder_andReadBack_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("lines");
        // The test sets timeOnly to true in this row as well, yet no NurZeit line may appear. With
        // Fest=0 the writer leaves out both that flag and Summe.
        QTest::newRow("hourly rate") << false << QStringLiteral("85,00")
                                     << QStringList{QStringLiteral("Satz=85,00"),
                                                    QStringLiteral("Teiler=15"),
                                                    QStringLiteral("Fest=0"),
                                                    QStringLiteral("Datum=11.03.2024"),
                                                    QStringLiteral("Ersatztitel=ReNr. 7"),
                                                    QStringLiteral("Kommentar=eins")};
        // The test sets no sum, so Summe has to come from the rate: 1.234,50 is turned into a
        // number and written as 1234,5, without the grouping point and the last zero. Satz keeps
        // the text as typed.
        QTest::newRow("fixed price") << true << QStringLiteral("1.234,50")
                                     << QStringList{QStringLiteral("Satz=1.234,50"),
                                                    QStringLiteral("Teiler=15"),
                                                    QStringLiteral("Fest=1"),
                                                    QStringLiteral("Summe=1234,5"),
                                                    QStringLiteral("NurZeit=1"),
                                                    QStringLiteral("Datum=11.03.2024"),
                                                    QStringLiteral("Ersatztitel=ReNr. 7"),
                                                    QStringLiteral("Kommentar=eins")};
    }
    void invoiceData_writtenInOrder_andReadBack()
    {
        QFETCH(bool, fixed);
        QFETCH(QString, rate);
        QFETCH(QStringList, lines);
        records::InvoiceData data;
        data.rate = rate;
        // Written unchanged as Teiler=15. It is not converted into a list position as in the
        // master data.
        data.unitMinutes = 15;
        data.fixedPrice = fixed;
        data.timeOnly = true;
        data.date = QStringLiteral("11.03.2024");
        data.titleText = QStringLiteral("ReNr. 7");
        data.description = {QStringLiteral("eins")};
        // This object has no file behind it and is never saved. Writing and reading back both work
        // on the sections held in memory.
        ProjectFile file;
        file.setInvoiceData(QStringLiteral("Rechnung 7"), data);
        // The section comes back as key=value lines in stored order, so this one comparison finds
        // a wrong order, a missing line and a line too many.
        QCOMPARE(file.ini().readSectionValues(QStringLiteral("Rechnung 7")), lines);

        const records::StoredInvoiceData stored = file.invoiceData(QStringLiteral("Rechnung 7"));
        // Comparing with a filled optional makes a missing Satz fail, where a plain text could
        // pass off absence as an empty rate.
        QCOMPARE(stored.rate, std::optional<QString>(rate));
        QCOMPARE(stored.unitMinutes, 15);
        QCOMPARE(stored.fixedPrice, std::optional<bool>(fixed));
        // Only the presence of a sum is checked here, as its written form was compared with the
        // lines above.
        QCOMPARE(stored.sum.has_value(), fixed);
        // The flag went in as true in both rows, but without a NurZeit line it reads as false, so
        // for an hourly rate it does not survive the round trip.
        QCOMPARE(stored.timeOnly, fixed);
        QCOMPARE(stored.date, std::optional<QString>(QStringLiteral("11.03.2024")));
        QCOMPARE(stored.titleText, QStringLiteral("ReNr. 7"));
        QCOMPARE(stored.description, QStringList{QStringLiteral("eins")});
    }

    // Rate, fixed price, sum and date are optionals, so a caller can tell a value never stored
    // from an empty text or a stored 0. The remaining fields read as plain defaults: 1 minute,
    // false, and an empty text and list.
    void invoiceData_absentSection_tellsAbsenceApart()
    {
        const records::StoredInvoiceData stored = ProjectFile().invoiceData(QStringLiteral("Rechnung 7"));
        QVERIFY(!stored.rate);
        QVERIFY(!stored.fixedPrice);
        QVERIFY(!stored.sum);
        QVERIFY(!stored.date);
        QCOMPARE(stored.unitMinutes, 1);
        QVERIFY(!stored.timeOnly);
        QCOMPARE(stored.titleText, QString());
        QCOMPARE(stored.description, QStringList());
    }

    // The running stamp comes from Active in Status, and the open entries are the lines of
    // Erfasst.
    void statusAndEntries()
    {
        ProjectFile file = fromText(QStringLiteral("[Status]\nActive=20240311090000\n"
                                                   "[Erfasst]\n20240301080000=20240301090000,,0,,,eins\n"));
        QCOMPARE(file.activeStamp(), QStringLiteral("20240311090000"));
        QVERIFY(file.hasOpenEntrySection());
        // The line comes back unparsed, with its stamp, the equals sign and the empty fields
        // between the commas. Splitting it is left to the caller.
        QCOMPARE(file.openEntryLines(), QStringList{QStringLiteral("20240301080000=20240301090000,,0,,,eins")});
        // Without a Status section the stamp is empty instead of an error, which is how a project
        // that isn't running reads.
        QCOMPARE(ProjectFile().activeStamp(), QString());
        QVERIFY(!ProjectFile().hasOpenEntrySection());
    }
};

QTEST_GUILESS_MAIN(ProjectFileValuesTest)
#include "projectfilevalues_test.moc"
