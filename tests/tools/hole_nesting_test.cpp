// What the machinery finds in built art beyond plain layers and props: floor parts that the
// scripts switch, props and areas inside other clips, the labels of a clip's own timeline, a prop
// with a symbol name of its own and the end section's areas. One small hole is compiled into the
// test's folder and read back through the art library, as the course reads it.

#include <fstream>

#include <gtest/gtest.h>

#include "greens/compile.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "test_folder.h"

namespace {

const char* kLocation = R"({"location": 0, "greens": "NestGreens", "animation": "NestAnim", "mask": "NestMask",
  "palette": {"tops": ["#111111", "#222222", "#333333", "#444444", "#555555", "#666666", "#777777", "#888888", "#999999"]},
  "scenery": {"hedge": [{"d": "M -4 0 L 4 0 L 0 -6 Z", "fill": "#2f6b2f"}]},
  "endAreas": [{"name": "bubemit1", "floor": 4, "rect": [-20, -20, 40, 40]}]})";

// Cup on floor 4, launched on floor 5 (the first keep hole's row: green view 35, 135, zoom 2).
const char* kHole = R"({"hole": "rainforest1",
  "floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}],
              "parts": [{"name": "hearse", "frames": [{"ground": []}, {"ground": [{"rect": [120, -20, 40, 40]}]}]}]},
             {"floor": 6, "ground": [], "parts": [{"name": "ground", "frames": [{"ground": [{"rect": [-60, -60, 120, 120]}]}, {"ground": []}]}]}],
  "cup": {"x": 50, "y": 50},
  "starts": [{"floor": 5, "x": -50, "y": -50}],
  "machinery": {
    "layers": [{"name": "tower", "floors": [4], "frames": 10, "labels": [{"label": "b", "frame": 3, "stop": true}, {"label": "c", "frame": 6}]}],
    "props": [{"name": "exterior", "scenery": "hedge", "floor": 4, "x": 0, "y": 0, "frames": 30, "motion": "slide", "slide": [100, 0],
               "labels": [{"label": "arrived", "frame": 20, "stop": true}]},
              {"name": "leftdoor", "scenery": "hedge", "parent": "exterior", "floor": 4, "x": 40, "y": 0},
              {"name": "knob", "scenery": "hedge", "parent": "exterior.leftdoor", "floor": 4, "x": 40, "y": 10},
              {"name": "mid", "scenery": "hedge", "floor": 4, "x": 60, "y": -40},
              {"name": "mid", "scenery": "hedge", "parent": "mid", "floor": 4, "x": 60, "y": -20},
              {"name": "interior", "scenery": "hedge", "floor": 4, "x": -40, "y": 0, "scale": 2},
              {"name": "lit", "scenery": "hedge", "parent": "interior", "floor": 4, "x": -40, "y": 30, "scale": 2},
              {"name": "lion1", "scenery": "hedge", "floor": 4, "x": 10, "y": 10, "frames": 16, "labels": [{"label": "open", "frame": 2}, {"label": "shut", "frame": 9, "stop": true}]},
              {"name": "lion2", "scenery": "hedge", "floor": 4, "x": 20, "y": 10, "frames": 16, "labels": [{"label": "open", "frame": 2}, {"label": "shut", "frame": 9, "stop": true}]},
              {"name": "hatch", "symbol": "hatch_311", "scenery": "hedge", "floor": 4, "x": 0, "y": 40, "frames": 21, "motion": "drop",
               "labels": [{"label": "open", "frame": 2}]}],
    "areas": [{"name": "sparklearea", "parent": "tower", "floor": 4, "rect": [-30, -30, 20, 20]},
              {"name": "guide", "parent": "interior", "floor": 4, "rect": [-70, -10, 20, 20]}]}})";

// The green projection in the artwork's units, by default with the first hole's view.
rt::Point onArtwork(double x, double y, double z, double gx = 35, double gy = 135) {
    const double fx = x * 0.788010753606722 - y * 0.6156614753256582;
    const double fy = (x * 0.6156614753256582 + y * 0.788010753606722) * 0.48 - z * 0.3;
    return {(fx + gx) * 2, (fy + gy) * 2};
}

class HoleNesting : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "keep");
        std::ofstream(folder / "keep" / "location.json") << kLocation;
        std::ofstream(folder / "keep" / "rainforest1.json") << kHole;
        greens::compileLocation((folder / "keep").string(), (folder / "art").string());
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFolder((folder / "art").string()));
    }

    std::shared_ptr<rt::Clip> clip(const rt::Clip& in, const std::string& path) {
        return std::dynamic_pointer_cast<rt::Clip>(in.find(path));
    }
    // Plays a clip by itself until its timeline stops it.
    static void playOut(rt::Clip& c) {
        for (int i = 0; i < 100 && c.isPlaying(); ++i) c.advance();
    }

    TestFolder folder;
    rt::ScopedArtLibrary library;
};

