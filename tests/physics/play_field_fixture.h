#pragma once
// A running course as the physics sees it, for tests: one of the test greens (tests/data/greens)
// as the hidden floors and as the visible twin, the mapping of the design area, a fresh save,
// and hooks that do what the course's own would do to the ball (a rest, a loss, a capture) and
// remember that they were called. Sounds are remembered by name.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save_data.h"
#include "core/save_fixture.h"
#include "coursecode/course_zones_base.h"
#include "physics/ball_physics.h"
#include "physics/collision_border.h"
#include "physics/ball_manager.h"
#include "physics/play_field.h"
#include "physics/zones_lookup.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"

namespace nf {

// The greens of tests/data/greens, loaded into the shared art library once.
inline std::shared_ptr<rt::Clip> TestGreens(std::string_view name) {
    rt::ArtLibrary& art = rt::ArtLibrary::shared();
    if (!art.has("TestFlatGreens")) art.loadFolder(std::string(NF_TEST_DATA) + "/greens");
    return art.createClip(name);
}

class TestField : public PlayField {
public:
    static constexpr double halfWidth = 1218, halfHeight = 562.5;

    struct Capture {
        std::string name;
        int floor;
        double surfacez;
        int holetype;
        int delayMs;
    };

    TestField() = default;
    explicit TestField(std::string_view greensName) { UseGreens(greensName); }

    void UseGreens(std::string_view greensName) {
        floors = TestGreens(greensName);
        floors->setScale(vector_res);
        floors->setPosition(halfWidth, halfHeight);
        floors->setVisible(false);
        visgreens = TestGreens(greensName);
        ShowHole(current_hole);
    }

    // Every zone, ground, border and temporary-border clip of both copies shows hole `hole`.
    void ShowHole(int hole) {
        current_hole = hole;
        for (const auto& greens : {floors, visgreens}) {
            if (!greens) continue;
            for (int n = 1; n <= floorTot; ++n) {
                for (rt::Clip* layer : {Zones::GetZone(greens.get(), n), Zones::GetMovOnFloor(greens.get(), n),
                                        Zones::GetBorders(greens.get(), n)}) {
                    if (layer) layer->gotoAndStop(hole + 1);
                }
                if (const auto mov = std::dynamic_pointer_cast<rt::Container>(
                        greens->find("l" + std::to_string(n) + "b.mov"))) {
                    if (const auto temps = mov->childAs<rt::Clip>("temps")) temps->gotoAndStop(hole + 1);
                }
            }
        }
    }

    // The ball's hit-test point, as the driver sets it each sub-step.
    void PlaceHitPoint(const BallManager& b) {
        ballglobalx = GlobalX(b.xp);
        ballglobaly = GlobalY(b.yp);
    }

    double GlobalX(double x) const override { return x * vector_res + halfWidth; }
    double GlobalY(double y) const override { return y * vector_res + halfHeight; }
    rt::Point ModelToFlatCoords(double x, double y, double z) const override { return {x, y - z * 0.3}; }
    double widthCoordinate() const override { return 2 * halfWidth; }
    int shellFrame() const override { return shellframe; }

    void Ball_InHole(rt::DisplayObject* clip, int floor, double surfacez, int holetype, int delayMs) override {
        captures.push_back({clip ? clip->name() : "", floor, surfacez, holetype, delayMs});
        mode = Mode::inmodel;
    }
    void Ball_Vapourise(bool endRun, bool originRestart) override {
        ++vapourised;
        if (ball) ball->Ball_Dead(*this, endRun, originRestart);
    }
    void Ball_Rest() override {
        ++rests;
        mode = Mode::resting;
        if (ball) ball->rest_after_launch = true;
    }
    void Ball_Visibility(bool visible) override { ballvisible = visible; }
    void BallGlow(bool) override {}
    void BallFlare() override {}
    void Ballripple(int) override { ++ripples; }
    void InfoOpen(int view) override { infoopened.push_back(view); }
    void ModUICheck(int) override {}
    void SaveStates() override { ++savedstates; }
    int tripHolePar() const override { return 3; }
    void CheckCollected() override {}
    void StoreCollected() override {}
    BallArt ballArt() override { return {}; }
    void ShowBallDrop(std::string_view label) override { drops.emplace_back(label); }
    void BallParticles(int type, int count, double, double) override { particles.push_back({type, count}); }
    void PaintMark(double) override {}
    void ExplosionMark() override {}
    void LiftBurstParticles(int) override {}
    void Vibrate() override {}
    void BallVibrate(double) override {}

    void playSound(std::string_view name, int channel, double volume, int loops, double, int) override {
        sounds.emplace_back(name);
        if (loops < 0) loops_[channel] = std::string(name);
        lastvolume = volume;
    }
    void stopSound(int channel) override {
        stopped.push_back(channel);
        loops_.erase(channel);
    }
    void volumeSound(int, double) override {}
    void panSound(int, double) override {}
    std::string loopOn(int channel) const override {
        const auto it = loops_.find(channel);
        return it == loops_.end() ? std::string() : it->second;
    }
    void PlayWallSound(int material, double volume, double) override {
        sounds.push_back("wall" + std::to_string(material));
        lastvolume = volume;
    }
    void PlayTripSkinSound(int skin, double volume, double) override {
        sounds.push_back("skin" + std::to_string(skin));
        lastvolume = volume;
    }

    BallManager* ball = nullptr;  // the ball the loss and rest hooks act on
    int shellframe = 0;
    int vapourised = 0;
    int rests = 0;
    int ripples = 0;
    int savedstates = 0;
    bool ballvisible = true;
    double lastvolume = 0;
    std::vector<Capture> captures;
    std::vector<int> infoopened;
    std::vector<std::pair<int, int>> particles;
    std::vector<std::string> sounds;
    std::vector<std::string> drops;
    std::vector<int> stopped;

private:
    std::map<int, std::string> loops_;
};

// A fresh save with the course records made, and a course on `greens` with its ball.
class PhysicsTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveData::CreateSaveObjects();
        course.ball = &ball;
    }
    void Use(std::string_view greens) { course.UseGreens(greens); }
    // The ball at a model point on `floor` (standing on its base), with the hit-test point set.
    void Place(double x, double y, int floor, double zAbove = 0) {
        ball.xp = x;
        ball.yp = y;
        ball.cfloor = floor;
        ball.zp = floor * 100 + zAbove;
        ball.cfz = floor * 100;
        ball.StorePositionsToLastVars();
        course.PlaceHitPoint(ball);
    }
    CourseRecord record() const { return course.record(); }
    // The ball put in play by a putt at the current clock time.
    void Putt() {
        course.mode = Mode::inplay;
        course.stopwatch_inplay = course.stopwatch_hit = course.sessionTime();
        ball.hitball = 0;
    }
    // Frames of the course: the clocks advance, then the physics runs.
    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++course.sessionFrame;
            ++course.shellframe;
            Ball_Physics(course, ball, walls, *zones);
        }
    }
    // Runs frames until `done` holds (at most `limit`); the number of frames run.
    template <class Done>
    int RunUntil(Done done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    TestField course;
    BallManager ball;
    CollisionBorder walls;
    std::unique_ptr<Course_ZonesBase> zones = std::make_unique<Course_ZonesBase>();
};

}  // namespace nf
