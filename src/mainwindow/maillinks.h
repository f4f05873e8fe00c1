#pragma once

#include "forms/projektcontext.h"

namespace mainwindow {

// The two mail links of the main window: the contact label at the bottom of
// the configuration tab, which writes to the program's support address, and
// "E-Mail schreiben" in the menu of the project's e-mail field, which writes
// to the customer.
class MailLinks final
{
public:
    // the support address when the configuration names none
    // ([Allgemein] supportadresse)
    static constexpr const char *kSupportAddress = "hilfe@horalis.example";

    explicit MailLinks(forms::ProjektContext &context);

    void copyURLClick();
    void copyURLMouseEnter();
    void copyURLMouseLeave();
    void pmEMailSendenClick();

private:
    forms::ProjektContext &m_ctx;
};

} // namespace mainwindow
