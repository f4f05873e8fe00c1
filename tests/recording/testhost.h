#pragma once

#include "recording/recordinghost.h"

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
