/*
 * Decides for each key press in a filtered field whether the view lets it through, drops it, moves
 * on or inserts another text. Enter is settled first, then the clipboard shortcuts of the cost
 * filter, and only then is typed text judged by the rule of its field. A default verdict means
 * Pass, so the filters return an empty one when they have no objection. Only pasting a cost
 * changes the field here; otherwise the view acts on the verdict.
 */
#include "keyfilters.h"

#include "records/decimal.h"

#include <qnamespace.h>

namespace recording {

namespace {

bool isAsciiDigit(QChar ch)
{
    // Narrower than QChar::isDigit, which also accepts the digits of other scripts.
    return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
}

bool isNameChar(QChar ch)
{
    if (isAsciiDigit(ch) || ch == QLatin1Char(' ') || ch == QLatin1Char('-'))
        return true;
    if ((ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) || (ch >= QLatin1Char('a') && ch <= QLatin1Char('z')))
        return true;
    switch (ch.unicode()) {
    case u'Ä':
    case u'Ö':
    case u'Ü':
    case u'ä':
    case u'ö':
    case u'ü':
    case u'ß':
        return true;
    default:
        return false;
    }
}

// Only keys that type characters are filtered: Backspace, Delete, arrows,
// Home/End, Tab and Ctrl shortcuts arrive without text or with a control
// character and keep their editing function.
bool typesCharacters(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7F)
            return false;
    }
    return true;
}

KeyVerdict swallowWithBeep(platform::Platform &platform)
{
    platform.beep();
    return {KeyVerdict::Swallow, {}};
}

// A key can type several characters; a single refused one drops them all.
KeyVerdict filterName(const QString &text, platform::Platform &platform)
{
    for (QChar ch : text) {
        if (!isNameChar(ch))
            return swallowWithBeep(platform);
    }
    return {};
}

KeyVerdict filterAmount(const QString &text, platform::Platform &platform)
{
    // Changed on a copy, because the comparison at the end needs the text as typed: "." returns
    // Insert with ",", while "5" is unchanged and passes.
    QString typed = text;
    for (QChar &ch : typed) {
        if (ch == QLatin1Char('.'))
            ch = QLatin1Char(','); // the decimal point of the number pad
        else if (!isAsciiDigit(ch) && ch != QLatin1Char(','))
            return swallowWithBeep(platform);
    }
    if (typed == text)
        return {};
    return {KeyVerdict::Insert, typed};
}

// Unlike in the amount filter a point stays a point, since it can group the digits of a cost.
KeyVerdict filterCost(const QString &text, platform::Platform &platform)
{
    for (QChar ch : text) {
        if (!isAsciiDigit(ch) && ch != QLatin1Char(',') && ch != QLatin1Char('.'))
            return swallowWithBeep(platform);
    }
    return {};
}

// Ctrl+V in a cost field: the clipboard counts only as a whole number.
KeyVerdict pasteCost(forms::Edit &field, platform::Platform &platform)
{
    bool ok = false;
    const double number = records::readDecimal(platform.clipboardText(), &ok);
    // The field is written only after a successful read, so a clipboard without a number leaves it
    // as it was.
    if (!ok)
        return swallowWithBeep(platform);
    field.text = records::plainDecimal(number);
    // Swallowed on success too; otherwise the editor would paste the raw clipboard text on top.
    return {KeyVerdict::Swallow, {}};
}

} // namespace

KeyVerdict filterKey(KeyFilter filter, int key, const QString &text, bool ctrl, forms::Edit &field,
                     platform::Platform &platform)
{
    // Comes before any filter is looked at, because Enter may carry a control character as its
    // text and would then just pass.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return {KeyVerdict::MoveNext, {}};
    if (filter == KeyFilter::Enter)
        return {};

    // Has to precede the test for typed characters, which lets shortcuts through to the editor's
    // own copy and paste.
    if (filter == KeyFilter::Cost && ctrl) {
        if (key == Qt::Key_V)
            return pasteCost(field, platform);
        if (key == Qt::Key_C) {
            platform.setClipboardText(field.text);
            return {KeyVerdict::Swallow, {}};
        }
    }

    if (key == Qt::Key_Backspace || !typesCharacters(text))
        return {};

    switch (filter) {
    case KeyFilter::Name:
        return filterName(text, platform);
    case KeyFilter::Amount:
        return filterAmount(text, platform);
    case KeyFilter::Cost:
        return filterCost(text, platform);
    // Already answered above; listed so that the switch names each filter.
    case KeyFilter::Enter:
        break;
    }
    return {};
}

QString filterProjectName(const QString &text, bool *removed)
{
    QString kept;
    kept.reserve(text.size());
    for (QChar ch : text) {
        if (isNameChar(ch))
            kept += ch;
    }
    // Characters are only left out, never replaced, so a shorter result is proof of a removal.
    // `removed` may be null.
    if (removed)
        *removed = kept.size() != text.size();
    return kept;
}

} // namespace recording