TEST_F(HoleNesting, FloorPartsSwitchTheGroundTheBallRollsOn) {
    auto greens = rt::ArtLibrary::shared().createClip("NestGreens");
    struct Case {
        const char* part;
        int frame;
        double x, y;
        bool ground;
    };
    const Case cases[] = {
        {"l4.mov.floor.hearse", 1, 140, 0, false}, {"l4.mov.floor.hearse", 2, 140, 0, true},
        {"l4.mov.floor.hearse", 2, 0, 0, true},  // the floor's own ground stays
        {"l6.mov.floor.ground", 1, 0, 0, true},    {"l6.mov.floor.ground", 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.part) + " frame " + std::to_string(c.frame));
        auto part = clip(*greens, c.part);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->totalFrames(), 2);
        part->gotoAndStop(c.frame);
        const std::string floor = std::string(c.part).substr(0, std::string(c.part).rfind('.'));
        EXPECT_EQ(greens->find(floor)->hitTestPoint(c.x, c.y, true), c.ground);
    }
}

TEST_F(HoleNesting, ClipsRestAtTheirStopLabelsAndKeepTheirLabelsApart) {
    auto art = rt::ArtLibrary::shared().createClip("NestAnim");
    art->gotoAndStop("ball_rainforest1");
    struct Case {
        const char* clip;
        int restsOn;        // played from frame 2
        const char* label;  // current label there
        int thenOn;         // played on from there; 0: the clip ends there
    };
    const Case cases[] = {
        {"exterior", 20, "arrived", 30},
        {"lion1", 9, "shut", 16},
        {"lion2", 9, "shut", 16},
        {"hatch", 21, "open", 0},
        {"tower", 3, "b", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        auto found = clip(*art, c.clip);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->currentFrame(), 1);
        EXPECT_FALSE(found->isPlaying());
        found->gotoAndPlay(2);
        playOut(*found);
        EXPECT_EQ(found->currentFrame(), c.restsOn);
        EXPECT_EQ(found->currentLabel(), c.label);
        if (c.thenOn == 0) continue;
        found->play();
        playOut(*found);
        EXPECT_EQ(found->currentFrame(), c.thenOn);
    }
    EXPECT_TRUE(rt::ArtLibrary::shared().has("hatch_311"));
    // The lions' labels are their own: the course animation has no "open".
    art->gotoAndStop("open");
    EXPECT_EQ(art->currentLabel(), "ball_rainforest1");
}

TEST_F(HoleNesting, ChildrenStandWhereTheirFloorPointsAreDrawn) {
    auto art = rt::ArtLibrary::shared().createClip("NestAnim");
    art->gotoAndStop("ball_rainforest1");
    struct Case {
        const char* path;
        double x, y;  // model point on floor 4 that must be drawn inside it (areas) or at its origin (props)
        bool area;
    };
    const Case cases[] = {
        {"interior.lit", -40, 30, false},
        {"exterior.leftdoor", 40, 0, false},
        {"exterior.leftdoor.knob", 40, 10, false},
        {"mid.mid", 60, -20, false},
        {"tower.sparklearea", -20, -20, true},
        {"interior.guide", -60, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        auto child = art->find(c.path);
        ASSERT_TRUE(child);
        const rt::Point at = onArtwork(c.x, c.y, 400);
        if (c.area) {
            EXPECT_TRUE(child->hitTestPoint(at.x, at.y, true));
            EXPECT_FALSE(child->hitTestPoint(at.x + 40, at.y, true));
        } else {
            const rt::Point origin = child->localToGlobal({0, 0});
            EXPECT_NEAR(origin.x, at.x, 0.01);
            EXPECT_NEAR(origin.y, at.y, 0.01);
        }
    }
    // A child of a machinery clip moves with it: the slide of 100 along x is (157.60, 59.10) drawn.
    auto exterior = clip(*art, "exterior");
    for (const char* path : {"exterior.leftdoor", "exterior.leftdoor.knob"}) {
        SCOPED_TRACE(path);
        exterior->gotoAndStop(1);
        const rt::Point before = art->find(path)->localToGlobal({0, 0});
        exterior->gotoAndStop(30);
        const rt::Point after = art->find(path)->localToGlobal({0, 0});
        EXPECT_NEAR(after.x - before.x, 157.60, 0.01);
        EXPECT_NEAR(after.y - before.y, 59.10, 0.01);
    }
}

TEST_F(HoleNesting, TheEndSectionHoldsItsAreas) {
    auto art = rt::ArtLibrary::shared().createClip("NestAnim");
    art->gotoAndStop("ball_rainforest1");
    EXPECT_FALSE(art->find("bubemit1"));
    art->gotoAndStop("end");
    auto area = art->find("bubemit1");
    ASSERT_TRUE(area);
    // Drawn through the last hole's view (archive3: 0, 196).
    const rt::Point centre = onArtwork(0, 0, 400, 0, 196);
    EXPECT_TRUE(area->hitTestPoint(centre.x, centre.y, true));
    art->gotoAndStop("complete");
    EXPECT_TRUE(art->find("bubemit1"));
}

}  // namespace
