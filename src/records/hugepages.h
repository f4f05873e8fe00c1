#pragma once

#include <QtGlobal>

namespace records {

// Asks the system to back the bulk of a large buffer, not yet touched, with
// huge pages. Fresh memory is paid for page by page on its first touch; on a
// buffer of megabytes (a project file of years, its line table, the bytes
// written back) huge pages make that a few steps instead of thousands. Only
// advice: the system may decline, and the buffer works the same either way.
void adviseHugePages(const void *data, qsizetype size);

// Has the system back a fresh buffer, about to be filled, in one step rather
// than on the first touch of each page (a read into a buffer of a megabyte
// otherwise pays hundreds of page faults). Call it after adviseHugePages, so
// that the advised part comes on huge pages. Only advice, like that one.
void populateFreshBuffer(void *data, qsizetype size);

} // namespace records
