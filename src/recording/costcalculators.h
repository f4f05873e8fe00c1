#pragma once

#include "forms/projektcontext.h"

#include <optional>
#include <QtGlobal>

namespace recording {

// The three small calculators of the cost field's context menu: gross to
// net at the VAT rate of the configuration, cost per piece, and cost times
// count. They calculate exactly and round once, to the cent.
class CostCalculators final
{
public:
    explicit CostCalculators(forms::ProjektContext &context);

    // Each does nothing with an empty cost field; otherwise an empty count
    // becomes "1" first. A text that is no number, or a division by zero,
    // beeps and leaves the fields as they are then. True when the cost
    // field got a result.

    // "Brutto → &Netto": cost / (1 + [Rechnung] mwstsatz / 100)
    bool pmkBruttoNettoClick();
    // "Kosten / &Stück": cost / count
    bool pmkStueckpreisClick();
    // "&Kosten x Stück": cost × count, the count becomes 1
    bool pmkGesamtpreisClick();

private:
    // the common start; false when there is nothing to calculate
    bool prepare();
    // Puts the result into the cost field; beeps and keeps the fields when
    // there is none. True when the cost field got it.
    bool setCost(std::optional<qint64> result);

    forms::ProjektContext &m_ctx;
};

} // namespace recording
