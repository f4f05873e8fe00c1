/*
 * Deletes one entry by driving the window's entry review: load the project, start the review, step
 * to the entry, press delete, end the review. Each step works on the state the previous one left
 * in the window, so the order is fixed. Success is read from the review state and its list, since
 * the click handlers return nothing.
 */
#include "deletecommand.h"

#include "records/stamp.h"

namespace app {

namespace {

const QString kQuestion = QStringLiteral("Sicher?\r\rKeine Wiederherstellung möglich!");

// The review ends without a marker entry; a review that changed nothing
// leaves the file untouched.
void endReview(CommandSession &session)
{
    if (!session.window().state().reviewMode)
        return;
    // The same button starts and ends a review, hence the guard above: pressed outside a review it
    // would start a new one. The box is cleared first because the handler runs on the next line.
    session.form().cbTestEntry.checked = false;
    session.window().btPruefenClick();
}

} // namespace

int runDelete(CommandSession &session)
{
    if (const std::optional<int> status = loadProject(session))
        return *status;
    const QString name = session.form().edProjektname.text;
    const QString stamp = *session.arguments().stamp;
    const QString notFound = QStringLiteral("Im Projekt „") + name +
                             QStringLiteral("“ gibt es keinen offenen Eintrag vom ") + records::stamptext(stamp) +
                             QLatin1Char('.');
    mainwindow::tfprojekt &window = session.window();

    window.btPruefenClick();
    // No review means either that a message was shown, which already tells the reason, or that
    // there is nothing to review, which is reported as not found.
    if (!window.state().reviewMode)
        return session.ended() ? int(ExitFailed) : session.refuse(notFound);
    session.form().cbTestEntry.checked = false;

    // step to the entry as the review's arrow does
    const QStringList &entries = window.reviewPart().entries();
    // Stays -1 when nothing matches. The "=" belongs to the compared prefix, so the stamp has to
    // be the whole key and not just its beginning.
    qsizetype index = -1;
    for (qsizetype i = 0; i < entries.size() && index < 0; ++i) {
        if (entries.at(i).startsWith(stamp + QLatin1Char('=')))
            index = i;
    }
    if (index < 0) {
        endReview(session);
        return session.refuse(notFound);
    }
    // One click per step; from position 0 an entry at index 2 takes two clicks.
    while (window.reviewPart().position() < index)
        window.btCheckDownClick();

    // The answer has to be in place before the click, because the question comes up inside the
    // handler.
    if (session.arguments().yes)
        session.platform().answer(kQuestion, platform::mrYes);
    const qsizetype before = entries.size();
    window.btCheckWegClick();
    // Deleted when the review closed itself or the list got shorter, say from 3 entries to 2. This
    // is worked out before endReview, which switches the review off and would make the first test
    // true every time.
    const bool deleted = !window.state().reviewMode || window.reviewPart().entries().size() < before;
    endReview(session);
    // the review's end could not be written: the start it left is reported
    if (window.state().reviewMode)
        return ExitFailed;
    if (!deleted) {
        // Looks for the question among the messages shown: if it came up without a prepared
        // answer, the hint about --yes is given. Otherwise the exit status alone is returned.
        for (const platform::ConsolePlatform::Shown &shown : session.platform().shown()) {
            if (shown.text == kQuestion && !shown.answeredByRule)
                return session.refuse(QStringLiteral("Mit --yes wird der Eintrag gelöscht."));
        }
        return ExitFailed;
    }
    return session.done(QStringLiteral("Eintrag vom ") + records::stamptext(stamp) + QStringLiteral(" aus „") + name +
                        QStringLiteral("“ gelöscht."));
}

} // namespace app
