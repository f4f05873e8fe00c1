#pragma once

#include "forms/projektform.h"
#include "recording/recordinghost.h"
#include "recording/reportboxes.h"

#include <QList>
#include <QStringList>

// Stands for the main window behind the recording: counts the reloads asked
// for and keeps every entry handed to the entry review.
class TestHost final : public recording::RecordingHost
{
public:
    void reloadProject() override { ++reloads; }
    void saveInReview(const QStringList &fields) override { reviewSaves.append(fields); }

    int reloads = 0;
    QList<QStringList> reviewSaves;
};

// Stands for the report tab behind the project data tab: sets the boxes and
// counts the clicks a change of state runs.
class TestReportBoxes final : public recording::ReportBoxes
{
public:
    explicit TestReportBoxes(forms::ProjektForm &form) : m_form(form) {}
    void setSummiert(bool checked) override { set(m_form.cbSummiert, checked, summiertClicks); }
    void setTestrechnung(bool checked) override { set(m_form.cbTestrechnung, checked, testrechnungClicks); }

    int summiertClicks = 0;
    int testrechnungClicks = 0;

private:
    static void set(forms::CheckBox &box, bool checked, int &clicks)
    {
        if (box.checked == checked)
            return;
        box.checked = checked;
        ++clicks;
    }

    forms::ProjektForm &m_form;
};
