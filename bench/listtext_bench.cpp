// The comma list encoding of entry values, written and read for every entry
// of every evaluation.

#include "benchdata.h"
#include "records/listtext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kValues = 1000;

// The lists are built before the timing, so the rounds cover the encoding alone. Lists of seven
// and eight fields alternate, some with empty fields.
void BM_ListTextEncode(benchmark::State &state)
{
    QList<QStringList> lists;
    for (int n = 0; n < kValues; ++n)
        lists.append(benchdata::entryFields(n));
    for (auto _ : state) {
        // std::as_const keeps the range loop from detaching the shared Qt list.
        for (const QStringList &fields : std::as_const(lists))
            benchmark::DoNotOptimize(records::encodeListText(fields));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ListTextEncode);

// Decodes what encodeListText made of the same fields, so both figures refer to the same values.
void BM_ListTextDecode(benchmark::State &state)
{
    QStringList values;
    for (int n = 0; n < kValues; ++n)
        values.append(records::encodeListText(benchdata::entryFields(n)));
    for (auto _ : state) {
        for (const QString &value : std::as_const(values))
            benchmark::DoNotOptimize(records::decodeListText(value));
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}
BENCHMARK(BM_ListTextDecode);

} // namespace
