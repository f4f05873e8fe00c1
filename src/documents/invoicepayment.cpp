/*
 * Chooses the closing texts of an offer or an invoice and fills in their variables. Both kinds
 * share the payment text, which is put together last from the note chosen in the branch.
 */
#include "invoicepayment.h"

#include "amounttext.h"
#include "invoicevariables.h"

namespace documents {

namespace {

QString setting(const records::IniFile &config, const char *key)
{
    return lineFeeds(invoiceSetting(config, QString::fromLatin1(key)));
}

} // namespace

PaymentTexts paymentTexts(const records::IniFile &config, const PaymentInput &input)
{
    const TextVariable dueDate{QStringLiteral("%tdat%"), input.dueDate};
    PaymentTexts texts;
    QString note;
    if (input.offer) {
        note = setting(config, "angebotkondition");
        texts.banking1 = setting(config, "angebotschluss");
    } else {
        note = setting(config, "zahlungshinweis");
        const QList<TextVariable> variables{{QStringLiteral("%renr%"), input.titleLine},
                                            {QStringLiteral("%rdat%"), input.invoiceDate},
                                            dueDate,
                                            {QStringLiteral("%rval%"), amountText(input.gross)}};
        // The "|" signs are turned before the values go in, so a "|" inside the title line is kept
        // as typed.
        texts.banking1 = replaceVariables(setting(config, "banking"), variables);
        texts.banking2 = replaceVariables(setting(config, "banking2"), variables);
    }
    // The replacement covers the note alone: a "%tdat%" in `leistungsdatum` would be printed as it
    // stands.
    texts.payment = QLatin1Char('\n') + setting(config, "leistungsdatum") + QLatin1String("\n\n") +
                    replaceVariables(note, {dueDate});
    return texts;
}

} // namespace documents
