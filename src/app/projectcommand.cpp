/*
 * Creates, changes or renames a project by filling the form of the tab "Projektdaten" and pressing
 * its save handler once. The name lookup and --rename choose one of three branches; each prepares
 * the form, has fillTab put the given options into it, and sets the line to print on success.
 * Session helpers return an exit status when a step is refused, and runProject passes it on at
 * once, so the save at the end runs only after every step succeeded. The branches that put a new
 * name into the form register the answer to the save's question before that save.
 */
#include "projectcommand.h"

#include "recording/keyfilters.h"
#include "records/memotext.h"
#include "records/projectpath.h"

namespace app {

namespace {

// Both the rename and the creation register their answer under this text; only the button differs,
// so the wording has to stay that of the question asked.
const QString kUnknownName = QStringLiteral("Der Projektname ist unbekannt.\r\rSoll ein neues Projekt  angelegt\r"
                                            "oder der Projektname geändert werden?");

// Lines given one per option; a line break inside a value starts a new line.
QString memoFromLines(const QStringList &values)
{
    // A blank value still counts as a line: should "" split into nothing, the values "A", "", "B"
    // give three lines with an empty one in the middle.
    QStringList lines;
    for (const QString &value : values) {
        const QStringList split = records::splitMemoLines(value);
        lines += split.isEmpty() ? QStringList{QString()} : split;
    }
    return records::joinMemoLines(lines);
}

// A name typed into edProjektname: the field takes only the characters its
// key filter lets through.
std::optional<int> checkName(CommandSession &session, const QString &option, const QString &name)
{
    bool removed = false;
    // Only the flag is used, not the filtered text: a name with a forbidden character is refused
    // instead of being shortened silently. A name that passes the filter but yields no file path
    // is refused as well.
    recording::filterProjectName(name, &removed);
    if (removed || records::namefilepath(session.folder(), name).isEmpty())
        return session.usage(badValue(option, name, QStringLiteral("nur Buchstaben, Ziffern, Leerzeichen und „-“")));
    return std::nullopt;
}

// Options that were not given leave their field as the caller prepared it, so the caller must load
// or reset the form first. On a refusal the fields set so far keep their new values, but
// runProject returns before saving.
std::optional<int> fillTab(CommandSession &session)
{
    const CommandArguments &args = session.arguments();
    forms::ProjektForm &form = session.form();

    // the switch first, as a user clicks it before typing the amounts: it
    // may swap the two amount fields
    if (args.fixed)
        session.window().projectDataPart().setFestpreis(*args.fixed);
    // The test is whether the option was given, not its value: a given false unchecks the box.
    if (args.timeOnly)
        form.cbBudgetTimeOnly.checked = *args.timeOnly;
    if (args.recordedOnly)
        form.cbBudgetFloat.checked = *args.recordedOnly;
    if (args.unitIndex)
        form.cbTeiler.itemIndex = *args.unitIndex;
    if (args.address)
        form.mAnschrift.text = memoFromLines(*args.address);
    if (args.description)
        form.mNotizen.text = memoFromLines(*args.description);

    using Input = CommandSession::Input;
    struct Typed final
    {
        // References into the arguments and the form; the table lives only for this call.
        const std::optional<QString> &value;
        const char16_t *option;
        const char16_t *control;
        forms::Edit &field;
        Input input;
    };
    const Typed typed[] = {
        {args.email, u"--email", u"edEMailAdresse", form.edEMailAdresse, Input::Line},
        {args.phone, u"--phone", u"edTelefon", form.edTelefon, Input::Line},
        {args.salutation, u"--salutation", u"edBriefanrede", form.edBriefanrede, Input::Line},
        {args.order, u"--order", u"edAuftrag", form.edAuftrag, Input::Line},
        {args.rate, u"--rate", u"edSatz", form.edSatz, Input::Amount},
        {args.budget, u"--budget", u"edBudget", form.edBudget, Input::Amount},
    };
    for (const Typed &t : typed) {
        // A given but empty value is not skipped; it goes through typeValue like any other.
        if (!t.value)
            continue;
        if (const std::optional<int> status = session.typeValue(
                QString::fromUtf16(t.option), QString::fromUtf16(t.control), t.field, *t.value, t.input))
            return status;
    }
    return std::nullopt;
}

} // namespace

int runProject(CommandSession &session)
{
    const CommandArguments &args = session.arguments();
    mainwindow::tfprojekt &window = session.window();
    forms::ProjektForm &form = session.form();
    window.loadHeadless();

    // The lookup also matches a name that differs only in case, so "haus" changes a listed "Haus"
    // instead of creating a second project.
    const QString listed = session.listedName(args.name);
    QString finalName;
    QString doneLine;
    if (args.rename) {
        if (listed.isEmpty())
            return session.refuse(QStringLiteral("Das Projekt „") + args.name + QStringLiteral("“ gibt es nicht."));
        // Checked before the project is loaded, so a bad new name ends the run with the form still
        // untouched.
        if (const std::optional<int> status = checkName(session, QStringLiteral("--rename"), *args.rename))
            return *status;
        if (const std::optional<int> status = session.selectListed(listed))
            return *status;
        if (const std::optional<int> status = fillTab(session))
            return *status;
        // Set after selectListed, which loads the project and with it the stored name.
        form.edProjektname.text = *args.rename;
        session.platform().answer(kUnknownName, platform::mrNo); // "Nur &Projektname"
        // the save drops blanks at either end, as the file's reader would
        finalName = args.rename->trimmed();
        doneLine = QStringLiteral("Projekt „") + listed + QStringLiteral("“ umbenannt in „") + finalName +
                   QStringLiteral("“.");
    } else if (!listed.isEmpty()) {
        if (const std::optional<int> status = session.selectListed(listed))
            return *status;
        if (const std::optional<int> status = fillTab(session))
            return *status;
        // Taken from the loaded form, since args.name may differ in case. The name stays as it is,
        // so no answer is registered here.
        finalName = form.edProjektname.text;
        doneLine = QStringLiteral("Projektdaten von „") + finalName + QStringLiteral("“ gespeichert.");
    } else {
        // The name comes before the folders: a refused one leaves no new data folder behind.
        if (const std::optional<int> status = checkName(session, QStringLiteral("NAME"), args.name))
            return *status;
        if (const std::optional<int> status = makeDataFolders(session))
            return *status;
        window.keyNeuesProjektExecute();
        // the window keeps the description shown for the next project; here
        // nobody sees it, so a new project starts without one
        form.mNotizen.text.clear();
        // Runs after the reset and the clearing above, which would otherwise wipe a given
        // --description.
        if (const std::optional<int> status = fillTab(session))
            return *status;
        form.edProjektname.text = args.name;
        session.platform().answer(kUnknownName, platform::mrYes); // "&Neues Projekt"
        finalName = args.name.trimmed();
        doneLine = QStringLiteral("Projekt „") + finalName + QStringLiteral("“ angelegt.");
    }

    // The one save for all three branches; doneLine is printed only when it reports success.
    if (!window.projectDataPart().btdatensichernclick())
        return session.notDone(QStringLiteral("Die Projektdaten von „") + finalName +
                               QStringLiteral("“ wurden nicht gespeichert."));
    return session.done(doneLine);
}

} // namespace app
