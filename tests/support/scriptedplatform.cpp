/*
 * Answers dialogs, timers, window calls and the clock from values a test sets beforehand, and
 * records what was asked. Messages take from answers and the dialog from dialogActions, both from
 * the front, so a test must queue replies in the order of the questions. unanswered counts the
 * questions that found no reply and ended as cancelled.
 */
#include "scriptedplatform.h"

#include "recording/tfzeitstellen.h"
#include "records/stamp.h"

#include <QDir>

ScriptedPlatform::ScriptedPlatform()
    : clock(QDate(2024, 3, 11), QTime(9, 15, 0))
    , temp(QDir::tempPath())
{
}

void ScriptedPlatform::setNow(const QString &stamp)
{
    // The present clock is the fallback, so an unreadable stamp leaves the time unchanged.
    clock = records::stamptodate(stamp, clock);
}

QStringList ScriptedPlatform::messageTexts() const
{
    QStringList texts;
    for (const Message &m : messages)
        texts.append(m.text);
    return texts;
}

int ScriptedPlatform::mymessagedlg(const QString &message, platform::MsgType type, platform::MsgButtons buttons,
                                   const QStringList &captions, const QString &caption)
{
    Message m{message, type, buttons, captions, caption, platform::mrCancel};
    const QList<platform::MsgButton> ordered = platform::orderedButtons(buttons);
    if (!answers.isEmpty()) {
        m.result = answers.takeFirst();
    } else if (ordered.size() == 1) {
        // A message with a single button leaves no choice, so it answers itself and does not count
        // as unanswered.
        m.result = platform::buttonResult(ordered.first());
    } else {
        ++unanswered;
        m.result = platform::mrCancel;
    }
    messages.append(m);
    return m.result;
}

void ScriptedPlatform::setTaskbarProgress(platform::TaskbarState state, int value, int maximum)
{
    taskbarState = state;
    taskbarValue = value;
    taskbarMaximum = maximum;
}

void ScriptedPlatform::singleShot(int milliseconds, std::function<void()> action)
{
    timers.append({milliseconds, std::move(action)});
}

void ScriptedPlatform::placeWindow(const QRect &rect)
{
    window = rect;
    centred = false;
}

void ScriptedPlatform::centreWindow(const QSize &size)
{
    // A desktop of 1920 x 1080 and a size of 800 x 600 give the corner (560, 240).
    window = QRect(QPoint((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2), size);
    centred = true;
}

void ScriptedPlatform::fireTimers()
{
    // The list is emptied before the actions run, so a timer started by an action waits for the
    // next call instead of changing the list being walked.
    const auto pending = std::exchange(timers, {});
    for (const auto &timer : pending)
        timer.second();
}

QString ScriptedPlatform::makePrivateFolder()
{
    if (noPrivateFolder)
        return {};
    const QString path = temp + QStringLiteral("/private-") + QString::number(privateFolders.size() + 1);
    if (!QDir().mkpath(path))
        return {};
    privateFolders.append(path);
    return path;
}

int ScriptedPlatform::showZeitstellen(recording::TfZeitstellen &dialog)
{
    dialogCaptions.append(dialog.form().caption);
    if (dialogActions.isEmpty()) {
        ++unanswered;
        return platform::mrCancel;
    }
    dialogActions.takeFirst()(dialog);
    // an action that leaves the dialog open ends as a closed window
    return dialog.modalResult() == 0 ? platform::mrCancel : dialog.modalResult();
}

int ScriptedPlatform::systemMessage(const QString &message, platform::MsgType type, platform::MsgButtons buttons,
                                    platform::MsgButton defaultButton)
{
    Message m{message, type, buttons, {}, {}, platform::mrCancel};
    if (!answers.isEmpty()) {
        m.result = answers.takeFirst();
    } else {
        // Unlike mymessagedlg, this counts even a single-button message without a prepared answer;
        // the result stays mrCancel.
        ++unanswered;
    }
    systemMessages.append(m);
    systemDefaults.append(defaultButton);
    return m.result;
}
