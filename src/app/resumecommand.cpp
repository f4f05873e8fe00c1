/*
 * Resumes the last entry of a project through the window's resume button and reports the outcome
 * in one line. The button's questions are answered in advance from the options, so that the
 * command can run without a user. What happens next depends on the outcome the button returns: a
 * merge is finished at once, taken text must still be parked, and a loaded entry needs a further
 * press of Start.
 */
#include "resumecommand.h"

#include "recording/resume.h"
#include "records/stamp.h"

namespace app {

namespace {

// the question of Start with a filled Start field, answered "&Fortsetzen"
const QString kStartQuestion =
    QStringLiteral("Aktuelle Erfassung\r\r• unterbrechungsfrei »fortsetzen«,\r• Startzeit »ändern« und Pause "
                   "abziehen\r• oder einen »Neueintrag« anlegen ?");

QString quotedName(const QString &name)
{
    return QStringLiteral("„") + name + QStringLiteral("“");
}

} // namespace

int runResume(CommandSession &session)
{
    mainwindow::tfprojekt &window = session.window();
    const CommandArguments &args = session.arguments();
    window.loadHeadless();
    // loadHeadless returns no status, so the session is asked whether it has ended before the
    // project is selected.
    if (session.ended())
        return ExitFailed;
    if (const std::optional<int> status = session.selectListed(args.name))
        return *status;

    const forms::ProjektForm &form = session.form();
    const QString project = form.edProjektname.text;
    const bool running = window.state().recordingShown;
    const QString runningStart = form.edStart.text;
    // The offered entry, the running state and the start are read before the button is pressed,
    // because the press can change the form and the messages still need the old values.
    const std::optional<recording::ResumeEntry> offered = window.resumePart().offeredEntry();

    if (running && offered) {
        // Without an option the command ends here, before the button has changed anything. The
        // question is copied for the output, since replace works in place, and its \r breaks
        // become \n for the terminal.
        const QString question = recording::resumeRunningQuestion(*offered);
        if (!args.merge && !args.takeText)
            return session.refuse(QString(question).replace(QLatin1Char('\r'), QLatin1Char('\n')) +
                                  QStringLiteral("\nBitte --merge (»fortsetzen«) oder --take-text (»übernehmen«) "
                                                 "angeben."));
        // mrNo stands for taking the text. Were both options set, merging would win.
        session.platform().answer(question, args.merge ? platform::mrYes : platform::mrNo);
    }

    // The first two cases read offered without a test, so they rely on being returned only when an
    // entry was offered.
    switch (window.btcontinueclick()) {
    case recording::ResumeOutcome::Merged:
        // The start is read from the form after the press and so shows the merged start, not the
        // one kept in runningStart.
        return session.done(QStringLiteral("Laufende Erfassung auf ") + quotedName(project) +
                            QStringLiteral(" mit dem Eintrag vom ") + records::stamptext(offered->start) +
                            QStringLiteral(" zusammengeführt; sie läuft jetzt seit ") +
                            records::stamptext(form.edStart.text) + QLatin1Char('.'));
    case recording::ResumeOutcome::TextTaken:
        // the window keeps the taken text in the tab until the recording is
        // parked; the command parks it at once
        if (!window.recordingPart().bufferrecording(project))
            return session.notDone(QStringLiteral("Der Text wurde nicht übernommen."));
        return session.done(QStringLiteral("Text des Eintrags vom ") + records::stamptext(offered->start) +
                            QStringLiteral(" in die laufende Erfassung auf ") + quotedName(project) +
                            QStringLiteral(" (seit ") + records::stamptext(runningStart) +
                            QStringLiteral(") übernommen."));
    case recording::ResumeOutcome::Loaded:
        // Loading has filled the Start field, which makes Start ask this question; the answer must
        // be registered before the press.
        session.platform().answer(kStartQuestion, platform::mrYes);
        if (!window.recordingPart().btgoclick())
            return session.notDone(QStringLiteral("Die Erfassung wurde nicht wiederaufgenommen."));
        return session.done(QStringLiteral("Eintrag vom ") + records::stamptext(form.edStart.text) +
                            QStringLiteral(" auf ") + quotedName(project) +
                            QStringLiteral(" wiederaufgenommen; die Erfassung läuft wieder seit seinem Start."));
    case recording::ResumeOutcome::Nothing:
        // Leaves the switch for the failure message at the end.
        break;
    }
    return session.notDone(QStringLiteral("Es wurde nichts wiederaufgenommen."));
}

} // namespace app
