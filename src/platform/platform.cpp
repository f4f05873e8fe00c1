/*
 * Derives everything the decision dialog needs from a set of buttons: their order, their result
 * codes and the buttons for Enter and Esc. The plain notice is built on the same dialog, through
 * the Platform it is given.
 */
#include "platform.h"

namespace platform {

namespace {

// orderedButtons walks this table, so a button missing here would drop out of its result. For
// Cancel and Yes it returns Yes, then Cancel.
constexpr MsgButton kOrder[] = {
    MsgButton::Yes,   MsgButton::No,      MsgButton::OK,       MsgButton::Cancel, MsgButton::Abort, MsgButton::Retry,
    MsgButton::Ignore, MsgButton::All,    MsgButton::NoToAll,  MsgButton::YesToAll, MsgButton::Help, MsgButton::Close,
};

} // namespace

QList<MsgButton> orderedButtons(MsgButtons buttons)
{
    QList<MsgButton> result;
    for (MsgButton button : kOrder) {
        if (buttons.testFlag(button))
            result.append(button);
    }
    return result;
}

int buttonResult(MsgButton button)
{
    switch (button) {
    case MsgButton::Yes:
        return mrYes;
    case MsgButton::No:
        return mrNo;
    case MsgButton::OK:
        return mrOk;
    case MsgButton::Cancel:
        return mrCancel;
    case MsgButton::Abort:
        return mrAbort;
    case MsgButton::Retry:
        return mrRetry;
    case MsgButton::Ignore:
        return mrIgnore;
    case MsgButton::All:
        return mrAll;
    case MsgButton::NoToAll:
        return mrNoToAll;
    case MsgButton::YesToAll:
        return mrYesToAll;
    case MsgButton::Help:
        return mrHelp;
    case MsgButton::Close:
        return mrClose;
    }
    // Reached only with a value that is none of the listed buttons, such as several flags
    // combined.
    return mrNone;
}

std::optional<MsgButton> defaultButton(MsgButtons buttons)
{
    // The first match wins: a set of Yes, No and Retry gives Yes.
    for (MsgButton button : {MsgButton::OK, MsgButton::Yes, MsgButton::Retry}) {
        if (buttons.testFlag(button))
            return button;
    }
    return std::nullopt;
}

std::optional<MsgButton> escapeButton(MsgButtons buttons)
{
    // OK comes last, so Esc closes a box that has only OK, while Yes and No give No.
    for (MsgButton button : {MsgButton::Cancel, MsgButton::No, MsgButton::OK}) {
        if (buttons.testFlag(button))
            return button;
    }
    return std::nullopt;
}

void generalProblem(Platform &platform, const QString &message, MsgType type)
{
    platform.mymessagedlg(message, type, MsgButton::OK, {QStringLiteral("&Verstanden")},
                          QStringLiteral("Generelles Problem"));
}

} // namespace platform
