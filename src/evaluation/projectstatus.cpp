#include "projectstatus.h"

#include "entryevaluator.h"
#include "entrysort.h"
#include "evaluateentries.h"
#include "platform/platform.h"
#include "records/configdefaults.h"
#include "records/decimal.h"
#include "records/durationtext.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/projectfile.h"
#include "records/projectkeys.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

namespace evaluation {

namespace {

constexpr int kShortDigits = 8;
// Below this, whole numbers times 100 still fit a 64-bit integer, so the
// meter's percentages are worked out exactly.
constexpr double kExactLimit = 1e15;
// The meter widget counts in int: a larger budget is drawn to scale.
constexpr double kMeterLimit = 1e9;

const QString kEuro = QStringLiteral(" €");
const QString kGreen = QStringLiteral("#008000");
const QString kYellowGreen = QStringLiteral("#9ACD32");
const QString kPaleVioletRed = QStringLiteral("#DB7093");
const QString kCrimson = QStringLiteral("#DC143C");
const QString kRed = QStringLiteral("#FF0000");

// The number of a rate or budget text as moneytext reads it; what is no
// amount counts as 1, with a beep.
double readAmount(const QString &text, platform::Platform &platform)
{
    const records::Money money = records::moneytext(text, 0);
    if (!money.ok)
        platform.beep();
    return money.number;
}

// A number field of an evaluated entry; evaluateentries writes them, so
// anything else is a damaged line and adds nothing.
double fieldNumber(const QStringList &fields, EvaluatedField field)
{
    bool ok = false;
    const double value = records::readDecimal(fields.value(field), &ok);
    return ok ? value : 0;
}

struct EntrySums final
{
    int count = 0;
    int billableCount = 0;
    double billableMinutes = 0;
    double unbilledMinutes = 0;
    double costs = 0;
};

// Flag "0" is billable, every other flag is not; the amount of a cost counts
// whether it is billed or not.
EntrySums sumEntries(const QStringList &evaluated)
{
    EntrySums sums;
    for (const QString &line : evaluated) {
        const QStringList fields = records::decodeListText(line);
        const double minutes = fieldNumber(fields, Minutes);
        if (fields.value(BillingFlag) == QLatin1String("0")) {
            sums.billableMinutes += minutes;
            ++sums.billableCount;
        } else {
            sums.unbilledMinutes += minutes;
        }
        sums.costs += fieldNumber(fields, Amount);
        ++sums.count;
    }
    return sums;
}

// An invoice reduced to what the status takes from it.
struct InvoiceSums final
{
    QString rate;
    bool hasSumme = false;
    QString summe;
    bool nurZeit = false;
    EntrySums sums;
};

// The cost of a section's line, by the line's number in file order.
using NumberedCost = std::pair<qsizetype, double>;

// Evaluates a section's line, joined into `line` (a buffer kept from line
// to line); the line reads as joined again afterwards, the evaluator's
// fields still pointing into it.
void evaluateLine(EntryEvaluator &evaluator, QString &line, QStringView key, QStringView value)
{
    line.resize(0);
    line.append(key).append(u'=').append(value);
    const qsizetype equals = line.indexOf(u'=');
    evaluator.read(line);
    line[equals] = u'=';
}

// The costs of a section's first `count` lines, evaluated again: the first
// pass summed them while the section still looked in order.
QList<NumberedCost> costsBefore(const records::IniFile &project, const QString &section, qsizetype count, int unit,
                                const QStringList &categoryItems, platform::Platform &platform)
{
    QList<NumberedCost> costs;
    EntryEvaluator again(unit, categoryItems, platform.now());
    QString line;
    qsizetype number = 0;
    project.forEachLine(section, [&](QStringView key, QStringView value) {
        if (number == count)
            return false;
        evaluateLine(again, line, key, value);
        if (again.hasCost())
            costs.append({number, amountNumber(again.product())});
        ++number;
        return true;
    });
    return costs;
}

// The costs of the numbered lines in the order of the sorted lines. With
// `keysOnly` just "key=" is compared: two lines whose keys differ other than
// in case are ordered by their keys alone, whatever follows; when two keys
// are the same but for case (or a key holds an "="), it gives nothing and the
// whole lines must decide.
std::optional<QList<double>> sortedCosts(const records::IniFile &project, const QString &section,
                                         const QList<NumberedCost> &costs, bool keysOnly)
{
    // the compared texts one after the other in one string, not one string
    // each
    struct Kept final
    {
        qsizetype at;
        qsizetype size;
        double cost;
    };
    QString texts;
    QList<Kept> kept;
    kept.reserve(costs.size());
    bool keyWithEquals = false;
    qsizetype number = 0;
    auto next = costs.cbegin();
    const auto keep = [&](QStringView key, QStringView value) {
        if (next == costs.cend())
            return false;
        if (next->first == number++) {
            keyWithEquals = keyWithEquals || key.contains(u'=');
            const qsizetype at = texts.size();
            texts.append(key).append(u'=').append(value);
            kept.append({at, texts.size() - at, next->second});
            ++next;
        }
        return true;
    };
    if (keysOnly)
        project.forEachKey(section, [&keep](QStringView key) { return keep(key, {}); });
    else
        project.forEachLine(section, keep);
    if (keysOnly && keyWithEquals)
        return std::nullopt;

    const auto text = [&texts](const Kept &k) { return QStringView(texts).sliced(k.at, k.size); };
    std::sort(kept.begin(), kept.end(),
              [&text](const Kept &a, const Kept &b) { return entryLineLess(text(a), text(b)); });
    QList<double> ordered;
    ordered.reserve(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i) {
        // keys the same but for case stand side by side once sorted
        if (keysOnly && i > 0 && text(kept.at(i - 1)).compare(text(kept.at(i)), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        ordered.append(kept.at(i).cost);
    }
    return ordered;
}

// Sums an entry section while evaluating its lines one by one, as
// evaluateentries followed by sumEntries would, without keeping the lines:
// counts and minutes do not depend on the order; the costs are added in the
// order of the sorted lines, so a section out of order (a hand-edited file,
// or a note, which goes first) has them added again in that order, every
// double as before.
EntrySums sumSection(const records::IniFile &project, const QString &section, int unit,
                     const QStringList &categoryItems, platform::Platform &platform)
{
    EntrySums sums;
    std::optional<EntryEvaluator> evaluator;
    QString line;
    QString previous;
    bool sorted = true;
    // the costs from the first line out of order on, to be sorted later
    QList<NumberedCost> later;
    qsizetype firstUnsorted = 0;
    qsizetype number = 0;
    project.forEachLine(section, [&](QStringView key, QStringView value) {
        if (!evaluator)
            evaluator.emplace(unit, categoryItems, platform.now());
        evaluateLine(*evaluator, line, key, value);
        if (sorted && entryLineLess(line, previous)) {
            sorted = false;
            firstUnsorted = number;
        }
        const double minutes = double(evaluator->minutes());
        if (evaluator->billable()) {
            sums.billableMinutes += minutes;
            ++sums.billableCount;
        } else {
            sums.unbilledMinutes += minutes;
        }
        if (evaluator->hasCost()) {
            const double cost = amountNumber(evaluator->product());
            sums.costs += cost;
            if (!sorted)
                later.append({number, cost});
        }
        ++sums.count;
        ++number;
        std::swap(line, previous);
        return true;
    });
    if (!evaluator)
        return sums;

    if (!sorted) {
        // only the entries with a cost add to the costs; their order among
        // themselves is their order in the sorted list
        const QList<NumberedCost> costs =
            costsBefore(project, section, firstUnsorted, unit, categoryItems, platform) + later;
        std::optional<QList<double>> ordered = sortedCosts(project, section, costs, true);
        if (!ordered)
            ordered = sortedCosts(project, section, costs, false);
        sums.costs = 0;
        for (const double cost : std::as_const(*ordered))
            sums.costs += cost;
    }

    warnEvaluation(platform, evaluator->categoryMissing(), evaluator->numberUnreadable());
    return sums;
}

// A whole number kept in a double (below kExactLimit) as an integer.
qint64 wholeNumber(double value)
{
    return static_cast<qint64>(value);
}

// Steps of the budget meter: range from the budget, value from the remaining
// budget, the percentage, the colour and the overrun text.
void budgetMeter(ProjectStatus &status)
{
    StatusMeter &meter = status.meter;
    const double remaining = status.remainingBudget;
    double maximum = std::fabs(std::ceil(status.budgetAmount));
    if (maximum <= meter.minimum)
        maximum = meter.minimum + 1; // a bar needs a range
    const double value = std::fabs(std::ceil(remaining));
    const double clamped = std::clamp(value, double(meter.minimum), maximum);

    if (maximum < kExactLimit)
        meter.percent = int((wholeNumber(clamped) - 1) * 100 / (wholeNumber(maximum) - 1));
    else
        meter.percent = int(std::floor((clamped - 1) / (maximum - 1) * 100));

    if (maximum <= kMeterLimit) {
        meter.maximum = int(maximum);
        meter.value = int(clamped);
    } else {
        meter.maximum = int(kMeterLimit);
        meter.value = std::max(meter.minimum, int(std::llround(clamped / maximum * kMeterLimit)));
    }

    // ⌈v / m × 100⌉ in whole numbers: 1100 / 1000 × 100 in doubles is a hair
    // above 110 and would round up to 111
    QString overrun;
    if (value < kExactLimit && maximum < kExactLimit) {
        const qint64 v = wholeNumber(value);
        const qint64 m = wholeNumber(maximum);
        overrun = QString::number((v * 100 + m - 1) / m);
    } else {
        overrun = QString::number(std::ceil(value / maximum * 100), 'f', 0);
    }
    status.overBudget = overrun + QStringLiteral("% »");

    // the threshold is a third of the rate per minute
    const double threshold = status.minuteRate / 3;
    if (remaining > 0) {
        meter.colour = remaining > threshold ? kGreen : kYellowGreen;
    } else {
        meter.colour = threshold > std::fabs(remaining) ? kPaleVioletRed : kCrimson;
        if (meter.percent > 99) {
            meter.percentShown = false;
            meter.colour = kRed;
        }
    }
    meter.visible = true;
}

} // namespace

QString minimumRateWarning()
{
    return QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\r\rTemporär wird der festgelegte Mindestsatz "
                          "verwendet.");
}

int teilerMinutes(int itemIndex)
{
    return records::unitMinutes(itemIndex);
}

QStringList storedDocumentItems(const records::IniFile &project)
{
    return records::ProjectFile(project).documentList();
}

QString shortMoneyText(double number)
{
    return records::formatMoney(number, kShortDigits);
}

bool rateCheck(StatusValues &values, const records::IniFile &config)
{
    const QString allgemein = QStringLiteral("Allgemein");
    if (!values.fixedPrice) {
        // only an empty rate: 0,00 is a rate the user typed
        if (!values.rate.isEmpty())
            return false;
        values.rate = config.readString(allgemein, QStringLiteral("internersatz"), records::defaults::internersatz);
        return true;
    }
    // compared as text, code unit by code unit: empty, "0", "0,00" and any
    // text beginning with "-" or a blank qualify, "0,01" does not
    if (QString::compare(values.budget, QLatin1String("0,00"), Qt::CaseSensitive) > 0)
        return false;
    values.budget = config.readString(allgemein, QStringLiteral("mindestbudget"), records::defaults::mindestbudget);
    return true;
}

namespace {

ProjectStatus statusFromSums(const StatusValues &values, const EntrySums &open, const QList<InvoiceSums> &invoices,
                             platform::Platform &platform)
{
    ProjectStatus status;
    status.rate = values.rate;
    status.budget = values.budget;

    // a figure too large for a double has no text; one beep for all of them
    bool unshowable = false;
    const auto money = [&unshowable](const QString &text) -> QString {
        if (text.isEmpty()) {
            unshowable = true;
            return QString();
        }
        return text + kEuro;
    };

    // a fixed-price project swaps the two fields: the internal rate is the
    // rate, the fixed price the budget
    status.minuteRate = readAmount(values.fixedPrice ? values.budget : values.rate, platform) / 60;
    status.budgetAmount = readAmount(values.fixedPrice ? values.rate : values.budget, platform);

    // open entries
    status.openCount = open.count;
    status.billableCount = open.billableCount;
    status.openBillableMinutes = open.billableMinutes;
    status.openUnbilledMinutes = open.unbilledMinutes;
    status.openCosts = open.costs;
    status.openTimeValue = open.billableMinutes * status.minuteRate;

    status.anzahlAlle = QString::number(status.openCount);
    status.anzahlAbrechnen = QString::number(status.billableCount);
    status.zeitUnberechnet = records::durationtext(status.openUnbilledMinutes);
    status.zeitAbrechnen = records::durationtext(status.openBillableMinutes);
    status.gesamtdauer = records::durationtext(status.openUnbilledMinutes + status.openBillableMinutes);
    status.summeAufwand = money(records::formatMoney(status.openCosts));
    status.summeArbeit = money(records::formatMoney(status.openTimeValue));

    // stored invoices, each with the rate and unit it was made with
    status.hasInvoices = !invoices.isEmpty();
    for (const InvoiceSums &invoice : invoices) {
        status.minuteRate = readAmount(invoice.rate, platform) / 60;
        const EntrySums &sums = invoice.sums;
        status.invoicedBillableMinutes += sums.billableMinutes;
        status.invoicedUnbilledMinutes += sums.unbilledMinutes;
        const double timeValue = sums.billableMinutes * status.minuteRate;
        if (invoice.hasSumme) {
            // the fixed price billed; with "NurZeit" the costs came on top
            bool ok = false;
            const double summe = records::readDecimal(invoice.summe, &ok);
            const double billed = ok ? summe : timeValue;
            if (invoice.nurZeit) {
                status.invoicedTimeValue += billed;
                status.invoicedCosts += sums.costs;
            } else {
                status.invoicedCosts += billed;
            }
        } else {
            status.invoicedTimeValue += timeValue;
            status.invoicedCosts += sums.costs;
        }
    }
    if (status.hasInvoices) {
        status.bereitsAbgerechnet = money(shortMoneyText(status.invoicedTimeValue + status.invoicedCosts));
        status.gesamtZeitUnberechnet =
            records::durationtext(status.invoicedUnbilledMinutes + status.openUnbilledMinutes);
    } else {
        status.bereitsAbgerechnet = QStringLiteral("–");
        status.gesamtZeitUnberechnet = records::durationtext(status.openUnbilledMinutes);
    }

    status.summeProjekt = money(shortMoneyText(status.openTimeValue + status.openCosts));
    status.projektAlles = money(
        shortMoneyText(status.invoicedTimeValue + status.openTimeValue + status.invoicedCosts + status.openCosts));
    status.gesamtzeit = records::durationtext(status.invoicedBillableMinutes + status.openBillableMinutes);

    // remaining budget
    status.hasBudget = status.budgetAmount > 0;
    if (!status.hasBudget) {
        status.projektstatus = QStringLiteral("Projekt ohne Budget");
    } else {
        double remaining = status.budgetAmount - status.openTimeValue;
        if (!values.timeOnly)
            remaining -= status.openCosts;
        if (!values.recordedOnly) {
            remaining -= status.invoicedTimeValue;
            if (!values.timeOnly)
                remaining -= status.invoicedCosts;
        }
        status.remainingBudget = remaining;

        status.projektstatus =
            (values.fixedPrice ? QStringLiteral("Festpreisprojekt,") : QStringLiteral("Freies Projekt,")) +
            (values.timeOnly ? QStringLiteral(" nur Zeit ") : QStringLiteral(" Kosten/Zeit ")) +
            (values.recordedOnly ? QStringLiteral(" (für Offenes): ") : QStringLiteral(" (Insgesamt): ")) +
            records::formatMoney(status.budgetAmount) + kEuro;
        status.verbleibendesBudgetCaption =
            values.timeOnly ? QStringLiteral("Restbuget (Zeit)") : QStringLiteral("Restbuget (Alles)");
        status.verbleibendesBudgetVisible = true;
        status.verbleibendesBudget = money(shortMoneyText(remaining));
        // a remaining budget beyond a double has no bar to draw
        if (std::isfinite(remaining))
            budgetMeter(status);
    }
    status.overBudgetVisible = status.meter.visible && status.meter.percent > 99 && status.remainingBudget < 0;

    if (unshowable)
        platform.beep();
    return status;
}

} // namespace

ProjectStatus billingStatus(const StatusValues &values, const QStringList &openEntries,
                            const QList<InvoiceRecord> &invoices, platform::Platform &platform)
{
    QList<InvoiceSums> sums;
    sums.reserve(invoices.size());
    for (const InvoiceRecord &invoice : invoices)
        sums.append({invoice.rate, invoice.hasSumme, invoice.summe, invoice.nurZeit, sumEntries(invoice.entries)});
    return statusFromSums(values, sumEntries(openEntries), sums, platform);
}

ProjectStatus projectStatus(StatusValues values, const records::IniFile &project, const records::IniFile &config,
                            const QStringList &categoryItems, platform::Platform &platform)
{
    const bool filled = rateCheck(values, config);
    if (filled)
        platform.mymessagedlg(minimumRateWarning(), platform::MsgType::Warning, platform::MsgButton::OK,
                              {QStringLiteral("&Verstanden")}, QStringLiteral("Uups…"));

    // each section summed as it is evaluated: no list of its lines, none of
    // its evaluated entries
    const records::ProjectFile file(project);
    const EntrySums open = sumSection(project, records::keys::erfasst, values.unit, categoryItems, platform);

    QList<InvoiceSums> invoices;
    const QString vom = QStringLiteral(" vom ");
    for (qsizetype i = 1; i < values.documentItems.size(); ++i) {
        const QString &item = values.documentItems.at(i);
        // the data section is named by the title alone; an item without
        // " vom " names the section without a name
        const qsizetype cut = item.indexOf(vom);
        const QString data = cut < 0 ? QString() : item.left(cut);
        InvoiceSums invoice;
        const records::StoredInvoiceData stored = file.invoiceData(data);
        invoice.rate = stored.rate.value_or(QStringLiteral("1,00"));
        invoice.hasSumme = stored.sum.has_value();
        invoice.summe = stored.sum.value_or(QString());
        invoice.nurZeit = stored.timeOnly;
        invoice.sums = sumSection(project, item, stored.unitMinutes, categoryItems, platform);
        invoices.append(invoice);
    }

    ProjectStatus status = statusFromSums(values, open, invoices, platform);
    status.rateFilled = filled;
    return status;
}

} // namespace evaluation
