/*
 * Checks how an invoice comes by its number, title, dates and file name. The number is a date
 * pattern, `prequel`, filled in for the current time and followed by the counter `letzterenr`
 * raised by one. nextInvoiceNumber works it out and leaves the file alone, while drawInvoiceNumber
 * also writes the raised counter back to the configuration. checkNewInvoice looks ahead in the
 * same way, so a title that is already used is refused before a number is spent. Tests of the
 * counter work on a real configuration file in a temporary folder; tests of titles and dates parse
 * their configuration from text.
 */
#include "documents/documentpath.h"
#include "documents/documenttitle.h"
#include "documents/formatdatetime.h"
#include "documents/invoicedates.h"
#include "documents/invoicenumber.h"
#include "documents/newinvoicecheck.h"
#include "filesizelimit.h"
#include "records/configfile.h"
#include "records/datafolder.h"
#include "records/projectfile.h"
#include "testfiles.h"

#include <optional>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

using documents::DocumentKind;
using testfiles::readBytes;
using testfiles::writeBytes;

namespace {

// The last words of the notices for a failed draw and for a refused title; the tests compare the
// end of the message with it.
const QString kAbort = QStringLiteral("Ausgabe abgebrochen.");

// Needs all 14 digits. A shorter stamp gives an invalid QDateTime, not an error.
QDateTime at(const QString &stamp)
{
    return QDateTime::fromString(stamp, QStringLiteral("yyyyMMddHHmmss"));
}

// A data folder with a configuration file.
class Env final
{
public:
    // The folder is built from the path of dir, so dir has to be declared before it: members are
    // initialised in the order of their declaration.
    Env() : folder(dir.path()) {}
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    QString configPath() const { return folder.configPath(); }
    // The configuration as the user's editor leaves it: Windows-1252, CR LF.
    void writeConfig(const QString &text) const
    {
        // Expects bare \n in the text; a \r\n passed in would come out as \r\r\n. toLatin1()
        // agrees with Windows-1252 on umlauts but not on signs such as €, so keep those out of the
        // test texts.
        QString crlf = text;
        crlf.replace(QLatin1String("\n"), QLatin1String("\r\n"));
        writeBytes(configPath(), crlf.toLatin1());
    }
    // Opens the file anew at each call. A test that wants to see what one object holds after a
    // draw has to keep that object.
    records::IniFile config() const { return records::openFolderConfig(folder); }
    // Reads through a newly opened configuration, so it shows what was stored and not what some
    // object has in memory. "fehlt" tells a missing key from an empty one.
    QString counter() const
    {
        return config().readString(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), QStringLiteral("fehlt"));
    }

    QTemporaryDir dir;
    records::DataFolder folder;
};

} // namespace

