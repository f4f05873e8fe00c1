#include "commandarguments.h"

#include "records/stamp.h"

#include <QHash>
#include <QSet>

namespace app {

namespace {

using Command = CommandArguments::Command;

enum class Kind
{
    Flag,
    Value,
    Repeated
};

struct Option final
{
    const char16_t *name;
    Kind kind;
    QList<Command> commands;
};

const QList<Option> &options()
{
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
        {u"--until", Kind::Value, {Command::Invoice}},
        {u"--group", Kind::Flag, {Command::Invoice}},
        {u"--with-unbilled", Kind::Flag, {Command::Invoice}},
        {u"--summed", Kind::Flag, {Command::Invoice}},
        {u"--paid", Kind::Flag, {Command::Invoice}},
        {u"--no-rate-text", Kind::Flag, {Command::Invoice}},
        {u"--net", Kind::Flag, {Command::Invoice}},
        {u"--description", Kind::Flag, {Command::Invoice}},
        {u"--description-only", Kind::Flag, {Command::Invoice}},
        {u"--title", Kind::Value, {Command::Invoice}},
        {u"--update-description", Kind::Flag, {Command::Invoice}},
        {u"--replace", Kind::Flag, {Command::Invoice}},
        {u"--yes", Kind::Flag, {Command::Invoice}},
    };
    return list;
}

// The option `name` of `command` (an option may mean different things to
// different commands, as --description does).
const Option *findoption(const QString &name, Command command)
{
    for (const Option &option : options()) {
        if (name == QStringView(option.name) && option.commands.contains(command))
            return &option;
    }
    return nullptr;
}

std::optional<Command> findcommand(const QString &word)
{
    static const QHash<QString, Command> commands = {
        {QStringLiteral("projects"), Command::Projects},   {QStringLiteral("start"), Command::Start},
        {QStringLiteral("stop"), Command::Stop},           {QStringLiteral("note"), Command::Note},
        {QStringLiteral("config"), Command::Config},       {QStringLiteral("project"), Command::Project},
        {QStringLiteral("status"), Command::Status},       {QStringLiteral("help"), Command::Help},
        {QStringLiteral("documents"), Command::Documents}, {QStringLiteral("invoice"), Command::Invoice},
        {QStringLiteral("--help"), Command::Help},         {QStringLiteral("-h"), Command::Help},
    };
    const auto it = commands.constFind(word);
    if (it == commands.constEnd())
        return std::nullopt;
    return *it;
}

bool takesname(Command command)
{
    return command == Command::Start || command == Command::Stop || command == Command::Note ||
           command == Command::Project || command == Command::Status || command == Command::Documents ||
           command == Command::Invoice;
}

ParsedArguments failure(const QString &error)
{
    return {std::nullopt, error};
}

// --fixed / --no-fixed and the like: one of the pair at most.
std::optional<bool> switchvalue(const QSet<QString> &flags, const QString &on, const QString &off, QString *error)
{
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

// The options of `invoice`: one kind of document, and the options that the
// tab offers for it.
template <typename Single>
QString invoiceoptions(const QSet<QString> &flags, const Single &single, CommandArguments &result)
{
    using Doc = CommandArguments::InvoiceKind;
    const auto has = [&flags](const char *flag) { return flags.contains(QLatin1String(flag)); };
    result.reprint = single(QStringLiteral("--reprint"));
    const int kinds = int(has("--new")) + int(has("--offer")) + int(result.reprint.has_value());
    if (kinds > 1)
        return QStringLiteral("--new, --offer und --reprint schließen einander aus.");
    result.invoiceKind = has("--new")                 ? Doc::New
                         : has("--offer")             ? Doc::Offer
                         : result.reprint.has_value() ? Doc::Reprint
                                                      : Doc::TestPrint;
    if (const std::optional<QString> until = single(QStringLiteral("--until"))) {
        result.until = QDate::fromString(*until, QStringLiteral("dd.MM.yyyy"));
        if (!result.until->isValid())
            return QStringLiteral("Ungültiges Datum: ") + *until + QStringLiteral(" (erwartet: TT.MM.JJJJ)");
    }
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

    const bool reprint = result.invoiceKind == Doc::Reprint;
    if (result.descriptionOnly && !result.printDescription)
        return QStringLiteral("--description-only geht nur zusammen mit --description.");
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

} // namespace

ParsedArguments parsearguments(const QStringList &args)
{
    if (args.isEmpty())
        return failure(QStringLiteral("Es fehlt der Befehl."));
    const std::optional<Command> command = findcommand(args.first());
    if (!command)
        return failure(QStringLiteral("Unbekannter Befehl: ") + args.first());

    CommandArguments result;
    result.command = *command;
    if (*command == Command::Help)
        return {result, {}};

    QHash<QString, QStringList> values;
    QSet<QString> flags;
    QStringList positional;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &word = args.at(i);
        if (!word.startsWith(QLatin1String("--"))) {
            positional.append(word);
            continue;
        }
        const Option *option = findoption(word, *command);
        if (!option)
            return failure(QStringLiteral("Unbekannte Option für ") + args.first() + QStringLiteral(": ") + word);
        if (option->kind == Kind::Flag) {
            flags.insert(word);
            continue;
        }
        // the next word is the value, even when it begins with "-"
        if (i + 1 >= args.size())
            return failure(QStringLiteral("Nach ") + word + QStringLiteral(" fehlt der Wert."));
        if (option->kind == Kind::Value && values.contains(word))
            return failure(word + QStringLiteral(" ist mehrfach angegeben."));
        values[word].append(args.at(++i));
    }

    if (takesname(*command)) {
        if (positional.isEmpty() || positional.first().isEmpty())
            return failure(QStringLiteral("Es fehlt der Projektname."));
        result.name = positional.takeFirst();
    }
    if (!positional.isEmpty())
        return failure(QStringLiteral("Überzähliges Argument: ") + positional.first());

    const auto single = [&values](const QString &option) -> std::optional<QString> {
        const auto it = values.constFind(option);
        if (it == values.constEnd())
            return std::nullopt;
        return it->first();
    };
    const auto repeated = [&values](const QString &option) -> std::optional<QStringList> {
        const auto it = values.constFind(option);
        if (it == values.constEnd())
            return std::nullopt;
        return *it;
    };

    result.at = single(QStringLiteral("--at"));
    if (result.at && records::stampcheck(*result.at) != records::StampValid)
        return failure(QStringLiteral("Ungültiger Zeitstempel: ") + *result.at +
                       QStringLiteral(" (erwartet: JJJJMMTThhmmss, z. B. 20240311091500)"));

    result.texts = values.value(QStringLiteral("--text"));
    if ((*command == Command::Stop || *command == Command::Note) && result.texts.isEmpty())
        return failure(QStringLiteral("Es fehlt --text."));

    result.category = single(QStringLiteral("--category"));
    if (result.category) {
        const QString &letter = *result.category;
        if (letter.size() != 1 || !((letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('Z')) ||
                                    (letter.at(0) >= QLatin1Char('a') && letter.at(0) <= QLatin1Char('z'))))
            return failure(QStringLiteral("Die Kategorie ist ein Buchstabe A–Z: ") + letter);
    }
    result.cost = single(QStringLiteral("--cost"));
    result.count = single(QStringLiteral("--count"));
    result.unbilled = flags.contains(QStringLiteral("--unbilled"));

    result.rename = single(QStringLiteral("--rename"));
    if (result.rename && result.rename->isEmpty())
        return failure(QStringLiteral("Nach --rename fehlt der neue Projektname."));
    result.address = repeated(QStringLiteral("--address"));
    result.email = single(QStringLiteral("--email"));
    result.phone = single(QStringLiteral("--phone"));
    result.salutation = single(QStringLiteral("--salutation"));
    result.order = single(QStringLiteral("--order"));
    result.rate = single(QStringLiteral("--rate"));
    result.budget = single(QStringLiteral("--budget"));
    result.description = repeated(QStringLiteral("--description"));

    if (const std::optional<QString> unit = single(QStringLiteral("--unit"))) {
        static const QStringList units = {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("15"),
                                          QStringLiteral("30"), QStringLiteral("60")};
        const qsizetype index = units.indexOf(*unit);
        if (index < 0)
            return failure(QStringLiteral("--unit ist 1, 5, 15, 30 oder 60: ") + *unit);
        result.unitIndex = int(index);
    }

    QString error;
    result.fixed = switchvalue(flags, QStringLiteral("--fixed"), QStringLiteral("--no-fixed"), &error);
    if (error.isEmpty())
        result.timeOnly = switchvalue(flags, QStringLiteral("--time-only"), QStringLiteral("--no-time-only"), &error);
    if (error.isEmpty())
        result.recordedOnly =
            switchvalue(flags, QStringLiteral("--recorded-only"), QStringLiteral("--no-recorded-only"), &error);
    if (!error.isEmpty())
        return failure(error);

    if (*command == Command::Invoice) {
        const QString invoiceError = invoiceoptions(flags, single, result);
        if (!invoiceError.isEmpty())
            return failure(invoiceError);
    }
    return {result, {}};
}

QString usagetext()
{
    return QStringLiteral("Aufruf: horalis [--data ORDNER] [BEFEHL …]   (ohne Befehl öffnet sich das Fenster)\n"
                          "  projects                 die Projekte auflisten, laufende mit „#“\n"
                          "  start NAME [--at ZEIT]   eine Erfassung starten\n"
                          "  stop NAME --text ABSATZ [--text ABSATZ …] [--category BUCHSTABE] [--cost BETRAG]\n"
                          "       [--count ANZAHL] [--unbilled] [--at ZEIT]\n"
                          "                           die laufende Erfassung beenden und speichern\n"
                          "  note NAME --text ABSATZ [--text ABSATZ …] [--category BUCHSTABE] [--cost BETRAG]\n"
                          "       [--count ANZAHL]    einen Eintrag ohne Zeit speichern (Notiz, Kosten)\n"
                          "  config                   die Konfigurationsdatei ergänzen und ihren Pfad ausgeben\n"
                          "  project NAME [--rename NEU] [--address ZEILE …] [--email TEXT] [--phone TEXT]\n"
                          "       [--salutation TEXT] [--order TEXT] [--rate BETRAG] [--budget BETRAG]\n"
                          "       [--unit 1|5|15|30|60] [--fixed|--no-fixed] [--time-only|--no-time-only]\n"
                          "       [--recorded-only|--no-recorded-only] [--description ZEILE …]\n"
                          "                           ein Projekt anlegen, ändern oder umbenennen\n"
                          "  status NAME              den Stand des Projekts wie im Reiter „Status“ ausgeben\n"
                          "  documents NAME           die Dokumentliste des Projekts ausgeben, „Neue“ zuerst\n"
                          "  invoice NAME [--new | --offer | --reprint DOKUMENT] [--until TT.MM.JJJJ] [--group]\n"
                          "       [--with-unbilled] [--summed] [--paid] [--no-rate-text] [--net]\n"
                          "       [--description [--description-only]] [--title TEXT] [--update-description]\n"
                          "       [--replace] [--yes]\n"
                          "                           Testdruck (ohne --new/--offer/--reprint), Rechnung,\n"
                          "                           Angebot oder Nachdruck als PDF erzeugen; gibt den Pfad aus\n"
                          "ZEIT: Zeitstempel JJJJMMTThhmmss in Ortszeit, z. B. 20240311091500\n");
}

} // namespace app
