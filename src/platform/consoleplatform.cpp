#include "consoleplatform.h"

#include "privatefolder.h"

#include <QDir>

namespace platform {

ConsolePlatform::ConsolePlatform(QTextStream &messages) : m_messages(messages) {}

void ConsolePlatform::answer(const QString &message, int result)
{
    m_rules.append(Rule{message, result});
}

bool ConsolePlatform::failed() const
{
    for (const Shown &s : m_shown) {
        if (s.question ? !s.answeredByRule : (s.type == MsgType::Warning || s.type == MsgType::Error))
            return true;
    }
    return false;
}

int ConsolePlatform::mymessagedlg(const QString &message, MsgType type, MsgButtons buttons, const QStringList &captions,
                                  const QString &caption)
{
    Q_UNUSED(captions)
    Shown shown{message, type, caption, mrCancel, false, false};
    const QList<MsgButton> ordered = orderedButtons(buttons);
    shown.question = ordered.size() > 1;

    if (!shown.question) {
        // a notice: the user would read it and press its only button
        print(message);
        shown.result = ordered.isEmpty() ? mrCancel : buttonResult(ordered.first());
    } else {
        for (const Rule &rule : std::as_const(m_rules)) {
            if (rule.message == message) {
                shown.result = rule.result;
                shown.answeredByRule = true;
                break;
            }
        }
        if (!shown.answeredByRule) {
            // nobody is there to answer: closing the dialog is the safe choice
            print(QStringLiteral("Unerwartete Rückfrage, abgebrochen:\n") + message);
            shown.result = mrCancel;
        }
    }
    m_shown.append(shown);
    return shown.result;
}

int ConsolePlatform::systemMessage(const QString &message, MsgType type, MsgButtons buttons, MsgButton defaultButton)
{
    Q_UNUSED(defaultButton)
    return mymessagedlg(message, type, buttons, {}, QString());
}

QDateTime ConsolePlatform::now()
{
    // the one place where the command line reads the real clock
    return m_fixedNow ? *m_fixedNow : QDateTime::currentDateTime();
}

QString ConsolePlatform::tempFolder()
{
    return QDir::tempPath();
}

QString ConsolePlatform::makePrivateFolder()
{
    return createPrivateFolder(userRunFolder());
}

void ConsolePlatform::print(const QString &text)
{
    // the program breaks its messages with CR; a terminal wants LF
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_messages << lines << '\n';
    m_messages.flush();
}

} // namespace platform
