/*
 * Turns the words of the command line into one CommandArguments or an error text, and builds the
 * usage texts. parseArguments finds the command, sorts the remaining words into flags, option
 * values and positional words with the help of the option table, and only then checks and copies
 * them, so the order of different options does not matter. The first error ends the parse. The
 * option table decides what is accepted and the synopses what is shown; they are separate lists,
 * so a new option belongs in both.
 */
#include "commandarguments.h"

#include "records/stamp.h"

#include <QHash>
#include <QSet>

namespace app {

namespace {

using Command = CommandArguments::Command;

// How an option takes its words. A Flag stands alone, and giving it twice changes nothing. A Value
// takes the next word and may be given once. A Repeated option takes the next word each time and
// keeps the values in the order given.
enum class Kind
{
    Flag,
    Value,
    Repeated
};

// One row of the option table. A name may stand in several rows with different kinds, as --text
// does, provided that no command is in two of them: findOption takes the first row that fits.
struct Option final
{
    const char16_t *name;
    Kind kind;
    QList<Command> commands;
};

const QList<Option> &options()
{
    // Built on the first call and kept until the program ends, so the pointers that findOption
    // hands out stay valid.
    static const QList<Option> list = {
        {u"--at", Kind::Value, {Command::Start, Command::Stop}},
        {u"--text", Kind::Repeated, {Command::Stop, Command::Note}},
        {u"--category", Kind::Value, {Command::Stop, Command::Note}},
        {u"--cost", Kind::Value, {Command::Stop, Command::Note}},
        {u"--count", Kind::Value, {Command::Stop, Command::Note}},
        {u"--unbilled", Kind::Flag, {Command::Stop}},
        {u"--rename", Kind::Value, {Command::Project}},
        {u"--address", Kind::Repeated, {Command::Project}},
        {u"--email", Kind::Value, {Command::Project}},
        {u"--phone", Kind::Value, {Command::Project}},
        {u"--salutation", Kind::Value, {Command::Project}},
        {u"--order", Kind::Value, {Command::Project}},
        {u"--rate", Kind::Value, {Command::Project}},
        {u"--budget", Kind::Value, {Command::Project}},
        {u"--unit", Kind::Value, {Command::Project}},
        {u"--fixed", Kind::Flag, {Command::Project}},
        {u"--no-fixed", Kind::Flag, {Command::Project}},
        {u"--time-only", Kind::Flag, {Command::Project}},
        {u"--no-time-only", Kind::Flag, {Command::Project}},
        {u"--recorded-only", Kind::Flag, {Command::Project}},
        {u"--no-recorded-only", Kind::Flag, {Command::Project}},
        {u"--description", Kind::Repeated, {Command::Project}},
        {u"--new", Kind::Flag, {Command::Invoice}},
        {u"--offer", Kind::Flag, {Command::Invoice}},
        {u"--reprint", Kind::Value, {Command::Invoice}},
        {u"--until", Kind::Value, {Command::Invoice, Command::Report, Command::Expenses, Command::Export}},
        {u"--group", Kind::Flag, {Command::Invoice, Command::Report, Command::Expenses, Command::Export}},
        {u"--with-unbilled", Kind::Flag, {Command::Invoice, Command::Report, Command::Export}},
        {u"--summed", Kind::Flag, {Command::Invoice}},
        {u"--paid", Kind::Flag, {Command::Invoice}},
        {u"--no-rate-text", Kind::Flag, {Command::Invoice}},
        {u"--net", Kind::Flag, {Command::Invoice}},
        {u"--description", Kind::Flag, {Command::Invoice}},
        {u"--description-only", Kind::Flag, {Command::Invoice}},
        {u"--title", Kind::Value, {Command::Invoice}},
        {u"--update-description", Kind::Flag, {Command::Invoice}},
        {u"--replace", Kind::Flag, {Command::Invoice}},
        {u"--yes", Kind::Flag, {Command::Invoice, Command::Report, Command::Expenses, Command::Export}},
        {u"--head", Kind::Flag, {Command::Report, Command::Export}},
        {u"--document", Kind::Value, {Command::Expenses}},
        // resume
        {u"--merge", Kind::Flag, {Command::Resume}},
        {u"--take-text", Kind::Flag, {Command::Resume}},
        // entry review
        {u"--yes", Kind::Flag, {Command::Delete}},
        // autostart, auto
        {u"--on", Kind::Flag, {Command::Autostart, Command::Auto}},
        {u"--off", Kind::Flag, {Command::Autostart, Command::Auto}},
        {u"--project", Kind::Value, {Command::Auto}},
        {u"--text", Kind::Value, {Command::Auto}},
        {u"--uninterrupted", Kind::Flag, {Command::Auto}},
        {u"--interrupted", Kind::Flag, {Command::Auto}},
    };
    return list;
}

// The option `name` of `command` (an option may mean different things to
// different commands, as --description does).
const Option *findOption(const QString &name, Command command)
{
    // The whole word is compared, so neither a shortened name nor "--rate=61,00" is found; a value
    // has to be a word of its own.
    for (const Option &option : options()) {
        if (name == QStringView(option.name) && option.commands.contains(command))
            return &option;
    }
    return nullptr;
}

std::optional<Command> findCommand(const QString &word)
{
    // Help is recognised only as the first word. In "status --help" the option is unknown, and in
    // "status -h" the "-h" is taken as the project name, because it does not begin with two
    // dashes.
    static const QHash<QString, Command> commands = {
        {QStringLiteral("projects"), Command::Projects},
        {QStringLiteral("start"), Command::Start},
        {QStringLiteral("stop"), Command::Stop},
        {QStringLiteral("note"), Command::Note},
        {QStringLiteral("config"), Command::Config},
        {QStringLiteral("project"), Command::Project},
        {QStringLiteral("status"), Command::Status},
        {QStringLiteral("help"), Command::Help},
        {QStringLiteral("documents"), Command::Documents},
        {QStringLiteral("invoice"), Command::Invoice},
        {QStringLiteral("report"), Command::Report},
        {QStringLiteral("export"), Command::Export},
        {QStringLiteral("expenses"), Command::Expenses},
        {QStringLiteral("resume"), Command::Resume},
        {QStringLiteral("autostart"), Command::Autostart},
        {QStringLiteral("auto"), Command::Auto},
        {QStringLiteral("--help"), Command::Help},
        {QStringLiteral("-h"), Command::Help},
        // the product catalogue
        {QStringLiteral("products"), Command::Products},
        // entry review
        {QStringLiteral("entries"), Command::Entries},
        {QStringLiteral("delete"), Command::Delete},
    };
    const auto it = commands.constFind(word);
    if (it == commands.constEnd())
        return std::nullopt;
    return *it;
}

// Tells whether the first positional word is the project name. A command that takes a name but is
// left out here would have that name refused as a superfluous argument.
bool takesName(Command command)
{
    // entry review
    if (command == Command::Entries || command == Command::Delete)
        return true;
    return command == Command::Start || command == Command::Stop || command == Command::Note ||
           command == Command::Project || command == Command::Status || command == Command::Documents ||
           command == Command::Invoice || command == Command::Report || command == Command::Expenses ||
           command == Command::Export || command == Command::Resume;
}

// The empty first member marks the failure. The command goes along once it is known, which is what
// usageHint needs to pick the usage line of that command.
ParsedArguments failure(const QString &error, std::optional<Command> command = std::nullopt)
{
    return {std::nullopt, error, command};
}

// The arguments begin with a blank, or are empty for a command without any, so they can be
// appended to the word as they are.
struct Synopsis final
{
    Command command;
    const char16_t *word;
    const char16_t *arguments;
    const char16_t *purpose;
};

// Every command with its arguments as the help and the usage lines show them.
const QList<Synopsis> &synopses()
{
    // The order here is the order in the help and in the list of commands of usageHint. Help
    // itself has no row.
    static const QList<Synopsis> list = {
        {Command::Projects, u"projects", u"", u"die Projekte auflisten, laufende mit „#“"},
        {Command::Start, u"start", u" NAME [--at ZEIT]", u"eine Erfassung starten"},
        {Command::Stop, u"stop",
         u" NAME --text ABSATZ [--text ABSATZ …] [--category BUCHSTABE] [--cost BETRAG] [--count ANZAHL]"
         u" [--unbilled] [--at ZEIT]",
         u"die laufende Erfassung beenden und speichern"},
        {Command::Note, u"note",
         u" NAME --text ABSATZ [--text ABSATZ …] [--category BUCHSTABE] [--cost BETRAG] [--count ANZAHL]",
         u"einen Eintrag ohne Zeit speichern (Notiz, Kosten)"},
        {Command::Config, u"config", u"", u"die Konfigurationsdatei ergänzen und ihren Pfad ausgeben"},
        {Command::Project, u"project",
         u" NAME [--rename NEU] [--address ZEILE …] [--email TEXT] [--phone TEXT] [--salutation TEXT]"
         u" [--order TEXT] [--rate BETRAG] [--budget BETRAG] [--unit 1|5|15|30|60] [--fixed|--no-fixed]"
         u" [--time-only|--no-time-only] [--recorded-only|--no-recorded-only] [--description ZEILE …]",
         u"ein Projekt anlegen, ändern oder umbenennen"},
        {Command::Status, u"status", u" NAME", u"den Stand des Projekts wie im Reiter „Status“ ausgeben"},
        {Command::Documents, u"documents", u" NAME", u"die Dokumentliste des Projekts ausgeben, „Neue“ zuerst"},
        {Command::Invoice, u"invoice",
         u" NAME [--new | --offer | --reprint DOKUMENT] [--until TT.MM.JJJJ] [--group] [--with-unbilled]"
         u" [--summed] [--paid] [--no-rate-text] [--net] [--description [--description-only]] [--title TEXT]"
         u" [--update-description] [--replace] [--yes]",
         u"Testdruck (ohne --new/--offer/--reprint), Rechnung, Angebot oder Nachdruck als PDF erzeugen;"
         u" gibt den Pfad aus"},
        {Command::Report, u"report", u" NAME [--until TT.MM.JJJJ] [--with-unbilled] [--head] [--group] [--yes]",
         u"Statusbericht der offenen Einträge als PDF erzeugen; gibt den Pfad aus"},
        {Command::Expenses, u"expenses", u" NAME [--document DOKUMENT | --until TT.MM.JJJJ] [--group] [--yes]",
         u"Auslagenübersicht der offenen Einträge oder einer Rechnung (--document) als PDF erzeugen;"
         u" gibt den Pfad aus"},
        {Command::Export, u"export", u" NAME [--until TT.MM.JJJJ] [--with-unbilled] [--head] [--group] [--yes]",
         u"die offenen Einträge als Tabelle (XML Spreadsheet 2003) exportieren; gibt den Pfad aus"},
        {Command::Resume, u"resume", u" NAME [--merge | --take-text]",
         u"den letzten Eintrag mit Text wiederaufnehmen; bei laufender Erfassung mit ihm zusammenführen (--merge)"
         u" oder seinen Text übernehmen (--take-text)"},
        // the product catalogue
        {Command::Products, u"products", u"",
         u"die Produkte auflisten: Name, Kategorie, Preis, Anzahl und Text, durch Tabulatoren getrennt"},
        // entry review
        {Command::Entries, u"entries", u" NAME",
         u"die offenen Einträge in Dateireihenfolge ausgeben: Start, Dauer, Kategorie, Kosten, Text"},
        {Command::Delete, u"delete", u" NAME ZEIT [--yes]",
         u"den offenen Eintrag mit diesem Start löschen wie „&Löschen“ der Prüfung (nur mit --yes)"},
        {Command::Autostart, u"autostart", u" [--on | --off]",
         u"zeigen, setzen (--on) oder entfernen (--off), ob Horalis bei der Anmeldung startet"},
        {Command::Auto, u"auto", u" [--on | --off] [--project NAME] [--text TEXT] [--uninterrupted | --interrupted]",
         u"die automatische Erfassung zeigen oder ändern wie „Änderungen speichern“ im Reiter „Auto“"},
    };
    return list;
}

const QString kProgram = QStringLiteral("horalis [--data ORDNER]");

// --fixed / --no-fixed and the like: one of the pair at most.
std::optional<bool> switchValue(const QSet<QString> &flags, const QString &on, const QString &off, QString *error)
{
    // Gives three answers: true for `on`, false for `off`, and nothing when neither is given,
    // which lets a caller leave a setting as it is. A clash also returns nothing, so the caller
    // has to look at the error text, which is written only in that case.
    const bool hasOn = flags.contains(on);
    const bool hasOff = flags.contains(off);
    if (hasOn && hasOff) {
        *error = on + QStringLiteral(" und ") + off + QStringLiteral(" schließen einander aus.");
        return std::nullopt;
    }
    if (!hasOn && !hasOff)
        return std::nullopt;
    return hasOn;
}

// --until: the last day a document takes entries of.
template <typename Single> QString untilOption(const Single &single, CommandArguments &result)
{
    // An empty text means no error, also when the option is missing. A date that does not exist,
    // such as 31.02.2024, is refused with the same message as a malformed one.
    if (const std::optional<QString> until = single(QStringLiteral("--until"))) {
        result.until = QDate::fromString(*until, QStringLiteral("dd.MM.yyyy"));
        if (!result.until->isValid())
            return QStringLiteral("Ungültiges Datum: ") + *until + QStringLiteral(" (erwartet: TT.MM.JJJJ)");
    }
    return QString();
}

// The options of `report` and `export`: the tab's options of the status
// report, which the export shares.
template <typename Single>
QString reportOptions(const QSet<QString> &flags, const Single &single, CommandArguments &result)
{
    // Looks only at the flags collected by parseArguments. A flag read here needs a row for the
    // command in the option table; without one the word is refused before this point and the field
    // could never become true.
    const auto has = [&flags](const char *flag) { return flags.contains(QLatin1String(flag)); };
    result.group = has("--group");
    result.withUnbilled = has("--with-unbilled");
    result.head = has("--head");
    result.yes = has("--yes");
    return untilOption(single, result);
}

// The options of `invoice`: one kind of document, and the options that the
// tab offers for it.
template <typename Single>
QString invoiceOptions(const QSet<QString> &flags, const Single &single, CommandArguments &result)
{
    using Doc = CommandArguments::InvoiceKind;
    const auto has = [&flags](const char *flag) { return flags.contains(QLatin1String(flag)); };
    result.reprint = single(QStringLiteral("--reprint"));
    // Each kind counts as 0 or 1: "--new --reprint X" gives 2 and is refused, "--offer" alone
    // gives 1. An empty document name after --reprint still counts, since presence decides.
    const int kinds = int(has("--new")) + int(has("--offer")) + int(result.reprint.has_value());
    if (kinds > 1)
        return QStringLiteral("--new, --offer und --reprint schließen einander aus.");
    // At most one kind is left here, so the order of the tests does not matter. None of them means
    // a test print.
    result.invoiceKind = has("--new")                 ? Doc::New
                         : has("--offer")             ? Doc::Offer
                         : result.reprint.has_value() ? Doc::Reprint
                                                      : Doc::TestPrint;
    if (const QString error = untilOption(single, result); !error.isEmpty())
        return error;
    result.group = has("--group");
    result.withUnbilled = has("--with-unbilled");
    result.summed = has("--summed");
    result.paid = has("--paid");
    result.noRateText = has("--no-rate-text");
    result.net = has("--net");
    result.printDescription = has("--description");
    result.descriptionOnly = has("--description-only");
    result.title = single(QStringLiteral("--title"));
    result.updateDescription = has("--update-description");
    result.replace = has("--replace");
    result.yes = has("--yes");

    // The rules below compare several options, so they come after all the fields are filled. They
    // return at the first one broken, and a wrong date has been reported before them.
    const bool reprint = result.invoiceKind == Doc::Reprint;
    if (result.descriptionOnly && !result.printDescription)
        return QStringLiteral("--description-only geht nur zusammen mit --description.");
    // This covers --description-only too: the check above lets it through only together with
    // --description.
    if (result.summed && (result.group || result.printDescription))
        return QStringLiteral("--summed schließt --group und --description aus.");
    if (result.paid && result.invoiceKind == Doc::Offer)
        return QStringLiteral("Ein Angebot ist nicht bezahlt: --paid geht nicht mit --offer.");
    if (reprint && result.until)
        return QStringLiteral("Ein Nachdruck nimmt die Einträge der Rechnung: --until geht nicht mit --reprint.");
    if (!reprint && (result.updateDescription || result.replace))
        return QStringLiteral("--update-description und --replace gehen nur mit --reprint.");
    return QString();
}

// The options of `expenses`: the open entries up to a date, or the entries
// of a stored invoice, which have no date limit.
template <typename Single>
QString expensesOptions(const QSet<QString> &flags, const Single &single, CommandArguments &result)
{
    result.document = single(QStringLiteral("--document"));
    if (const QString error = untilOption(single, result); !error.isEmpty())
        return error;
    result.group = flags.contains(QStringLiteral("--group"));
    result.yes = flags.contains(QStringLiteral("--yes"));
    // Both are optionals, so this asks whether the options were given, whatever their values.
    if (result.document && result.until)
        return QStringLiteral("Die Auslagen einer Rechnung haben keine Datumsgrenze: --until geht nicht mit "
                              "--document.");
    return QString();
}

} // namespace

// The first word of args must be the command, not the program name. On success the result holds
// the arguments and an empty error; on failure it holds no arguments, even if some fields were
// already filled.
ParsedArguments parseArguments(const QStringList &args)
{
    if (args.isEmpty())
        return failure(QStringLiteral("Es fehlt der Befehl."));
    const std::optional<Command> command = findCommand(args.first());
    if (!command)
        return failure(QStringLiteral("Unbekannter Befehl: ") + args.first());
    // From here on the command is known, so every error carries it.
    const auto wrong = [&command](const QString &error) { return failure(error, command); };

    CommandArguments result;
    result.command = *command;
    // Help returns before its other words are looked at, so extra words after it are no error.
    if (*command == Command::Help)
        return {result, {}, result.command};

    // One map serves both kinds that take a value: a Value option has a list of one, a Repeated
    // option a list of all its values.
    QHash<QString, QStringList> values;
    QSet<QString> flags;
    QStringList positional;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &word = args.at(i);
        // Only two leading dashes make an option; "-5" is positional. A project name that begins
        // with "--" therefore cannot be given. Positional words may stand before, between or after
        // the options, and only their own order counts.
        if (!word.startsWith(QLatin1String("--"))) {
            positional.append(word);
            continue;
        }
        // The command decides the kind: --text collects paragraphs for stop and note, but takes a
        // single value for auto.
        const Option *option = findOption(word, *command);
        if (!option)
            return wrong(QStringLiteral("Unbekannte Option für ") + args.first() + QStringLiteral(": ") + word);
        if (option->kind == Kind::Flag) {
            flags.insert(word);
            continue;
        }
        // the next word is the value, even when it begins with "-"
        if (i + 1 >= args.size())
            return wrong(QStringLiteral("Nach ") + word + QStringLiteral(" fehlt der Wert."));
        // Without this check a second value would be stored and then ignored, because single()
        // returns the first.
        if (option->kind == Kind::Value && values.contains(word))
            return wrong(word + QStringLiteral(" ist mehrfach angegeben."));
        // The increment steps over the value, so the loop does not read it as a word of its own:
        // in "stop Haus --text --at" the text is "--at". The first use of an option creates its
        // list.
        values[word].append(args.at(++i));
    }

