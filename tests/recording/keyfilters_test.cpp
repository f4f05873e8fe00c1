/*
 * Checks what recording::filterKey() does with one key press in a filtered edit field. The
 * function answers with a verdict (pass, swallow, insert another text or move to the next field)
 * and may beep or use the clipboard through the platform object, here a ScriptedPlatform that
 * counts beeps and holds a clipboard text. typedKey() covers the rows in which the field stays as
 * it was. The two cost tests cover Ctrl+V and Ctrl+C, where the filter does the work itself and
 * swallows the key.
 */
#include "recording/keyfilters.h"
#include "scriptedplatform.h"

#include <QTest>

using recording::KeyFilter;
using recording::KeyVerdict;

Q_DECLARE_METATYPE(recording::KeyFilter)
Q_DECLARE_METATYPE(recording::KeyVerdict::Action)

class KeyFiltersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedKey_data();
    void typedKey();
    void costPaste_data();
    void costPaste();
    void costCopy_putsFieldOnClipboard();
};

void KeyFiltersTest::typedKey_data()
{
    QTest::addColumn<KeyFilter>("filter");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<KeyVerdict::Action>("action");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("beeps");

    // Return and Enter carry this control character as their text and must move on, while
    // Backspace and Tab, which also carry one, must pass.
    const QString cr = QStringLiteral("\r");
    const QString none;
    // Enter moves on in every filtered field
    QTest::newRow("Enter filter: Return moves on")
        << KeyFilter::Enter << int(Qt::Key_Return) << cr << false << KeyVerdict::MoveNext << none << 0;
    QTest::newRow("name: keypad Enter moves on")
        << KeyFilter::Name << int(Qt::Key_Enter) << cr << false << KeyVerdict::MoveNext << none << 0;
    QTest::newRow("amount: Return moves on")
        << KeyFilter::Amount << int(Qt::Key_Return) << cr << false << KeyVerdict::MoveNext << none << 0;
    QTest::newRow("cost: Return moves on")
        << KeyFilter::Cost << int(Qt::Key_Return) << cr << false << KeyVerdict::MoveNext << none << 0;
    QTest::newRow("Enter filter: any character passes")
        << KeyFilter::Enter << int(Qt::Key_At) << QStringLiteral("@") << false << KeyVerdict::Pass << none << 0;

    // the name filter's set
    for (const QString &ch : {QStringLiteral("a"), QStringLiteral("Z"), QStringLiteral("7"), QStringLiteral(" "),
                              QStringLiteral("-"), QStringLiteral("Ä"), QStringLiteral("ö"), QStringLiteral("ß")}) {
        // Key code 0 leaves the text as the sole ground for the verdict, so a set of characters is
        // tested here and not a set of keys.
        QTest::addRow("name: '%s' passes", qPrintable(ch))
            << KeyFilter::Name << 0 << ch << false << KeyVerdict::Pass << none << 0;
    }
    for (const QString &ch : {QStringLiteral("."), QStringLiteral("/"), QStringLiteral("\\"), QStringLiteral("_"),
                              QStringLiteral(":"), QStringLiteral("é")}) {
        // é is refused although Ä, ö and ß pass: the set is narrower than what Unicode calls a
        // letter.
        QTest::addRow("name: '%s' is swallowed with a beep", qPrintable(ch))
            << KeyFilter::Name << 0 << ch << false << KeyVerdict::Swallow << none << 1;
    }

    // the amount filter
    QTest::newRow("amount: '.' becomes ','")
        << KeyFilter::Amount << int(Qt::Key_Period) << QStringLiteral(".") << false << KeyVerdict::Insert
        << QStringLiteral(",") << 0;
    // The comma is the decimal sign here and passes as typed; the dot in the row above needs the
    // Insert verdict with its replacement text.
    QTest::newRow("amount: ',' passes")
        << KeyFilter::Amount << int(Qt::Key_Comma) << QStringLiteral(",") << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("amount: digit passes")
        << KeyFilter::Amount << int(Qt::Key_5) << QStringLiteral("5") << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("amount: letter is swallowed with a beep")
        << KeyFilter::Amount << int(Qt::Key_A) << QStringLiteral("a") << false << KeyVerdict::Swallow << none << 1;
    // The amount filter takes no sign, so a negative amount can't be typed.
    QTest::newRow("amount: minus is swallowed with a beep")
        << KeyFilter::Amount << int(Qt::Key_Minus) << QStringLiteral("-") << false << KeyVerdict::Swallow << none << 1;
    QTest::newRow("amount: blank is swallowed with a beep")
        << KeyFilter::Amount << int(Qt::Key_Space) << QStringLiteral(" ") << false << KeyVerdict::Swallow << none << 1;

    // the cost filter
    QTest::newRow("cost: '.' passes unchanged")
        << KeyFilter::Cost << int(Qt::Key_Period) << QStringLiteral(".") << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("cost: ',' passes")
        << KeyFilter::Cost << int(Qt::Key_Comma) << QStringLiteral(",") << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("cost: letter is swallowed with a beep")
        << KeyFilter::Cost << int(Qt::Key_X) << QStringLiteral("x") << false << KeyVerdict::Swallow << none << 1;

    // keys that type no character keep their editing function
    QTest::newRow("name: Backspace passes")
        << KeyFilter::Name << int(Qt::Key_Backspace) << QStringLiteral("\b") << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("amount: Backspace passes") << KeyFilter::Amount << int(Qt::Key_Backspace) << QStringLiteral("\b")
                                              << false << KeyVerdict::Pass << none << 0;
    // Delete carries the control character 0x7f, which lies above the printable ASCII range; a
    // test for characters below the blank would not catch it.
    QTest::newRow("amount: Delete passes") << KeyFilter::Amount << int(Qt::Key_Delete) << QStringLiteral("\x7f")
                                           << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("cost: arrow passes")
        << KeyFilter::Cost << int(Qt::Key_Left) << none << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("name: Home passes")
        << KeyFilter::Name << int(Qt::Key_Home) << none << false << KeyVerdict::Pass << none << 0;
    QTest::newRow("amount: Tab passes")
        << KeyFilter::Amount << int(Qt::Key_Tab) << QStringLiteral("\t") << false << KeyVerdict::Pass << none << 0;
    // 0x16 is the control character of Ctrl+V. The name filter lets the paste through, whereas the
    // cost filter handles it itself, see costPaste().
    QTest::newRow("name: Ctrl+V pastes (the change handler filters)")
        << KeyFilter::Name << int(Qt::Key_V) << QStringLiteral("\x16") << true << KeyVerdict::Pass << none << 0;
}

