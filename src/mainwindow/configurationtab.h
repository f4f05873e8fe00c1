#pragma once

#include "forms/projektcontext.h"

namespace mainwindow {

// The tab "Konfiguration": opening the configuration file in the text editor
// and choosing the appearance.
class ConfigurationTab final
{
public:
    explicit ConfigurationTab(forms::ProjektContext &context);

    // "Basis-&Konfigruation öffnen": adds every missing key with its default,
    // writes the file and opens it in the text editor.
    void btBasisconfigClick();
    // The appearance selector changed: applies its style and stores the choice.
    void rgAussehenClick();

private:
    forms::ProjektContext &m_ctx;
};

} // namespace mainwindow
