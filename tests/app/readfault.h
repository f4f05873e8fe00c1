#pragma once

#include <QString>

// An injected read error: once a file has been replaced by a rename (the
// last step of every save), opening it for reading fails with EIO, as on a
// disk that went away right after the save. Works in the test process by
// standing in for the C library's open64 and rename; disarmed by the guard's
// destructor.
class ReadFaultAfterSave final
{
public:
    explicit ReadFaultAfterSave(const QString &path);
    ~ReadFaultAfterSave();
    ReadFaultAfterSave(const ReadFaultAfterSave &) = delete;
    ReadFaultAfterSave &operator=(const ReadFaultAfterSave &) = delete;

    // True once a rename replaced the file.
    static bool replaced();
};
