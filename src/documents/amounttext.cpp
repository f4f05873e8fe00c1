/*
 * Turns numbers into the invoice's money text, with the euro sign added for amounts.
 */
#include "amounttext.h"

#include "records/moneytext.h"

namespace documents {

QString numberText(double number)
{
    return records::formatMoney(number, 8);
}

QString amountText(double number)
{
    return numberText(number) + QStringLiteral(" €");
}

} // namespace documents
