// Compiling the keep's hole sources into its greens, course animation and mask (all 18 holes: the
// authored ones and the stand-ins), beside loading the shipped art folder and loading the compiled
// keep art, measured in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "greens/compile.h"
#include "runtime/art/art_library.h"

namespace {

const std::string kOut = (std::filesystem::temp_directory_path() / ("nf_greens_bench_" + std::to_string(::getpid()))).string();

void BM_CompileKeep(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(greens::compileLocation(std::string(NF_ASSET_DIR) + "/holes/keep", kOut));
}
BENCHMARK(BM_CompileKeep)->Unit(benchmark::kMillisecond);

void BM_LoadCompiledKeep(benchmark::State& state) {
    greens::compileLocation(std::string(NF_ASSET_DIR) + "/holes/keep", kOut);
    for (auto _ : state) {
        rt::ArtLibrary lib;
        lib.loadFolder(kOut);
        benchmark::DoNotOptimize(lib.size());
    }
    std::filesystem::remove_all(kOut);
}
BENCHMARK(BM_LoadCompiledKeep)->Unit(benchmark::kMillisecond);

void BM_LoadShippedArtReference(benchmark::State& state) {
    for (auto _ : state) {
        rt::ArtLibrary lib;
        lib.loadFolder(std::string(NF_ASSET_DIR) + "/art");
        benchmark::DoNotOptimize(lib.size());
    }
}
BENCHMARK(BM_LoadShippedArtReference)->Unit(benchmark::kMillisecond);

}  // namespace
