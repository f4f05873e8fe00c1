#pragma once

#include <QList>
#include <QString>

namespace records {

// Default texts of the configuration file that readers also take as their
// fallbacks. The completion writes the same constants, so each text stands
// in one place.
namespace defaults {

inline const QString mode = QStringLiteral("0");
// Never written by the completion; the style name used for "Dunkel".
inline const QString theme = QStringLiteral("Windows11 Modern Dark");
inline const QString dinfalz = QStringLiteral("0");
inline const QString projektpfad = QStringLiteral("\\Projekte\\");
inline const QString druckpfad = QStringLiteral("\\Ausgabe\\");
inline const QString internersatz = QStringLiteral("1,00");
inline const QString mindestbudget = QStringLiteral("10,00");
// The owner line that documents print in their letterhead and page footer.
// A neutral placeholder that shows the user which parts to fill in; the
// bullets separate them as in a letterhead.
inline const QString inhaber = QStringLiteral("Vorname Name • Straße Nr. • PLZ Ort");
inline const QString eintrag = QStringLiteral("Automatisch erfasster Zeiteintrag.");
inline const QString ersatztitel = QStringLiteral("ReNr. @");
inline const QString font = QStringLiteral("Arial");
inline const QString mwstsatz = QStringLiteral("19,0");
inline const QString zahlungsziel = QStringLiteral("30");

// The example product that a new configuration file gets.
inline const QString exampleproduct = QStringLiteral("Brimbel");

} // namespace defaults

struct ConfigDefault final
{
    QString key;
    QString value;
};

// The keys the completion gives a section, in the order it adds them, with
// their default texts ([Aussehen], [Allgemein], [Kategorien], [Automatik],
// [Status], [Rechnung]; names compare without regard to case). Empty for any
// other section.
const QList<ConfigDefault> &configDefaults(const QString &section);

// The default text of one key as the completion writes it; `fallback` when
// the completion does not write that key.
QString configDefault(const QString &section, const QString &key, const QString &fallback = QString());

// The value of the example product in the form the product editor writes:
// fields 1 to 5 each in double quotes, then the list text of the text lines.
QString exampleProductLine();

} // namespace records
