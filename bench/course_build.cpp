// Building a course on a hole, as every restart of a hole does: both instances of the location's
// greens, the artwork, the ball's layer, the markers and the buttons, made by name from the art
// library the game loaded at start, through the shell's CourseAdd (which first tears down the
// course before). The reference is the part no course can avoid: the two greens instances alone.

#include <benchmark/benchmark.h>

#include <memory>

#include "course/course_maker.h"
#include "enums/courses.h"
#include "runtime/app/clock.h"
#include "runtime/app/frame_step.h"
#include "runtime/app/headless_window.h"
#include "runtime/app/service_set.h"
#include "runtime/art/art_library.h"
#include "runtime/host/host.h"
#include "runtime/scene/stage.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "runtime/store/local_store.h"
#include "shell/main.h"

namespace {

// A shell past its start gate on headless services, as the headless runner has it.
struct Game {
    std::unique_ptr<rt::StoreService> stores = rt::makeMemoryStores();
    rt::Stage stage;
    rt::HeadlessWindow window{{2436, 1125}};
    std::unique_ptr<rt::Host> host = rt::makeHeadlessHost(2436, 1125, {"default", "", "en-GB"});
    rt::FrameClock clock;
    rt::ServiceSet set{stage, *stores, *host, window, clock, 1, rt::makeHeadlessSound};
    nf::Main main;

    Game() {
        rt::setTraceSink([](std::string_view) {});
        main.makers.course = nf::CourseMaker(nullptr, nullptr);
        main.start(set.services());
        for (int frame = 1; frame <= 280; ++frame) {
            clock.setFrame(frame);
            rt::stepFrame(set.input(), stage, main, set.loop());
        }
    }
    ~Game() { stage.removeChildren(); }
};

Game& Shared() {
    static Game game;
    return game;
}

void BM_CourseBuild(benchmark::State& state) {
    Game& game = Shared();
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
    Shared();
    for (auto _ : state) {
        auto floors = rt::ArtLibrary::shared().createClip("Course0Greens");
        auto visgreens = rt::ArtLibrary::shared().createClip("Course0Greens");
        benchmark::DoNotOptimize(floors.get());
        benchmark::DoNotOptimize(visgreens.get());
    }
}
BENCHMARK(BM_GreensTwice)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
