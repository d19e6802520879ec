// Exact point tests against a zone the way the physics asks them: a hidden copy of the greens scaled
// by 8, floor layers, a zone clip turned and scaled, and a 64-vertex outline inside it. Points far
// from the zone must be rejected by its bounding box before any polygon work.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace {

// A wavy 64-vertex ring around the origin, radius 40..60.
std::shared_ptr<const rt::VectorShape> zoneOutline() {
    auto shape = std::make_shared<rt::VectorShape>();
    rt::ShapePath path;
    for (int i = 0; i < 64; ++i) {
        const double t = i * 2 * M_PI / 64;
        const double r = 50 + 10 * std::sin(5 * t);
        path.commands.push_back({i == 0 ? rt::PathCommand::Op::Move : rt::PathCommand::Op::Line, 0, 0, 0, 0,
                                 r * std::cos(t), r * std::sin(t)});
    }
    path.commands.push_back({rt::PathCommand::Op::Close});
    path.fill.kind = rt::Fill::Kind::Solid;
    path.flatten();
    shape->paths.push_back(std::move(path));
    return shape;
}

struct Greens {
    std::shared_ptr<rt::Clip> floors = std::make_shared<rt::Clip>();
    std::shared_ptr<rt::Clip> zone = std::make_shared<rt::Clip>();

    Greens() {
        auto layer = std::make_shared<rt::Clip>();
        auto zones = std::make_shared<rt::Clip>();
        floors->addChild(layer);
        layer->addChild(zones);
        zones->addChild(zone);
        zone->addChild(std::make_shared<rt::Shape>(zoneOutline()));
        floors->setScale(8);
        floors->setVisible(false);
        zone->setPosition(400, 300);
        zone->setRotation(30);
        zone->setScaleY(1.5);
    }
};

// Points in the root's space (model units times 8) at distance `r` from the zone's centre.
std::vector<rt::Point> pointsAround(double r) {
    std::vector<rt::Point> pts;
    for (int i = 0; i < 16; ++i) {
        const double t = i * 2 * M_PI / 16 + 0.1;
        pts.push_back({(400 + r * std::cos(t)) * 8, (300 + r * std::sin(t)) * 8});
    }
    return pts;
}

void testPoints(benchmark::State& state, double distance) {
    const Greens g;
    const auto pts = pointsAround(distance);
    size_t i = 0;
    for (auto _ : state) {
        const rt::Point& p = pts[i++ & 15];
        benchmark::DoNotOptimize(g.zone->hitTestPoint(p.x, p.y, true));
    }
}

// Inside the outline's box: the full polygon test (some points in, some out).
void BM_HitTestPointExact(benchmark::State& state) { testPoints(state, 45); }
BENCHMARK(BM_HitTestPointExact);

// Far from the zone: only the cached matrix and the bounding box.
void BM_HitTestPointBoxReject(benchmark::State& state) { testPoints(state, 400); }
BENCHMARK(BM_HitTestPointBoxReject);

}  // namespace
