/*
 * Supplies the built-in default texts of the configuration file from one table, grouped by section
 * and key. The table is built once on first use and is only read afterwards; the section lookup
 * hands out its key lists by reference, and the single-key lookup runs on top of that, so both
 * follow the same matching rules and the same order. The example product's value is put together
 * separately and does not touch the table.
 */
#include "configdefaults.h"

#include "listtext.h"

namespace records {

namespace {

// One row of the table: a section name with its keys. The order of the keys matters, because
// callers receive the list as it stands here.
struct SectionDefaults final
{
    QString section;
    QList<ConfigDefault> keys;
};

// Gives access to the whole table. Keeping it inside a function delays its construction to the
// first call, and the returned reference stays usable because the static list is never changed or
// rebuilt.
const QList<SectionDefaults> &allDefaults()
{
    // Texts are stored raw: marks such as %renr% or | pass through here without being replaced.
    // Section and key names must stay unique without regard to case, since the lookups stop at the
    // first match and a later duplicate would never be found. Related values stand separately, so
    // a new tax rate has to be changed both in "mwstnote" (the text with 19%) and in
    // defaults::mwstsatz ("19,0").
    static const QList<SectionDefaults> sections = {
        {QStringLiteral("Aussehen"), {{QStringLiteral("mode"), defaults::mode}}},
        {QStringLiteral("Allgemein"),
         {
             {QStringLiteral("dinfalz"), defaults::dinfalz},
             {QStringLiteral("projektpfad"), defaults::projektpfad},
             {QStringLiteral("druckpfad"), defaults::druckpfad},
             {QStringLiteral("internersatz"), defaults::internersatz},
             {QStringLiteral("mindestbudget"), defaults::mindestbudget},
             {QStringLiteral("inhaber"), defaults::inhaber},
         }},
        {QStringLiteral("Kategorien"),
         {
             {QStringLiteral("A"), QStringLiteral("Allgemeines")},
             {QStringLiteral("B"), QStringLiteral("Beratung")},
             {QStringLiteral("D"), QStringLiteral("Dienstleistung")},
             {QStringLiteral("H"), QStringLiteral("Hardware")},
             {QStringLiteral("O"), QStringLiteral("Optional")},
             {QStringLiteral("S"), QStringLiteral("Software")},
             {QStringLiteral("Z"), QStringLiteral("Zubehör")},
         }},
        {QStringLiteral("Automatik"), {{QStringLiteral("eintrag"), defaults::eintrag}}},
        {QStringLiteral("Status"),
         {
             {QStringLiteral("statusbericht"), QStringLiteral("Projektstatus")},
             {QStringLiteral("aufwand"), QStringLiteral("Aufwand:")},
             {QStringLiteral("seite"), QStringLiteral("Seite")},
             {QStringLiteral("von"), QStringLiteral("von")},
             {QStringLiteral("gesamtzahl"), QStringLiteral("Einträge gesamt:")},
             {QStringLiteral("geldwert"), QStringLiteral("abrechenbar:")},
             {QStringLiteral("unberechnet"), QStringLiteral("ohne Berechnung:")},
             {QStringLiteral("kosten"), QStringLiteral("Kosten/Aufwände:")},
             {QStringLiteral("festpreis"), QStringLiteral("Projektpauschale:")},
             {QStringLiteral("festalles"), QStringLiteral("(für alles)")},
             {QStringLiteral("festzeit"), QStringLiteral("(für Arbeitszeit)")},
             {QStringLiteral("nettozeit"), QStringLiteral("Nettowert Zeit:")},
             {QStringLiteral("nettoalles"), QStringLiteral("Nettowert gesamt:")},
             {QStringLiteral("auslagen"), QStringLiteral("Auslagen")},
         }},
        {QStringLiteral("Rechnung"),
         {
             {QStringLiteral("prequel"), QStringLiteral("yyyymm")},
             {QStringLiteral("letzterenr"), QStringLiteral("0")},
             {QStringLiteral("font"), defaults::font},
             {QStringLiteral("logopng"), QString()},
             {QStringLiteral("logovonlinks"), QStringLiteral("120")},
             {QStringLiteral("logohoehe"), QStringLiteral("45")},
             {QStringLiteral("logobreite"), QStringLiteral("15")},
             {QStringLiteral("angebot"), QStringLiteral("Angebot")},
             {QStringLiteral("test"), QStringLiteral("TESTDRUCK")},
             {QStringLiteral("ersatztitel"), defaults::ersatztitel},
             {QStringLiteral("fensterbrief"), QStringLiteral("Absenderanschrift für Fensterbrief")},
             {QStringLiteral("briefkopf"), QStringLiteral("|Straße|Plz Ort||Telefon 1234567890|e-mail|weitere…")},
             {QStringLiteral("ortdatum"), QStringLiteral("Ort, den")},
             {QStringLiteral("zeichen"), QStringLiteral("Ihr Zeichen:")},
             {QStringLiteral("seite2"), QStringLiteral("Kopfzeile ab Seite 2 • %renr% vom %rdat%")},
             {QStringLiteral("rechnung"), QStringLiteral("Rechnung")},
             {QStringLiteral("einleitung"), QStringLiteral("die nachfolgenden Leistungen werden hiermit abgerechnet.||")},
             {QStringLiteral("pauschkurz"), QStringLiteral("pauschal")},
             {QStringLiteral("pauschtext"),
              QStringLiteral("Für die Arbeiten wurde der Pauschalpreis von %fix% € netto vereinbart.")},
             {QStringLiteral("pauschplus"),
              QStringLiteral("Angefallene Aufwandskosten werden gemäß der beiliegenden Aufstellung abgerechnet.")},
             {QStringLiteral("zeitteiler"),
              QStringLiteral("Arbeitszeit wird in Einheiten à %int% mit einem Stundensatz von %hr% € netto abgerechnet.")},
             {QStringLiteral("spaltepos"), QStringLiteral("Pos")},
             {QStringLiteral("spalteleistung"), QStringLiteral("Leistung")},
             {QStringLiteral("spalteaufwand"), QStringLiteral("Aufwand")},
             {QStringLiteral("spaltesumme"), QStringLiteral("Positionswert")},
             {QStringLiteral("zwischensumme"), QStringLiteral("Zwischensumme:")},
             {QStringLiteral("uebertrag"), QStringLiteral("Übertrag:")},
             {QStringLiteral("zeitsumme"), QStringLiteral("Summe Zeit:")},
             {QStringLiteral("auftragswert"), QStringLiteral("Auftragswert:")},
             {QStringLiteral("rechnungswert"), QStringLiteral("Rechnungswert:")},
             {QStringLiteral("leistungsdatum"),
              QStringLiteral("Leistungsdatum = Rechnungsdatum.|Gelieferte Waren und Produkte bleiben bis zur "
                             "vollständigen Bezahlung mein Eigentum.")},
             {QStringLiteral("mwstnote"), QStringLiteral("zzgl. 19% Mwst:")},
             {QStringLiteral("mwstsatz"), defaults::mwstsatz},
             {QStringLiteral("zahlungsziel"), defaults::zahlungsziel},
             {QStringLiteral("zahlungshinweis"),
              QStringLiteral("Zahlbar ohne Abzug bis zum %tdat%.|Danach setzt ohne weiteren Hinweis der Verzug ein.")},
             {QStringLiteral("banking"),
              QStringLiteral("Bitte überweisen Sie den Betrag:|unter Angabe von:|bis|auf das Konto|bei der XXXXX Bank")},
             {QStringLiteral("banking2"),
              QStringLiteral("%rval%|ReNr: %renr% vom %rdat%|spätestens %tdat%|IBAN : DEXX XXXX XXXX XXXX XXXX "
                             "XX|BIC  : XXXXXXXXXXXX")},
             {QStringLiteral("danke"), QStringLiteral("Vielen Dank für Ihren Auftrag.")},
             {QStringLiteral("angebotkondition"),
              QStringLiteral("|Das Angebot ist freibleibend gültig bis mindestens %tdat%.")},
             {QStringLiteral("angebotschluss"),
              QStringLiteral("Fragen zum Angebot beantworte ich gern per E-Mail oder telefonisch.||Wenn Ihnen das "
                             "Angebot gefällt, freue ich mich über Ihren Auftrag.||Mit freundlichen Grüßen")},
             {QStringLiteral("bezahlt"), QStringLiteral("Der Rechnungsbetrag wurde von Ihnen bereits beglichen!")},
             {QStringLiteral("auslagennote"), QStringLiteral("Auslagen gemäß beiliegender Aufstellung")},
             {QStringLiteral("auslagentitel"), QStringLiteral("Auslagenübersicht")},
             {QStringLiteral("anlagen"), QStringLiteral("Anlage zu")},
             {QStringLiteral("auslagensumme"), QStringLiteral("Auslagen:")},
             {QStringLiteral("abschnittsumme"), QStringLiteral("Abschnittssumme")},
             {QStringLiteral("zusammenfassung"), QStringLiteral("Zusammenfassung")},
         }},
    };
    return sections;
}

} // namespace

// Walks the sections in order and returns the key list of the first one whose name matches. For
// example, "allgemein" finds "Allgemein" and yields its six entries, from "dinfalz" to "inhaber".
const QList<ConfigDefault> &configDefaults(const QString &section)
{
    // Static because the function returns a reference: a local list would be destroyed on return
    // and leave the caller with a dangling one.
    static const QList<ConfigDefault> none;
    for (const SectionDefaults &entry : allDefaults()) {
        if (entry.section.compare(section, Qt::CaseInsensitive) == 0)
            return entry.keys;
    }
    return none;
}

// Searches the list of the one section, so a key that occurs only under another section does not
// count. For example, "rechnung" with "MWSTSATZ" gives "19,0", whereas "Status" with "mwstsatz"
// gives the fallback. An unknown section yields an empty list, the loop does not run, and the
// fallback comes back as well.
QString configDefault(const QString &section, const QString &key, const QString &fallback)
{
    for (const ConfigDefault &entry : configDefaults(section)) {
        // A match wins even when its text is empty: "logopng" returns an empty string and not the
        // caller's fallback. Adding a key to the table therefore overrides the fallbacks that
        // callers pass for it.
        if (entry.key.compare(key, Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return fallback;
}

// Builds the value only, without the key it is stored under. The result starts with
// "S","21,04","1","0","0", and the encoded text lines follow directly.
QString exampleProductLine()
{
    // category, price per piece, count, append flag, discard-time flag
    const QStringList fields{QStringLiteral("S"), QStringLiteral("21,04"), QStringLiteral("1"), QStringLiteral("0"),
                             QStringLiteral("0")};
    // The empty second entry keeps its place in the list, so three lines go to the encoder, not
    // two.
    const QStringList lines{
        QStringLiteral("Brimbel (Beispielprodukt)"),
        QString(),
        QStringLiteral("Ein Beispiel für den Produktkatalog: Kategorie, Preis, Anzahl und dieser Text gehen mit einem "
                       "Klick in die Erfassung und lassen sich im Produkteditor anpassen."),
    };
    QString line;
    // The quotes keep the decimal comma of 21,04 from reading as a field separator. Field contents
    // are not escaped, so a field added here must not contain a double quote itself. Each pass
    // also appends a comma, the last one included.
    for (const QString &field : fields)
        line += QLatin1Char('"') + field + QLatin1String("\",");
    // The comma left after the fifth field already separates it from the list text, so none is
    // added here.
    return line + encodeListText(lines);
}

} // namespace records
