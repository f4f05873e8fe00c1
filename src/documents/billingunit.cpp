/*
 * Maps the combo box's item index to minutes through a fixed table: index 2 gives 15, -1 gives 0.
 */
#include "billingunit.h"

#include <array>

namespace documents {

int billingunit(const forms::ComboBox &cbTeiler)
{
    static constexpr std::array<int, 5> kMinutes = {1, 5, 15, 30, 60};
    const int index = cbTeiler.itemIndex;
    return index >= 0 && index < int(kMinutes.size()) ? kMinutes[std::size_t(index)] : 0;
}

} // namespace documents
