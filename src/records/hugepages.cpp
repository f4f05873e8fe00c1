#include "hugepages.h"

#if defined(__linux__)
#include <cstdint>
#include <sys/mman.h>
#endif

namespace records {

void adviseHugePages(const void *data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // only whole huge pages inside the buffer; smaller buffers gain nothing
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    if (!data || size < qsizetype(2 * kHugePage))
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(size)) & ~(kHugePage - 1);
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

void populateFreshBuffer(void *data, qsizetype size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // whole pages inside the buffer; a small one is a few faults anyway
    constexpr std::uintptr_t kPage = 4096;
    if (!data || size < qsizetype(16 * kPage))
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + kPage - 1) & ~(kPage - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(size)) & ~(kPage - 1);
    // an older system without this advice answers EINVAL: the read then
    // faults page by page as before
    if (last > first)
        ::madvise(reinterpret_cast<void *>(first), last - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace records
