/*
 * Builds the introduction as one string in a fixed order: the standard text first, then the
 * description in front of it or in its place, then the sentences on price and time. Each step
 * works on what the steps before it left in `text`, so changing their order changes the result.
 */
#include "invoiceintroduction.h"

#include "amounttext.h"
#include "invoicevariables.h"

namespace documents {

namespace {

QString withFirst(QString text, bool upper)
{
    if (!text.isEmpty())
        text[0] = upper ? text.at(0).toUpper() : text.at(0).toLower();
    return text;
}

} // namespace

QString invoiceIntroduction(const records::IniFile &config, const IntroductionInput &input)
{
    QString text = lineFeeds(invoiceSetting(config, QStringLiteral("einleitung"))) + QLatin1Char(' ');

    if (input.printDescription) {
        text = withFirst(text, true);
        QString description;
        for (const QString &line : input.description)
            description += line + QLatin1String("\r\n");
        // Only the first letter of the whole block changes: the items "Alpha" and "Beta" give
        // "alpha\r\nBeta\r\n".
        description = withFirst(description, false);
        text = input.descriptionOnly ? description : description + text;
    }

    if (!input.noRateText) {
        const QString rate = numberText(input.rate);
        if (input.fixedPrice) {
            // the fixed price sentence turns the breaks and %fix% of the
            // whole text so far, description included
            text += invoiceSetting(config, QStringLiteral("pauschtext"));
            text = replaceVariables(lineFeeds(text), {{QStringLiteral("%fix%"), rate}});
        } else if (input.rate > 2) {
            // Here the variables are replaced before the sentence is appended, so a description
            // containing "%hr%" stays as typed.
            text += replaceVariables(lineFeeds(invoiceSetting(config, QStringLiteral("zeitteiler"))),
                                     {{QStringLiteral("%int%"), input.unitItem}, {QStringLiteral("%hr%"), rate}});
        }
        if (input.timeOnly)
            text += QLatin1Char(' ') + lineFeeds(invoiceSetting(config, QStringLiteral("pauschplus")));
    }

    return QLatin1Char('\n') + text;
}

} // namespace documents
