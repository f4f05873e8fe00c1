/*
 * Picks a configured substitute when the price field that applies to the project is missing;
 * hourly projects are judged by their rate and fixed-price ones by their budget, so at most one
 * field is filled.
 */
#include "ratecheck.h"

#include "records/configdefaults.h"

namespace documents {

std::optional<RateFill> rateCheck(const records::ProjectMasterData &shown, const records::IniFile &config)
{
    const QString allgemein = QStringLiteral("Allgemein");
    // an ordinal text comparison, as the documents have always made it
    if (!shown.fixedPrice && shown.rate <= QLatin1String("0,00"))
        return RateFill{RateFill::Field::Rate,
                        config.readString(allgemein, QStringLiteral("internersatz"), records::defaults::internersatz)};
    // The comparison goes by characters, not by value: "0" and "-5,00" sort at or below "0,00" and
    // are filled, while "0,01" is kept.
    if (shown.fixedPrice && shown.budget <= QLatin1String("0,00"))
        return RateFill{RateFill::Field::Budget, config.readString(allgemein, QStringLiteral("mindestbudget"),
                                                                   records::defaults::mindestbudget)};
    return std::nullopt;
}

QString rateWarning()
{
    return QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\r\r"
                          "Temporär wird der festgelegte Mindestsatz verwendet.");
}

} // namespace documents
