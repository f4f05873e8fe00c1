#pragma once

#include "inifile.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <utility>

namespace records {

// The billing unit in minutes of a rounding choice, the item index that
// [Projektdaten] `Teiler` holds: 0..4 give 1, 5, 15, 30, 60 minutes; no
// choice (or an index beyond the list) counts as 1 minute, rounding nothing.
int unitMinutes(int unitIndex);
// The items of the rounding choice: "1 Minute", "5 Minuten" … "60 Minuten".
QStringList unitItems();
// A billing unit as its item reads ("1 Minute", "15 Minuten"); a stored
// unit outside the choice reads the same way ("20 Minuten").
QString unitItem(int minutes);

// The master data of [Projektdaten], field for field as the project data
// tab shows them. Lists are the paragraphs (or lines) of the memo fields.
struct ProjectMasterData final
{
    QString name;            // "Projektname"
    QStringList description; // "Kommentar", one item per paragraph
    QStringList address;     // "Anschrift", one item per line
    QString email;           // "EMail"
    QString phone;           // "Telefon"
    QString salutation;      // "Anrede"
    QString order;           // "Auftrag"
    // "Satz": the hourly rate, or the fixed price of a fixed-price project,
    // as the field shows it (normally a money text)
    QString rate;
    // "Teiler": the item index of the rounding choice (see unitMinutes), -1
    // when none is chosen; a stored index beyond the list reads as -1
    int unitIndex = 0;
    // "Budget": the budget, or the internal rate of a fixed-price project
    QString budget;
    bool timeOnly = false;     // "NurZeit": costs do not use up the budget
    bool fixedPrice = false;   // "Fest"
    bool recordedOnly = false; // "Budgetkontrolle": invoiced values do not count

    int unitMinutes() const { return records::unitMinutes(unitIndex); }
};

// What a new invoice stores in its invoice data section [<title>].
struct InvoiceData final
{
    // "Satz": the rate field's text as shown ("85,00", "1.500,00"); for a
    // fixed price also the fixed price billed ("Summe")
    QString rate;
    // "Teiler": the billing unit in minutes here, not the item index that
    // [Projektdaten] holds
    int unitMinutes = 1;
    bool fixedPrice = false; // "Fest"
    bool timeOnly = false;   // "NurZeit", stored for a fixed price only
    QString date;            // "Datum", dd.mm.yyyy
    // "Ersatztitel": the title text printed instead of the title; empty
    // when there was none
    QString titleText;
    QStringList description; // "Kommentar", one item per paragraph
};

// An invoice data section as a reader finds it. The values whose absence
// the readers tell apart are optional; the others carry the file's own
// fallback.
struct StoredInvoiceData final
{
    std::optional<QString> rate;    // "Satz"
    int unitMinutes = 1;            // "Teiler", in minutes; 1 when absent
    std::optional<bool> fixedPrice; // "Fest"
    std::optional<QString> sum;     // "Summe", the fixed price billed, as stored
    bool timeOnly = false;          // "NurZeit"
    std::optional<QString> date;    // "Datum"
    QString titleText;              // "Ersatztitel"
    QStringList description;        // "Kommentar"
};

// One project file, read and written by the meaning of its sections and
// keys: the master data, the state of a running recording, the open
// entries, the invoice archive sections and invoice data sections and the
// document list. No other part of the program spells a key of the file.
// Like the INI object it wraps, it holds the file in memory: nothing reaches
// the disk before save().
class ProjectFile final
{
public:
    ProjectFile() = default;
    explicit ProjectFile(IniFile ini) : m_ini(std::move(ini)) {}
    // The file at `path` (UTF-8 with byte-order mark); empty when missing.
    static ProjectFile open(const QString &path);

    const IniFile &ini() const { return m_ini; }
    IniFile &ini() { return m_ini; }
    QString path() const { return m_ini.path(); }
    // Writes the whole file atomically; on failure the file on disk stays
    // as it was and `error` says why.
    bool save(QString *error = nullptr) const { return m_ini.updateFile(error); }

    // [Projektdaten]: everything absent reads empty, false or index 0.
    ProjectMasterData masterData() const;
    // Writes every key of the master data; a file without them gets them in
    // the order a first save gives: Anschrift, EMail, Telefon, Anrede,
    // Auftrag, Budget, NurZeit, Budgetkontrolle, Satz, Teiler, Fest,
    // Projektname, Kommentar.
    void setMasterData(const ProjectMasterData &data);
    // [Projektdaten] `Rechnung`: the document list, "Neue" first, then one
    // item "<title> vom <date>" per stored invoice; only "Neue" when absent.
    QStringList documentList() const;
    void setDocumentList(const QStringList &items);

    // [Status] `Active`: the start stamp of the running recording; empty
    // when none runs.
    QString activeStamp() const;

    // [Erfasst]: the open entries as "start=value" lines in file order.
    bool hasOpenEntrySection() const;
    QStringList openEntryLines() const;
    void setOpenEntryLines(const QStringList &lines);

    // The invoice archive section named by a document list item: the
    // entries an invoice settled, as they stood in [Erfasst]. Setting a
    // new one puts it at the end of the file.
    QStringList archiveLines(const QString &item) const;
    void setArchiveLines(const QString &item, const QStringList &lines);

    // The invoice data section [<title>].
    StoredInvoiceData invoiceData(const QString &title) const;
    // Writes Satz, Teiler, Fest, for a fixed price Summe (the rate as a
    // number, "1500" or "1234,5") and NurZeit, then Datum, Ersatztitel and
    // Kommentar, in this order.
    void setInvoiceData(const QString &title, const InvoiceData &data);
    // A reprint stores the current description, or its title text.
    void setInvoiceDescription(const QString &title, const QStringList &description);
    void setInvoiceTitleText(const QString &title, const QString &text);

private:
    IniFile m_ini;
};

} // namespace records
