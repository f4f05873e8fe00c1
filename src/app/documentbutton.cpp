/*
 * The shared steps of the commands that produce a document: set the report boxes, pick a stored
 * document, press the button. All three act on the session's one form, so what is set or selected
 * earlier is what the button's handler finds. An empty optional means go on; a value is the exit
 * status to return at once.
 */
#include "documentbutton.h"

#include "documents/reportcheck.h"

#include <QDir>
#include <QFileInfo>

namespace app {

std::optional<int> setReportOptions(CommandSession &session)
{
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();
    // The first refusal is kept and the later boxes are then left alone, so its status is the one
    // returned.
    std::optional<int> status = setOption(session, form.ckGruppieren, args.group, QStringLiteral("--group"));
    if (!status)
        status = setOption(session, form.cbStatusAll, args.withUnbilled, QStringLiteral("--with-unbilled"));
    if (!status)
        status = setOption(session, form.cbStatusKopf, args.head, QStringLiteral("--head"));
    if (!status && args.until) {
        status = setOption(session, form.ckDateLimit, true, QStringLiteral("--until"),
                           &mainwindow::tfprojekt::ckDateLimitClick);
        // Set after the box's handler has run, so the handler cannot replace the date asked for.
        form.DatePicker.date = *args.until;
    }
    return status;
}

std::optional<int> selectDocument(CommandSession &session, const QString &item)
{
    forms::ProjektForm &form = session.form();
    const qsizetype index = form.cbAbgerechnet.items.indexOf(item);
    // Index 0 is the entry for a new document and -1 means not found; neither is a stored one, so
    // both are refused.
    if (index < 1)
        return session.refuse(QStringLiteral("Das Dokument „") + item +
                              QStringLiteral("“ steht nicht in der Dokumentliste des Projekts."));
    form.cbAbgerechnet.itemIndex = int(index);
    // Called once the index is set, so the handler sees the new selection.
    session.window().cbabgerechnetchange();
    return std::nullopt;
}

int pressDocumentButton(CommandSession &session, QString (mainwindow::tfprojekt::*button)(), const QString &what)
{
    if (session.arguments().yes)
        session.platform().answer(documents::runningRecordingQuestion(), platform::mrYes);
    // An empty path is the handler's sign that no document came out; the messages shown then
    // decide whether the --yes hint applies.
    const QString path = (session.window().*button)();
    if (path.isEmpty()) {
        for (const platform::ConsolePlatform::Shown &shown : session.platform().shown()) {
            if (shown.text == documents::runningRecordingQuestion() && !shown.answeredByRule)
                return session.refuse(QStringLiteral("Mit --yes wird ") + what +
                                      QStringLiteral(" ohne die laufende Erfassung erstellt."));
        }
        return ExitFailed;
    }
    session.out() << QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()) << '\n';
    session.out().flush();
    return ExitDone;
}

} // namespace app
