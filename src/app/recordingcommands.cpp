/*
 * Starts and stops recordings and saves notes by calling the button handlers of the headless
 * window. Each command first loads the project into the form and refuses whatever does not fit its
 * state, because the handlers act on what the form holds. For stop and note, prepareInput checks
 * the options into a RecordingInput, and fillRecordingTab copies them into the tab only when all
 * have passed. Start and note also refuse a time stamp that the project file already uses. After a
 * save, the stamp it returns is compared with the expected one to tell success from failure.
 */
#include "recordingcommands.h"

#include "records/durationtext.h"
#include "records/inifile.h"
#include "records/memotext.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "records/stamp.h"

namespace app {

namespace {

const QString &kErfasst = records::keys::erfasst;
const QString &kStatus = records::keys::status;
const QString &kActive = records::keys::active;

// The path comes from the name field of the form, so this gives the right file only after
// openProject has loaded the project.
records::IniFile projectFile(CommandSession &session)
{
    return records::IniFile::openProject(records::namefilepath(session.folder(), session.form().edProjektname.text));
}

QString quoted(const QString &name)
{
    return QStringLiteral("„") + name + QStringLiteral("“");
}

// An entry is keyed by its start stamp: a second one in the same second
// would overwrite the first, or the running recording's buffer.
std::optional<int> refuseTakenStamp(CommandSession &session, const QString &stamp, const QString &hint)
{
    // Two places are searched: the keys of the stored entries and the stamp noted as active. A
    // missing active value reads as empty and so matches no real stamp.
    const records::IniFile file = projectFile(session);
    if (!file.valueExists(kErfasst, stamp) && file.readString(kStatus, kActive, QString()) != stamp)
        return std::nullopt;
    return session.refuse(QStringLiteral("Unter dem Zeitstempel ") + records::stamptext(stamp) +
                          QStringLiteral(" ist schon ein Eintrag gespeichert.\n") + hint);
}

// What the options put into the recording tab, checked before any handler
// writes, so that a value the window would refuse leaves the file alone.
struct RecordingInput final
{
    // The lines of all --text options joined into one memo text.
    QString text;
    // Index into the items of cbCategory; without a value the selection in the tab stays.
    std::optional<int> categoryIndex;
    // The text typeValue left in its field, which is not necessarily the raw argument; the same
    // holds for count.
    std::optional<QString> cost;
    std::optional<QString> count;
    // Can only switch the box on: false means that the option was not given, not that the box is
    // to be cleared.
    bool unbilled = false;
};

// The category item whose letter matches, ignoring case; the empty first
// item is no category.
std::optional<int> findCategory(CommandSession &session, const QString &letter, RecordingInput *input)
{
    // Returns an empty optional on a match, with the index stored in input, and otherwise the
    // status of the refusal. With the items "", "Beratung" and "Reise", the letter "r" passes over
    // index 1 and stores 2.
    const forms::ComboBox &box = session.form().cbCategory;
    QStringList known;
    for (qsizetype i = 1; i < box.items.size(); ++i) {
        const QString &item = box.items.at(i);
        if (item.isEmpty())
            continue;
        // Only first characters are compared, so a whole word works like its first letter, and of
        // two items with the same initial the earlier one wins. letter must not be empty, as at(0)
        // needs a character.
        if (item.at(0).toUpper() == letter.at(0).toUpper()) {
            input->categoryIndex = int(i);
            return std::nullopt;
        }
        known.append(item);
    }
    // A match would have returned from the loop, so known now holds every non-empty item after the
    // first and can serve as the list of choices.
    if (known.isEmpty())
        return session.refuse(QStringLiteral("Die Kategorie „") + letter +
                              QStringLiteral("“ gibt es nicht: Es sind keine Kategorien eingerichtet."));
    return session.refuse(QStringLiteral("Die Kategorie „") + letter + QStringLiteral("“ gibt es nicht.\nVorhanden: ") +
                          known.join(QStringLiteral(", ")));
}

// Reads the options without changing the form's recording tab. The first refusal ends it and may
// leave input partly filled, so callers must drop input whenever a status comes back.
std::optional<int> prepareInput(CommandSession &session, RecordingInput *input)
{
    const CommandArguments &args = session.arguments();

    QStringList paragraphs;
    for (const QString &text : args.texts) {
        const QStringList lines = records::splitMemoLines(text);
        // A text that splits into no lines counts as one blank line, so it can separate two
        // paragraphs.
        paragraphs += lines.isEmpty() ? QStringList{QString()} : lines;
    }
    input->text = records::joinMemoLines(paragraphs);

    if (args.category) {
        if (const std::optional<int> status = findCategory(session, *args.category, input))
            return status;
    }
    if (args.cost) {
        // A scratch field takes the typing instead of edAufwand. If a later option is refused, the
        // tab still shows its old cost.
        forms::Edit typed;
        if (const std::optional<int> status = session.typeValue(QStringLiteral("--cost"), QStringLiteral("edAufwand"),
                                                                typed, *args.cost, CommandSession::Input::Amount))
            return status;
        input->cost = typed.text;
    }
    if (args.count) {
        // Again a field of its own, for the same reason; the real edStk is written in
        // fillRecordingTab.
        forms::Edit typed;
        if (const std::optional<int> status = session.typeValue(QStringLiteral("--count"), QStringLiteral("edStk"),
                                                                typed, *args.count, CommandSession::Input::Count))
            return status;
        input->count = typed.text;
    }
    input->unbilled = args.unbilled;
    return std::nullopt;
}

// Options not given keep what the tab holds.
void fillRecordingTab(forms::ProjektForm &form, const RecordingInput &input)
{
    // Assigned without a test, unlike the fields below: the text of the command replaces whatever
    // the tab showed, including text loaded with a running recording.
    form.mErfassung.text = input.text;
    if (input.categoryIndex)
        form.cbCategory.itemIndex = *input.categoryIndex;
    if (input.cost)
        form.edAufwand.text = *input.cost;
    if (input.count)
        form.edStk.text = *input.count;
    if (input.unbilled)
        form.cbOhneBerechnung.checked = true;
}

} // namespace

// Lists the projects and loads the named one into the tabs; a status when
// the command ends here.
static std::optional<int> openProject(CommandSession &session)
{
    // The commands read the project name, the running state and the start from the form, so this
    // has to come before all of those reads.
    session.window().loadHeadless(session.arguments().name);
    return session.selectListed(session.arguments().name);
}

int runStart(CommandSession &session)
{
    mainwindow::tfprojekt &window = session.window();
    // The --at value is checked before the project is loaded, so a bad one ends the command early.
    if (const std::optional<int> status = session.checkAt(QStringLiteral("Der Start")))
        return *status;
    if (const std::optional<int> status = openProject(session))
        return *status;

    const forms::ProjektForm &form = session.form();
    const QString project = form.edProjektname.text;
    // the window's button would stop a running recording
    if (window.state().recordingShown)
        return session.refuse(QStringLiteral("Auf dem Projekt ") + quoted(project) +
                              QStringLiteral(" läuft bereits eine Erfassung (Start ") +
                              records::stamptext(form.edStart.text) + QStringLiteral(").\nSie läuft weiter."));
    // Taken once, so that the stamp checked against the file is also the one reported.
    const QString start = session.nowstamp();
    if (const std::optional<int> status =
            refuseTakenStamp(session, start, QStringLiteral("Bitte einen anderen Startzeitpunkt wählen (--at).")))
        return *status;

    // Reached only with no recording shown, so the button's click can mean nothing but a start.
    if (!window.recordingPart().btgoclick())
        return session.notDone(QStringLiteral("Die Erfassung wurde nicht gestartet."));
    return session.done(QStringLiteral("Erfassung auf ") + quoted(project) + QStringLiteral(" gestartet: ") +
                        records::stamptext(start) + QLatin1Char('.'));
}

int runStop(CommandSession &session)
{
    mainwindow::tfprojekt &window = session.window();
    if (const std::optional<int> status = session.checkAt(QStringLiteral("Der Stopp")))
        return *status;
    if (const std::optional<int> status = openProject(session))
        return *status;

    const forms::ProjektForm &form = session.form();
    const QString project = form.edProjektname.text;
    if (!window.state().recordingShown)
        return session.refuse(QStringLiteral("Auf dem Projekt ") + quoted(project) +
                              QStringLiteral(" läuft keine Erfassung."));
    // A copy, because form refers to the live form, which the handlers below may change; the start
    // is needed afterwards for the comparison and the message.
    const QString start = form.edStart.text;
    // without a valid start the save would keep the text as a note and
    // leave the recording running
    if (records::stampcheck(start) != records::StampValid)
        return session.refuse(QStringLiteral("Die laufende Erfassung auf ") + quoted(project) +
                              QStringLiteral(" hat keinen gültigen Start („") + start +
                              QStringLiteral("“).\nBitte im Fenster prüfen."));
    // The stamps are compared as text, which relies on their sorting in time order; the start has
    // passed stampcheck by then. A stop equal to the start is accepted.
    const QString stop = session.nowstamp();
    // an entry is never stored with its stop before its start
    if (stop < start)
        return session.refuse(QStringLiteral("Der Stopp ") + records::stamptext(stop) +
                              QStringLiteral(" liegt vor dem Start der Erfassung ") + records::stamptext(start) +
                              QStringLiteral("."));

    // Checked while the recording still runs: a refused category or amount returns before the
    // button is pressed, and the recording goes on.
    RecordingInput input;
    if (const std::optional<int> status = prepareInput(session, &input))
        return *status;
    // The tab must be filled before the save reads it. Below, btgoclick stops the recording, and
    // the save is called only if that succeeded, since || skips its right side otherwise.
    fillRecordingTab(session.form(), input);
    // the save ends the running recording only when its start is kept
    if (!window.recordingPart().btgoclick() || window.recordingPart().bterfassungspeichernclick() != start)
        return session.notDone(QStringLiteral("Die Erfassung wurde nicht gespeichert."));
    // Built from the copies made before the save. The duration is the span in minutes between the
    // two stamps, turned into text.
    return session.done(
        QStringLiteral("Erfassung auf ") + quoted(project) + QStringLiteral(" gespeichert: ") +
        records::stamptext(start) + QStringLiteral(" bis ") + records::stamptext(stop) + QStringLiteral(", Dauer ") +
        records::durationtext(double(records::stampminutes(start, stop, session.now())), true) + QLatin1Char('.'));
}

int runNote(CommandSession &session)
{
    mainwindow::tfprojekt &window = session.window();
    if (const std::optional<int> status = openProject(session))
        return *status;

    const QString project = session.form().edProjektname.text;
    // The entry is expected under exactly this stamp: it is checked against the file here and
    // compared with the result of the save below.
    const QString stamp = session.nowstamp();
    if (const std::optional<int> status =
            refuseTakenStamp(session, stamp, QStringLiteral("Bitte eine Sekunde später nochmal versuchen.")))
        return *status;
    // Done before keyNeueErfassungExecute, so that a refused option returns while a running
    // recording is still in the tab.
    RecordingInput input;
    if (const std::optional<int> status = prepareInput(session, &input))
        return *status;

    // beside a running recording: the manual extra entry (Ctrl+N), which
    // parks the recording's data and empties the tab
    const bool running = window.state().recordingShown;
    // Copied now, because the extra entry empties the tab and the closing message still names this
    // start.
    const QString runningStart = session.form().edStart.text;
    if (running && !window.recordingPart().keyNeueErfassungExecute())
        return session.notDone(QStringLiteral("Der Eintrag wurde nicht gespeichert."));
    // Must follow the extra entry, which would otherwise wipe the values just filled in.
    fillRecordingTab(session.form(), input);

    if (window.recordingPart().bterfassungspeichernclick() != stamp)
        return session.notDone(QStringLiteral("Der Eintrag wurde nicht gespeichert."));

    // Cost and count are named only if given. With 12,50 and 3, and a recording running, the line
    // goes on with ", Kosten 12,50 €, Stk. 3" and then says since when the recording runs.
    QString line =
        QStringLiteral("Notiz auf ") + quoted(project) + QStringLiteral(" gespeichert: ") + records::stamptext(stamp);
    if (input.cost)
        line += QStringLiteral(", Kosten ") + *input.cost + QStringLiteral(" €");
    if (input.count)
        line += QStringLiteral(", Stk. ") + *input.count;
    if (running)
        line += QStringLiteral("; die Erfassung seit ") + records::stamptext(runningStart) +
                QStringLiteral(" läuft weiter");
    return session.done(line + QLatin1Char('.'));
}

} // namespace app
