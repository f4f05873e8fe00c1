/*
 * Checks the German text blocks of an invoice or offer against exact expected strings: amounts,
 * variable replacement, running header, introduction, VAT rate, totals and payment texts. Most
 * checks are tables: a slot ending in _data fills the rows and its partner runs once per row,
 * building an input, calling one function of the documents namespace and comparing the result.
 * Settings come from an INI text built in memory by rechnung(), so a row without settings tests
 * the default wording. The line breaks and blanks in the expected strings are part of the check.
 * One further test has no table and checks that printed figures add up, whatever their values.
 */
#include "documents/amounttext.h"
#include "documents/invoiceintroduction.h"
#include "documents/invoicepayment.h"
#include "documents/invoicetotals.h"
#include "documents/invoicevariables.h"
#include "records/inifile.h"
#include "records/moneytext.h"

#include <cmath>
#include <QTest>

using documents::TextVariable;

namespace {

// A configuration whose [Rechnung] holds only the given lines; every other
// text falls back to its default.
records::IniFile rechnung(const QString &lines = QString())
{
    // The lines follow the section header directly, so callers pass "key=value" entries, each
    // ended by a line break. Without an argument the section stays empty and the defaults apply.
    return records::IniFile::fromText(QStringLiteral("[Rechnung]\n") + lines, records::TextEncoding::Windows1252);
}

// Ends with two line breaks and a blank, so the next sentence is appended in the expected strings
// without a separator. It begins in lower case; introduction_data() has its own capitalised form
// for rows that print a description first.
const QString kEinleitung = QStringLiteral("die nachfolgenden Leistungen werden hiermit abgerechnet.\n\n ");
// The 15 Minuten come from the unitItem set in introduction(), the 95,00 from the row's rate. A
// row with another rate needs its own sentence.
const QString kZeitteiler95 =
    QStringLiteral("Arbeitszeit wird in Einheiten à 15 Minuten mit einem Stundensatz von 95,00 € netto abgerechnet.");
const QString kPauschtext1500 =
    QStringLiteral("Für die Arbeiten wurde der Pauschalpreis von 1.500,00 € netto vereinbart.");
// The leading blank joins this sentence to the one before it. The row with configured texts shows
// the same blank in front of a configured value that has none.
const QString kPauschplus =
    QStringLiteral(" Angefallene Aufwandskosten werden gemäß der beiliegenden Aufstellung abgerechnet.");
// The break in front and the two behind surround a configured leistungsdatum as well, as
// payment_data() shows with "geliefert %tdat%".
const QString kLeistungsdatum = QStringLiteral("\nLeistungsdatum = Rechnungsdatum.\nGelieferte Waren und Produkte "
                                               "bleiben bis zur vollständigen Bezahlung mein Eigentum.\n\n");

// The figure of one line of an amounts column ("1.234,50 €") in cents.
qint64 cents(const QString &amount)
{
    bool ok = false;
    // remove() changes the string it is called on, hence the copy of the const argument. The unit
    // has to go before the rest is read as a number.
    const double number = records::readMoney(QString(amount).remove(QStringLiteral(" €")), &ok);
    // Most decimal amounts have no exact double, so the product can land just beside the whole
    // number of cents; rounding brings it back where cutting off could lose a cent. Unreadable
    // text gives -1, which cannot be mistaken for a figure in totals_printedFiguresAddUp(), where
    // no amount is negative.
    return ok ? std::llround(number * 100) : -1;
}

} // namespace