void KeyFiltersTest::typedKey()
{
    QFETCH(KeyFilter, filter);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, ctrl);
    QFETCH(KeyVerdict::Action, action);
    QFETCH(QString, insert);
    QFETCH(int, beeps);

    ScriptedPlatform platform;
    forms::Edit field;
    // A known content, so that the last comparison shows that filterKey() leaves the field alone:
    // even with Insert, putting the text in is left to the caller.
    field.text = QStringLiteral("12");
    const KeyVerdict verdict = recording::filterKey(filter, key, text, ctrl, field, platform);

    QCOMPARE(verdict.action, action);
    QCOMPARE(verdict.insert, insert);
    QCOMPARE(platform.beeps, beeps);
    QCOMPARE(field.text, QStringLiteral("12"));
}

void KeyFiltersTest::costPaste_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    QTest::newRow("German decimal") << QStringLiteral("12,5") << QStringLiteral("12,5") << 0;
    // The clipboard text isn't copied as it stands: 7,50 is taken as a number and comes out in its
    // shorter form, 7,5.
    QTest::newRow("trailing zeros dropped") << QStringLiteral("7,50") << QStringLiteral("7,5") << 0;
    QTest::newRow("blanks and line break around") << QStringLiteral(" 30\n") << QStringLiteral("30") << 0;
    QTest::newRow("no number: field unchanged") << QStringLiteral("abc") << QStringLiteral("3,00") << 1;
    // The dot makes the whole text unacceptable: the field keeps its 3,00 and one beep is counted,
    // instead of a part of the number being taken.
    QTest::newRow("thousands separator is no plain number") << QStringLiteral("1.234,5") << QStringLiteral("3,00") << 1;
    QTest::newRow("empty clipboard") << QString() << QStringLiteral("3,00") << 1;
}

void KeyFiltersTest::costPaste()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    QFETCH(int, beeps);

    ScriptedPlatform platform;
    platform.clipboard = clipboard;
    forms::Edit field;
    // The content that the refused rows expect to find again.
    field.text = QStringLiteral("3,00");
    const KeyVerdict verdict =
        recording::filterKey(KeyFilter::Cost, Qt::Key_V, QStringLiteral("\x16"), true, field, platform);

    // the edit must not paste the raw clipboard on top
    QCOMPARE(verdict.action, KeyVerdict::Swallow);
    QCOMPARE(field.text, expected);
    QCOMPARE(platform.beeps, beeps);
    // Pasting reads the clipboard and must not write the trimmed or shortened form back to it.
    QCOMPARE(platform.clipboard, clipboard);
}

void KeyFiltersTest::costCopy_putsFieldOnClipboard()
{
    ScriptedPlatform platform;
    // An old content that differs from the field, so that a copy that did nothing would be
    // noticed.
    platform.clipboard = QStringLiteral("alt");
    forms::Edit field;
    // Copying takes the field's text unchanged, with thousands dot and trailing zero.
    field.text = QStringLiteral("1.234,50");
    const KeyVerdict verdict =
        recording::filterKey(KeyFilter::Cost, Qt::Key_C, QStringLiteral("\x03"), true, field, platform);

    // The filter has copied already; if the key were passed on, the edit could copy its own
    // selection over the clipboard.
    QCOMPARE(verdict.action, KeyVerdict::Swallow);
    QCOMPARE(platform.clipboard, QStringLiteral("1.234,50"));
    QCOMPARE(field.text, QStringLiteral("1.234,50"));
    QCOMPARE(platform.beeps, 0);
}

QTEST_GUILESS_MAIN(KeyFiltersTest)
#include "keyfilters_test.moc"