    if (takesName(*command)) {
        // An empty word counts as a missing name.
        if (positional.isEmpty() || positional.first().isEmpty())
            return wrong(QStringLiteral("Es fehlt der Projektname."));
        result.name = positional.takeFirst();
    }
    // delete: the start of the entry, and the answer to the question
    if (*command == Command::Delete) {
        // The name has been taken off the list, so the first word left is the time: "delete NAME
        // ZEIT", in this order.
        if (positional.isEmpty())
            return wrong(QStringLiteral("Es fehlt der Start des Eintrags."));
        result.stamp = positional.takeFirst();
        if (records::stampcheck(*result.stamp) != records::StampValid)
            return wrong(badValue(QStringLiteral("ZEIT"), *result.stamp,
                                  QStringLiteral("ein Zeitstempel JJJJMMTThhmmss, z. B. 20240311091500")));
        // The other commands that know --yes set this field in their own option functions below.
        result.yes = flags.contains(QStringLiteral("--yes"));
    }
    // Whatever is left has no meaning. For a command without a name this is already its first
    // positional word, as in "projects Haus".
    if (!positional.isEmpty())
        return wrong(QStringLiteral("Überzähliges Argument: ") + positional.first());

    // Keeps an option that was not given apart from one with an empty value: --email "" yields an
    // empty text, no --email yields nothing. A list enters the map only together with a value, so
    // first() has something to return.
    const auto single = [&values](const QString &option) -> std::optional<QString> {
        const auto it = values.constFind(option);
        if (it == values.constEnd())
            return std::nullopt;
        return it->first();
    };
    // The same distinction for lists: nothing when the option is missing, otherwise all values in
    // the order typed.
    const auto repeated = [&values](const QString &option) -> std::optional<QStringList> {
        const auto it = values.constFind(option);
        if (it == values.constEnd())
            return std::nullopt;
        return *it;
    };

