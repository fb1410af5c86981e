// The address-text conversion against glibc's inet_addr, both over every
// input of the address-text table, one pass over the table per iteration.

#include "AddressTextTable.h"
#include "winsock/winsock.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Reads the table on the first call only and hands out the same strings afterwards, so both
// benchmarks convert identical inputs.
const std::vector<std::string>& inputs()
{
    static const auto texts = [] {
        std::vector<std::string> all;
        for (auto& row : testsupport::readAddressTextTable(ADDRESS_TEXT_TABLE))
            all.push_back(std::move(row.input));
        return all;
    }();
    return texts;
}

void BM_inet_addr_ours(benchmark::State& state)
{
    // Fetched before the timed loop, so reading the table is not measured.
    const auto& rows = inputs();
    for (auto _ : state) {
        for (const std::string& text : rows)
            benchmark::DoNotOptimize(winsock::inet_addr(std::string_view(text)));
    }
    // Counts conversions rather than passes: 10 iterations over 50 rows give 500 items.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

void BM_inet_addr_glibc(benchmark::State& state)
{
    const auto& rows = inputs();
    for (auto _ : state) {
        // c_str() makes glibc stop at the first NUL, whereas the string_view in the other
        // benchmark carries its length.
        for (const std::string& text : rows)
            benchmark::DoNotOptimize(::inet_addr(text.c_str()));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(rows.size()));
}

BENCHMARK(BM_inet_addr_ours);
BENCHMARK(BM_inet_addr_glibc);

} // namespace

BENCHMARK_MAIN();
