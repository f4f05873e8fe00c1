#pragma once

namespace recording {

class TfProdukte;

// What the product menu asks of the window that shows it: the products
// editor as a modal dialog.
class ProductEditorHost
{
public:
    virtual ~ProductEditorHost() = default;

    // Shows `editor` modally (its FormShow when it opens, FormClose when it
    // closes); true when it was closed with the result OK.
    virtual bool showProductEditor(TfProdukte &editor) = 0;
};

} // namespace recording