    // The fields from here to the switch pairs are filled without asking for the command. An
    // option of another command was refused in the loop, so its field simply stays empty.
    result.at = single(QStringLiteral("--at"));
    if (result.at && records::stampcheck(*result.at) != records::StampValid)
        return wrong(badValue(QStringLiteral("--at"), *result.at,
                              QStringLiteral("ein Zeitstempel JJJJMMTThhmmss in Ortszeit, z. B. 20240311091500")));

    // For auto the same word also lands here, as a list of one; the text that runAuto uses is
    // autoText, set further down.
    result.texts = values.value(QStringLiteral("--text"));
    // Counts the paragraphs, not their content: --text "" passes this check.
    if ((*command == Command::Stop || *command == Command::Note) && result.texts.isEmpty())
        return wrong(QStringLiteral("Es fehlt --text."));

    result.category = single(QStringLiteral("--category"));
    if (result.category) {
        const QString &letter = *result.category;
        // The ranges admit only the 26 plain letters, so "Ä" is refused. A small letter is
        // accepted and kept as typed.
        if (letter.size() != 1 || !((letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('Z')) ||
                                    (letter.at(0) >= QLatin1Char('a') && letter.at(0) <= QLatin1Char('z'))))
            return wrong(badValue(QStringLiteral("--category"), letter, QStringLiteral("ein Buchstabe A–Z")));
    }
    // Cost and count, like rate and budget below, are taken over as typed; a text that is no
    // number is not an error of this function.
    result.cost = single(QStringLiteral("--cost"));
    result.count = single(QStringLiteral("--count"));
    result.unbilled = flags.contains(QStringLiteral("--unbilled"));

