#include "hugepages.h"

#if defined(__linux__)
#include <cstdint>
#include <sys/mman.h>
#endif

namespace records {

#if defined(__linux__)
namespace {

// Gives `advice` for the whole pages of `page` bytes inside a buffer of at
// least `minimum` pages; the system may decline (an older one answers EINVAL
// to an advice it does not know), and the buffer works the same either way.
void adviseWholePages(const void *data, qsizetype size, std::uintptr_t page, qsizetype minimum, int advice)
{
    if (!data || size < minimum * qsizetype(page))
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) & ~(page - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(size)) & ~(page - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, advice);
}

} // namespace
#endif

void adviseHugePages(const void *data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // only whole huge pages inside the buffer; smaller buffers gain nothing
    adviseWholePages(data, size, std::uintptr_t(2) << 20, 2, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

void populateFreshBuffer(void *data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // a small buffer is a few faults anyway
    adviseWholePages(data, size, 4096, 16, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace records
