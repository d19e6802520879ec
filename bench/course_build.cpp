// Building a course on a hole, as every restart of a hole does: both instances of the location's
// greens, the artwork, the ball's layer, the markers and the buttons, made by name from the art
// library the game loaded at start, through the shell's CourseAdd (which first tears down the
// course before). The reference is the part no course can avoid: the two greens instances alone.

#include "headless_game.h"

#include <benchmark/benchmark.h>

#include "enums/courses.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/stage.h"

namespace {

using Game = bench::HeadlessGame;

void BM_CourseBuild(benchmark::State& state) {
    Game& game = Game::Shared();
    const int id = static_cast<int>(state.range(0));
    int hole = 0;
    for (auto _ : state) {
        game.main.CourseAdd(id, hole);
        benchmark::DoNotOptimize(game.main.course.get());
        hole = (hole + 5) % 18;
    }
    game.main.CloseCourse();
}
BENCHMARK(BM_CourseBuild)
    ->Arg(nf::CName::keep_par)
    ->Arg(nf::CName::stairway_relic)
    ->Arg(nf::CName::geometry)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

void BM_GreensTwice(benchmark::State& state) {
    Game::Shared();
    for (auto _ : state) {
        auto floors = rt::ArtLibrary::shared().createClip("Course0Greens");
        auto visgreens = rt::ArtLibrary::shared().createClip("Course0Greens");
        benchmark::DoNotOptimize(floors.get());
        benchmark::DoNotOptimize(visgreens.get());
    }
}
BENCHMARK(BM_GreensTwice)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
