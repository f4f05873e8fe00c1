#include "amounttext.h"

#include "records/moneytext.h"

namespace documents {

QString numbertext(double number)
{
    return records::formatmoney(number, 8);
}

QString amounttext(double number)
{
    return numbertext(number) + QStringLiteral(" €");
}

} // namespace documents
