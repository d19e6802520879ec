// A real course frame as the player sees it: each keep hole compiled with its artwork, the
// visible greens and the ball, the frame's logic (physics, zones, machinery, ball display, camera)
// and the whole stage drawn, while the camera eases its pan and zoom every frame. Figures at full
// size and at half size, each beside a full-screen opaque paint of the same size measured in the
// run.
//
// The hole's build-in (its section of the course animation playing in, from the hole's first
// frame until the animation stops) is drawn as the game draws it, every frame, and timed on its
// own: the first frames of a hole make every cache, so they are not play frames. A hole opened
// straight on, as here, shows its section's end at once, so its build-in is its first frame. The
// timed play frames follow it.

#include "frame_timing.h"

#include "headless_game.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "course/course.h"
#include "enums/courses.h"
#include "runtime/draw/renderer.h"
#include "runtime/scene/stage.h"

namespace {

using bench::Clock;
using bench::msSince;
using bench::paintMs;
using bench::percentile;

using Game = bench::HeadlessGame;

// A build-in longer than this (30 s of frames) is timed as play from here on.
constexpr int kLongestBuildIn = 900;

// One frame: the game's step, then the stage drawn. Its time in ms; `logic` gets the step's.
double timedFrame(Game& game, rt::Renderer& renderer, cairo_surface_t* target, const rt::Matrix& toDevice,
                  double* logic = nullptr) {
    const auto start = Clock::now();
    game.Step(1);
    if (logic) *logic = msSince(start);
    renderer.render(game.stage, target, toDevice);
    cairo_surface_flush(target);
    return msSince(start);
}

// range(0): the hole, 1 to 18; range(1): the frame's width in pixels.
void BM_CourseViewFrame(benchmark::State& state) {
    Game& game = Game::Shared();
    const int hole = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(std::round(1125.0 * width / 2436));
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const rt::Matrix toDevice = rt::Matrix::scaling(width / 2436.0, height / 1125.0);
    rt::Renderer renderer;
    const double paint = paintMs(target);

    game.main.CourseAdd(nf::CName::keep_par, hole - 1);
    auto* course = dynamic_cast<nf::Course*>(game.main.course.get());
    if (!course) {
        cairo_surface_destroy(target);
        state.SkipWithError("the course did not build");
        return;
    }
    std::vector<double> buildIn;
    do {
        buildIn.push_back(timedFrame(game, renderer, target, toDevice));
    } while (course->animation && course->animation->isPlaying() &&
             static_cast<int>(buildIn.size()) < kLongestBuildIn);

    std::vector<double> ms, logic;
    double worst = 0, worstLogic = 0;  // the slowest play frame and its logic's share
    int i = 0;
    for (auto _ : state) {
        // The camera never settles: the zoom share swings and the target wanders.
        ++i;
        course->camzoom_mult = 0.5 + 0.5 * std::sin(i * 0.05);
        course->camzoom_manual = 0.5 + 0.5 * std::cos(i * 0.03);
        course->CamGo(300 * std::sin(i * 0.02), 120 * std::cos(i * 0.025));
        double step = 0;
        ms.push_back(timedFrame(game, renderer, target, toDevice, &step));
        logic.push_back(step);
        if (ms.back() > worst) {
            worst = ms.back();
            worstLogic = step;
        }
    }
    cairo_surface_destroy(target);
    game.main.CloseCourse();
    const double median = percentile(ms, 0.5), p95 = percentile(ms, 0.95);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["max_ms"] = worst;
    state.counters["max_logic_ms"] = worstLogic;
    state.counters["logic_median_ms"] = percentile(logic, 0.5);
    state.counters["buildin_frames"] = static_cast<double>(buildIn.size());
    state.counters["buildin_max_ms"] = percentile(buildIn, 1.0);
    state.counters["paint_ms"] = paint;
    state.counters["median_x_paint"] = median / paint;
    state.counters["p95_x_paint"] = p95 / paint;
    state.counters["max_x_paint"] = worst / paint;
}

// Every keep hole at full size, then at half size.
void EveryKeepHole(benchmark::internal::Benchmark* b) {
    for (const int width : {2436, 1218})
        for (int hole = 1; hole <= 18; ++hole) b->Args({hole, width});
}
BENCHMARK(BM_CourseViewFrame)->Apply(EveryKeepHole)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
