// What the machine charges for memory the process has not touched yet: a
// large file held in memory (the raw bytes, the decoded text, the parsed
// lines) costs a page fault per page the first time, and on virtual
// machines that can outweigh the parsing itself. Measured so that the other
// figures can be read against it.

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

constexpr std::size_t kBytes = std::size_t(64) << 20;

// Maps fresh memory, writes one byte into every page, unmaps it again.
void BM_FreshPageTouch(benchmark::State &state)
{
    const auto page = std::size_t(sysconf(_SC_PAGESIZE));
    for (auto _ : state) {
        void *memory = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            state.SkipWithError("cannot map memory");
            return;
        }
        auto *bytes = static_cast<volatile char *>(memory);
        for (std::size_t offset = 0; offset < kBytes; offset += page)
            bytes[offset] = 1;
        munmap(memory, kBytes);
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(kBytes / page));
    state.SetBytesProcessed(state.iterations() * std::int64_t(kBytes));
}
BENCHMARK(BM_FreshPageTouch)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
