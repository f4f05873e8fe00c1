#pragma once

#include <optional>
#include <QDate>
#include <QString>
#include <QStringList>

namespace app {

// One command of the command line with its options, as typed. Values are
// checked for their form here (stamp, unit, single letter); whether the
// window's fields accept them is decided when they are typed in.
struct CommandArguments final
{
    enum class Command
    {
        Help,
        Projects,
        Start,
        Stop,
        Note,
        Config,
        Project,
        Status,
        Documents,
        Invoice,
        Report,
        Expenses,
        Export,
        // resume
        Resume,
        // the product catalogue
        Products,
        // entry review
        Entries,
        Delete,
        // autostart and the automatic recording
        Autostart,
        Auto
    };

    Command command = Command::Help;
    QString name;

    // start, stop, note
    std::optional<QString> at;
    QStringList texts;
    std::optional<QString> category;
    std::optional<QString> cost;
    std::optional<QString> count;
    bool unbilled = false;

    // project
    std::optional<QString> rename;
    std::optional<QStringList> address;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> salutation;
    std::optional<QString> order;
    std::optional<QString> rate;
    std::optional<QString> budget;
    std::optional<int> unitIndex; // item of cbTeiler
    std::optional<bool> fixed;
    std::optional<bool> timeOnly;
    std::optional<bool> recordedOnly;
    std::optional<QStringList> description;

    // invoice: the document of the button "&Rechnung erzeugen"
    enum class InvoiceKind
    {
        TestPrint,
        New,
        Offer,
        Reprint
    };
    InvoiceKind invoiceKind = InvoiceKind::TestPrint;
    std::optional<QString> reprint; // the document list item
    std::optional<QDate> until;
    bool group = false;
    bool withUnbilled = false;
    bool summed = false;
    bool paid = false;
    bool noRateText = false;
    bool net = false;
    bool printDescription = false;
    bool descriptionOnly = false;
    std::optional<QString> title;
    bool updateDescription = false;
    bool replace = false;
    bool yes = false;

    // report, export: "m&it Kopfdaten"
    bool head = false;
    // expenses: the document list item of a stored invoice (else "Neue");
    // takes until, group and yes as invoice does
    std::optional<QString> document;

    // resume: the answer to the question asked while a recording runs
    bool merge = false;    // "&Fortsetzen"
    bool takeText = false; // "Über&nehmen"
    // delete: the start stamp of the entry (takes yes)
    std::optional<QString> stamp;
    // autostart, auto: --on / --off; auto: the tab "Auto"'s fields
    std::optional<bool> on;
    std::optional<QString> autoProject;
    std::optional<QString> autoText;
    std::optional<bool> uninterrupted;
};

struct ParsedArguments final
{
    std::optional<CommandArguments> arguments;
    QString error; // German, when `arguments` is empty
    // The command the words name, also when they are wrong otherwise, so
    // that its usage line can be shown.
    std::optional<CommandArguments::Command> command;
};

ParsedArguments parseArguments(const QStringList &args);

// The German help text of every command, ending with a line break.
QString usageText();

// What wrong usage prints after its message: the usage line of `command`
// (of the program when no command is known) and where the help is, each
// line ending with a line break.
QString usageHint(std::optional<CommandArguments::Command> command);

// The one wording of a value an option cannot take, with what it expects
// (a phrase without final full stop): badValue("--unit", "10", "1, 5, 15,
// 30 oder 60") gives "Ungültiger Wert für --unit: „10“. Erwartet: 1, 5, 15,
// 30 oder 60."
QString badValue(const QString &option, const QString &value, const QString &expected);

} // namespace app
