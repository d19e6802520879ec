#pragma once
// The zone behaviours' test course: the zone greens of tests/data/greens/zones.json (floor 1 holds
// one clip of every kind, floor 2 the continuation of floor 1's ramp), an artwork with the zones'
// art twins, the controller's state slots and paint count, and hooks that remember what the
// zones handed the course.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "physics/height_field.h"
#include "physics/play_field_fixture.h"
#include "physics/zones_lookup.h"
#include "runtime/scene/clip.h"

namespace nf {

class ZoneField : public TestField {
public:
    std::span<int> stateSlots() override { return g_state; }
    int RaisePaintCount() override { return ++paintcount; }
    void TrajectoryHeights(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) override {
        trajectory.push_back({zone.name(), height});
        lastField = calc;
    }
    void RampGuideScan(const HeightField&, rt::DisplayObject& zone, int, double) override {
        guided.push_back(zone.name());
    }
    void AddLiftGuide(int id) override { liftguides.push_back(id); }
    void PositionShape(rt::DisplayObject& zone) override { shapes.push_back(zone.name()); }
    rt::Point ModelToMaskedObject(double x, double y, double) const override { return {x * 2, y * 2}; }
    void BallParticle(int type, double, double angle, int colour) override {
        dropped.push_back({type, angle});
        lastColour = colour;
    }
    BallArt ballArt() override {
        BallArt art;
        art.ball = ballClip.get();
        art.zoolash = zoolash.get();
        return art;
    }
    void BallGlow(bool on) override { glowing = on; }
    void volumeSound(int channel, double volume) override { volumes.push_back({channel, volume}); }

    std::array<int, 101> g_state{};
    int paintcount = 0;
    std::vector<std::pair<std::string, double>> trajectory;
    HeightField lastField = HeightField::platform();
    std::vector<std::string> guided;
    std::vector<int> liftguides;
    std::vector<std::string> shapes;
    std::vector<std::pair<int, double>> dropped;
    int lastColour = 0;
    bool glowing = true;
    std::vector<std::pair<int, double>> volumes;
    std::shared_ptr<rt::Clip> ballClip;
    std::shared_ptr<rt::Clip> zoolash;
};

class ZoneTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        course.ball = &ball;
        course.UseGreens("TestZoneGreens");
        course.animation = TestGreens("ZT_Art");
        course.ballClip = TestGreens("ZT_Ball");
        course.zoolash = TestGreens("ZT_ZooLash");
        course.mode = Mode::inplay;
    }

    // The ball over the ground of `floor` at a model point, `above` over its base, at the start of
    // a floor pass (elevation 0) that no zone marked it in the sub-step before.
    void Place(double x, double y, int floor = 1, double above = 0) {
        ball.ResetUpdateValues();
        ball.prevramp = nullptr;
        ball.xp = x;
        ball.yp = y;
        ball.cfloor = floor;
        ball.zp = floor * 100 + above;
        ball.cfz = floor * 100;
        ball.elev = 0;
        ball.lelevation = above;
        ball.cgroundzone = true;
        ball.StorePositionsToLastVars();
        course.PlaceHitPoint(ball);
    }
    // The end of a sub-step: what zones marked moves to prevramp and the per-sub-step values reset.
    void NextSubStep() {
        ball.ResetUpdateValues();
        ball.cgroundzone = true;
        course.PlaceHitPoint(ball);
    }
    rt::DisplayObject* Clip(std::string_view name, int floor = 1) { return Zones::GetClip(course, floor, name); }
    rt::Clip* Twin(std::string_view path) {
        return dynamic_cast<rt::Clip*>(course.animation->find(path).get());
    }
    std::vector<std::string> Sounds() const { return course.sounds; }

    ZoneField course;
    BallManager ball;
};

}  // namespace nf
