/*
 * Checks the step that turns stored entry lines into evaluated ones: minutes rounded up to a unit,
 * a category letter replaced by its name, cost times count as an amount, and the text parts
 * joined. evaluateentries rewrites its list in place and sorts it by start, or with grouping on by
 * category and then start. Most tests reach it through a helper that decodes the resulting lines
 * into fields. Bad data does not stop the evaluation but leads to a message, which a
 * ScriptedPlatform records. Entries without a usable stop are measured against that platform's
 * clock, so it is fixed before each row.
 */
#include "evaluation/evaluateentries.h"
#include "records/listtext.h"
#include "scriptedplatform.h"

#include <QTest>

using evaluation::EvaluatedField;

namespace {

// An item is a letter, a colon, a blank and the name, so the letter N stands for "Neue Software".
// The first item is empty; a list of just that item serves below as a configuration without
// categories.
const QStringList kCategories{QString(), QStringLiteral("B: Beratung"), QStringLiteral("N: Neue Software"),
                              QStringLiteral("S: Software")};

const QString kMissingCategory = QStringLiteral("Mindestens eine im Projekt verwendete Kategorie\rfehlt in der "
                                                "Konfiguration.\r\rBetroffene Einträge werden „namenlos“ "
                                                "zusammengefasst.");

// Evaluates and decodes the lines, so a test compares fields, not quoting.
QList<QStringList> evaluate(QStringList lines, ScriptedPlatform &platform, int unit = 1, bool group = false,
                            const QStringList &items = kCategories)
{
    // The lines came in by value, so this rewrites a private copy and the caller's list keeps its
    // stored form.
    evaluation::evaluateentries(lines, unit, group, items, platform);
    QList<QStringList> result;
    for (const QString &line : std::as_const(lines))
        result.append(records::decodeListText(line));
    return result;
}

// Picks one field from all entries, in list order. value() gives an empty string for a field past
// the end, so an entry that is too short fails a comparison instead of tripping an assertion in
// at().
QStringList column(const QList<QStringList> &entries, EvaluatedField field)
{
    QStringList values;
    for (const QStringList &entry : entries)
        values.append(entry.value(field));
    return values;
}

} // namespace

class EvaluateEntriesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Fixes the clock at 09:15 on 11 March 2024, which the rows with an empty or broken stop count
    // on: a start at 08:53 gives 22 minutes.
    void init()
    {
        m_platform = ScriptedPlatform();
        m_platform.setNow(QStringLiteral("20240311091500"));
    }

    void minutes_roundUpToUnit_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("minutes");

        QTest::newRow("unit 15, 1 minute gives 15") << 15 << "20240311090000=20240311090100,,0" << "15";
        QTest::newRow("unit 15, 15 minutes stay") << 15 << "20240311090000=20240311091500,,0" << "15";
        // One minute past a multiple already costs the next whole unit; rounding to the nearest
        // would give 15.
        QTest::newRow("unit 15, 16 minutes give 30") << 15 << "20240311090000=20240311091600,,0" << "30";
        // Zero is a multiple of any unit, so an entry without duration is not raised to 15.
        QTest::newRow("unit 15, 0 minutes stay 0") << 15 << "20240311090000=20240311090000,,0" << "0";
        QTest::newRow("unit 1 keeps the duration") << 1 << "20240311090000=20240311101700,,0" << "77";
        // Two minutes that cross a change of date; taking the clock times alone, without the day,
        // would not give 2.
        QTest::newRow("unit 60 across midnight") << 60 << "20240311235900=20240312000100,,0" << "60";
        // 09:00 lies 75 minutes before 10:15. The distance counts without its sign and is a
        // multiple of 5 already.
        QTest::newRow("stop before start counts the same") << 5 << "20240311101500=20240311090000,,0" << "75";
        // 08:53 to the fixed 09:15 is 22 minutes, which the unit 5 raises to 25.
        QTest::newRow("empty stop runs up to now") << 5 << "20240311085300=,,0" << "25";
        // Seven digits are no full stamp, so the stop is treated like an empty one; the unit 1
        // shows the unrounded 22.
        QTest::newRow("broken stop runs up to now") << 1 << "20240311085300=2024031,,0" << "22";
        // A unit below 1 gives no multiple to round to, so it falls back to 1 and the 7 minutes
        // stay.
        QTest::newRow("unit 0 counts as 1") << 0 << "20240311090000=20240311090700,,0" << "7";
        QTest::newRow("negative unit counts as 1") << -15 << "20240311090000=20240311090700,,0" << "7";
    }

    void minutes_roundUpToUnit()
    {
        QFETCH(int, unit);
        QFETCH(QString, line);
        QFETCH(QString, minutes);

        const auto entries = evaluate({line}, m_platform, unit);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().value(evaluation::Minutes), minutes);
        QCOMPARE(entries.first().value(evaluation::Start), line.left(14));
        // Position 15 is just past the 14 digits of the start and the equals sign; the stop runs
        // from there to the first comma. It has to come back as stored, so an empty or broken stop
        // is not replaced by the time used for counting.
        QCOMPARE(entries.first().value(evaluation::Stop), line.mid(15).section(QLatin1Char(','), 0, 0));
    }

    void minutes_roundEachEntryBySelf()
    {
        // two 1-minute entries are 15 each, not 15 for their sum of 2
        const auto entries = evaluate({QStringLiteral("20240311090000=20240311090100,,0"),
                                       QStringLiteral("20240311100000=20240311100100,,0")},
                                      m_platform, 15);
        QCOMPARE(column(entries, evaluation::Minutes), (QStringList{QStringLiteral("15"), QStringLiteral("15")}));
    }

    void cost_amountOfCostAndCount_data()
    {
        // The part of the line after the equals sign: stop, category letter, flag, cost and count.
        // The test puts the start in front.
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("cost");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("warned");

        // The comma is both decimal sign and separator, so such a cost has to be quoted. The empty
        // count comes back as 1, while the amount loses its trailing zero and the cost keeps it.
        QTest::newRow("empty count counts as 1") << R"(20240311090000,,0,"12,50",)" << "12,50" << "1" << "12,5" << false;
        // Read as 1234.5 and doubled to 2469; the cost field itself still shows the dot.
        QTest::newRow("thousands dots dropped") << R"(20240311090000,,0,"1.234,50",2)" << "1.234,50" << "2" << "2469"
                                                << false;
        QTest::newRow("no trailing zeros") << R"(20240311090000,,0,"21,04",1)" << "21,04" << "1" << "21,04" << false;
        QTest::newRow("whole amount") << "20240311090000,,0,10,3" << "10" << "3" << "30" << false;
        QTest::newRow("decimal count") << R"(20240311090000,,0,"10,00","0,5")" << "10,00" << "0,5" << "5" << false;
        // Without a cost the amount is the text "0,00", although computed amounts drop trailing
        // zeros.
        QTest::newRow("no cost gives 0,00") << "20240311090000,,0,," << "" << "" << "0,00" << false;
        // A count has no meaning without a cost, so it comes back empty too.
        QTest::newRow("count without cost is dropped") << "20240311090000,,0,,3" << "" << "" << "0,00" << false;
        // Fields missing at the end of a line read as empty, and the evaluated entry still has its
        // full number of fields.
        QTest::newRow("short hand-edited entry") << "20240311090000" << "" << "" << "0,00" << false;
        // A dot is accepted as thousands separator in a cost but not in a count. The unreadable
        // 1.5 counts as 1, so 10 times 1 gives 10, with a warning.
        QTest::newRow("count with a dot is no number") << R"(20240311090000,,0,"10,00",1.5)" << "10,00" << "1.5"
                                                       << "10" << true;
        // An unreadable cost counts as 1 as well, so 1 times 2 gives 2. Both fields keep what was
        // stored.
        QTest::newRow("cost that is no number") << "20240311090000,,0,abc,2" << "abc" << "2" << "2" << true;
    }

    void cost_amountOfCostAndCount()
    {
        QFETCH(QString, value);
        QFETCH(QString, cost);
        QFETCH(QString, count);
        QFETCH(QString, amount);
        QFETCH(bool, warned);

        const auto entries = evaluate({QStringLiteral("20240311080000=") + value}, m_platform);
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.first().size(), int(evaluation::EvaluatedFieldCount));
        QCOMPARE(entries.first().at(evaluation::Cost), cost);
        QCOMPARE(entries.first().at(evaluation::Count), count);
        QCOMPARE(entries.first().at(evaluation::Amount), amount);
        QCOMPARE(m_platform.messages.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(m_platform.messages.first().caption, QStringLiteral("Generelles Problem"));
            QCOMPARE(m_platform.messages.first().captions, QStringList{QStringLiteral("&Verstanden")});
        }
    }

    // One unreadable cost and two unreadable counts: a message for each number, or one for costs
    // and one for counts, would give more than one.
    void cost_unreadableNumbers_warnOnceForTheList()
    {
        evaluate({QStringLiteral("20240311090000=20240311090000,,0,abc,"),
                  QStringLiteral("20240311100000=20240311100000,,0,5,1.5"),
                  QStringLiteral("20240311110000=20240311110000,,0,5,x")},
                 m_platform);
        QCOMPARE(m_platform.messages.size(), 1);
    }

    void text_joinedWithLineFeeds_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");

        // Text parts start at the sixth field after the equals sign, behind the count; line feeds
        // go between the parts and none follows the last.
        QTest::newRow("three lines, two line feeds") << "20240311090000,,0,,,eins,zwei,drei" << "eins\nzwei\ndrei";
        // Only the inner empty part in the next row keeps its line; one at the start would
        // otherwise leave a line feed before "abc".
        QTest::newRow("leading empty line dropped") << "20240311090000,,0,,,,abc" << "abc";
        QTest::newRow("inner empty line kept") << "20240311090000,,0,,,a,,b" << "a\n\nb";
        QTest::newRow("no text") << "20240311090000,,0,," << "";
        // Inside quotes a doubled quote stands for one and a comma does not split, so this is two
        // parts and not three.
        QTest::newRow("quotes, commas and blanks survive")
            << R"(20240311090000,,0,,,"Sagt ""ja"", dann",x)" << "Sagt \"ja\", dann\nx";
    }

    void text_joinedWithLineFeeds()
    {
        QFETCH(QString, value);
        QFETCH(QString, text);

        // Calls evaluateentries without the helper, because here the encoded line is of interest:
        // a text with line feeds must still be one field after decoding.
        QStringList lines{QStringLiteral("20240311080000=") + value};
        evaluation::evaluateentries(lines, 1, false, kCategories, m_platform);
        // the text field is quoted when it holds a line feed; decoding gives it back whole
        const QStringList fields = records::decodeListText(lines.first());
        QCOMPARE(fields.size(), int(evaluation::EvaluatedFieldCount));
        QCOMPARE(fields.at(evaluation::Text), text);
    }

    void fields_flagAndStopAsStored()
    {
        const auto entries = evaluate({QStringLiteral("20240311090000=20240311093000,S,-1,,")}, m_platform);
        // Fields in the order of EvaluatedField: category name, start, stop, minutes, flag, cost,
        // count, amount, text. The whole list is compared, so a field that is added or moved fails
        // here. The letter S becomes a name, while the flag -1 passes unchanged.
        const QStringList expected{QStringLiteral("Software"),
                                   QStringLiteral("20240311090000"),
                                   QStringLiteral("20240311093000"),
                                   QStringLiteral("30"),
                                   QStringLiteral("-1"),
                                   QString(),
                                   QString(),
                                   QStringLiteral("0,00"),
                                   QString()};
        QCOMPARE(entries.first(), expected);
    }

    void categories_namesFromItems_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("name");
        // Tells two kinds of empty name apart: a letter that the configuration lacks calls for a
        // warning, an entry without a category does not.
        QTest::addColumn<bool>("missing");

        QTest::newRow("configured letter") << "B" << "Beratung" << false;
        QTest::newRow("name with a blank") << "N" << "Neue Software" << false;
        QTest::newRow("only the first character counts") << "Sx" << "Software" << false;
        QTest::newRow("letter not configured") << "Q" << "" << true;
        // The lookup respects case, so "b" does not find the item for B.
        QTest::newRow("lower-case letter counts as missing") << "b" << "" << true;
        QTest::newRow("no category") << "" << "" << false;
        QTest::newRow("digit is no category") << "1" << "" << false;
        // A letter in German, but not one that can name a category, so it gives no warning, unlike
        // Q.
        QTest::newRow("umlaut is no category") << "Ä" << "" << false;
    }

    void categories_namesFromItems()
    {
        QFETCH(QString, letter);
        QFETCH(QString, name);
        QFETCH(bool, missing);

        const QStringList line{QStringLiteral("20240311090000=20240311090000,\"") + letter + QStringLiteral("\",0,,")};
        const auto entries = evaluate(line, m_platform);
        QCOMPARE(entries.first().at(evaluation::CategoryName), name);
        QCOMPARE(m_platform.messageTexts(), missing ? QStringList{kMissingCategory} : QStringList());
    }

    // The configured B between the missing letters shows that the first miss does not end the
    // lookup for later entries, even though the warning comes once for all three.
    void categories_missing_warnOnceForTheList()
    {
        const auto entries = evaluate({QStringLiteral("20240311090000=20240311090000,Q,0,,"),
                                       QStringLiteral("20240311100000=20240311100000,B,0,,"),
                                       QStringLiteral("20240311110000=20240311110000,q,0,,"),
                                       QStringLiteral("20240311120000=20240311120000,Z,0,,")},
                                      m_platform);
        QCOMPARE(column(entries, evaluation::CategoryName),
                 (QStringList{QString(), QStringLiteral("Beratung"), QString(), QString()}));
        QCOMPARE(m_platform.messages.size(), 1);
        const ScriptedPlatform::Message &warning = m_platform.messages.first();
        QCOMPARE(warning.text, kMissingCategory);
        QCOMPARE(warning.caption, QStringLiteral("Generelles Problem"));
        QCOMPARE(warning.captions, QStringList{QStringLiteral("&Verstanden")});
        // The notice has a single OK button, relabelled "&Verstanden", so the user can acknowledge
        // it but not stop the evaluation.
        QCOMPARE(warning.buttons, platform::MsgButtons(platform::MsgButton::OK));
    }

    void categories_noItems_everyLetterMissing()
    {
        // a configuration without categories still evaluates every entry
        const auto entries = evaluate({QStringLiteral("20240311090000=20240311090000,A,0,,")}, m_platform, 1, false,
                                      {QString()});
        QCOMPARE(entries.first().at(evaluation::CategoryName), QString());
        QCOMPARE(m_platform.messageTexts(), QStringList{kMissingCategory});
    }

    // Grouping is on and the unit is above 1, so an empty list has to pass with each option in
    // use, without a message.
    void emptyList_staysEmptyWithoutWarning()
    {
        QStringList lines;
        evaluation::evaluateentries(lines, 15, true, kCategories, m_platform);
        QVERIFY(lines.isEmpty());
        QVERIFY(m_platform.messages.isEmpty());
    }

    // With grouping off the category plays no part, and the entry from the last day of 2023 comes
    // before those of 2024.
    void sort_unsortedInput_byStart()
    {
        const auto entries = evaluate({QStringLiteral("20240312080000=20240312080000,S,0,,"),
                                       QStringLiteral("20231231235900=20231231235900,,0,,"),
                                       QStringLiteral("20240311090000=20240311090000,B,0,,")},
                                      m_platform);
        QCOMPARE(column(entries, evaluation::Start),
                 (QStringList{QStringLiteral("20231231235900"), QStringLiteral("20240311090000"),
                              QStringLiteral("20240312080000")}));
    }

    // The entries of a category must stand together, ordered by start inside the group: the two of
    // "Beratung" come out as 10 and 14 March. Entries without a category lead. The order of the
    // groups is pinned too and is not alphabetical by name, as "Neue Software" comes before
    // "Beratung".
    void group_byCategoryThenStart()
    {
        const auto entries = evaluate({QStringLiteral("20240315090000=20240315090000,S,0,,"),
                                       QStringLiteral("20240314090000=20240314090000,B,0,,"),
                                       QStringLiteral("20240313090000=20240313090000,,0,,"),
                                       QStringLiteral("20240312090000=20240312090000,S,0,,"),
                                       QStringLiteral("20240311090000=20240311090000,N,0,,"),
                                       QStringLiteral("20240310090000=20240310090000,B,0,,"),
                                       QStringLiteral("20240316090000=20240316090000,,0,,")},
                                      m_platform, 1, true);
        QCOMPARE(column(entries, evaluation::CategoryName),
                 (QStringList{QString(), QString(), QStringLiteral("Neue Software"), QStringLiteral("Beratung"),
                              QStringLiteral("Beratung"), QStringLiteral("Software"), QStringLiteral("Software")}));
        QCOMPARE(column(entries, evaluation::Start),
                 (QStringList{QStringLiteral("20240313090000"), QStringLiteral("20240316090000"),
                              QStringLiteral("20240311090000"), QStringLiteral("20240310090000"),
                              QStringLiteral("20240314090000"), QStringLiteral("20240312090000"),
                              QStringLiteral("20240315090000")}));
    }

    void group_germanCollationIgnoresCase()
    {
        // "ärger" sorts with "a", before "Beratung"; case does not split a group
        const QStringList items{QString(), QStringLiteral("A: ärger"), QStringLiteral("B: Beratung"),
                                QStringLiteral("C: beratung")};
        const auto entries = evaluate({QStringLiteral("20240312090000=20240312090000,B,0,,"),
                                       QStringLiteral("20240313090000=20240313090000,C,0,,"),
                                       QStringLiteral("20240311090000=20240311090000,B,0,,"),
                                       QStringLiteral("20240314090000=20240314090000,A,0,,")},
                                      m_platform, 1, true, items);
        QCOMPARE(column(entries, evaluation::CategoryName),
                 (QStringList{QStringLiteral("ärger"), QStringLiteral("Beratung"), QStringLiteral("Beratung"),
                              QStringLiteral("beratung")}));
        // "Beratung" and "beratung" count as equal, which leaves the start to decide: 11, 12 and
        // 13 March, although the last one has another letter.
        QCOMPARE(column(entries, evaluation::Start),
                 (QStringList{QStringLiteral("20240314090000"), QStringLiteral("20240311090000"),
                              QStringLiteral("20240312090000"), QStringLiteral("20240313090000")}));
    }

private:
    // Replaced by init before each row, so the message counts in the tests start from zero.
    ScriptedPlatform m_platform;
};

// Starts without a GUI application: messages go to the ScriptedPlatform and no window is opened.
QTEST_GUILESS_MAIN(EvaluateEntriesTest)
#include "evaluateentries_test.moc"