// Qt Test finds the private slots through the meta-object and pairs a test with its table by the
// suffix _data. The values of a row must follow the order and the exact types of the addColumn()
// calls, which is why rates are written 95.0 and not 95, and QFETCH must repeat the column's name
// and type.
class InvoiceTextsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountText_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0,00 €");
        QTest::newRow("thousands and decimal comma") << 1234.5 << QStringLiteral("1.234,50 €");
        // 0.125 is exactly representable in binary, so this is a true tie: rounding half to even
        // would give 0,12. The next row fixes the same for negative amounts, away from zero.
        QTest::newRow("half cent rounds up") << 0.125 << QStringLiteral("0,13 €");
        QTest::newRow("negative half cent rounds away from zero") << -0.125 << QStringLiteral("-0,13 €");
        // The last two rows fit a limit of eight significant digits, padded to two decimals:
        // 1234567.891 becomes 1234567.9 and prints as ,90, while 12345678.91 becomes 12345679 and
        // prints as ,00. Cents are therefore lost from seven integer digits on.
        QTest::newRow("seven integer digits keep one decimal") << 1234567.891 << QStringLiteral("1.234.567,90 €");
        QTest::newRow("eight integer digits keep none") << 12345678.91 << QStringLiteral("12.345.679,00 €");
    }
    void amountText()
    {
        QFETCH(double, number);
        QFETCH(QString, expected);
        QCOMPARE(documents::amountText(number), expected);
        // numberText() must group and round exactly like amountText(); the unit is the whole
        // difference.
        QCOMPARE(documents::numberText(number) + QStringLiteral(" €"), expected);
    }

    void replaceVariables_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every occurrence") << QStringLiteral("%a% und %a%") << QStringLiteral("eins und eins");
        // The %a% brought in by %b% stays as text, while the %a% that stood in the template is
        // replaced. Inserted values can thus contain percent signs without being expanded.
        QTest::newRow("replacement not searched again") << QStringLiteral("%b%, %a%") << QStringLiteral("%a%, eins");
        // Names are matched with their case, so %A% is as unknown as %c%, and unknown names are
        // kept instead of being blanked.
        QTest::newRow("unknown variable stays") << QStringLiteral("%c% %A%") << QStringLiteral("%c% %A%");
        // The inner %a% must be found although a percent sign stands directly before it; taking
        // the first two signs as a pair would miss it. The outer signs remain.
        QTest::newRow("percent signs around") << QStringLiteral("%%a%%") << QStringLiteral("%eins%");
    }
    void replaceVariables()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QList<TextVariable> variables{{QStringLiteral("%a%"), QStringLiteral("eins")},
                                            {QStringLiteral("%b%"), QStringLiteral("%a%")}};
        QCOMPARE(documents::replaceVariables(text, variables), expected);
    }

    void runningHeader_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QString>("expected");
        const QString title = QStringLiteral("Rechnung 2024035");
        QTest::newRow("default") << QString() << title
                                 << QStringLiteral("Kopfzeile ab Seite 2 • Rechnung 2024035 vom 12.03.2024");
        // A | in the setting becomes a line break. The header knows %renr% and %rdat%; variables
        // of other texts, such as %tdat% and %rval%, are printed unchanged.
        QTest::newRow("line breaks, only its own variables")
            << QStringLiteral("seite2=%renr%|%rdat%|%tdat% %rval%\n") << title
            << QStringLiteral("Rechnung 2024035\n12.03.2024\n%tdat% %rval%");
        // The | and %rdat% inside the title must survive, while the setting's own %rdat% is
        // replaced. Breaks therefore have to be turned before the title is inserted, and the
        // inserted title must not be searched again.
        QTest::newRow("title text printed as typed")
            << QStringLiteral("seite2=%renr% / %rdat%\n") << QStringLiteral("Teil|1 %rdat%")
            << QStringLiteral("Teil|1 %rdat% / 12.03.2024");
    }
    void runningHeader()
    {
        QFETCH(QString, config);
        QFETCH(QString, titleLine);
        QFETCH(QString, expected);
        QCOMPARE(documents::runningHeader(rechnung(config), titleLine, QStringLiteral("12.03.2024")), expected);
    }

    // The expected text is built in order: a line break, the description if printed, the
    // introduction unless the description replaces it, then the rate or fixed price sentence, and
    // last the extra sentence for timeOnly. noRateText drops the last two parts.
    void introduction_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("printDescription");
        QTest::addColumn<bool>("descriptionOnly");
        QTest::addColumn<bool>("noRateText");
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<double>("rate");
        QTest::addColumn<QStringList>("description");
        QTest::addColumn<QString>("expected");

        const QStringList description{QStringLiteral("Webseite erneuern"), QStringLiteral("Phase 2")};
        // Description lines end with \r\n, unlike the plain \n of the other texts. The very first
        // letter is lowered, while "Phase 2" on the second line keeps its capital.
        const QString descriptionText = QStringLiteral("webseite erneuern\r\nPhase 2\r\n");
        const QString upper = QStringLiteral("Die nachfolgenden Leistungen werden hiermit abgerechnet.\n\n ");

        QTest::newRow("hourly rate") << QString() << false << false << false << false << false << 95.0 << description
                                     << QStringLiteral("\n") + kEinleitung + kZeitteiler95;
        QTest::newRow("rate 2 leaves out the time unit sentence")
            << QString() << false << false << false << false << false << 2.0 << description
            << QStringLiteral("\n") + kEinleitung;
        // Together with the row before, this fixes the limit: a rate of exactly 2 drops the
        // sentence, 2.01 prints it.
        QTest::newRow("rate just above 2 keeps it")
            << QString() << false << false << false << false << false << 2.01 << description
            << QStringLiteral("\n") + kEinleitung +
                   QStringLiteral("Arbeitszeit wird in Einheiten à 15 Minuten mit einem Stundensatz von 2,01 € "
                                  "netto abgerechnet.");
        // With fixedPrice set, rate carries the agreed price and not an hourly rate.
        QTest::newRow("fixed price") << QString() << false << false << false << true << false << 1500.0 << description
                                     << QStringLiteral("\n") + kEinleitung + kPauschtext1500;
        QTest::newRow("fixed price with nur Zeit")
            << QString() << false << false << false << true << true << 1500.0 << description
            << QStringLiteral("\n") + kEinleitung + kPauschtext1500 + kPauschplus;
        // noRateText removes the price sentence and also the extra sentence that timeOnly would
        // add in the row before.
        QTest::newRow("kein Std.-Satz, fixed price with nur Zeit")
            << QString() << false << false << true << true << true << 1500.0 << description
            << QStringLiteral("\n") + kEinleitung;
        QTest::newRow("kein Std.-Satz, hourly rate") << QString() << false << false << true << false << false << 95.0
                                                     << description << QStringLiteral("\n") + kEinleitung;
        QTest::newRow("description before the text")
            << QString() << true << false << false << false << false << 95.0 << description
            << QStringLiteral("\n") + descriptionText + upper + kZeitteiler95;
        // The flag decides on the capital letter, not the content: with an empty list nothing is
        // printed before the text, not even a \r\n, yet the text starts in upper case.
        QTest::newRow("empty description still upper-cases the text")
            << QString() << true << false << false << false << false << 95.0 << QStringList()
            << QStringLiteral("\n") + upper + kZeitteiler95;
        QTest::newRow("description instead of the text")
            << QString() << true << true << false << false << false << 95.0 << description
            << QStringLiteral("\n") + descriptionText + kZeitteiler95;
        // descriptionOnly has no effect by itself, otherwise the invoice would show neither the
        // description nor the introduction.
        QTest::newRow("leaving out the text needs the description printed")
            << QString() << false << true << false << false << false << 95.0 << description
            << QStringLiteral("\n") + kEinleitung + kZeitteiler95;
        // For a fixed price the description is treated as a template: | becomes a break and %fix%
        // the price without its unit. The next row shows that with an hourly rate both stay as
        // typed, and %hr% too.
        QTest::newRow("fixed price turns breaks and %fix% of the description")
            << QString() << true << true << false << true << false << 1500.0
            << QStringList{QStringLiteral("Pauschal %fix%|netto")}
            << QStringLiteral("\npauschal 1.500,00\nnetto\r\n") + kPauschtext1500;
        QTest::newRow("hourly rate leaves the description as typed")
            << QString() << true << true << false << false << false << 95.0
            << QStringList{QStringLiteral("Pauschal %fix%|netto %hr%")}
            << QStringLiteral("\npauschal %fix%|netto %hr%\r\n") + kZeitteiler95;
        // The hourly sentence knows %int% and %hr% but not %fix%, and the extra sentence leaves
        // %hr% alone. The settings have no blanks at their ends, so the blanks between the three
        // parts come from the joining. timeOnly adds its sentence here without a fixed price.
        QTest::newRow("configured texts, each with its own variables")
            << QStringLiteral("einleitung=hiermit|rechne ich ab:\n"
                              "zeitteiler=Takt %int%|Satz %hr% € %fix%\n"
                              "pauschplus=Kosten|extra %hr%\n")
            << false << false << false << false << true << 1234.5 << description
            << QStringLiteral("\nhiermit\nrechne ich ab: Takt 15 Minuten\nSatz 1.234,50 € %fix% Kosten\nextra %hr%");
        // The counterpart for the fixed price sentence: %fix% and %int% are replaced, %hr% is not.
        QTest::newRow("configured fixed price text, %hr% stays")
            << QStringLiteral("pauschtext=Pauschal %fix% € statt %hr%|%int%\n") << false << false << false << true
            << false << 1500.0 << description
            << QStringLiteral("\n") + kEinleitung + QStringLiteral("Pauschal 1.500,00 € statt %hr%\n%int%");
    }
    void introduction()
    {
        QFETCH(QString, config);
        documents::IntroductionInput input;
        QFETCH(bool, printDescription);
        QFETCH(bool, descriptionOnly);
        QFETCH(bool, noRateText);
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(double, rate);
        QFETCH(QStringList, description);
        QFETCH(QString, expected);
        // QFETCH declares locals named after the columns, so each value has to be copied into the
        // input by hand. A new column has no effect until it is copied here.
        input.printDescription = printDescription;
        input.descriptionOnly = descriptionOnly;
        input.noRateText = noRateText;
        input.fixedPrice = fixedPrice;
        input.timeOnly = timeOnly;
        input.rate = rate;
        input.unitItem = QStringLiteral("15 Minuten");
        input.description = description;
        QCOMPARE(documents::invoiceIntroduction(rechnung(config), input), expected);
    }

    void positionValue_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("expected");
        // The value is minutes / 60 * rate, rounded to the cent: 20 * 95 / 60 = 31.666..., so
        // 31.67.
        QTest::newRow("20 minutes at 95,00") << 20 << 95.0 << 31.67;
        QTest::newRow("135 minutes at 95,00") << 135 << 95.0 << 213.75;
        QTest::newRow("half cent rounds up") << 1 << 1.5 << 0.03;
        // 7 * 85.5 / 60 is 9.975, a tie in decimal whose nearest double lies slightly lower.
        // Rounding the bare double could give 9.97; the expected 9.98 follows the decimal value.
        QTest::newRow("half cent below its double rounds up") << 7 << 85.5 << 9.98;
        QTest::newRow("no minutes") << 0 << 95.0 << 0.0;
    }
    void positionValue()
    {
        QFETCH(int, minutes);
        QFETCH(double, rate);
        QFETCH(double, expected);
        // QCOMPARE compares doubles with a tiny relative tolerance, far below a cent, so an
        // unrounded 31.666... still fails. Against 0.0 the tolerance vanishes and the result must
        // be exactly zero.
        QCOMPARE(documents::positionValue(minutes, rate), expected);
    }

    // The rate is in percent. A missing, empty or unreadable setting falls back to 19, and
    // netInvoice gives 0 even when a rate is configured.
    void vatRate_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("netInvoice");
        QTest::addColumn<double>("expected");
        QTest::newRow("missing") << QString() << false << 19.0;
        QTest::newRow("configured with decimals") << QStringLiteral("mwstsatz=7,5\n") << false << 7.5;
        QTest::newRow("empty") << QStringLiteral("mwstsatz=\n") << false << 19.0;
        QTest::newRow("no number") << QStringLiteral("mwstsatz=neunzehn\n") << false << 19.0;
        QTest::newRow("Netto-Rechnung") << QStringLiteral("mwstsatz=7\n") << true << 0.0;
    }
    void vatRate()
    {
        QFETCH(QString, config);
        QFETCH(bool, netInvoice);
        QFETCH(double, expected);
        QCOMPARE(documents::vatRate(rechnung(config), netInvoice), expected);
    }

    // labels and amounts are two columns printed line against line, so empty lines count in both.
    // With an hourly rate the labels column starts with the hours and the cost figure, followed by
    // an empty line and the sums; a fixed price shows neither hours nor a net line.
    void totals_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<double>("timeValue");
        QTest::addColumn<int>("totalMinutes");
        QTest::addColumn<double>("billedCosts");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("vatRate");
        QTest::addColumn<bool>("fixedPrice");
        QTest::addColumn<bool>("timeOnly");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QString>("amounts");
        QTest::addColumn<double>("net");
        QTest::addColumn<double>("vat");
        QTest::addColumn<double>("gross");

        // The two leading breaks end the last position line and leave one empty line. With nothing
        // billed they remain, so both columns then start with them.
        const QString withVat = QStringLiteral("\n\nAuftragswert:\nzzgl. 19% Mwst:\n\nRechnungswert:");
        const QString fixedLabels = QStringLiteral("Projektpauschale:\nzzgl. 19% Mwst:\n\nRechnungswert:");
        // 20 and 135 minutes at 95,00 €/h: 31,67 € + 213,75 €
        const double example = 31.67 + 213.75;

        // 245.42 + 48.30 = 293.72 net; 19% of it is 55.8068, rounded to 55.81; the gross 349.53 is
        // the sum of the two rounded figures. The 155 minutes print as 2:35 h.
        QTest::newRow("time and costs, each position rounded")
            << QString() << example << 155 << 48.30 << 95.0 << 19.0 << false << false
            << QStringLiteral("2:35 h\n48,30 €") + withVat
            << QStringLiteral("245,42 €\n48,30 €\n\n293,72 €\n55,81 €\n\n349,53 €") << 293.72 << 55.81 << 349.53;
        QTest::newRow("time only") << QString() << 120.0 << 90 << 0.0 << 80.0 << 19.0 << false << false
                                   << QStringLiteral("1:30 h") + withVat
                                   << QStringLiteral("120,00 €\n\n120,00 €\n22,80 €\n\n142,80 €") << 120.0 << 22.8
                                   << 142.8;
        QTest::newRow("costs only begin with the cost line")
            << QString() << 0.0 << 0 << 48.30 << 95.0 << 19.0 << false << false << QStringLiteral("48,30 €") + withVat
            << QStringLiteral("48,30 €\n\n48,30 €\n9,18 €\n\n57,48 €") << 48.3 << 9.18 << 57.48;
        QTest::newRow("nothing billed") << QString() << 0.0 << 0 << 0.0 << 95.0 << 19.0 << false << false << withVat
                                        << QStringLiteral("\n\n0,00 €\n0,00 €\n\n0,00 €") << 0.0 << 0.0 << 0.0;
        // 19% of 10.50 is 1.995, a tie that must become 2.00 and lift the gross to 12.50.
        QTest::newRow("half cent of VAT rounds up")
            << QString() << 10.5 << 10 << 0.0 << 63.0 << 19.0 << false << false << QStringLiteral("0:10 h") + withVat
            << QStringLiteral("10,50 €\n\n10,50 €\n2,00 €\n\n12,50 €") << 10.5 << 2.0 << 12.5;
        // A rate of 0 drops the VAT and gross lines from both columns, but gross is still filled
        // and equals net.
        QTest::newRow("Netto-Rechnung: Auftragswert alone")
            << QString() << example << 155 << 48.30 << 95.0 << 0.0 << false << false
            << QStringLiteral("2:35 h\n48,30 €\n\nAuftragswert:") << QStringLiteral("245,42 €\n48,30 €\n\n293,72 €")
            << 293.72 << 0.0 << 293.72;
        // The time value and costs are passed in on purpose: with a fixed price and no timeOnly
        // neither may reach the sums, so 1500 + 285 = 1785.
        QTest::newRow("fixed price without nur Zeit bills no costs")
            << QString() << example << 155 << 48.30 << 1500.0 << 19.0 << true << false << fixedLabels
            << QStringLiteral("1.500,00 €\n285,00 €\n\n1.785,00 €") << 1500.0 << 285.0 << 1785.0;
        // VAT is taken on price plus costs: 19% of 1548.30 is 294.177, so 294.18. The net sum is
        // returned in net but has no line of its own.
        QTest::newRow("fixed price with nur Zeit adds the costs")
            << QString() << example << 155 << 48.30 << 1500.0 << 19.0 << true << true
            << QStringLiteral("Projektpauschale:\nAuslagen:\nzzgl. 19% Mwst:\n\nRechnungswert:")
            << QStringLiteral("1.500,00 €\n48,30 €\n294,18 €\n\n1.842,48 €") << 1548.3 << 294.18 << 1842.48;
        QTest::newRow("fixed price with nur Zeit and no costs")
            << QString() << example << 155 << 0.0 << 1500.0 << 19.0 << true << true << fixedLabels
            << QStringLiteral("1.500,00 €\n285,00 €\n\n1.785,00 €") << 1500.0 << 285.0 << 1785.0;
        // Unlike the hourly invoice, a fixed price keeps its VAT and gross lines at a rate of 0.
        // The label is a ready text and does not follow the rate.
        QTest::newRow("fixed price Netto-Rechnung keeps the VAT line")
            << QString() << example << 155 << 48.30 << 1500.0 << 0.0 << true << false << fixedLabels
            << QStringLiteral("1.500,00 €\n0,00 €\n\n1.500,00 €") << 1500.0 << 0.0 << 1500.0;
        // The cost line depends on the costs being other than zero, not on being positive. The
        // credit lowers the net before VAT: 100 - 20 = 80, plus 15.20.
        QTest::newRow("credits below zero get their line")
            << QString() << 100.0 << 60 << -20.0 << 100.0 << 19.0 << false << false
            << QStringLiteral("1:00 h\n-20,00 €") + withVat
            << QStringLiteral("100,00 €\n-20,00 €\n\n80,00 €\n15,20 €\n\n95,20 €") << 80.0 << 15.2 << 95.2;
        QTest::newRow("credits on a fixed price with nur Zeit")
            << QString() << 0.0 << 0 << -20.0 << 1500.0 << 19.0 << true << true
            << QStringLiteral("Projektpauschale:\nAuslagen:\nzzgl. 19% Mwst:\n\nRechnungswert:")
            << QStringLiteral("1.500,00 €\n-20,00 €\n281,20 €\n\n1.761,20 €") << 1480.0 << 281.2 << 1761.2;
        // 7% of 109.99 is 7.6993, so 7.70. The configured auftragswert does not appear, because a
        // fixed price prints no net line.
        QTest::newRow("configured labels")
            << QStringLiteral("festpreis=Pauschale\nauslagensumme=Kosten\nmwstnote=zzgl. 7% USt\n"
                              "rechnungswert=Gesamt\nauftragswert=Netto|Summe\n")
            << 0.0 << 0 << 10.0 << 99.99 << 7.0 << true << true
            << QStringLiteral("Pauschale\nKosten\nzzgl. 7% USt\n\nGesamt")
            << QStringLiteral("99,99 €\n10,00 €\n7,70 €\n\n117,69 €") << 109.99 << 7.7 << 117.69;
        // Labels are not templates: the | stays, where the other texts turn it into a line break.
        // A break here would shift the labels against their amounts.
        QTest::newRow("labels printed as read")
            << QStringLiteral("auftragswert=Netto|Summe\n") << 0.0 << 0 << 10.0 << 95.0 << 0.0 << false << false
            << QStringLiteral("10,00 €\n\nNetto|Summe") << QStringLiteral("10,00 €\n\n10,00 €") << 10.0 << 0.0 << 10.0;
    }
    void totals()
    {
        QFETCH(QString, config);
        documents::TotalsInput input;
        QFETCH(double, timeValue);
        QFETCH(int, totalMinutes);
        QFETCH(double, billedCosts);
        QFETCH(double, rate);
        QFETCH(double, vatRate);
        QFETCH(bool, fixedPrice);
        QFETCH(bool, timeOnly);
        QFETCH(QString, labels);
        QFETCH(QString, amounts);
        QFETCH(double, net);
        QFETCH(double, vat);
        QFETCH(double, gross);
        input.timeValue = timeValue;
        input.totalMinutes = totalMinutes;
        input.billedCosts = billedCosts;
        input.rate = rate;
        input.vatRate = vatRate;
        input.fixedPrice = fixedPrice;
        input.timeOnly = timeOnly;

        const documents::InvoiceTotals totals = documents::invoiceTotals(rechnung(config), input);
        QCOMPARE(totals.labels, labels);
        QCOMPARE(totals.amounts, amounts);
        // Both blocks already equal the row's texts, so this also catches a new row whose two
        // columns do not pair up line by line.
        QCOMPARE(totals.labels.count(QLatin1Char('\n')), totals.amounts.count(QLatin1Char('\n')));
        QCOMPARE(totals.net, net);
        QCOMPARE(totals.vat, vat);
        QCOMPARE(totals.gross, gross);
    }

    // Across many rates and durations the printed positions add up to the
    // printed net, and net and VAT to the printed gross, to the cent.
    void totals_printedFiguresAddUp()
    {
        const QList<double> rates{95.0, 85.5, 72.35, 1.5, 123.45, 66.66};
        // Many short positions make rounding show: five times 1 minute at 1.5 is 5 * 0.03 = 0.15
        // when each position is rounded, but 0.125, printed 0,13, when only the sum is.
        const QList<QList<int>> durations{{20, 135}, {7, 11, 13}, {1, 1, 1, 1, 1}, {59, 61, 119}};
        for (const double rate : rates) {
            for (const QList<int> &minutes : durations) {
                qint64 printedPositions = 0;
                double timeValue = 0;
                int totalMinutes = 0;
                for (const int m : minutes) {
                    const double value = documents::positionValue(m, rate);
                    // The reference sum is kept in whole cents taken from the printed text, so it
                    // is free of the small errors that timeValue can gather as a sum of doubles.
                    printedPositions += cents(documents::amountText(value));
                    timeValue += value;
                    totalMinutes += m;
                }
                documents::TotalsInput input;
                input.timeValue = timeValue;
                input.totalMinutes = totalMinutes;
                // Costs other than zero keep the cost line and a VAT rate other than zero keeps
                // the VAT and gross lines; the fixed indexes below rely on both.
                input.billedCosts = 48.30;
                input.rate = rate;
                input.vatRate = 19;
                const documents::InvoiceTotals totals = documents::invoiceTotals(rechnung(), input);
                // time, costs, empty, net, VAT, empty, gross
                const QStringList lines = totals.amounts.split(QLatin1Char('\n'));
                // Must come before the accesses by index: a failed QCOMPARE leaves the test, while
                // at() beyond the end would abort the program.
                QCOMPARE(lines.size(), 7);
                // Without a data table there is no row name, so the failure message has to name
                // the rate and the number of positions.
                const QByteArray row = QByteArray::number(rate) + " / " + QByteArray::number(minutes.size());
                QVERIFY2(cents(lines.at(0)) == printedPositions, row);
                QVERIFY2(cents(lines.at(3)) == cents(lines.at(0)) + cents(lines.at(1)), row);
                QVERIFY2(cents(lines.at(6)) == cents(lines.at(3)) + cents(lines.at(4)), row);
                // The returned number has to print the same figure as the last line, since the
                // payment texts format a gross amount of their own for %rval%.
                QVERIFY2(cents(documents::amountText(totals.gross)) == cents(lines.at(6)), row);
            }
        }
    }

    // offer switches all three blocks: an invoice gets the payment note, the banking labels and
    // the banking values, an offer its conditions, the closing words and an empty third block.
    void payment_data()
    {
        QTest::addColumn<QString>("config");
        QTest::addColumn<bool>("offer");
        QTest::addColumn<QString>("titleLine");
        QTest::addColumn<QString>("payment");
        QTest::addColumn<QString>("banking1");
        QTest::addColumn<QString>("banking2");

        const QString title = QStringLiteral("Rechnung 2024035");
        // These five labels stand against the five lines of the default banking2 text, from the
        // amount down to the BIC, so the number of lines must stay equal.
        const QString bankingLabels = QStringLiteral(
            "Bitte überweisen Sie den Betrag:\nunter Angabe von:\nbis\nauf das Konto\nbei der XXXXX Bank");
        const QString invoicePayment =
            kLeistungsdatum +
            QStringLiteral(
                "Zahlbar ohne Abzug bis zum 11.04.2024.\nDanach setzt ohne weiteren Hinweis der Verzug ein.");

        QTest::newRow("invoice") << QString() << false << title << invoicePayment << bankingLabels
                                 << QStringLiteral("349,53 €\nReNr: Rechnung 2024035 vom 12.03.2024\nspätestens "
                                                   "11.04.2024\nIBAN : DEXX XXXX XXXX XXXX XXXX XX\nBIC  : "
                                                   "XXXXXXXXXXXX");
        // The break before "Das Angebot" belongs to the default wording: the configured
        // angebotkondition further down follows the delivery text without it.
        QTest::newRow("offer") << QString() << true << QStringLiteral("Angebot")
                               << kLeistungsdatum +
                                      QStringLiteral("\nDas Angebot ist freibleibend gültig bis mindestens 11.04.2024.")
                               << QStringLiteral("Fragen zum Angebot beantworte ich gern per E-Mail oder "
                                                 "telefonisch.\n\nWenn Ihnen das Angebot gefällt, freue ich mich "
                                                 "über Ihren Auftrag.\n\nMit freundlichen Grüßen")
                               << QString();
        // An entry that is present but empty blanks the block and does not bring back the default,
        // unlike an empty mwstsatz in vatRate_data().
        QTest::newRow("banking2 emptied")
            << QStringLiteral("banking2=\n") << false << title << invoicePayment << bankingLabels << QString();
        // Each text has its own set of variables: the payment note replaces %tdat%, the delivery
        // text nothing, and banking also %renr%, %rdat% and %rval%. The %rdat% inside the title
        // stays, as inserted values are not searched again. The offer setting must not show up on
        // an invoice.
        QTest::newRow("invoice texts replace only their own variables")
            << QStringLiteral("zahlungshinweis=bis %tdat%|%renr% %rdat% %rval%\n"
                              "leistungsdatum=geliefert %tdat%\n"
                              "banking=%renr%|%rdat%|%tdat%|%rval%|%int%\n"
                              "banking2=%rval% %renr% %fix%\n"
                              "angebotkondition=Angebot %tdat%\n")
            << false << QStringLiteral("Teil %rdat%")
            << QStringLiteral("\ngeliefert %tdat%\n\nbis 11.04.2024\n%renr% %rdat% %rval%")
            << QStringLiteral("Teil %rdat%\n12.03.2024\n11.04.2024\n349,53 €\n%int%")
            << QStringLiteral("349,53 € Teil %rdat% %fix%");
        // The conditions replace %tdat% alone. In the closing words | still becomes a break but no
        // variable is replaced, and the configured banking2 is ignored for an offer.
        QTest::newRow("offer closing words printed without replacements")
            << QStringLiteral("angebotkondition=gültig bis %tdat%|%rdat% %rval%\n"
                              "angebotschluss=%renr% vom %rdat% bis %tdat%|%rval%\n"
                              "banking2=%rval%\n")
            << true << QStringLiteral("Angebot")
            << kLeistungsdatum + QStringLiteral("gültig bis 11.04.2024\n%rdat% %rval%")
            << QStringLiteral("%renr% vom %rdat% bis %tdat%\n%rval%") << QString();
    }
    void payment()
    {
        QFETCH(QString, config);
        QFETCH(bool, offer);
        QFETCH(QString, titleLine);
        QFETCH(QString, payment);
        QFETCH(QString, banking1);
        QFETCH(QString, banking2);
        documents::PaymentInput input;
        input.offer = offer;
        input.titleLine = titleLine;
        // Both dates go in as finished text and are printed as given, while gross is a number that
        // is formatted on insertion.
        input.invoiceDate = QStringLiteral("12.03.2024");
        input.dueDate = QStringLiteral("11.04.2024");
        input.gross = 349.53;
        const documents::PaymentTexts texts = documents::paymentTexts(rechnung(config), input);
        QCOMPARE(texts.payment, payment);
        QCOMPARE(texts.banking1, banking1);
        QCOMPARE(texts.banking2, banking2);
    }
};

// Supplies main() with a QCoreApplication, so the tests need no display. The moc file has to be
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(InvoiceTextsTest)
#include "invoicetexts_test.moc"
