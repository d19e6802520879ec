// Exact point tests against zones the way the physics asks them: a hidden copy of the greens scaled
// by 8, floor layers, zone clips turned and scaled, and a 64-vertex outline inside each. Points far
// from a zone must be rejected by its bounding box before any polygon work.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "runtime/art/symbol_builder.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace {

// A wavy 64-vertex ring around the origin, radius 40..60.
std::shared_ptr<const rt::SymbolDef> zoneOutline() {
    std::vector<rt::Point> ring;
    for (int i = 0; i < 64; ++i) {
        const double t = i * 2 * M_PI / 64;
        const double r = 50 + 10 * std::sin(5 * t);
        ring.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return rt::symbols::polygonDef("ZoneOutline", ring);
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
        const auto outline = zoneOutline();
        zone->addChild(std::make_shared<rt::Shape>(std::shared_ptr<const rt::VectorShape>(outline, &outline->shape)));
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

// --- floor passes of the zone script ---
//
// A hidden greens like the course's: scaled by 8, placed at half the design size, nine floor layers
// "l1".."l9" (and their border layers) each holding mov > zones, whose timeline shows the current
// hole's 40 zone clips. A ball in another tree moves every pass, as the physics moves the drawn ball
// between zone tests. One pass tests the ball's point against the 40 zones of one floor.

constexpr int kFloors = 9;
constexpr int kHoles = 18;
constexpr int kZonesPerFloor = 40;
constexpr double kVectorRes = 8;
constexpr double kHalfWidth = 1218, kHalfHeight = 562.5;

const char* const kZoneKinds[] = {"ramp", "magnet", "conveyor", "vortex", "platform", "damp", "spring", "cog"};

std::string zoneName(int i) { return kZoneKinds[i % 8] + std::to_string(i / 8 + 1); }

std::shared_ptr<rt::SymbolDef> greensSymbol() {
    using rt::symbols::clipDef;
    using rt::symbols::place;
    auto zone = clipDef("Zone");
    place(*zone, zoneOutline(), 1, 1, "");
    auto empty = clipDef("Empty", kHoles);

    auto greens = clipDef("Greens");
    for (int f = 1; f <= kFloors; ++f) {
        // Every hole has its own 40 zones; those of the hole shown are the live children.
        auto zones = clipDef("Zones" + std::to_string(f), kHoles);
        for (int hole = 1; hole <= kHoles; ++hole) {
            for (int i = 0; i < kZonesPerFloor; ++i) {
                const double s = 0.2 + 0.05 * (i % 4);
                const rt::Matrix m = rt::MatrixParts{60.0 * (i % 8) - 210, 60.0 * (i / 8) - 120, s, s * 1.5,
                                                     i * 37.0 - 180, 0}
                                         .toMatrix();
                place(*zones, zone, hole, hole, zoneName(i), m);
            }
        }
        auto mov = clipDef("Mov" + std::to_string(f), 1);
        place(*mov, zones, 1, 1, "zones");
        place(*mov, empty, 1, 1, "floor");
        place(*mov, empty, 1, 1, "borders");
        place(*mov, empty, 1, 1, "temps");
        auto layer = clipDef("Layer" + std::to_string(f), 1);
        place(*layer, mov, 1, 1, "mov");
        place(*greens, layer, 1, 1, "l" + std::to_string(f));
        place(*greens, layer, 1, 1, "l" + std::to_string(f) + "b");
    }
    return greens;
}

struct Course {
    std::shared_ptr<rt::Clip> floors = std::make_shared<rt::Clip>(greensSymbol());
    std::shared_ptr<rt::Container> stage = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Clip> ball = std::make_shared<rt::Clip>();
    std::vector<std::string> names;
    double t = 0;

    Course() {
        floors->setScale(kVectorRes);
        floors->setPosition(kHalfWidth, kHalfHeight);
        floors->setVisible(false);
        stage->addChild(ball);
        for (int i = 0; i < kZonesPerFloor; ++i) names.push_back(zoneName(i));
        const int hole = 5;
        for (int f = 1; f <= kFloors; ++f) {
            auto zones = std::dynamic_pointer_cast<rt::Clip>(floors->find("l" + std::to_string(f) + ".mov.zones"));
            zones->gotoAndStop(hole + 1);
        }
    }

    // The ball rolls round the floor; its drawn twin moves with it. Returns its model position.
    rt::Point roll() {
        t += 0.013;
        const rt::Point model{230 * std::cos(t), 140 * std::sin(1.3 * t)};
        ball->setPosition(model.x * 0.9 + 600, model.y * 0.5 + 400);
        return model;
    }
};

rt::Point global(rt::Point model) { return {model.x * kVectorRes + kHalfWidth, model.y * kVectorRes + kHalfHeight}; }

// The zone layer of each floor by path, made once as the physics makes its layer names.
std::vector<std::string> zonePaths() {
    std::vector<std::string> paths{""};
    for (int f = 1; f <= kFloors; ++f) paths.push_back("l" + std::to_string(f) + ".mov.zones");
    return paths;
}

// Floor passes in turn over the nine floors, the ball rolling before each. `pass(floor, ball)`
// tests the floor's 40 zones against the ball's model position and says how many hold it; the
// counter shows that every variant does the same work.
template <class Pass>
void floorPasses(benchmark::State& state, Course& c, Pass pass) {
    int floor = 0;
    double hits = 0;
    for (auto _ : state) {
        floor = floor % kFloors + 1;
        hits += pass(floor, c.roll());
    }
    state.counters["inside"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

// Each zone test finds its clip the way game code could before lookups without shares: a path
// string per call and owning pointers at every step, the point in the root's space.
void BM_FloorPassPathLookups(benchmark::State& state) {
    Course c;
    floorPasses(state, c, [&](int floor, rt::Point ball) {
        const rt::Point g = global(ball);
        int inside = 0;
        for (const auto& name : c.names) {
            const auto zones =
                std::dynamic_pointer_cast<rt::Container>(c.floors->find("l" + std::to_string(floor) + ".mov.zones"));
            inside += zones->childByName(name)->hitTestPoint(g.x, g.y, true);
        }
        return inside;
    });
}
BENCHMARK(BM_FloorPassPathLookups);

// The same with the floor's zone layer found once a pass, still through owning lookups.
void BM_FloorPassLayerLookups(benchmark::State& state) {
    Course c;
    const auto paths = zonePaths();
    floorPasses(state, c, [&](int floor, rt::Point ball) {
        const rt::Point g = global(ball);
        const auto zones = std::dynamic_pointer_cast<rt::Container>(c.floors->find(paths[floor]));
        int inside = 0;
        for (const auto& name : c.names) inside += zones->childByName(name)->hitTestPoint(g.x, g.y, true);
        return inside;
    });
}
BENCHMARK(BM_FloorPassLayerLookups);

// The physics' way: the floor's zone layer once a pass and every zone by instance name, without
// shares, the ball's model position tested in the hidden greens' own space.
void BM_FloorPassLookups(benchmark::State& state) {
    Course c;
    const auto paths = zonePaths();
    floorPasses(state, c, [&](int floor, rt::Point ball) {
        const auto* zones = c.floors->descendantNamed<rt::Container>(paths[floor]);
        int inside = 0;
        for (const auto& name : c.names) inside += zones->childNamed(name)->hitTestPoint(ball, *c.floors, true);
        return inside;
    });
}
BENCHMARK(BM_FloorPassLookups);

// As above, but every zone test walks from the greens down to its zone again.
void BM_FloorPassChainLookups(benchmark::State& state) {
    Course c;
    const auto paths = zonePaths();
    floorPasses(state, c, [&](int floor, rt::Point ball) {
        int inside = 0;
        for (const auto& name : c.names) {
            const auto* zones = c.floors->descendantNamed<rt::Container>(paths[floor]);
            inside += zones->childNamed(name)->hitTestPoint(ball, *c.floors, true);
        }
        return inside;
    });
}
BENCHMARK(BM_FloorPassChainLookups);

// The reference: the same passes with every zone clip already held.
void BM_FloorPassHeld(benchmark::State& state) {
    Course c;
    const auto paths = zonePaths();
    std::vector<std::vector<std::shared_ptr<rt::DisplayObject>>> held(kFloors + 1);
    for (int f = 1; f <= kFloors; ++f) {
        const auto zones = std::dynamic_pointer_cast<rt::Container>(c.floors->find(paths[f]));
        for (const auto& name : c.names) held[f].push_back(zones->childByName(name));
    }
    floorPasses(state, c, [&](int floor, rt::Point ball) {
        const rt::Point g = global(ball);
        int inside = 0;
        for (const auto& zone : held[floor]) inside += zone->hitTestPoint(g.x, g.y, true);
        return inside;
    });
}
BENCHMARK(BM_FloorPassHeld);

}  // namespace
