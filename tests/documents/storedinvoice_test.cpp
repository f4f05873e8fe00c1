#include "documents/invoicearchive.h"
#include "documents/reportoptions.h"
#include "documents/storedinvoice.h"
#include "filesizelimit.h"
#include "forms/projektcontext.h"
#include "records/datafolder.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using testfiles::readbytes;
using testfiles::writeproject;

namespace {

const QString kItem = QStringLiteral("Rechnung 2024035 vom 12.03.2024");
const QString kTitle = QStringLiteral("Rechnung 2024035");
const QString kArchive = QStringLiteral("[Rechnung 2024035 vom 12.03.2024]\n"
                                        "20240301080000=20240301083000,,0,\"12,50\",2,Kabel\n"
                                        "20240305100000=20240305113000,A,0,,,Entwurf\n");
const QString kData = QStringLiteral("[Rechnung 2024035]\n"
                                     "Satz=1.500,00\n"
                                     "Teiler=15\n"
                                     "Fest=0\n"
                                     "Datum=12.03.2024\n"
                                     "Ersatztitel=Abschlussrechnung\n"
                                     "Kommentar=\"Webseite erneuern\",\"Phase 2\"\n");

// "Projekt A" loaded into the form with one stored invoice selected.
class Env final
{
public:
    Env() : ctx(platform, records::DataFolder(dir.path()))
    {
        forms::ProjektForm &form = ctx.form;
        form.edProjektname.text = QStringLiteral("Projekt A");
        form.mNotizen.text = QStringLiteral("Neue Beschreibung\nzweiter Absatz");
        form.cbAbgerechnet.items = {QStringLiteral("Neue"), kItem};
        form.cbAbgerechnet.itemIndex = 1;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    QString path() const { return ctx.folder.projectsFolder() + QStringLiteral("Projekt_A.ini"); }
    void write(const QString &sections) const
    {
        writeproject(path(), QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n") + sections);
    }
    records::IniFile file() const { return records::IniFile::openProject(path()); }
    documents::StoredInvoice read(const QString &config = QString())
    {
        return documents::readstoredinvoice(
            file(), records::IniFile::fromText(config, records::TextEncoding::Windows1252), ctx);
    }
    QString pdf() const { return ctx.folder.outputFolder() + kTitle + QStringLiteral("-Projekt A.pdf"); }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
};

} // namespace

class StoredInvoiceTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void read_takesTheStoredData()
    {
        Env env;
        env.write(kArchive + kData);
        const documents::StoredInvoice invoice = env.read();
        QCOMPARE(invoice.entries, env.file().readSectionValues(kItem));
        QCOMPARE(invoice.entries.size(), 2);
        QCOMPARE(invoice.title, kTitle);
        QCOMPARE(invoice.number, QStringLiteral("2024035"));
        QCOMPARE(invoice.ersatztitel, QStringLiteral("Abschlussrechnung"));
        QCOMPARE(invoice.date, QStringLiteral("12.03.2024"));
        QCOMPARE(invoice.fixedPrice, false);
        QCOMPARE(invoice.rate, 1500.0);
        QCOMPARE(invoice.unit, 15);
        QCOMPARE(invoice.description, (QStringList{QStringLiteral("Webseite erneuern"), QStringLiteral("Phase 2")}));
        QCOMPARE(env.platform.beeps, 0);
    }

