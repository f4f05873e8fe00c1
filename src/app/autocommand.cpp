/*
 * Shows or changes the settings of the automatic recording by filling the window's form and
 * pressing its save button. Without any option the loaded form is printed and nothing is saved.
 * Otherwise each given value is checked and put into its field, and one click at the end stores
 * the form, so an early return leaves the stored settings alone.
 */
#include "autocommand.h"

namespace app {

namespace {

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

// a caption without its "&" mark
QString plain(const QString &caption)
{
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

} // namespace

int runAuto(CommandSession &session)
{
    const CommandArguments &arguments = session.arguments();
    mainwindow::tfprojekt &window = session.window();
    forms::ProjektForm &form = session.form();
    // Has to come before the options are applied: a field without an option keeps what is loaded
    // here, and the click below saves it along with the changed ones.
    window.loadAutoSettings();

    // These are optionals, so being given is what counts: --off holds false and is still a change.
    const bool change = arguments.on || arguments.autoProject || arguments.autoText || arguments.uninterrupted;
    if (!change) {
        QTextStream &out = session.out();
        out << plain(form.cbAutolog.caption) << ": " << yesNo(form.cbAutolog.checked) << '\n';
        out << plain(form.cbAutologToggle.caption) << ": " << yesNo(form.cbAutologToggle.checked) << '\n';
        out << plain(form.edAutoProjekt.caption) << ": " << form.edAutoProjekt.text << '\n';
        out << plain(form.edAutoMinEintrag.caption) << ": " << form.edAutoMinEintrag.text << '\n';
        out.flush();
        return ExitDone;
    }

    // every value is checked before anything is written
    if (arguments.autoProject) {
        // The projects are needed only to look up a name; the other options do without this load.
        window.loadHeadless();
        if (session.ended())
            return ExitFailed;
        const QString listed = session.listedName(*arguments.autoProject);
        if (listed.isEmpty())
            return session.refuse(QStringLiteral("Das Projekt „") + *arguments.autoProject +
                                  QStringLiteral("“ gibt es nicht; die Einstellungen bleiben, wie sie sind."));
        // The field gets the name that the lookup returned, not the text as typed.
        form.edAutoProjekt.text = listed;
    }
    if (arguments.autoText) {
        // the field is one line, and a line break would end the stored value
        if (arguments.autoText->contains(QLatin1Char('\n')) || arguments.autoText->contains(QLatin1Char('\r')))
            return session.usage(badValue(QStringLiteral("--text"), *arguments.autoText,
                                          QStringLiteral("eine Zeile ohne Zeilenumbruch")));
        // A status comes back only when the value was not accepted; it then becomes the result of
        // the whole command.
        if (const std::optional<int> status =
                session.typeValue(QStringLiteral("--text"), QStringLiteral("edAutoMinEintrag"), form.edAutoMinEintrag,
                                  *arguments.autoText, CommandSession::Input::Line))
            return *status;
    }
    if (arguments.on)
        form.cbAutolog.checked = *arguments.on;
    if (arguments.uninterrupted)
        form.cbAutologToggle.checked = *arguments.uninterrupted;

    if (!window.btAutologKonfClick() || session.ended())
        return session.notDone(QStringLiteral("Die Einstellungen wurden nicht gespeichert."));
    // Built from the form rather than the arguments, so it also names settings that were not
    // given.
    return session.done(
        QStringLiteral("Automatische Erfassung gespeichert: ") +
        (form.cbAutolog.checked ? QStringLiteral("an") : QStringLiteral("aus")) + QStringLiteral(", Projekt „") +
        form.edAutoProjekt.text + QStringLiteral("“, ") +
        (form.cbAutologToggle.checked ? QStringLiteral("unterbrechungsfrei") : QStringLiteral("mit Unterbrechung")) +
        QStringLiteral(", Aufwandstext „") + form.edAutoMinEintrag.text + QStringLiteral("“."));
}

} // namespace app
