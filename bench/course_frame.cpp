// A stand-in course frame, the heaviest picture the game draws: a sky, nine floor layers of vector
// greens each with its artwork (300 clips, 20 of which have machinery that moves every frame), a
// ball with its shadow, 200 live particles and 10 text fields, under a camera that eases its pan
// and zoom every frame. Also: 1,000 live particles alone, the colour under a point, and the first
// frame of a new hole (every floor's content changed, so every cache is made again).
//
// Every figure comes with the cost of one full-screen opaque paint measured in the same run, the
// least any software frame costs, and as a multiple of it (the counters ending in _x_paint).

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame_timing.h"

#include "core/pmanager.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/renderer.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace {

using bench::Clock;
using bench::msSince;
using bench::paintMs;
using bench::percentile;

constexpr double kDesignWidth = 2436;
constexpr double kDesignHeight = 1125;
constexpr int kFloors = 9;
constexpr int kArtwork = 300;
constexpr int kMoving = 20;
constexpr int kSymbols = 40;  // artwork symbols the clips are made of



cairo_surface_t* frameOf(int width) {
    const int height = static_cast<int>(std::round(kDesignHeight * width / kDesignWidth));
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}


// Median, 95th percentile and the reference beside them, in ms and as multiples of the reference.
// One timed iteration: its time given to the benchmark (manual time) and kept for the percentiles.
void timeIteration(benchmark::State& state, std::vector<double>& times, Clock::time_point start) {
    const double ms = msSince(start);
    state.SetIterationTime(ms / 1000);
    times.push_back(ms);
}

void report(benchmark::State& state, const std::vector<double>& ms, double paint) {
    const double median = percentile(ms, 0.5), p95 = percentile(ms, 0.95);
    state.counters["median_ms"] = median;
    state.counters["p95_ms"] = p95;
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["paint_ms"] = paint;
    state.counters["median_x_paint"] = median / paint;
    state.counters["p95_x_paint"] = p95 / paint;
}

// A lumpy closed blob of cubic curves, like hand-drawn art.
void blob(rt::Graphics& g, std::mt19937& rng, double cx, double cy, double rx, double ry, uint32_t rgb,
          double outline) {
    std::uniform_real_distribution<double> wobble(0.8, 1.2);
    if (outline > 0) g.lineStyle(outline, 0x203018);
    g.beginFill(rgb);
    constexpr int kLobes = 7;
    std::array<rt::Point, kLobes> pts;
    for (int i = 0; i < kLobes; ++i) {
        const double a = 2 * M_PI * i / kLobes, k = wobble(rng);
        pts[i] = {std::cos(a) * rx * k, std::sin(a) * ry * k};
    }
    g.moveTo(cx + pts[0].x, cy + pts[0].y);
    for (int i = 0; i < kLobes; ++i) {
        const rt::Point& p = pts[i];
        const rt::Point& q = pts[(i + 1) % kLobes];
        g.cubicCurveTo(cx + p.x * 1.2 - p.y * 0.25, cy + p.y * 1.2 + p.x * 0.25, cx + q.x * 1.2 + q.y * 0.25,
                       cy + q.y * 1.2 - q.x * 0.25, cx + q.x, cy + q.y);
    }
    g.endFill();
    g.noLine();
}

// Library art: a blob symbol, shared by every instance made of it.
std::shared_ptr<const rt::VectorShape> blobArt(std::mt19937& rng, double r, uint32_t rgb, double outline) {
    rt::Shape drawing;
    blob(drawing.graphics(), rng, 0, 0, r, r * 0.8, rgb, outline);
    return std::make_shared<rt::VectorShape>(drawing.graphics().content());
}

