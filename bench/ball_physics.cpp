// One physics frame of a rolling ball the way a course runs it: the sub-steps of the frame driver
// with the motion step, the wall probes against the border layer, the zone pass (ground test of the
// floor) and a zone script that calls 30 zone operations per floor pass (ramps, magnets, belts,
// bowls, platforms, friction, cogs and plain zones), each looking its clip up by floor and
// instance name on the shown hole and testing the ball against it. The greens have
// nine floors of 40 zones each (turned and scaled 64-vertex outlines), ground and walls.
//
// The reference, measured in the same run, is the same frame with a zone script that calls
// nothing: what the ball, its walls and its floors cost before any zone. A third script spreads a
// story hole's mix over three floors: ramps, bowls, belts, magnets, platforms, friction patches, a
// cog and a cup on the ball's floor, and ramps, bowls, belts and magnets on the two above it.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "coursecode/course_zones_base.h"
#include "physics/ball_manager.h"
#include "physics/ball_physics.h"
#include "physics/collision_border.h"
#include "physics/play_field.h"
#include "physics/zones_cup.h"
#include "physics/zones_events.h"
#include "physics/zones_height.h"
#include "physics/zones_lookup.h"
#include "physics/zones_surface.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/scene/clip.h"

namespace {

using namespace nf;

constexpr int kFloors = 9;
constexpr int kHoles = 18;
constexpr int kZonesPerFloor = 40;
constexpr int kHole = 5;

const char* const kZoneKinds[] = {"ramp", "magnet", "conv", "vort", "plat", "damp", "spring", "cog"};

std::string ZoneName(int i) { return kZoneKinds[i % 8] + std::to_string(i / 8 + 1); }

std::shared_ptr<const rt::SymbolDef> Outline() {
    std::vector<rt::Point> ring;
    for (int i = 0; i < 64; ++i) {
        const double t = i * 2 * M_PI / 64;
        const double r = 50 + 10 * std::sin(5 * t);
        ring.push_back({r * std::cos(t), r * std::sin(t)});
    }
    return rt::symbols::polygonDef("BenchOutline", ring);
}

// Nine floors: per floor 40 zones on every hole's frame, ground 400 x 400, walls round it.
std::shared_ptr<rt::SymbolDef> GreensSymbol() {
    using rt::symbols::clipDef;
    using rt::symbols::place;
    const auto outline = Outline();
    auto zone = clipDef("BenchZone");
    place(*zone, outline, 1, 1, "");
    auto ground = clipDef("BenchGround", kHoles);
    place(*ground, rt::symbols::boxDef("BenchGroundBox", {-200, -200, 400, 400}), 1, kHoles, "");
    auto walls = clipDef("BenchWalls", kHoles);
    const auto bar = [](const char* name, rt::Rect r) { return rt::symbols::boxDef(name, r); };
    place(*walls, bar("BenchWallW", {-220, -220, 20, 440}), 1, kHoles, "");
    place(*walls, bar("BenchWallE", {200, -220, 20, 440}), 1, kHoles, "");
    place(*walls, bar("BenchWallN", {-200, -220, 400, 20}), 1, kHoles, "");
    place(*walls, bar("BenchWallS", {-200, 200, 400, 20}), 1, kHoles, "");
    auto empty = clipDef("BenchEmpty", kHoles);
    auto greens = clipDef("BenchGreens");
    for (int f = 1; f <= kFloors; ++f) {
        auto zones = clipDef("BenchZones" + std::to_string(f), kHoles);
        for (int hole = 1; hole <= kHoles; ++hole) {
            for (int i = 0; i < kZonesPerFloor; ++i) {
                const double s = 0.2 + 0.05 * (i % 4);
                const rt::Matrix m =
                    rt::MatrixParts{45.0 * (i % 8) - 160, 45.0 * (i / 8) - 100, s, s * 1.5, i * 37.0 - 180, 0}
                        .toMatrix();
                place(*zones, zone, hole, hole, ZoneName(i), m);
            }
        }
        auto mov = clipDef("BenchMov" + std::to_string(f));
        place(*mov, zones, 1, 1, "zones");
        place(*mov, ground, 1, 1, "floor");
        place(*mov, empty, 1, 1, "borders");
        place(*mov, empty, 1, 1, "temps");
        auto layer = clipDef("BenchLayer" + std::to_string(f));
        place(*layer, mov, 1, 1, "mov");
        auto bmov = clipDef("BenchBorderMov" + std::to_string(f));
        place(*bmov, walls, 1, 1, "borders");
        place(*bmov, empty, 1, 1, "temps");
        auto blayer = clipDef("BenchBorderLayer" + std::to_string(f));
        place(*blayer, bmov, 1, 1, "mov");
        place(*greens, layer, 1, 1, "l" + std::to_string(f));
        place(*greens, blayer, 1, 1, "l" + std::to_string(f) + "b");
    }
    return greens;
}

// The course as the physics sees it; the play hooks do nothing.
class BenchField : public PlayField {
public:
    BenchField() {
        floors = std::make_shared<rt::Clip>(GreensSymbol());
        floors->setScale(vector_res);
        floors->setPosition(1218, 562.5);
        floors->setVisible(false);
        for (int f = 1; f <= kFloors; ++f) {
            for (rt::Clip* layer : {Zones::GetZone(floors.get(), f), Zones::GetMovOnFloor(floors.get(), f),
                                    Zones::GetBorders(floors.get(), f)}) {
                layer->gotoAndStop(kHole + 1);
            }
        }
        current_hole = kHole;
        courseID = 0;
    }
    double GlobalX(double x) const override { return x * vector_res + 1218; }
    double GlobalY(double y) const override { return y * vector_res + 562.5; }
    rt::Point ModelToFlatCoords(double x, double y, double z) const override { return {x, y - z * 0.3}; }
    double widthCoordinate() const override { return 2436; }
    int shellFrame() const override { return sessionFrame; }
    void Ball_InHole(rt::DisplayObject*, int, double, int, int) override {}
    void Ball_Vapourise(bool, bool) override {}
    void Ball_Rest() override {}
    void Ball_Visibility(bool) override {}
    void BallGlow(bool) override {}
    void BallFlare() override {}
    void Ballripple(int) override {}
    void InfoOpen(int) override {}
    void ModUICheck(int) override {}
    void SaveStates() override {}
    int tripHolePar() const override { return 3; }
    void CheckCollected() override {}
    void StoreCollected() override {}
    BallArt ballArt() override { return {}; }
    void ShowBallDrop(std::string_view) override {}
    void BallParticles(int, int, double, double) override {}
    void PaintMark(double) override {}
    void ExplosionMark() override {}
    void LiftBurstParticles(int) override {}
    void Vibrate() override {}
    void BallVibrate(double) override {}
    void playSound(std::string_view, int, double, int, double, int) override {}
    void stopSound(int) override {}
    void volumeSound(int, double) override {}
    void panSound(int, double) override {}
    std::string loopOn(int) const override { return "x"; }
    void PlayWallSound(int, double, double) override {}
    void PlayTripSkinSound(int, double, double) override {}
};

// A hole's script of 30 zone operations, as a layout writes them: most on the ball's floor, some
// on floors above (which cost a lookup and a floor comparison each).
class ThirtyZones : public Course_ZonesBase {
public:
    void FrameZones(PlayField& course, BallManager& ball) override {
        for (const Names& z : names) {
            inside += Zones::ramp(course, ball, 1, z.ramp, 20);
            inside += Zones::magnet(course, ball, 1, z.magnet, -0.3, 0.05);
            inside += Zones::conveyor(course, ball, 1, z.conv, 0.2);
            inside += Zones::vortex(course, ball, 1, z.vort, -30, 0, 0.2);
            inside += Zones::platform(course, ball, 1, z.plat, 10);
            inside += Zones::damp(course, ball, 1, z.damp, 0.05);
            Zones::cog(course, ball, 1, z.cog, 1);
            inside += Zones::zone(course, ball, 1, z.spring);
        }
        for (int floor = 2; floor <= 7; ++floor) inside += Zones::ramp(course, ball, floor, "ramp4", 30);
    }
    // The layouts name their zones by literals; these stand for them.
    struct Names {
        std::string ramp, magnet, conv, vort, plat, damp, cog, spring;
    };
    const std::vector<Names> names = [] {
        std::vector<Names> all;
        for (int k = 1; k <= 3; ++k) {
            const std::string n = std::to_string(k);
            all.push_back({"ramp" + n, "magnet" + n, "conv" + n, "vort" + n, "plat" + n, "damp" + n, "cog" + n,
                           "spring" + n});
        }
        return all;
    }();
    long inside = 0;
};

// 37 real zone operations per floor pass: 25 on floor 1, 6 on each of floors 2 and 3. The names
// are made once, as a layout's literals are.
class ZoneMix : public Course_ZonesBase {
public:
    ZoneMix() {
        for (const char* kind : {"ramp", "vort", "conv", "magnet", "plat", "damp"}) {
            for (int n = 1; n <= 5; ++n) names.push_back(kind + std::to_string(n));
        }
    }
    void FrameZones(PlayField& course, BallManager& ball) override {
        using namespace Zones;
        const auto name = [this](int kind, int n) -> const std::string& { return names[kind * 5 + n - 1]; };
        for (int n = 1; n <= 5; ++n) {
            ramp(course, ball, 1, name(0, n), 40, n % 3 - 1);
            vortex(course, ball, 1, name(1, n), -20, 0, 0.2);
            conveyor(course, ball, 1, name(2, n), 0.02, 0.1);
            magnet(course, ball, 1, name(3, n), -0.03, 0.03);
            if (n <= 2) {
                platform(course, ball, 1, name(4, n), 12);
                damp(course, ball, 1, name(5, n), 0.03);
            }
        }
        for (const int floor : {2, 3}) {
            for (int n = 1; n <= 2; ++n) {
                ramp(course, ball, floor, name(0, n), -60);
                vortex(course, ball, floor, name(1, n), 30, 1, 0);
            }
            conveyor(course, ball, floor, name(2, 1), 0.02);
            magnet(course, ball, floor, name(3, 1), -0.03, 0.03);
        }
        cog(course, ball, 1, "cog1", 1);
        holecheck(course, ball, 1, 0, "spring1", 1, -150, 0, 100, 0, 0, 0, 0, HoleType::hole);
    }
    std::vector<std::string> names;
};

void RunFrames(benchmark::State& state, double size, Course_ZonesBase& script) {
    BenchField course;
    BallManager ball;
    CollisionBorder walls;
    ball.size = ball.size_target = size;
    ball.its_adjust = BallManager::ItsForSize(size);
    ball.xp = -150;
    ball.cfloor = 1;
    ball.zp = ball.cfz = 100;
    ball.ResetUpdateValues();
    course.mode = Mode::inplay;
    double t = 0;
    for (auto _ : state) {
        ++course.sessionFrame;
        // Kept rolling round the floor: a push whenever it slows down.
        if (ball.speed < 2) {
            t += 0.7;
            ball.xv = 3 * std::cos(t);
            ball.yv = 3 * std::sin(t);
        }
        Ball_Physics(course, ball, walls, script);
    }
    state.counters["substeps"] = 2 * course.its;
}

void BM_PhysicsFrameThirtyZones(benchmark::State& state) {
    ThirtyZones script;
    RunFrames(state, state.range(0) / 100.0, script);
    state.counters["zones_hit_per_frame"] =
        benchmark::Counter(static_cast<double>(script.inside), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsFrameThirtyZones)->Arg(100)->Arg(15)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PhysicsFrameZoneMix(benchmark::State& state) {
    ZoneMix script;
    RunFrames(state, state.range(0) / 100.0, script);
}
BENCHMARK(BM_PhysicsFrameZoneMix)->Arg(100)->Arg(15)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_PhysicsFrameNoZones(benchmark::State& state) {
    Course_ZonesBase script;
    RunFrames(state, state.range(0) / 100.0, script);
}
BENCHMARK(BM_PhysicsFrameNoZones)->Arg(100)->Arg(15)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
