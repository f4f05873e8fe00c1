// The invoice letter laid out on the recording canvas: which text box
// stands where, what the totals print, and the checks before the layout.

#include "documents/invoicecheck.h"
#include "documents/invoicedocument.h"
#include "documents/recordingcanvas.h"
#include "recordingcanvases.h"
#include "records/inifile.h"
#include "records/projectfile.h"
#include "scriptedplatform.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using documents::Alignment;
using documents::RecordingCanvas;

namespace {

// One text box as the layout must ask for it; top -1 stands for any top.
struct Box
{
    // Boxes are looked up by this text, so it has to hold the whole box with its line breaks, not
    // a part of it.
    QString text;
    int left = 0;
    int top = -1;
    int width = 0;
    bool bold = false;
    double points = 9;
};

// The key is the start and the first field the end, both as 14-digit stamps. 10:00 to 10:20 is 20
// minutes, a third of 95,00, which is 31,666...; this is the entry that makes rounding visible.
const QString kEntry20 = QStringLiteral("20240305100000=20240305102000,,0,,,Entwurf");
// 10:00 to 12:15 is 135 minutes or 2,25 hours, which at 95,00 comes to 213,75 with nothing to
// round.
const QString kEntry135 = QStringLiteral("20240306100000=20240306121500,,0,,,Umsetzung");
// A cost takes no time, so start and end are equal. The amount is quoted because its decimal comma
// would otherwise split the field.
const QString kCost = QStringLiteral("20240307100000=20240307100000,,0,\"48,30\",1,Hosting");
// No row sets a key for this text, so it pins down a built-in default.
const QString kThanks = QStringLiteral("Vielen Dank für Ihren Auftrag.");
// Expected when an invoice is marked as paid; absent when it is not, and absent from an offer even
// if the mark is set.
const QString kPaid = QStringLiteral("Der Rechnungsbetrag wurde von Ihnen bereits beglichen!");

// Hands out the same number at each call and counts the calls, so a test can tell whether the
// layout drew a number without needing a counter in a file.
class FixedNumbers final : public documents::InvoiceNumberSource
{
public:
    documents::NumberDraw drawNumber() override
    {
        ++draws;
        return documents::NumberDraw{QStringLiteral("2024035"), std::nullopt};
    }
    int draws = 0;
};

// The project, the tab's choice and the configuration of one run.
struct Run
{
    QTemporaryDir dir;
    ScriptedPlatform platform;
    documents::DocumentInput input;
    // Lines of the [Rechnung] section without the heading, which config() puts in front. Empty
    // leaves the built-in defaults in force.
    QString configText;
    // The whole project file with its headings. entries() builds it; checks() sets it directly to
    // leave sections out or add others.
    QString projectText;