    result.rename = single(QStringLiteral("--rename"));
    // Refused here because an empty value is otherwise accepted, as for --email or --phone.
    if (result.rename && result.rename->isEmpty())
        return wrong(QStringLiteral("Nach --rename fehlt der Wert."));
    result.address = repeated(QStringLiteral("--address"));
    result.email = single(QStringLiteral("--email"));
    result.phone = single(QStringLiteral("--phone"));
    result.salutation = single(QStringLiteral("--salutation"));
    result.order = single(QStringLiteral("--order"));
    result.rate = single(QStringLiteral("--rate"));
    result.budget = single(QStringLiteral("--budget"));
    // Filled for project, where --description takes lines. For invoice the same word is a flag and
    // never reaches the values, so this stays empty and invoiceOptions reads it from the flags.
    result.description = repeated(QStringLiteral("--description"));

    if (const std::optional<QString> unit = single(QStringLiteral("--unit"))) {
        static const QStringList units = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("15"),
                                          QStringLiteral("30"), QStringLiteral("60")};
        // The result is the position in the list, not the minutes: "15" gives 2 and "60" gives 4.
        // Reordering the list would change what a stored index means. The texts are compared, so
        // "05" is refused.
        const qsizetype index = units.indexOf(*unit);
        if (index < 0)
            return wrong(badValue(QStringLiteral("--unit"), *unit, QStringLiteral("1, 5, 15, 30 oder 60")));
        result.unitIndex = int(index);
    }

    // One error text serves all three pairs. Each further pair is read only while it is empty;
    // otherwise a later clash would overwrite the first message.
    QString error;
    result.fixed = switchValue(flags, QStringLiteral("--fixed"), QStringLiteral("--no-fixed"), &error);
    if (error.isEmpty())
        result.timeOnly = switchValue(flags, QStringLiteral("--time-only"), QStringLiteral("--no-time-only"), &error);
    if (error.isEmpty())
        result.recordedOnly =
            switchValue(flags, QStringLiteral("--recorded-only"), QStringLiteral("--no-recorded-only"), &error);
    if (!error.isEmpty())
        return wrong(error);

    // The three option functions share fields such as group, yes and until, and each runs only for
    // its own commands. They return an empty text when all is well.
    if (*command == Command::Invoice) {
        const QString invoiceError = invoiceOptions(flags, single, result);
        if (!invoiceError.isEmpty())
            return wrong(invoiceError);
    }
    if (*command == Command::Report || *command == Command::Export) {
        const QString reportError = reportOptions(flags, single, result);
        if (!reportError.isEmpty())
            return wrong(reportError);
    }
    if (*command == Command::Expenses) {
        const QString expensesError = expensesOptions(flags, single, result);
        if (!expensesError.isEmpty())
            return wrong(expensesError);
    }
    // resume
    result.merge = flags.contains(QStringLiteral("--merge"));
    // Only resume has these two in the option table, so both are false for any other command.
    // Giving neither is allowed.
    result.takeText = flags.contains(QStringLiteral("--take-text"));
    if (result.merge && result.takeText)
        return wrong(QStringLiteral("--merge und --take-text schließen einander aus."));
    // Both commands know --on and --off. The remaining options belong to auto alone, so for
    // autostart those fields stay empty.
    if (*command == Command::Autostart || *command == Command::Auto) {
        QString autoError;
        result.on = switchValue(flags, QStringLiteral("--on"), QStringLiteral("--off"), &autoError);
        // Skipped after a clash of --on and --off, so that its message is kept.
        if (autoError.isEmpty())
            result.uninterrupted =
                switchValue(flags, QStringLiteral("--uninterrupted"), QStringLiteral("--interrupted"), &autoError);
        if (!autoError.isEmpty())
            return wrong(autoError);
        result.autoProject = single(QStringLiteral("--project"));
        // A single value here: the option table makes --text a Value for auto, and a second one
        // was refused in the loop.
        result.autoText = single(QStringLiteral("--text"));
    }
    return {result, {}, result.command};
}

