// libFuzzer harness over the readers of the records library: the text
// decoding, the INI reader and writer, list text, amounts, stamps and
// durations. Every input runs through all of them, and each reader must give
// back what it wrote: a crash or a broken round trip stops the fuzzer.
// Read as the lines of an entry section, every input also goes through the
// status sums, which must agree with the evaluated list the documents use.

#include "evaluation/evaluateentries.h"
#include "evaluation/projectstatus.h"
#include "platform/consoleplatform.h"
#include "readeverything.h"
#include "records/durationtext.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/stamp.h"
#include "records/textcodec.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextStream>

using namespace records;

namespace {

[[noreturn]] void broken(const char *property, const QString &detail)
{
    std::fprintf(stderr, "property broken: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

void check(bool holds, const char *property, const QString &detail = QString())
{
    if (!holds)
        broken(property, detail);
}

// Whatever the bytes, a file read and written back reads as the same text,
// and a project file reads back valid UTF-8 lines exactly.
void iniFiles(const QByteArray &bytes)
{
    for (TextEncoding fallback : {TextEncoding::Utf8Bom, TextEncoding::Windows1252}) {
        const DecodedText decoded = decodeText(bytes, fallback);
        if (fallback == TextEncoding::Utf8Bom)
            check(decoded.encoding != TextEncoding::Windows1252 && decoded.encoding != TextEncoding::Utf8,
                  "a project file is read as UTF-8 or UTF-16");
        const IniFile ini = IniFile::fromText(decoded.text, decoded.encoding);
        const QString text = ini.toText();
        const QByteArray written = encodeForWrite(text, decoded.encoding);
        const DecodedText again = decodeText(written, fallback);
        const QString reread = IniFile::fromText(again.text, again.encoding).toText();
        check(reread == text, "INI text: write then read gives the same", text);
        // an empty file written back counts as new and gets the mark; from
        // the second write on the bytes stay the same
        const QByteArray second = encodeForWrite(reread, again.encoding);
        check(second == written || written.isEmpty(), "INI bytes: a second write gives the same bytes");
        const DecodedText third = decodeText(second, fallback);
        check(encodeForWrite(third.text, third.encoding) == second, "INI bytes are stable");

        check(readEverything(ini), "every key has its line");
    }

    // valid UTF-8 is never read any other way
    const QByteArray body = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    bool valid = false;
    const QString lines = decodeUtf8Lines(body, &valid);
    if (QByteArrayView(body).isValidUtf8())
        check(valid && lines == QString::fromUtf8(body), "valid UTF-8 is read as UTF-8");
    check(decodeUtf8Lines(lines.toUtf8()) == lines, "line-wise UTF-8: write then read gives the same");
}

// List text: what is read is written and read back the same, and the
// written text is stable from the first write on.
void listText(const QString &text)
{
    const QStringList items = decodeListText(text);
    const QString encoded = encodeListText(items);
    check(decodeListText(encoded) == items, "list text: write then read gives the same", text);
    check(encodeListText(decodeListText(encoded)) == encoded, "list text is stable", encoded);
}

// Amounts: a money text that moneytext made reads back as itself.
void amounts(const QString &text, double number)
{
    const Money money = moneytext(text);
    if (money.ok) {
        const Money again = moneytext(money.text);
        check(again.ok && again.text == money.text, "money text is stable", text + QLatin1String(" -> ") + money.text);
    }
    if (std::isfinite(number)) {
        const QString formatted = formatMoney(number);
        if (!formatted.isEmpty()) {
            const Money back = moneytext(formatted);
            check(back.ok && back.text == formatted, "a formatted amount reads back as itself", formatted);
        }
    }
}

// Stamps: a valid stamp names a time whose stamp it is (unless the spring
// change skips that hour), and it is cut into texts of fixed length.
void stamps(const QString &text)
{
    const QDateTime now(QDate(2024, 3, 11), QTime(12, 0));
    const int code = stampcheck(text);
    check(code >= StampShort && code <= StampValid, "stampcheck gives a known code");
    stamptext(text);
    stampiso(text);
    if (code != StampValid) {
        check(stamptodate(text, now) == now, "an invalid stamp reads as now", text);
        return;
    }
    check(stamptext(text).size() == 20 && stampiso(text).size() == 19, "stamp texts have fixed length", text);
    check(stampminutes(text, text, now) == 0, "a stamp is no minutes from itself", text);
    const QDateTime time = stamptodate(text, now);
    check(time.isValid(), "a valid stamp names a time", text);
    const QDate date(text.left(4).toInt(), text.mid(4, 2).toInt(), text.mid(6, 2).toInt());
    const QTime clock(text.mid(8, 2).toInt(), text.mid(10, 2).toInt(), text.mid(12, 2).toInt());
    if (QDateTime(date, clock).isValid())
        check(nowstamp(time) == text, "stamp to time and back gives the same stamp", text);
}

// Durations: hours and two-digit minutes that add up to the rounded minutes.
void durations(double minutes)
{
    const QString text = durationtext(minutes);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    check(colon > 0 && text.size() - colon == 3, "duration text is hours:mm", text);
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e15)
        return;
    bool okHours = false;
    bool okMinutes = false;
    const qint64 hours = text.left(colon).toLongLong(&okHours);
    const int mins = text.mid(colon + 1).toInt(&okMinutes);
    check(okHours && okMinutes && mins >= 0 && mins < 60, "duration minutes are 00 to 59", text);
    const qint64 total = std::llround(std::fabs(minutes));
    check(std::llabs(hours) * 60 + mins == total, "duration text adds up to the minutes", text);
    check(durationtext(minutes, true) == text + QLatin1String(" h"), "the unit is appended", text);
}

// The status sums each entry section while it evaluates its lines; whatever
// the lines, it must give the same figures, warnings and beeps as evaluating
// the whole list first, as the reports and the invoice do.
bool sameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

void statusSums(const QString &section)
{
    const QStringList items{QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("B: Besprechung")};
    evaluation::StatusValues values;
    values.rate = QStringLiteral("61,00");
    values.budget = QStringLiteral("100,00");
    values.unit = 5;
    values.documentItems = {QStringLiteral("Neue"), QStringLiteral("R1 vom 01.03.2024")};
    const IniFile project = IniFile::fromText(QStringLiteral("[Erfasst]\n") + section +
                                                  QStringLiteral("\n[R1]\nSatz=90,00\nTeiler=15\n\n"
                                                                 "[R1 vom 01.03.2024]\n") +
                                                  section,
                                              TextEncoding::Utf8Bom);
    const IniFile config = IniFile::fromText(QString(), TextEncoding::Utf8Bom);
    // a running entry counts up to now: the same moment for both
    const QDateTime now(QDate(2026, 3, 12), QTime(10, 30));

    QString streamedLog;
    QTextStream streamedOut(&streamedLog);
    platform::ConsolePlatform streamed(streamedOut);
    streamed.setNow(now);
    const evaluation::ProjectStatus s = evaluation::projectStatus(values, project, config, items, streamed);

    QString listedLog;
    QTextStream listedOut(&listedLog);
    platform::ConsolePlatform listed(listedOut);
    listed.setNow(now);
    QStringList open = project.readSectionValues(QStringLiteral("Erfasst"));
    evaluation::evaluateentries(open, values.unit, false, items, listed);
    evaluation::InvoiceRecord record;
    record.rate = QStringLiteral("90,00");
    record.entries = project.readSectionValues(values.documentItems.at(1));
    evaluation::evaluateentries(record.entries, 15, false, items, listed);
    const evaluation::ProjectStatus e = evaluation::billingStatus(values, open, {record}, listed);

    const QString detail = QStringLiteral("section:\n") + section;
    check(s.openCount == e.openCount && s.billableCount == e.billableCount, "status: the counts as listed", detail);
    check(sameDouble(s.openBillableMinutes, e.openBillableMinutes) &&
              sameDouble(s.openUnbilledMinutes, e.openUnbilledMinutes) && sameDouble(s.openCosts, e.openCosts) &&
              sameDouble(s.invoicedBillableMinutes, e.invoicedBillableMinutes) &&
              sameDouble(s.invoicedUnbilledMinutes, e.invoicedUnbilledMinutes) &&
              sameDouble(s.invoicedCosts, e.invoicedCosts) && sameDouble(s.invoicedTimeValue, e.invoicedTimeValue) &&
              sameDouble(s.remainingBudget, e.remainingBudget),
          "status: the same doubles as the evaluated list", detail);
    const auto fieldTexts = [](const evaluation::ProjectStatus &p) {
        return QStringList{p.anzahlAlle,          p.anzahlAbrechnen,       p.zeitUnberechnet,
                           p.zeitAbrechnen,       p.gesamtdauer,           p.summeAufwand,
                           p.summeArbeit,         p.bereitsAbgerechnet,    p.summeProjekt,
                           p.projektAlles,        p.gesamtZeitUnberechnet, p.gesamtzeit,
                           p.verbleibendesBudget, p.projektstatus,         p.overBudget};
    };
    const QStringList shownTexts = fieldTexts(s);
    const QStringList listedTexts = fieldTexts(e);
    check(shownTexts == listedTexts, "status: the same texts as the evaluated list",
          detail + QStringLiteral("\nstatus: ") + shownTexts.join(QLatin1Char('|')) + QStringLiteral("\nlisted: ") +
              listedTexts.join(QLatin1Char('|')));
    const auto shownMessages = [](const platform::ConsolePlatform &platform) {
        QStringList texts;
        for (const platform::ConsolePlatform::Shown &shown : platform.shown())
            texts << shown.text;
        return texts;
    };
    const QStringList streamedMessages = shownMessages(streamed);
    const QStringList listedMessages = shownMessages(listed);
    check(streamed.beeps() == listed.beeps() && streamedMessages == listedMessages,
          "status: the same warnings and beeps as the evaluated list",
          detail + QStringLiteral("\nstatus:\n") + streamedMessages.join(QLatin1Char('\n')) +
              QStringLiteral("\nlisted:\n") + listedMessages.join(QLatin1Char('\n')));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    iniFiles(bytes);

    const QString utf8 = QString::fromUtf8(bytes);
    const QString latin1 = QString::fromLatin1(bytes);
    listText(utf8);
    listText(latin1);

    double number = 0;
    if (size >= sizeof number)
        std::memcpy(&number, data, sizeof number);
    amounts(utf8, number);
    stamps(latin1.left(14));
    stamps(utf8);
    durations(number);
    statusSums(utf8);
    return 0;
}
