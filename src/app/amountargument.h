#pragma once

#include <QString>

namespace app {

// An amount given on the command line (--rate, --budget, --cost), read in the
// form the window shows it: "," before the decimals, "." between thousands
// (1.234,50). Without a comma a "." is the decimal point typed on the number
// pad (12.5), unless it could as well separate thousands: "5.000" may mean
// 5.000,00 or 5,00, and such a text is refused rather than guessed.
struct AmountArgument final
{
    enum class Reading
    {
        Amount,
        NoAmount,
        Ambiguous
    };

    Reading reading = Reading::NoAmount;
    // Amount: the number without thousands separators, "," before the
    // decimals, as a user types it into the field ("1234,50").
    QString typed;
    // Ambiguous: the money texts of the two readings of the dot.
    QString asThousands;
    QString asDecimal;
};

AmountArgument readAmountArgument(const QString &text);

} // namespace app
