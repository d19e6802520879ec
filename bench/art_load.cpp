// Loading the whole art library, as the game does at start: the shipped folder, and a stand-in
// folder of a few thousand hand-written-sized symbols to see how it grows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "runtime/art/art_library.h"

namespace {

void BM_LoadShippedArt(benchmark::State& state) {
    for (auto _ : state) {
        rt::ArtLibrary lib;
        lib.loadFolder(std::string(NF_ASSET_DIR) + "/art");
        benchmark::DoNotOptimize(lib.size());
    }
}
BENCHMARK(BM_LoadShippedArt)->Unit(benchmark::kMillisecond);

// 1000 shapes of two curved paths and 1000 clips of three keyed children each.
std::string standInFolder() {
    const auto dir = std::filesystem::temp_directory_path() / ("nf_art_load_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream out(dir / "stand_in.json");
    out << "{\"symbols\": [\n";
    for (int i = 0; i < 1000; ++i) {
        out << "{\"name\": \"S" << i << "\", \"kind\": \"shape\", \"paths\": ["
            << "{\"d\": \"M 0 0 C 30 -20 60 20 90 0 Q 100 40 90 80 L 0 80 Z\", \"fill\": \"#4080c0\"},"
            << "{\"d\": \"M 10 10 L 80 10 L 80 70 Z\", \"stroke\": {\"width\": 2, \"color\": \"#ffffff\"}}]},\n";
        out << "{\"name\": \"C" << i << "\", \"kind\": \"clip\", \"totalFrames\": 18, \"labels\": {\"start\": 1},"
            << " \"actions\": {\"18\": \"stop\"}, \"children\": [";
        for (int k = 0; k < 3; ++k) {
            out << (k ? "," : "") << "{\"symbol\": \"S" << i << "\", \"name\": \"z" << k << "\", \"frames\": [" << k * 6 + 1
                << ", " << k * 6 + 6 << "], \"x\": " << k * 10 << ", \"rotation\": 15}";
        }
        out << "]}" << (i + 1 < 1000 ? "," : "") << "\n";
    }
    out << "]}\n";
    return dir.string();
}

void BM_LoadTwoThousandStandIns(benchmark::State& state) {
    const std::string folder = standInFolder();
    for (auto _ : state) {
        rt::ArtLibrary lib;
        lib.loadFolder(folder);
        benchmark::DoNotOptimize(lib.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadTwoThousandStandIns)->Unit(benchmark::kMillisecond);

}  // namespace