QString usageText()
{
    // Names the call without a command first; each command then takes two lines, its call indented
    // by two blanks and its purpose by six. The last lines explain the placeholders ZEIT and
    // BETRAG that the synopses use.
    QString text =
        QStringLiteral("Aufruf: ") + kProgram + QStringLiteral(" [BEFEHL …]   (ohne Befehl öffnet sich das Fenster)\n");
    for (const Synopsis &synopsis : synopses()) {
        text += QStringLiteral("  ") + QString::fromUtf16(synopsis.word) + QString::fromUtf16(synopsis.arguments) +
                QStringLiteral("\n      ") + QString::fromUtf16(synopsis.purpose) + QLatin1Char('\n');
    }
    text += QStringLiteral("ZEIT: Zeitstempel JJJJMMTThhmmss in Ortszeit, z. B. 20240311091500\n"
                           "BETRAG: wie im Fenster, z. B. 1.234,50 oder 12,5\n");
    return text;
}

QString usageHint(std::optional<Command> command)
{
    // Stays empty until the row of the command is found. The words are gathered from all rows,
    // because whether the list is needed shows only after the loop.
    QString line;
    QStringList words;
    for (const Synopsis &synopsis : synopses()) {
        words.append(QString::fromUtf16(synopsis.word));
        // The last word gathered is the one of this row: for status the line becomes "status
        // NAME".
        if (command && synopsis.command == *command)
            line = words.last() + QString::fromUtf16(synopsis.arguments);
    }
    // Reached without a command, and for help, which has no row. A command without arguments does
    // not end up here, since its line still holds its word.
    if (line.isEmpty())
        line = QStringLiteral("BEFEHL … (Befehle: ") + words.join(QStringLiteral(", ")) + QLatin1Char(')');
    return QStringLiteral("Aufruf: ") + kProgram + QLatin1Char(' ') + line +
           QStringLiteral("\nAlles Weitere: horalis --help\n");
}

// The expected part is a phrase without a full stop, as one is added here: "ein Buchstabe A–Z"
// closes the message for --category. The value is quoted as typed, so an empty one shows as an
// empty pair of quotes.
QString badValue(const QString &option, const QString &value, const QString &expected)
{
    return QStringLiteral("Ungültiger Wert für ") + option + QStringLiteral(": „") + value +
           QStringLiteral("“. Erwartet: ") + expected + QLatin1Char('.');
}

} // namespace app