// One floor's green: the surface, its darker edge below and a light rim, in floor coordinates.
void drawGreen(rt::Graphics& g, std::mt19937& rng, double w, double h) {
    g.clear();
    blob(g, rng, w / 2, h / 2 + 40, w / 2, h / 2, 0x2E6B2A, 0);
    blob(g, rng, w / 2, h / 2, w / 2, h / 2, 0x58B04A, 6);
    blob(g, rng, w / 2 - 60, h / 2 - 30, w / 3, h / 4, 0x6CC25C, 0);
}

struct Course {
    std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Container> camera = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Container> greens = std::make_shared<rt::Container>();
    std::vector<std::shared_ptr<rt::Container>> floors;
    std::vector<std::shared_ptr<rt::Shape>> floorGreens;
    std::vector<std::shared_ptr<rt::DisplayObject>> machinery;  // the moving part of each moving clip
    std::shared_ptr<rt::Container> ball = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Clip> particles = std::make_shared<rt::Clip>();
    std::vector<std::shared_ptr<rt::TextField>> texts;
    std::mt19937 rng{11};
    int frame = 0;
    int hole = 0;
    double zoom = 1.2, panX = 0, panY = 0, zoomTarget = 1.2, panXTarget = 0, panYTarget = 0;
    size_t nextParticle = 0;
    int liveParticles;

    explicit Course(int particleCount) : liveParticles(particleCount) {
        static const bool loaded = rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/particles.json");
        benchmark::DoNotOptimize(loaded);
        nf::PManager::Init();

        auto sky = std::make_shared<rt::Shape>();
        sky->graphics().beginLinearGradientFill({{0, 0xFF87B8E0}, {1, 0xFFD8ECF4}}, {0, 0}, {0, kDesignHeight});
        sky->graphics().drawRect(0, 0, kDesignWidth, kDesignHeight);
        sky->graphics().endFill();
        sky->setCacheAsBitmap(true);
        root->addChild(sky);
        root->addChild(camera);

        // The floors stack upwards like storeys, each overlapping most of the one below.
        greens->setCacheAsBitmap(true);
        camera->addChild(greens);
        std::uniform_real_distribution<double> unit(0, 1);
        std::uniform_int_distribution<uint32_t> colour(0, 0xFFFFFF);
        for (int f = 0; f < kFloors; ++f) {
            auto floor = std::make_shared<rt::Container>();
            floor->setName("l" + std::to_string(f + 1));
            floor->setPosition(150 + 40 * (f % 3), 560 - 55 * f);
            auto green = std::make_shared<rt::Shape>();
            drawGreen(green->graphics(), rng, 2000, 620);
            floor->addChild(green);
            floor->setCacheAsBitmap(true);
            greens->addChild(floor);
            floors.push_back(floor);
            floorGreens.push_back(green);
        }
        std::vector<std::shared_ptr<const rt::VectorShape>> bodies, tops;  // the artwork's symbols
        for (int i = 0; i < kSymbols; ++i) {
            const double r = 25 + 45 * unit(rng);
            bodies.push_back(blobArt(rng, r, colour(rng), 3));
            tops.push_back(blobArt(rng, r * 0.5, colour(rng), 2));
        }
        for (int i = 0; i < kArtwork; ++i) {  // artwork clips, spread over the floors
            auto& floor = floors[i % kFloors];
            auto clip = std::make_shared<rt::Container>();
            const double r = bodies[i % kSymbols]->bounds().width / 2;
            clip->addChild(std::make_shared<rt::Shape>(bodies[i % kSymbols]));
            auto top = std::make_shared<rt::Shape>(tops[i % kSymbols]);
            top->setPosition(r * 0.3, -r * 0.4);
            clip->addChild(top);
            clip->setPosition(100 + 1800 * unit(rng), 60 + 500 * unit(rng));
            floor->addChild(clip);
            if (i < kMoving) machinery.push_back(top);  // a wheel or arm that turns every frame
        }

        auto shadow = std::make_shared<rt::Shape>();
        shadow->graphics().beginFill(0x000000, 0.3);
        shadow->graphics().drawEllipse(-16, -6, 32, 12);
        shadow->graphics().endFill();
        shadow->setPosition(6, 14);
        auto body = std::make_shared<rt::Shape>();
        body->graphics().lineStyle(1.5, 0x303030);
        body->graphics().beginRadialGradientFill({{0, 0xFFFFFFFF}, {1, 0xFFB0B0B0}}, {0, 0}, 12, {-4, -4});
        body->graphics().drawCircle(0, 0, 12);
        body->graphics().endFill();
        ball->addChild(shadow);
        ball->addChild(body);
        camera->addChild(ball);
        camera->addChild(particles);

        auto hud = std::make_shared<rt::Container>();
        for (int i = 0; i < 10; ++i) {
            auto field = std::make_shared<rt::TextField>();
            rt::TextFormat format;
            format.font = i % 2 ? "Teko Light" : "Abel Regular";
            format.size = 40;
            format.color = 0xFF184395;
            field->setFormat(format);
            field->setWidth(420);
            field->setHeight(56);
            field->setText(i == 0 ? "Stroke 0" : "Hole " + std::to_string(i) + "  par 3");
            field->setPosition(40 + (i % 5) * 470, i < 5 ? 20 : kDesignHeight - 80);
            hud->addChild(field);
            texts.push_back(field);
        }
        root->addChild(hud);
        step();
    }