    void read_withoutSections_takesTheDefaults_data()
    {
        QTest::addColumn<QString>("sections");
        QTest::addColumn<int>("entries");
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
        QCOMPARE(invoice.title, kTitle);
        QCOMPARE(invoice.ersatztitel, QString());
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
        QTest::addColumn<int>("beeps");
        QTest::newRow("configured word") << QStringLiteral("[Rechnung]\nrechnung=Faktura\n")
                                         << QStringLiteral("Faktura 7 vom 12.03.2024") << QStringLiteral("85,00")
                                         << QStringLiteral("Faktura 7") << QStringLiteral("7") << 85.0 << 0;
        QTest::newRow("every occurrence of the word goes")
            << QString() << QStringLiteral("Rechnung Rechnung 7 vom 12.03.2024") << QStringLiteral("85,00")
            << QStringLiteral("Rechnung Rechnung 7") << QStringLiteral("7") << 85.0 << 0;
        QTest::newRow("title up to the first vom")
            << QString() << QStringLiteral("Rechnung 7 vom 1 vom 12.03.2024") << QStringLiteral("85,00")
            << QStringLiteral("Rechnung 7") << QStringLiteral("7") << 85.0 << 0;
        QTest::newRow("item without vom is all title")
            << QString() << QStringLiteral("Rechnung 7") << QStringLiteral("85,00") << QStringLiteral("Rechnung 7")
            << QStringLiteral("7") << 85.0 << 0;
        QTest::newRow("unreadable rate counts as 1 with a beep")
            << QString() << QStringLiteral("Rechnung 7 vom 12.03.2024") << QStringLiteral("viel")
            << QStringLiteral("Rechnung 7") << QStringLiteral("7") << 1.0 << 1;
    }
    void read_details()
    {
        QFETCH(QString, config);
        QFETCH(QString, item);
        QFETCH(QString, satz);
        QFETCH(QString, title);
        QFETCH(QString, number);
        QFETCH(double, rate);
        QFETCH(int, beeps);
        Env env;
        env.write(QLatin1Char('[') + title + QStringLiteral("]\nSatz=") + satz + QLatin1Char('\n'));
        env.ctx.form.cbAbgerechnet.items = {QStringLiteral("Neue"), item};
        const documents::StoredInvoice invoice = env.read(config);
        QCOMPARE(invoice.title, title);
        QCOMPARE(invoice.number, number);
        QCOMPARE(invoice.rate, rate);
        QCOMPARE(env.platform.beeps, beeps);
    }

    void read_update_takesTheCurrentDescription()
    {
        Env env;
        env.write(kArchive + kData);
        env.ctx.form.cbBeschreibungUpdate.checked = true;
        QCOMPARE(env.read().description,
                 (QStringList{QStringLiteral("Neue Beschreibung"), QStringLiteral("zweiter Absatz")}));
    }

    void read_givesBackWhatTheArchiveStored()
    {
        Env env;
        env.write(QStringLiteral("[Erfasst]\n20240301080000=20240301083000,,0,\"12,50\",2,Kabel\n"));
        env.ctx.form.cbAbgerechnet.items = {QStringLiteral("Neue")};
        env.ctx.form.cbAbgerechnet.itemIndex = 0;
        env.ctx.form.edSatz.text = QStringLiteral("2.400,00");
        env.ctx.form.cbFestpreis.checked = true;
        env.ctx.form.cbTeiler.itemIndex = 3;
        const QStringList open = env.file().readSectionValues(QStringLiteral("Erfasst"));
        records::IniFile project = env.file();
        documents::ReportOptions options(env.ctx);
        QVERIFY(documents::archiveinvoice(project, {kTitle, QStringLiteral("2024035"), false, {}}, QDate(2024, 3, 12),
                                          env.ctx, options));

        env.ctx.form.cbAbgerechnet.itemIndex = 1;
        env.ctx.form.mNotizen.text = QStringLiteral("später geändert");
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

    void reprinttitle_data()
    {
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("titleLine");
        QTest::newRow("title text replaces @ by the stored number")
            << true << QStringLiteral("Abschlussrechnung") << QStringLiteral("ReNr. 2024035");
        QTest::newRow("stored title text")
            << false << QStringLiteral("Abschlussrechnung") << QStringLiteral("Abschlussrechnung");
        QTest::newRow("no title text") << false << QString() << kTitle;
    }
    void reprinttitle()
    {
        QFETCH(bool, titel);
        QFETCH(QString, stored);
        QFETCH(QString, titleLine);
        forms::ProjektForm form;
        form.cbTitel.checked = titel;
        documents::StoredInvoice invoice;
        invoice.title = kTitle;
        invoice.number = QStringLiteral("2024035");
        invoice.ersatztitel = stored;
        const documents::DocumentTitle title = documents::reprinttitle(invoice, form);
        QCOMPARE(title.title, kTitle);
        QCOMPARE(title.titleLine(), titleLine);
    }

    void reprintfilecheck_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("build");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no file yet: no question") << false << QList<int>{} << true << false;
        QTest::newRow("Öffnen opens the file and ends") << true << QList<int>{platform::mrYes} << false << true;
        QTest::newRow("Ersetzen builds it again") << true << QList<int>{platform::mrNo} << true << false;
        QTest::newRow("question closed: neither") << true << QList<int>{} << false << false;
    }
    void reprintfilecheck()
    {
        QFETCH(bool, exists);
        QFETCH(QList<int>, answers);
        QFETCH(bool, build);
        QFETCH(bool, opened);
        Env env;
        env.platform.answers = answers;
        if (exists)
            testfiles::writebytes(env.pdf(), "%PDF");
        documents::StoredInvoice invoice;
        invoice.title = kTitle;
        const QString path = documents::reprintfilepath(env.ctx.folder.outputFolder(), invoice, env.ctx.form);
        QCOMPARE(path, env.pdf());

        QCOMPARE(documents::reprintfilecheck(path, env.ctx), build);
        QCOMPARE(env.platform.openedFiles, opened ? QStringList{path} : QStringList());
        QCOMPARE(env.platform.messages.size(), exists ? 1 : 0);
        if (exists) {
            const ScriptedPlatform::Message &m = env.platform.messages.first();
            QCOMPARE(m.text, QString::fromUtf8("Soll das vorhandene Dokument geöffnet oder\rdieses Dokument durch "
                                               "ein Neues\rmit den aktuellen Projektdaten ersetzt werden?"));
            QCOMPARE(m.type, platform::MsgType::Confirmation);
            QCOMPARE(m.captions, (QStringList{QString::fromUtf8("&Öffnen"), QStringLiteral("&Ersetzen")}));
            QCOMPARE(m.caption, QStringLiteral("Entscheidung erforderlich"));
        }
    }

