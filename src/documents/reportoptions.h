#pragma once

#include "forms/projektcontext.h"

namespace documents {

// The option check boxes of the tab "Berichte" and how they hold each other
// in check. Each setter changes its box as the program does and runs the
// box's click handler when the state changes, as a user's click would.
class ReportOptions final
{
public:
    explicit ReportOptions(forms::ProjektContext &context);

    // ckDateLimit: shows the date field with the last day of the previous
    // month and marks the three document buttons with " bis…"
    void ckDateLimitClick();
    // cbAngebot, cbKeinStundensatz, cbohneMwst: an offer is no test print
    // and cannot be paid
    void cbangebotclick();
    // cbTestrechnung: a test print is no offer
    void cbtestrechnungclick();
    // cbSummiert: one summed position leaves no room for the description or
    // category groups
    void cbsummiertclick();
    // cbDruckProjektNotizen: the standard text can be left out only when the
    // description is printed
    void cbDruckProjektNotizenClick();
    // cbTitel: the title text field shows while the box is checked
    void cbTitelClick();

    void setDateLimit(bool checked);
    void setAngebot(bool checked);
    void setTestrechnung(bool checked);
    void setSummiert(bool checked);
    void setDruckProjektNotizen(bool checked);

private:
    forms::ProjektContext &m_ctx;
};

} // namespace documents