    void topUpParticles() {
        static constexpr std::array kMix{nf::PType::smoke,    nf::PType::gene,      nf::PType::water,
                                         nf::PType::leaf,     nf::PType::crumbs,    nf::PType::star,
                                         nf::PType::airdrift, nf::PType::paintmark, nf::PType::mantle,
                                         nf::PType::fworkexp, nf::PType::electric,  nf::PType::ripple};
        while (nf::PManager::liveCount() < liveParticles) {
            const int type = kMix[nextParticle % kMix.size()];
            const double a = nextParticle * 0.7;
            nf::PManager::add(*particles, type, 1, {1200 + 500 * std::cos(a), 500 + 200 * std::sin(a)},
                              static_cast<double>(nextParticle % 360));
            ++nextParticle;
        }
    }

    // What changes between frames: the machinery turns, the ball rolls, the particles move, the
    // camera eases toward a target that changes every 90 frames, and the stroke count ticks.
    void step() {
        ++frame;
        for (size_t i = 0; i < machinery.size(); ++i) machinery[i]->setRotation(frame * 3.0 + i * 17);
        const double t = frame * 0.02;
        ball->setPosition(1200 + 400 * std::sin(t), 450 + 150 * std::sin(t * 1.7));
        nf::PManager::update();
        topUpParticles();
        if (frame % 90 == 1) {
            std::uniform_real_distribution<double> unit(0, 1);
            zoomTarget = 1.2 + 0.4 * unit(rng);
            panXTarget = -300 * unit(rng);
            panYTarget = -200 * unit(rng);
        }
        zoom += (zoomTarget - zoom) * 0.08;
        panX += (panXTarget - panX) * 0.08;
        panY += (panYTarget - panY) * 0.08;
        camera->setScale(zoom);
        camera->setPosition(panX * zoom, panY * zoom);
        if (frame % 30 == 0) texts[0]->setText("Stroke " + std::to_string(frame / 30));
    }

    // A new hole: every floor's green is drawn anew and its artwork moves.
    void nextHole() {
        ++hole;
        for (size_t f = 0; f < floors.size(); ++f) {
            drawGreen(floorGreens[f]->graphics(), rng, 2000, 620);
            const auto& kids = floors[f]->children();
            for (size_t i = 1; i < kids.size(); ++i) kids[i]->setX(std::fmod(kids[i]->x() + 157, 1900) + 50);
        }
    }
};

rt::Matrix designToFrame(cairo_surface_t* frame) {
    const double s = cairo_image_surface_get_width(frame) / kDesignWidth;
    return rt::Matrix::scaling(s, s);
}