    void reprintfilecheck_titleThatNamesNoFile()
    {
        Env env;
        documents::StoredInvoice invoice;
        invoice.title = QStringLiteral("Rechnung ../../x");
        const QString path = documents::reprintfilepath(env.ctx.folder.outputFolder(), invoice, env.ctx.form);
        QCOMPARE(path, QString());
        QVERIFY(!documents::reprintfilecheck(path, env.ctx));
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().caption, QStringLiteral("Generelles Problem"));
        QVERIFY(env.platform.messages.first().text.endsWith(QStringLiteral("Ausgabe abgebrochen.")));
        QVERIFY(env.platform.openedFiles.isEmpty());
    }

    void writeback_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("kommentar");
        QTest::addColumn<QString>("ersatztitel");
        const QString stored = QStringLiteral("\"Webseite erneuern\",\"Phase 2\"");
        const QString current = QStringLiteral("\"Neue Beschreibung\",\"zweiter Absatz\"");
        QTest::newRow("neither: file untouched") << false << false << stored << QStringLiteral("Abschlussrechnung");
        QTest::newRow("Update stores the description")
            << true << false << current << QStringLiteral("Abschlussrechnung");
        QTest::newRow("title text stored") << false << true << stored << QStringLiteral("ReNr. 2024035");
        QTest::newRow("both") << true << true << current << QStringLiteral("ReNr. 2024035");
    }
    void writeback()
    {
        QFETCH(bool, update);
        QFETCH(bool, titel);
        QFETCH(QString, kommentar);
        QFETCH(QString, ersatztitel);
        Env env;
        env.write(kArchive + kData);
        env.ctx.form.cbBeschreibungUpdate.checked = update;
        env.ctx.form.cbTitel.checked = titel;
        const QByteArray before = readbytes(env.path());
        records::IniFile project = env.file();
        const documents::StoredInvoice invoice = env.read();
        QVERIFY(documents::reprintwriteback(project, invoice, documents::reprinttitle(invoice, env.ctx.form), env.ctx));

        const records::IniFile after = env.file();
        QCOMPARE(after.readString(kTitle, QStringLiteral("Kommentar"), QString()), kommentar);
        QCOMPARE(after.readString(kTitle, QStringLiteral("Ersatztitel"), QString()), ersatztitel);
        QCOMPARE(after.readSectionValues(kItem), project.readSectionValues(kItem));
        if (!update && !titel)
            QCOMPARE(readbytes(env.path()), before);
        QVERIFY(env.platform.messages.isEmpty());
    }

    void writeback_failure_isReported()
    {
        Env env;
        env.write(kArchive + kData);
        env.ctx.form.cbBeschreibungUpdate.checked = true;
        const QByteArray before = readbytes(env.path());
        records::IniFile project = env.file();
        const documents::StoredInvoice invoice = env.read();
        {
            const FileSizeLimit full(64);
            QVERIFY(!documents::reprintwriteback(project, invoice, documents::reprinttitle(invoice, env.ctx.form),
                                                 env.ctx));
        }
        QCOMPARE(readbytes(env.path()), before);
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().type, platform::MsgType::Error);
        QVERIFY(env.platform.messages.first().text.contains(QDir::toNativeSeparators(env.path())));
    }
};

QTEST_GUILESS_MAIN(StoredInvoiceTest)
#include "storedinvoice_test.moc"