// Qt Test pairs the slots by name: the one ending in _data fills the rows, and the other runs once
// for each of them.
class InvoiceNumberTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The two stamps keep the fields apart. In `early` the month is 3 and the minute 7, so a
    // result shows which of the two an m was taken for; 5 March also has one-digit values for the
    // padding rows.
    void formatDateTime_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("stamp");
        QTest::addColumn<QString>("expected");
        const QString march = QStringLiteral("20240311091507");
        const QString early = QStringLiteral("20240305080706");
        QTest::newRow("default yyyymm") << QStringLiteral("yyyymm") << march << QStringLiteral("202403");
        QTest::newRow("letters in any case") << QStringLiteral("YyYyMm") << march << QStringLiteral("202403");
        QTest::newRow("yy two-digit year") << QStringLiteral("yy") << march << QStringLiteral("24");
        QTest::newRow("single y also two digits") << QStringLiteral("y") << march << QStringLiteral("24");
        // Three letters are enough for the full year, and more than four do not pad it further.
        QTest::newRow("yyy and longer four digits")
            << QStringLiteral("yyy-yyyyyy") << march << QStringLiteral("2024-2024");
        QTest::newRow("m and d unpadded") << QStringLiteral("d.m.") << early << QStringLiteral("5.3.");
        QTest::newRow("mm and dd padded") << QStringLiteral("dd.mm.") << early << QStringLiteral("05.03.");
        QTest::newRow("hh:nn:ss") << QStringLiteral("hh:nn:ss") << early << QStringLiteral("08:07:06");
        QTest::newRow("h:n:s unpadded") << QStringLiteral("h:n:s") << early << QStringLiteral("8:7:6");
        // The same mm that means the month elsewhere means minutes after an hour: 9:15, not 9:03.
        QTest::newRow("h:mm is minutes") << QStringLiteral("h:mm") << march << QStringLiteral("9:15");
        // Quoted text between the hour and the m does not break the tie, so m gives minute 7 and
        // not month 3.
        QTest::newRow("hh then quoted text then m is minutes")
            << QStringLiteral("hh'Uhr'm") << early << QStringLiteral("08Uhr7");
        // A date letter in between does break the tie: after d, mm is the month again, 03.
        QTest::newRow("mm after another letter is the month")
            << QStringLiteral("hh d mm") << early << QStringLiteral("08 5 03");
        // Three m would otherwise be the short month name. After an hour the run is minutes, and
        // its length beyond two changes nothing.
        QTest::newRow("a longer m run after an hour is minutes")
            << QStringLiteral("hhmmm") << early << QStringLiteral("0807");
        // The first run uses up the hour: 07 is the minute, and the second mm is back to the
        // month, 03.
        QTest::newRow("only the first m run after an hour")
            << QStringLiteral("hh mm mm") << early << QStringLiteral("08 07 03");
        // The quotes keep dd from turning into the day and are themselves dropped.
        QTest::newRow("single quotes copy text")
            << QStringLiteral("'RE-dd 'yyyy") << march << QStringLiteral("RE-dd 2024");
        QTest::newRow("double quotes copy text") << QStringLiteral("\"Nr.\"yy") << march << QStringLiteral("Nr.24");
        QTest::newRow("other quote inside quotes") << QStringLiteral("'a\"b'") << march << QStringLiteral("a\"b");
        // The open quote takes in the rest of the pattern, so mm stays as letters.
        QTest::newRow("unterminated quote runs to the end")
            << QStringLiteral("yyyy'mm") << march << QStringLiteral("2024mm");
        // The quote opens a text with nothing in it and leaves no trace in the result.
        QTest::newRow("lone quote at the end") << QStringLiteral("yy\"") << march << QStringLiteral("24");
        QTest::newRow("other letters and signs copied")
            << QStringLiteral("RE/yy_x#") << march << QStringLiteral("RE/24_x#");
        // The names are expected in German, though no locale is passed in.
        QTest::newRow("mmm short month name") << QStringLiteral("mmm") << march << QString::fromUtf8("Mär");
        QTest::newRow("mmmm and longer long month name")
            << QStringLiteral("mmmmmm") << march << QString::fromUtf8("März");
        QTest::newRow("ddd short weekday") << QStringLiteral("ddd") << march << QStringLiteral("Mo");
        QTest::newRow("dddd long weekday") << QStringLiteral("dddd") << march << QStringLiteral("Montag");
        QTest::newRow("empty pattern") << QString() << march << QString();
    }
    void formatDateTime()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, stamp);
        QFETCH(QString, expected);
        QCOMPARE(documents::formatDateTime(pattern, at(stamp)), expected);
    }

    void draw_raisesCounterAndWritesIt_data()
    {
        // An unset string means that no configuration file is written at all, which differs from a
        // file without the key.
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("stored");
        // The default pattern yyyymm gives 202403, and the first number is 1. Drawing must also
        // create the file, since the counter is read back from it.
        QTest::newRow("no configuration file") << QString() << QStringLiteral("2024031") << QStringLiteral("1");
        QTest::newRow("counter missing") << QStringLiteral("[Rechnung]\nrechnung=Rechnung\n")
                                         << QStringLiteral("2024031") << QStringLiteral("1");
        // Text that is no number counts as 0, so numbering starts again at 1.
        QTest::newRow("counter not a number")
            << QStringLiteral("[Rechnung]\nletzterenr=vier\n") << QStringLiteral("2024031") << QStringLiteral("1");
        // 202403 and 5 are simply joined to 2024035; there is no separator and no fixed width.
        QTest::newRow("counter 4 gives 5")
            << QStringLiteral("[Rechnung]\nletzterenr=4\n") << QStringLiteral("2024035") << QStringLiteral("5");
        // The counter grows in length as it needs to: 202403 and 12 give 20240312.
        QTest::newRow("counter 11 gives 12, not padded")
            << QStringLiteral("[Rechnung]\nletzterenr=11\n") << QStringLiteral("20240312") << QStringLiteral("12");
        // The quotes protect the letters RE, yy gives 24 and the hyphen is copied, which makes
        // RE24- and then 7.
        QTest::newRow("configured prequel") << QStringLiteral("[Rechnung]\nprequel='RE'yy-\nletzterenr=6\n")
                                            << QStringLiteral("RE24-7") << QStringLiteral("7");
        // An emptied key is a choice of its own and does not fall back to yyyymm, so the counter
        // stands alone.
        QTest::newRow("empty prequel") << QStringLiteral("[Rechnung]\nprequel=\nletzterenr=6\n") << QStringLiteral("7")
                                       << QStringLiteral("7");
    }
    void draw_raisesCounterAndWritesIt()
    {
        QFETCH(QString, config);
        QFETCH(QString, expected);
        QFETCH(QString, stored);
        Env env;
        // isNull() and not isEmpty(), as the row for the missing file passes a null string.
        if (!config.isNull())
            env.writeConfig(config);
        const QDateTime now = at(QStringLiteral("20240311091500"));
        records::IniFile ini = env.config();
        // The preview comes before the draw and must name the very number that is drawn next. If
        // looking ahead raised the counter, the draw would return one number more.
        QCOMPARE(documents::nextInvoiceNumber(ini, now), expected);

        const documents::NumberDraw draw = documents::drawInvoiceNumber(ini, now);
        QCOMPARE(draw.number, std::optional<QString>(expected));
        QCOMPARE(env.counter(), stored);
        QVERIFY(!draw.notice);
    }

    // The counter does not start over with a new month: after 2024036 in March comes 2024047 in
    // April, where the pattern has moved to 202404 and the counter to 7.
    void draw_counterRunsOnAcrossMonths()
    {
        Env env;
        env.writeConfig(QStringLiteral("[Rechnung]\nletzterenr=4\nfont=Arial\n"));
        const QList<std::pair<QString, QString>> runs = {{QStringLiteral("20240311091500"), QStringLiteral("2024035")},
                                                         {QStringLiteral("20240328170000"), QStringLiteral("2024036")},
                                                         {QStringLiteral("20240402080000"), QStringLiteral("2024047")}};
        for (const auto &[stamp, expected] : runs) {
            // each invoice opens the file afresh
            records::IniFile ini = env.config();
            // The bytes are compared around the preview, to show that looking ahead leaves the
            // file untouched.
            const QByteArray before = readBytes(env.configPath());
            QCOMPARE(documents::nextInvoiceNumber(ini, at(stamp)), expected);
            QCOMPARE(readBytes(env.configPath()), before);
            QCOMPARE(documents::drawInvoiceNumber(ini, at(stamp)).number, std::optional<QString>(expected));
        }
        // Three draws take the counter from 4 to 7. The bytes expected next hold the font line
        // unchanged, and also the blank line that saving adds at the end.
        QCOMPARE(env.counter(), QStringLiteral("7"));
        // the rest of the file is left as it was
        QCOMPARE(readBytes(env.configPath()), QByteArray("[Rechnung]\r\nletzterenr=7\r\nfont=Arial\r\n\r\n"));
    }

    // In two rows the saving fails, which is an error; in the third the counter cannot be raised,
    // which is a warning. In none of them may a number be handed out.
    void draw_failure_drawsNothing_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("disk full") << QStringLiteral("full") << true;
        QTest::newRow("configuration file cannot be read") << QStringLiteral("folder") << true;
        // 2147483647 is the largest signed 32-bit value, so raising it by one would overflow.
        QTest::newRow("counter at its highest value") << QStringLiteral("max") << false;
    }
    void draw_failure_drawsNothing()
    {
        QFETCH(QString, cause);
        QFETCH(bool, saveFails);
        Env env;
        // A folder under the name of the configuration file can be neither read nor replaced as a
        // file.
        if (cause == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(env.configPath()));
        else
            env.writeConfig(cause == QLatin1String("max") ? QStringLiteral("[Rechnung]\nletzterenr=2147483647\n")
                                                          : QStringLiteral("[Rechnung]\nletzterenr=4\n"));
        const QByteArray before = readBytes(env.configPath());
        records::IniFile ini = env.config();
        // Remembers what the object holds before the draw, for the compare after the failure.
        const QString last = ini.readString(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), QString());
        documents::NumberDraw draw;
        {
            // The limit lives in this block alone, so the later checks run without it. It is set
            // after the file has been written, as writeConfig would fail under it too.
            std::optional<FileSizeLimit> full;
            if (cause == QLatin1String("full"))
                full.emplace(8);
            draw = documents::drawInvoiceNumber(ini, at(QStringLiteral("20240311091500")));
            QCOMPARE(draw.number, std::optional<QString>());
        }
        QCOMPARE(readBytes(env.configPath()), before);
        // Hidden files are counted too, so a leftover temporary file would be noticed. The
        // configuration file is the one file expected; in the folder row it is a directory and
        // does not count.
        QCOMPARE(QDir(env.dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                 cause == QLatin1String("folder") ? 0 : 1);
        // the object still says what the file says, so nothing is used up
        QCOMPARE(ini.readString(QStringLiteral("Rechnung"), QStringLiteral("letzterenr"), QString()), last);
        // The notice must be there before it is dereferenced.
        QVERIFY(draw.notice);
        const documents::Notice &m = *draw.notice;
        QVERIFY(m.text.endsWith(kAbort));
        QCOMPARE(m.type, saveFails ? platform::MsgType::Error : platform::MsgType::Warning);
        // When saving fails the message has to name the file, in the notation of the platform, so
        // the user can find it.
        if (saveFails)
            QVERIFY(m.text.contains(QDir::toNativeSeparators(env.configPath())));
    }

    // With the counter at 4 and the pattern yyyymm, the title to test is "Rechnung 2024035". The
    // rows place that title, or one close to it, in the project file or the document list.
    void check_refusesAUsedTitleBeforeTheCounterMoves_data()
    {
        QTest::addColumn<QString>("project");
        QTest::addColumn<QStringList>("documentList");
        QTest::addColumn<QString>("prequel");
        QTest::addColumn<QString>("refusedTitle");
        const QStringList neue{QStringLiteral("Neue")};
        // Left null, which stands for no refusal in the expected column.
        const QString none;
        // 20240350 starts with the digits of 2024035 but is another invoice, so a compare of the
        // beginnings alone would refuse wrongly.
        QTest::newRow("new title") << QStringLiteral("[Rechnung 2024034]\nDatum=01.03.2024\n"
                                                     "[Rechnung 20240350 vom 01.03.2024]\n")
                                   << (neue + QStringList{QStringLiteral("Rechnung 20240350 vom 01.03.2024")})
                                   << QStringLiteral("yyyymm") << none;
        QTest::newRow("data section exists") << QStringLiteral("[Rechnung 2024035]\nDatum=01.03.2024\n") << neue
                                             << QStringLiteral("yyyymm") << QStringLiteral("Rechnung 2024035");
        // Upper and lower case make no difference when a title is looked up among the sections.
        QTest::newRow("data section in other case") << QStringLiteral("[RECHNUNG 2024035]\n") << neue
                                                    << QStringLiteral("yyyymm") << QStringLiteral("Rechnung 2024035");
        // The date after "vom" does not count: the same number is taken even if it was used on
        // another day.
        QTest::newRow("archive section of another day")
            << QStringLiteral("[Rechnung 2024035 vom 01.03.2023]\n20230301080000=x\n") << neue
            << QStringLiteral("yyyymm") << QStringLiteral("Rechnung 2024035");
        // The project file is empty here, so the list has to be searched as well as the sections.
        QTest::newRow("only in the document list")
            << QString() << (neue + QStringList{QStringLiteral("Rechnung 2024035 vom 01.03.2023")})
            << QStringLiteral("yyyymm") << QStringLiteral("Rechnung 2024035");
        // 2024/03 and 5 make "Rechnung 2024/035". The title becomes part of the file name, where a
        // slash would point into another folder.
        QTest::newRow("path separator from prequel")
            << QString() << neue << QStringLiteral("yyyy/mm") << QStringLiteral("Rechnung 2024/035");
        // 09:15 and 5 make "Rechnung 09:155"; the colon is refused like the path separators.
        QTest::newRow("colon from prequel")
            << QString() << neue << QStringLiteral("hh:nn") << QStringLiteral("Rechnung 09:155");
    }
    void check_refusesAUsedTitleBeforeTheCounterMoves()
    {
        QFETCH(QString, project);
        QFETCH(QStringList, documentList);
        QFETCH(QString, prequel);
        QFETCH(QString, refusedTitle);
        Env env;
        env.writeConfig(QStringLiteral("[Rechnung]\nprequel=") + prequel + QStringLiteral("\nletzterenr=4\n"));
        // Taken before the check, which has to leave the file as it is whether it refuses or not.
        const QByteArray before = readBytes(env.configPath());
        documents::ReportChoice choice;
        choice.documentItems = documentList;
        const records::ProjectFile file(records::IniFile::fromText(project, records::TextEncoding::Utf8Bom));

        const std::optional<documents::Notice> refusal =
            documents::checkNewInvoice(file, env.config(), at(QStringLiteral("20240311091500")), choice);
        // A row without a refused title must pass without a notice, the others must give one.
        QCOMPARE(!refusal, refusedTitle.isNull());
        QCOMPARE(readBytes(env.configPath()), before);
        // The rest reads the notice, which does not exist for an accepted title.
        if (!refusal)
            return;
        const documents::Notice &m = *refusal;
        QCOMPARE(m.type, platform::MsgType::Warning);
        // The quotation marks are part of the compare, so the message has to name exactly this
        // title and not a longer one.
        QVERIFY2(m.text.contains(QString::fromUtf8("„") + refusedTitle + QString::fromUtf8("“")), qPrintable(m.text));
        // Naming the key tells the user which setting to change.
        QVERIFY(m.text.contains(QStringLiteral("prequel")));
        QVERIFY(m.text.endsWith(kAbort));
    }

    // With no number left to give, the check already refuses and names the counter's key, so the
    // user does not get as far as the draw.
    void check_counterAtItsHighestValue()
    {
        Env env;
        env.writeConfig(QStringLiteral("[Rechnung]\nletzterenr=2147483647\n"));
        const std::optional<documents::Notice> refusal = documents::checkNewInvoice(
            records::ProjectFile(), env.config(), at(QStringLiteral("20240311091500")), documents::ReportChoice());
        QVERIFY(refusal);
        QVERIFY(refusal->text.contains(QStringLiteral("letzterenr")));
    }

    // Item 0 is "Neue" and item 1 a stored invoice; the two check marks matter for the first and
    // not for the second.
    void documentKind_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("angebot");
        QTest::addColumn<bool>("testrechnung");
        QTest::addColumn<DocumentKind>("kind");
        QTest::newRow("Neue, test print") << 0 << false << true << DocumentKind::TestPrint;
        QTest::newRow("Neue, nothing checked") << 0 << false << false << DocumentKind::NewInvoice;
        QTest::newRow("Neue, offer") << 0 << true << false << DocumentKind::Offer;
        // Both marks are set on purpose: choosing a stored invoice outweighs them.
        QTest::newRow("stored invoice whatever is checked") << 1 << true << true << DocumentKind::Reprint;
        // -1 is the index when nothing is selected and is treated like item 0.
        QTest::newRow("no item selected counts as Neue") << -1 << false << false << DocumentKind::NewInvoice;
    }
    void documentKind()
    {
        QFETCH(int, selected);
        QFETCH(bool, angebot);
        QFETCH(bool, testrechnung);
        QFETCH(DocumentKind, kind);
        documents::ReportChoice choice;
        choice.documentItems = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024035 vom 12.03.2024")};
        choice.documentIndex = selected;
        choice.offer = angebot;
        choice.testPrint = testrechnung;
        QCOMPARE(documents::documentKind(choice), kind);
    }

    // The title and the title line are tested apart. The title stays the same with or without a
    // title text, while the line printed on the letter takes that text when the mark is set.
    void titles_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<DocumentKind>("kind");
        QTest::addColumn<bool>("titel");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("titleLine");
        const QString defaults;
        const QString words = QStringLiteral("[Rechnung]\nrechnung=Faktura\ntest=PROBE\nangebot=Kostenvoranschlag\n");
        QTest::newRow("new invoice") << defaults << DocumentKind::NewInvoice << false
                                     << QStringLiteral("Rechnung 2024035") << QStringLiteral("Rechnung 2024035");
        // Each @ stands for the number, and both are replaced.
        QTest::newRow("new invoice, title text")
            << defaults << DocumentKind::NewInvoice << true << QStringLiteral("Rechnung 2024035")
            << QStringLiteral("ReNr. 2024035 / 2024035");
        QTest::newRow("test print") << defaults << DocumentKind::TestPrint << false
                                    << QStringLiteral("Rechnung TESTDRUCK") << QStringLiteral("Rechnung TESTDRUCK");
        // A test print has no number, so the word from `test` takes its place, here its default
        // TESTDRUCK.
        QTest::newRow("test print, title text")
            << defaults << DocumentKind::TestPrint << true << QStringLiteral("Rechnung TESTDRUCK")
            << QStringLiteral("ReNr. TESTDRUCK / TESTDRUCK");
        QTest::newRow("offer") << defaults << DocumentKind::Offer << false << QStringLiteral("Angebot")
                               << QStringLiteral("Angebot");
        // An offer has neither number nor test word, so the @ signs stay as they were typed.
        QTest::newRow("offer, title text as typed")
            << defaults << DocumentKind::Offer << true << QStringLiteral("Angebot") << QStringLiteral("ReNr. @ / @");
        QTest::newRow("configured words, new invoice")
            << words << DocumentKind::NewInvoice << false << QStringLiteral("Faktura 2024035")
            << QStringLiteral("Faktura 2024035");
        QTest::newRow("configured words, test print")
            << words << DocumentKind::TestPrint << false << QStringLiteral("Faktura PROBE")
            << QStringLiteral("Faktura PROBE");
        QTest::newRow("configured words, offer")
            << words << DocumentKind::Offer << false << QStringLiteral("Kostenvoranschlag")
            << QStringLiteral("Kostenvoranschlag");
        // Without the word the space in front of the number goes as well.
        QTest::newRow("emptied word leaves the number alone")
            << QStringLiteral("[Rechnung]\nrechnung=\n") << DocumentKind::NewInvoice << false
            << QStringLiteral("2024035") << QStringLiteral("2024035");
    }
    void titles()
    {
        QFETCH(QString, config);
        QFETCH(DocumentKind, kind);
        QFETCH(bool, titel);
        QFETCH(QString, title);
        QFETCH(QString, titleLine);
        const records::IniFile ini = records::IniFile::fromText(config, records::TextEncoding::Windows1252);
        documents::ReportChoice choice;
        // The pattern is filled in for every row, also where the mark is off, which shows that the
        // mark decides and not the text.
        choice.titleText = titel;
        choice.titleTextPattern = QStringLiteral("ReNr. @ / @");
        // The third branch takes the offers; a row with DocumentKind::Reprint would end up there
        // too, so none may be added without its own branch.
        const documents::DocumentTitle made = kind == DocumentKind::NewInvoice
                                                  ? documents::newInvoiceTitle(ini, QStringLiteral("2024035"), choice)
                                              : kind == DocumentKind::TestPrint ? documents::testPrintTitle(ini, choice)
                                                                                : documents::offerTitle(ini, choice);
        QCOMPARE(made.title, title);
        QCOMPARE(made.titleLine(), titleLine);
    }

    // With the mark set but no text the line would be blank, so it falls back to the title.
    void titleLine_emptyTitleTextShowsTheTitle()
    {
        documents::ReportChoice choice;
        choice.titleText = true;
        choice.titleTextPattern.clear();
        const documents::DocumentTitle made =
            documents::newInvoiceTitle(records::IniFile(), QStringLiteral("2024035"), choice);
        QCOMPARE(made.titleLine(), QStringLiteral("Rechnung 2024035"));
    }

    // The day counted as today is 11.03.2024 in every row. The term is 30 days unless a whole
    // number is configured.
    void dates_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("invoiceDate");
        QTest::addColumn<QString>("due");
        // 19 days lead to the end of March and 11 more to 11.04.2024.
        QTest::newRow("payment term missing")
            << QString() << QStringLiteral("12.03.2024") << QStringLiteral("11.04.2024");
        // 2024 is a leap year: 9 days lead to 29 February and 5 more to 5 March.
        QTest::newRow("14 days across the month") << QStringLiteral("[Rechnung]\nzahlungsziel=14\n")
                                                  << QStringLiteral("20.02.2024") << QStringLiteral("05.03.2024");
        // The value is not cut down to 14; it is dropped as a whole, and the 30 days apply.
        QTest::newRow("not a whole number") << QStringLiteral("[Rechnung]\nzahlungsziel=14,5\n")
                                            << QStringLiteral("12.03.2024") << QStringLiteral("11.04.2024");
        QTest::newRow("no number at all") << QStringLiteral("[Rechnung]\nzahlungsziel=bald\n")
                                          << QStringLiteral("12.03.2024") << QStringLiteral("11.04.2024");
        // The stored date needs two-digit day and month and a full year. This one cannot be read,
        // so the 30 days start at 11.03.2024 and end a day earlier than in the first row.
        QTest::newRow("stored date unreadable counts from today")
            << QString() << QStringLiteral("12.3.24") << QStringLiteral("10.04.2024");
    }
    void dates()
    {
        QFETCH(QString, config);
        QFETCH(QString, invoiceDate);
        QFETCH(QString, due);
        const records::IniFile ini = records::IniFile::fromText(config, records::TextEncoding::Windows1252);
        QCOMPARE(documents::dueDateText(invoiceDate, ini, QDate(2024, 3, 11)), due);
        // Does not depend on the row; it shows that day and month are padded, the form that
        // dueDateText reads back.
        QCOMPARE(documents::invoiceDateText(QDate(2024, 3, 5)), QStringLiteral("05.03.2024"));
    }

    // An empty expected name means that no path may come back at all. The function is to refuse
    // such titles, not to replace the characters.
    void documentFilePath_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("invoice") << QStringLiteral("Rechnung 2024035") << QStringLiteral("Projekt A")
                                 << QStringLiteral("Rechnung 2024035-Projekt A.pdf");
        // A slash in the title would split the name and lead out of the output folder.
        QTest::newRow("slash in the title")
            << QStringLiteral("Rechnung ../x") << QStringLiteral("Projekt A") << QString();
        // The backslash is refused on every platform, not just where it separates folders.
        QTest::newRow("backslash in the title") << QStringLiteral("..\\x") << QStringLiteral("Projekt A") << QString();
        QTest::newRow("colon in the title") << QStringLiteral("C:x") << QStringLiteral("Projekt A") << QString();
        QTest::newRow("control character") << QStringLiteral("a\tb") << QStringLiteral("Projekt A") << QString();
        // The project name is a fixed part of the file name, so without it there is no path.
        QTest::newRow("empty project name") << QStringLiteral("Angebot") << QString() << QString();
    }
    void documentFilePath()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QFETCH(QString, file);
        // Ends in a slash because the expected file name is appended to it directly.
        const QString folder = QStringLiteral("/daten/Ausgabe/");
        QCOMPARE(documents::documentFilePath(folder, title, name), file.isEmpty() ? QString() : folder + file);
    }
};

QTEST_GUILESS_MAIN(InvoiceNumberTest)
#include "invoicenumber_test.moc"
