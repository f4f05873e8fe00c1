/*
 * Feeds a value to an edit field one character at a time, asking the window's key filter about
 * each. The filter's verdict decides whether the character is taken, replaced or ends the input,
 * so values from the command line obey the same limits as typed ones.
 */
#include "fieldinput.h"

#include <QChar>
#include <qnamespace.h>

namespace app {

namespace {

// The Qt key code of a typed character: letters report their upper-case
// form, line breaks are the Return key.
int keyCode(char32_t character)
{
    if (character == U'\r' || character == U'\n')
        return Qt::Key_Return;
    // "a" and "A" both give the code of the A key; the filter gets the actual case through the
    // text argument.
    return int(QChar::toUpper(character));
}

} // namespace

bool typeInto(mainwindow::tfprojekt &window, const QString &control, forms::Edit &field, const QString &value)
{
    field.text.clear();
    for (qsizetype i = 0; i < value.size(); ++i) {
        char32_t character = value.at(i).unicode();
        QString text(value.at(i));
        // A character stored as two UTF-16 units is sent as one key, and the increment skips its
        // second half.
        if (value.at(i).isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            character = QChar::surrogateToUcs4(value.at(i), value.at(i + 1));
            text += value.at(++i);
        }
        const recording::KeyVerdict verdict = window.keyPress(control, keyCode(character), text, false);
        switch (verdict.action) {
        case recording::KeyVerdict::Pass:
            field.text += text;
            break;
        // With "." turned into ",", typing "1.5" leaves "1,5" in the field.
        case recording::KeyVerdict::Insert:
            field.text += verdict.insert;
            break;
        case recording::KeyVerdict::Swallow:
        case recording::KeyVerdict::MoveNext:
            return false;
        }
    }
    return true;
}

} // namespace app
