#pragma once

namespace recording {

// The boxes of the report tab that the project data tab changes: the tab
// sets each as a click would, running the box's click handler when its state
// changes.
class ReportBoxes
{
public:
    virtual ~ReportBoxes() = default;

    // cbSummiert "Su&mmiert"
    virtual void setSummiert(bool checked) = 0;
    // cbTestrechnung "Testdruc&k"
    virtual void setTestrechnung(bool checked) = 0;
};

} // namespace recording
