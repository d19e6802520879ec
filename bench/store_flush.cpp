// A flush of a store the size of a well-played save (about 200 KB written) must stay well inside a
// frame's budget, since the game flushes between holes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "runtime/store/local_store.h"

namespace {

namespace fs = std::filesystem;

// Ten course records of a hundred holes each with score lists, and a global record.
void fillLikeASave(rt::StoreValue& data, std::size_t targetBytes, const rt::LocalStore& store) {
    rt::StoreValue& global = data["global"];
    global["buildID"] = "1.1.449";
    global["bootcount"] = 12;
    for (int i = 0; i < 60; ++i) global["species"].push(i % 3 - 1);
    for (int n = 0; n % 100 != 0 || store.size() < targetBytes; ++n) {
        const int course = n % 10;
        rt::StoreValue& record = data["course" + std::to_string(course)];
        rt::StoreValue& hole = record["holes"].push(rt::StoreValue::map());
        hole["par"] = 3;
        hole["best"] = 2.75 + course / 7.0;
        hole["name"] = "hole of course " + std::to_string(course);
        for (int s = 0; s < 8; ++s) hole["strokes"].push(s * 1.5);
    }
}

void BM_StoreFlush200KB(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / ("nf_bench_store_flush_" + std::to_string(getpid()));
    fs::remove_all(folder);
    {
        const auto store = rt::makeFileStores(folder)->open("TG2_default");
        fillLikeASave(store->data(), 200 * 1024, *store);
        int n = 0;
        for (auto _ : state) {
            store->data()["global"]["bootcount"] = ++n;  // every flush writes changed data
            if (!store->flush()) state.SkipWithError("flush failed");
        }
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * store->size()));
        state.counters["bytes"] = static_cast<double>(store->size());
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_StoreFlush200KB)->Unit(benchmark::kMillisecond);

}  // namespace