// The whole frame as the window draws it: the stage over a black border.
void drawFrame(rt::Renderer& renderer, const Course& course, cairo_surface_t* frame) {
    cairo_t* cr = cairo_create(frame);
    rt::RenderOptions options;
    options.backdrop = 0x000000;
    renderer.render(*course.root, cr, designToFrame(frame), options);
    cairo_destroy(cr);
    cairo_surface_flush(frame);
}

void BM_CourseFrame(benchmark::State& state) {
    cairo_surface_t* frame = frameOf(static_cast<int>(state.range(0)));
    const double paint = paintMs(frame);
    Course course(200);
    rt::Renderer renderer;
    drawFrame(renderer, course, frame);  // the hole's caches are made before play starts
    std::vector<double> times;
    for (auto _ : state) {
        course.step();
        const auto start = Clock::now();
        drawFrame(renderer, course, frame);
        timeIteration(state, times, start);
    }
    report(state, times, paint);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_CourseFrame)->Arg(2436)->Arg(1218)->Iterations(360)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ThousandParticles(benchmark::State& state) {
    cairo_surface_t* frame = frameOf(2436);
    const double paint = paintMs(frame);
    Course course(1000);
    rt::Renderer renderer;
    renderer.render(*course.particles, frame, designToFrame(frame));
    std::vector<double> times;
    for (auto _ : state) {
        nf::PManager::update();
        course.topUpParticles();
        const auto start = Clock::now();
        renderer.render(*course.particles, frame, designToFrame(frame));
        timeIteration(state, times, start);
    }
    state.counters["live"] = nf::PManager::liveCount();
    report(state, times, paint);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_ThousandParticles)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The colour of the drawn greens under the ball, as the game asks for it: in the frame's update,
// after the machinery and the ball have moved since the last picture.
void BM_ColourUnderPoint(benchmark::State& state) {
    cairo_surface_t* frame = frameOf(2436);
    const double paint = paintMs(frame);
    Course course(200);
    rt::Renderer renderer;
    rt::BitmapData sample(1, 1);
    std::vector<double> times;
    uint32_t seen = 0;
    drawFrame(renderer, course, frame);
    for (auto _ : state) {
        course.step();
        const auto start = Clock::now();
        sample.fillRect({0, 0, 1, 1}, 0);
        sample.draw(*course.greens, rt::Matrix::translation(-course.ball->x(), -course.ball->y() - 14));
        seen ^= sample.getPixel32(0, 0);
        timeIteration(state, times, start);
        drawFrame(renderer, course, frame);
    }
    benchmark::DoNotOptimize(seen);
    report(state, times, paint);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_ColourUnderPoint)->Iterations(200)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first frame of a new hole: all nine floors drawn anew, every cache made again.
void BM_NewHoleFrame(benchmark::State& state) {
    cairo_surface_t* frame = frameOf(2436);
    const double paint = paintMs(frame);
    Course course(200);
    rt::Renderer renderer;
    drawFrame(renderer, course, frame);
    std::vector<double> times;
    for (auto _ : state) {
        course.nextHole();
        course.step();
        const auto start = Clock::now();
        drawFrame(renderer, course, frame);
        timeIteration(state, times, start);
        for (int i = 0; i < 3; ++i) {  // a few frames of play before the next hole
            course.step();
            drawFrame(renderer, course, frame);
        }
    }
    report(state, times, paint);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_NewHoleFrame)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FullScreenPaint(benchmark::State& state) {
    cairo_surface_t* frame = frameOf(static_cast<int>(state.range(0)));
    cairo_t* cr = cairo_create(frame);
    for (auto _ : state) {
        cairo_set_source_rgb(cr, 0.2, 0.4, 0.1);
        cairo_paint(cr);
        cairo_surface_flush(frame);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_FullScreenPaint)->Arg(2436)->Arg(1218)->Unit(benchmark::kMillisecond);

}  // namespace
