#pragma once

#include "forms/projektcontext.h"

#include <QString>

namespace recording {

// Applies a product of the catalogue to the recording tab: category, cost,
// count and text, replacing or appending as the product's flags say, and
// emptying the times for a product that is booked without time.
class ProductFill final
{
public:
    explicit ProductFill(forms::ProjektContext &context);

    // A click on the product `name` of the text field's menu. The name is
    // the product's key as listed, so that names with "&" find their
    // product. Reads the product from the configuration file at the moment
    // of the click. False when nothing was filled (no such product, or a
    // question was cancelled).
    bool pmgeneralclick(const QString &name);

private:
    // Selects the category of `letter`; false when the selector has none.
    bool selectCategory(const QString &letter);
    void categoryWarning();

    forms::ProjektContext &m_ctx;
};

} // namespace recording
