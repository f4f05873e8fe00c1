#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// What a look at the autostart entry found.
enum class AutostartState
{
    Missing,
    Present,
    AccessFailed
};

// The outcome of writing or removing the autostart entry.
enum class AutostartResult
{
    Ok,
    AccessFailed
};

// The desktop's entry that starts the program when the user logs on. It is
// named after the program and starts the program file with the given
// arguments.
class Autostart
{
public:
    virtual ~Autostart() = default;

    // The full path of the running program file.
    virtual QString programFile() = 0;
    virtual AutostartState state() = 0;
    // Writes (or replaces) the entry: the program file, then `arguments`.
    virtual AutostartResult set(const QStringList &arguments) = 0;
    virtual AutostartResult remove() = 0;
};

} // namespace platform
