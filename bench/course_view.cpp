// A real course frame as the player sees it: the keep's compiled holes with their artwork, the
// visible greens and the ball, the frame's logic (physics, zones, ball display, camera) and the
// whole stage drawn, while the camera eases its pan and zoom every frame. Figures at full size
// and at half size, each beside a full-screen opaque paint of the same size measured in the run.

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

// range(0): the hole; range(1): the frame's width in pixels.
void BM_CourseViewFrame(benchmark::State& state) {
    Game& game = Game::Shared();
    const int hole = static_cast<int>(state.range(0));
    const int width = static_cast<int>(state.range(1));
    const int height = static_cast<int>(std::round(1125.0 * width / 2436));
    game.main.CourseAdd(nf::CName::keep_par, hole);
    auto* course = dynamic_cast<nf::Course*>(game.main.course.get());
    if (!course) {
        state.SkipWithError("the course did not build");
        return;
    }
    game.Step(90);  // past the hole's build-in
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const rt::Matrix toDevice = rt::Matrix::scaling(width / 2436.0, height / 1125.0);
    rt::Renderer renderer;
    const double paint = paintMs(target);
    std::vector<double> ms, logic;
    int i = 0;
    for (auto _ : state) {
        // The camera never settles: the zoom share swings and the target wanders.
        ++i;
        course->camzoom_mult = 0.5 + 0.5 * std::sin(i * 0.05);
        course->camzoom_manual = 0.5 + 0.5 * std::cos(i * 0.03);
        course->CamGo(300 * std::sin(i * 0.02), 120 * std::cos(i * 0.025));
        const auto start = Clock::now();
        game.Step(1);
        logic.push_back(msSince(start));
        renderer.render(game.stage, target, toDevice);
        cairo_surface_flush(target);
        ms.push_back(msSince(start));
    }
    cairo_surface_destroy(target);
    game.main.CloseCourse();
    const double median = percentile(ms, 0.5), p95 = percentile(ms, 0.95);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["logic_median_ms"] = percentile(logic, 0.5);
    state.counters["paint_ms"] = paint;
    state.counters["median_x_paint"] = median / paint;
    state.counters["p95_x_paint"] = p95 / paint;
}
// arena1 (seven floors, 19 zones) and arena2 (28 zones), full and half size.
BENCHMARK(BM_CourseViewFrame)
    ->Args({6, 2436})
    ->Args({7, 2436})
    ->Args({6, 1218})
    ->Args({7, 1218})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

}  // namespace
