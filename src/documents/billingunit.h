#pragma once

#include "forms/controls.h"

namespace documents {

// The billing unit in minutes of the rounding choice cbTeiler ("1 Minute" …
// "60 Minuten"); 0 when no item is chosen.
int billingunit(const forms::ComboBox &cbTeiler);

} // namespace documents
