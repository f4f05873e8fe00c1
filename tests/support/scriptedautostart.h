/*
 * Lets a test run code against platform::Autostart without touching the real system. set and
 * remove change the entry that state reports. Each of the three asks its own switch first, so a
 * failing call leaves the entry as it was.
 */
#pragma once

#include "platform/autostart.h"

#include <QList>
#include <QString>
#include <QStringList>

// The autostart entry of the logic tests: an entry held in memory, with
// switches that make reading, writing or removing fail.
class ScriptedAutostart final : public platform::Autostart
{
public:
    QString programFile() override { return program; }
    platform::AutostartState state() override
    {
        if (readFails)
            return platform::AutostartState::AccessFailed;
        return present ? platform::AutostartState::Present : platform::AutostartState::Missing;
    }
    platform::AutostartResult set(const QStringList &args) override
    {
        if (writeFails)
            return platform::AutostartResult::AccessFailed;
        present = true;
        arguments = args;
        ++writes;
        return platform::AutostartResult::Ok;
    }
    platform::AutostartResult remove() override
    {
        if (removeFails)
            return platform::AutostartResult::AccessFailed;
        present = false;
        arguments.clear();
        return platform::AutostartResult::Ok;
    }

    QString program = QStringLiteral("/opt/horalis/horalis");
    bool present = false;
    QStringList arguments;
    // Counts successful calls of set, including those that repeat the same arguments; neither a
    // refused write nor a removal changes it.
    int writes = 0;
    bool readFails = false;
    bool writeFails = false;
    bool removeFails = false;
};
