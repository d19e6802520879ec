// One frame's update of 1,000 live particles of a mix of types (the busiest scenes throw about
// that many), topped up between frames so the count holds; and the cost of one launch, which
// with every pool live in one layer is mostly the restacking of the reused sprite on top.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "core/pmanager.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"

namespace {

constexpr int kLive = 1000;
constexpr std::array kMix{nf::PType::smoke,  nf::PType::gene,     nf::PType::water,   nf::PType::leaf,
                          nf::PType::crumbs, nf::PType::star,     nf::PType::airdrift, nf::PType::paintmark,
                          nf::PType::mantle, nf::PType::fworkexp, nf::PType::electric, nf::PType::ripple};

struct Scene {
    Scene() {
        static const bool loaded = rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/particles.json");
        benchmark::DoNotOptimize(loaded);
        nf::PManager::Init();
        root->addChild(layer);
    }
    void topUp() {
        while (nf::PManager::liveCount() < kLive) {
            const int type = kMix[next % kMix.size()];
            nf::PManager::add(*layer, type, 1, {1200, 560}, static_cast<double>(next % 360));
            ++next;
        }
    }
    std::shared_ptr<rt::Clip> root = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> layer = std::make_shared<rt::Clip>();
    std::size_t next = 0;
};

void BM_UpdateThousandLive(benchmark::State& state) {
    Scene scene;
    scene.topUp();
    for (auto _ : state) {
        nf::PManager::update();
        state.PauseTiming();
        scene.topUp();
        state.ResumeTiming();
    }
    state.counters["live"] = kLive;
}
BENCHMARK(BM_UpdateThousandLive)->Unit(benchmark::kMicrosecond);

void BM_Launch(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        const int type = kMix[scene.next++ % kMix.size()];
        benchmark::DoNotOptimize(nf::PManager::add(*scene.layer, type, 1, {0, 0}, 45));
    }
}
BENCHMARK(BM_Launch);

}  // namespace