    Run()
    {
        // checkInvoice refuses a run without its output folder, so the folder has to be there
        // before check() is called.
        QDir(dir.path()).mkpath(QStringLiteral("Ausgabe"));
        input.programFolder = dir.path();
        input.appTitle = QStringLiteral("Horalis");
        input.selectorText = QStringLiteral("Demo");
        // A fixed clock. The letter date 11.03.2024 and the date 30 days later, 10.04.2024, both
        // follow from it, so the expected texts hold on whatever day the tests run.
        input.now = QDateTime(QDate(2024, 3, 11), QTime(9, 15));
        records::ProjectMasterData &project = input.request.project;
        project.name = QStringLiteral("Demo");
        // Each item becomes one line of the address box.
        project.address = {QStringLiteral("Muster GmbH"), QStringLiteral("Hauptstraße 5")};
        project.salutation = QStringLiteral("Sehr geehrte Frau Muster,");
        project.order = QStringLiteral("B-4711");
        // Rate and budget are text as typed, with German comma and thousands point; the plan that
        // comes out of the check holds the rate as a number.
        project.rate = QStringLiteral("95,00");
        project.budget = QStringLiteral("5.000,00");
        // The expected amounts treat this unit as the hour: 20 minutes at 95,00 give 31,67. An
        // index of -1 means that no unit is chosen and fails the check.
        project.unitIndex = 0;
    }
    // Replaces projectText as a whole, so a second call drops the entries of the first.
    void entries(const QStringList &lines)
    {
        projectText = QStringLiteral("[Projektdaten]\nProjektname=Demo\n\n[Erfasst]\n") +
                      lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    // Parses project and configuration afresh at each call, so a test can change the input, or add
    // answers, and simply check again.
    documents::InvoiceCheck check(const documents::InvoiceAnswers &answers = {})
    {
        const records::ProjectFile project(records::IniFile::fromText(projectText, records::TextEncoding::Utf8Bom));
        return documents::checkInvoice(input, project, config(), answers, platform);
    }
    records::IniFile config() const
    {
        return records::IniFile::fromText(QStringLiteral("[Rechnung]\n") + configText,
                                          records::TextEncoding::Windows1252);
    }
};

// The first text that was drawn as `text`, on any page.
RecordingCanvas::Text drawn(const RecordingCanvas &canvas, const QString &text)
{
    // layout() takes a page above 0 as the sign that the text was found; look at the page before
    // relying on the other fields.
    return canvas.find(text);
}

// Matches parts of a text, unlike drawn(). Checks for absence need this: "Mwst" must not turn up
// inside a longer line either.
bool containsText(const RecordingCanvas &canvas, const QString &part)
{
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        if (text.text.contains(part))
            return true;
    }
    return false;
}

} // namespace

// Lets a list of boxes travel through a test data column. It has to stand at global scope and
// after the full definition of Box.
Q_DECLARE_METATYPE(QList<Box>)

class InvoiceDocumentTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rows share the three entries that layout() sets, so their amounts go back to 20 and 135
    // minutes and costs of 48,30. In the fixed price rows the rate is the price of the whole
    // project.
    void layout_data()
    {
        QTest::addColumn<QString>("configText");
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QString>("rate");
        // The words offer, paid and net, which layout() looks for. Another word would be ignored
        // without a message.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QStringList>("absent");

        // Work 31,67 + 213,75 = 245,42, costs 48,30, net 293,72. 19% of the net is 55,8068,
        // printed as 55,81, which makes 349,53. The empty lines match those of the label box, so
        // each amount stands level with its label.
        const QString rounding = QStringLiteral("245,42 €\n48,30 €\n\n293,72 €\n55,81 €\n\n349,53 €");
        // The blocks above the positions have fixed tops. The thanks come after the positions, so
        // their top depends on how many there are and is left open.
        QTest::newRow("first page blocks")
            << QString() << false << false << QStringLiteral("95,00") << QStringList()
            << QList<Box>{
                   {QStringLiteral("Muster GmbH\nHauptstraße 5"), 25, 52, 80, false, 10},
                   {QStringLiteral("Ort, den 11.03.2024"), 100, 80, 91, false, 9},
                   {QStringLiteral("Ihr Zeichen: B-4711"), 100, 90, 91, true, 9},
                   {QStringLiteral("Rechnung TESTDRUCK"), 20, 90, 140, true, 9},
                   {QStringLiteral("Sehr geehrte Frau Muster,"), 20, 102, 150, false, 9},
                   {kThanks, 20, -1, 170, false, 9},
               }
            << QStringList{kPaid};
        // Rounding each position before adding keeps the printed column true: whoever adds 31,67
        // and 213,75 arrives at the 245,42 in the totals.
        QTest::newRow("rounding example: positions to the cent, VAT on the net")
            << QString() << false << false << QStringLiteral("95,00") << QStringList{QStringLiteral("paid")}
            << QList<Box>{
                   {QStringLiteral("31,67 €"), 161, -1, 30, false, 9},
                   {QStringLiteral("213,75 €"), 161, -1, 30, false, 9},
                   {QStringLiteral("2:35 h\n48,30 €\n\nAuftragswert:\nzzgl. 19% Mwst:\n\nRechnungswert:"), 27, -1,
                    132, true, 9},
                   {rounding, 161, -1, 30, true, 9},
                   {kPaid, 20, -1, 170, true, 9},
               }
            << QStringList();
        // 349,53 must be missing on the whole letter, not just in the totals: the request for
        // payment prints the amount too and has to follow the net choice.
        QTest::newRow("net invoice: Auftragswert alone, %rval% the net")
            << QString() << false << false << QStringLiteral("95,00") << QStringList{QStringLiteral("net")}
            << QList<Box>{
                   {QStringLiteral("2:35 h\n48,30 €\n\nAuftragswert:"), 27, -1, 132, true, 9},
                   {QStringLiteral("245,42 €\n48,30 €\n\n293,72 €"), 161, -1, 30, true, 9},
               }
            << QStringList{QStringLiteral("Mwst"), QStringLiteral("349,53")};
        // 19% of 1.500,00 is 285,00, together 1.785,00. The recorded costs of 48,30 must not
        // appear anywhere, since they are not billed.
        QTest::newRow("fixed price without nur Zeit: costs neither shown nor added")
            << QString() << true << false << QStringLiteral("1.500,00") << QStringList()
            << QList<Box>{
                   {QStringLiteral("Projektpauschale:\nzzgl. 19% Mwst:\n\nRechnungswert:"), 27, -1, 132, true, 9},
                   {QStringLiteral("1.500,00 €\n285,00 €\n\n1.785,00 €"), 161, -1, 30, true, 9},
               }
            << QStringList{QStringLiteral("48,30")};
        // The costs join the net before the VAT: 1.548,30 times 19% is 294,177, printed as 294,18,
        // and the total is 1.842,48. The net of 1.548,30 gets no line of its own.
        QTest::newRow("fixed price with nur Zeit: costs billed on top")
            << QString() << true << true << QStringLiteral("1.500,00") << QStringList()
            << QList<Box>{
                   {QStringLiteral("Projektpauschale:\nAuslagen:\nzzgl. 19% Mwst:\n\nRechnungswert:"), 27, -1, 132,
                    true, 9},
                   {QStringLiteral("1.500,00 €\n48,30 €\n294,18 €\n\n1.842,48 €"), 161, -1, 30, true, 9},
               }
            << QStringList();
        // Paid is set as well, to show that an offer ignores it. The amounts are those of the
        // invoice; title, terms and closing differ, and the offer is valid for 30 days from
        // 11.03.2024.
        QTest::newRow("offer: offer texts, no paid note, no thanks")
            << QString() << false << false << QStringLiteral("95,00")
            << QStringList{QStringLiteral("offer"), QStringLiteral("paid")}
            << QList<Box>{
                   {QStringLiteral("Angebot"), 20, 90, 140, true, 9},
                   {QStringLiteral("\nLeistungsdatum = Rechnungsdatum.\nGelieferte Waren und Produkte bleiben bis "
                                   "zur vollständigen Bezahlung mein Eigentum.\n\n\nDas Angebot ist freibleibend "
                                   "gültig bis mindestens 10.04.2024."),
                    20, -1, 107, false, 9},
                   {QStringLiteral("Fragen zum Angebot beantworte ich gern per E-Mail oder telefonisch.\n\nWenn "
                                   "Ihnen das Angebot gefällt, freue ich mich über Ihren Auftrag.\n\nMit "
                                   "freundlichen Grüßen"),
                    20, -1, 170, false, 10},
                   {rounding, 161, -1, 30, true, 9},
               }
            << QStringList{kPaid, kThanks, QStringLiteral("Bitte überweisen")};
        // An empty banking2 gives one box of width 170 in place of two columns. The bar becomes a
        // line break and %rval% the invoice amount. The IBAN of the default text must be gone.
        QTest::newRow("banking with banking2 emptied: banking alone across the page")
            << QStringLiteral("banking2=\nbanking=Bitte überweisen Sie %rval%.|Danke.\n") << false << false
            << QStringLiteral("95,00") << QStringList()
            << QList<Box>{{QStringLiteral("Bitte überweisen Sie 349,53 €.\nDanke."), 20, -1, 170, false, 10}}
            << QStringList{QStringLiteral("IBAN")};
        // Two columns of 84 with a gap of 2 fill the same 170: 20 to 104 and 106 to 190. Both have
        // five lines, so each value stands beside its label.
        QTest::newRow("banking in two columns")
            << QString() << false << false << QStringLiteral("95,00") << QStringList()
            << QList<Box>{
                   {QStringLiteral("Bitte überweisen Sie den Betrag:\nunter Angabe von:\nbis\nauf das Konto\nbei "
                                   "der XXXXX Bank"),
                    20, -1, 84, false, 10},
                   {QStringLiteral("349,53 €\nReNr: Rechnung TESTDRUCK vom 11.03.2024\nspätestens "
                                   "10.04.2024\nIBAN : DEXX XXXX XXXX XXXX XXXX XX\nBIC  : XXXXXXXXXXXX"),
                    106, -1, 84, true, 10},
               }
            << QStringList();
    }

    // Takes each row through both stages: the plan from the check feeds buildInvoice, and the
    // boxes are then compared with what the printing canvas recorded.
    void layout()
    {
        QFETCH(QString, configText);
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(QString, rate);
        QFETCH(QStringList, options);
        QFETCH(QList<Box>, boxes);
        QFETCH(QStringList, absent);

        Run run;
        run.configText = configText;
        run.entries({kEntry20, kEntry135, kCost});
        run.input.request.project.fixedPrice = fixedPrice;
        run.input.request.project.timeOnly = timeOnly;
        run.input.request.project.rate = rate;
        documents::ReportChoice &choice = run.input.request.choice;
        choice.documentItems = {QStringLiteral("Neue")};
        choice.offer = options.contains(QStringLiteral("offer"));
        // Whatever is not an offer is a test print, so no row may use up a number, which the draw
        // count confirms after the layout.
        choice.testPrint = !choice.offer;
        choice.paid = options.contains(QStringLiteral("paid"));
        choice.net = options.contains(QStringLiteral("net"));

        const documents::InvoiceCheck check = run.check();
        // The failure is looked at first, so that a refused run is reported as one. The plan must
        // be known to exist before it is dereferenced.
        QVERIFY(!check.failure);
        QVERIFY(check.plan);
        RecordingCanvases maker;
        FixedNumbers numbers;
        const documents::InvoiceDocument document =
            documents::buildInvoice(run.input, *check.plan, run.config(), maker, numbers);
        QVERIFY(!document.failure);
        QCOMPARE(numbers.draws, 0);

        for (const Box &box : boxes) {
            const RecordingCanvas::Text text = drawn(maker.printing, box.text);
            // Without this a missing text would show up as a wrong position; the message names the
            // text instead.
            QVERIFY2(text.page > 0, qPrintable(QStringLiteral("not drawn: ") + box.text));
            QCOMPARE(text.left, box.left);
            if (box.top >= 0)
                QCOMPARE(text.top, box.top);
            QCOMPARE(text.width, box.width);
            QCOMPARE(text.bold, box.bold);
            QCOMPARE(text.points, box.points);
        }
        for (const QString &part : absent)
            QVERIFY2(!containsText(maker.printing, part), qPrintable(part));
    }

    // The number is drawn once, in the printing pass; the measuring pass
    // leaves the title line empty, the printing pass prints and files it.
    void newInvoice_drawsTheNumberInThePrintingPass()
    {
        Run run;
        run.entries({kEntry20});
        // With neither test print nor offer chosen the document is a new invoice, which has to
        // draw a number.
        run.input.request.choice.testPrint = false;
        const documents::InvoiceCheck check = run.check();
        QVERIFY(check.plan);
        QCOMPARE(check.plan->kind, documents::DocumentKind::NewInvoice);

        RecordingCanvases maker;
        FixedNumbers numbers;
        const documents::InvoiceDocument document =
            documents::buildInvoice(run.input, *check.plan, run.config(), maker, numbers);
        QVERIFY(!document.failure);
        // The layout runs twice, and drawing in both passes would use up two numbers for one
        // invoice.
        QCOMPARE(numbers.draws, 1);
        QVERIFY(document.numberDrawn);
        QCOMPARE(document.title.title, QStringLiteral("Rechnung 2024035"));
        // The file name is the title, a hyphen and the project name, inside the output folder.
        QCOMPARE(document.path, run.dir.path() + QStringLiteral("/Ausgabe/Rechnung 2024035-Demo.pdf"));
        QVERIFY(!containsText(maker.measuring, QStringLiteral("2024035")));
        // The title stands at the same height as in the layout rows, although its line was empty
        // while measuring.
        QCOMPARE(drawn(maker.printing, QStringLiteral("Rechnung 2024035")).top, 90);
        // The fields cross over: the document's subject is the invoice title, its title the
        // project name and its author the application title.
        QCOMPARE(maker.printing.info().subject, QStringLiteral("Rechnung 2024035"));
        QCOMPARE(maker.printing.info().title, QStringLiteral("Demo"));
        QCOMPARE(maker.printing.info().author, QStringLiteral("Horalis"));
    }

    // A summed invoice bills the same net as one with a row per entry.
    void summedAndPerEntry_billTheSameNet()
    {
        QStringList amounts;
        // Taken in one go, the 155 minutes cost 245,4167, which also rounds to 245,42, so both
        // ways have to end in the same totals.
        for (const bool summed : {false, true}) {
            Run run;
            run.entries({kEntry20, kEntry135, kCost});
            run.input.request.choice.summed = summed;
            const documents::InvoiceCheck check = run.check();
            QVERIFY(check.plan);
            RecordingCanvases maker;
            FixedNumbers numbers;
            QVERIFY(!documents::buildInvoice(run.input, *check.plan, run.config(), maker, numbers).failure);
            for (const RecordingCanvas::Text &text : maker.printing.texts()) {
                // The left edge matters here: the banking column prints 349,53 € in bold as well,
                // but at 106.
                if (text.left == 161 && text.bold && text.text.contains(QStringLiteral("349,53 €")))
                    amounts.append(text.text);
            }
        }
        // The count comes first because at() must not be called past the end of the list.
        QCOMPARE(amounts.size(), 2);
        QCOMPARE(amounts.at(0), amounts.at(1));
    }

    // A long invoice continues on further pages: every footer knows the total.
    void manyPositions_countTheirPages()
    {
        Run run;
        QStringList lines;
        // 28 days with three entries each give 84 positions, and every one of these days exists in
        // February.
        for (int day = 1; day <= 28; ++day) {
            // Day 1 and hour 8 give 20240201080000=20240201083000, half an hour. Day and hour are
            // padded to two digits, or the stamp would fall short of its 14.
            for (int hour = 8; hour <= 10; ++hour)
                lines.append(QStringLiteral("202402%1%2%3=202402%1%2%4,,0,,,\"Arbeit\",\"zweite Zeile\"")
                                 .arg(day, 2, 10, QLatin1Char('0'))
                                 .arg(hour, 2, 10, QLatin1Char('0'))
                                 .arg(QStringLiteral("0000"), QStringLiteral("3000")));
        }
        run.entries(lines);
        const documents::InvoiceCheck check = run.check();
        QVERIFY(check.plan);
        RecordingCanvases maker;
        FixedNumbers numbers;
        const documents::InvoiceDocument document =
            documents::buildInvoice(run.input, *check.plan, run.config(), maker, numbers);
        QVERIFY(!document.failure);
        // Three pages are the least that give a first, a middle and a last one.
        QVERIFY(document.pageTotal >= 3);
        QCOMPARE(maker.printing.pageCount(), document.pageTotal);
        // arg() replaces both places with the same number, which makes this the footer of the last
        // page. The footer of page 1 must already name the same total.
        const QString last = QStringLiteral("Seite %1 von %1").arg(document.pageTotal);
        QCOMPARE(drawn(maker.printing, last).page, document.pageTotal);
        QCOMPARE(drawn(maker.printing, QStringLiteral("Seite 1 von %1").arg(document.pageTotal)).page, 1);
    }

    void checks_data()
    {
        QTest::addColumn<QString>("projectText");
        QTest::addColumn<bool>("missingFolder");
        QTest::addColumn<int>("unitIndex");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("runningQuestion");

        const QString open =
            QStringLiteral("[Projektdaten]\nProjektname=Demo\n\n[Erfasst]\n") + kEntry20 + QLatin1Char('\n');
        // The project has an entry and a unit, so the folder is the one reason to refuse. The
        // message breaks its lines with \r, and the compare is exact.
        QTest::newRow("output folder missing") << open << true << 0
                                               << QStringLiteral("Der in der Konfigration eingestellte "
                                                                 "Ausgabepfad ist ungültig.\rBitte Pfad "
                                                                 "korrigieren.\r\rAktion abgebrochen.")
                                               << false;
        QTest::newRow("no entries") << QStringLiteral("[Projektdaten]\nProjektname=Demo\n") << false << 0
                                    << QStringLiteral("Es gibt keine Daten für diesen Bericht.\r\r"
                                                      "Ausgabe abgebrochen.")
                                    << false;
        // The expected text is taken from noUnitChosen(), so this row tests which refusal comes,
        // not its wording.
        QTest::newRow("no billing unit") << open << false << -1 << documents::noUnitChosen().message << false;
        // Active names the start of the last entry, which ties the status to that recording. This
        // is no failure, but there is no plan until the question is answered.
        QTest::newRow("running recording asks first")
            << QStringLiteral("[Status]\nActive=20240311090000\n\n[Erfasst]\n") + kEntry20 +
                   QStringLiteral("\n20240311090000=20240311090000,,0,,,laufend\n")
            << false << 0 << QString() << true;
    }

    void checks()
    {
        QFETCH(QString, projectText);
        QFETCH(bool, missingFolder);
        QFETCH(int, unitIndex);
        QFETCH(QString, failure);
        QFETCH(bool, runningQuestion);

        Run run;
        // rmdir removes an empty folder, and nothing has been written to this one yet.
        if (missingFolder)
            QVERIFY(QDir(run.dir.path()).rmdir(QStringLiteral("Ausgabe")));
        run.projectText = projectText;
        run.input.request.project.unitIndex = unitIndex;
        const documents::InvoiceCheck check = run.check();
        QCOMPARE(check.failure ? check.failure->message : QString(), failure);
        QCOMPARE(check.question.has_value(), runningQuestion);
        // A failure and an open question each rule out a plan, so a caller that holds a plan may
        // go on to the layout.
        QCOMPARE(check.plan.has_value(), failure.isEmpty() && !runningQuestion);
        if (runningQuestion) {
            // A question is answered by running the check again with the answer; the first result
            // stays as it is.
            documents::InvoiceAnswers answers;
            answers.continueWithoutRecording = true;
            const documents::InvoiceCheck answered = run.check(answers);
            QVERIFY(answered.plan);
            // the running recording is no position
            QCOMPARE(answered.plan->entries.size(), 1);
        }
    }

    // Without a rate the field is filled and the warning is due; the
    // document bills with the filled rate.
    void rateCheck_fillsTheFieldAndGoesOn()
    {
        Run run;
        run.entries({kEntry20});
        // A rate of zero counts as no rate.
        run.input.request.project.rate = QStringLiteral("0,00");
        const documents::InvoiceCheck check = run.check();
        // The fill comes beside the plan and not in place of it: the caller gets the text for the
        // field, while the plan already reckons with the same value as a number.
        QVERIFY(check.rateFill);
        QCOMPARE(check.rateFill->field, documents::RateFill::Field::Rate);
        QCOMPARE(check.rateFill->text, QStringLiteral("1,00"));
        QVERIFY(check.plan);
        QCOMPARE(check.plan->rate, 1.0);
    }
};

// Needs no GUI application, since the layout goes to recording canvases. The moc file is included
// below because the Q_OBJECT class lives in a .cpp file.
QTEST_GUILESS_MAIN(InvoiceDocumentTest)
#include "invoicedocument_test.moc"
