// A gate the scripts move through a hole's stages, drawn: a layer with frames of its own shows on
// each of them the walls of the gate's frame of that number, and a piece a prop shows is drawn by
// that prop alone, so the scripts that hide the prop take its walls away. One small hole is compiled into the
// test's folder and read back through the art library, as the course reads it.

#include <fstream>

#include <gtest/gtest.h>

#include "greens/compile.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "test_folder.h"

namespace {

const char* kLocation = R"({"location": 0, "greens": "GateGreens", "animation": "GateAnim", "mask": "GateMask",
  "palette": {"tops": ["#111111", "#222222", "#333333", "#444444", "#555555", "#666666", "#777777", "#888888", "#999999"]},
  "scenery": {"hedge": [{"d": "M -4 0 L 4 0 L 0 -6 Z", "fill": "#2f6b2f"}]}})";

// Cup on floor 4, launched on floor 5 (the first keep hole's row: green view 35, 135, zoom 2). The
// gate's pieces stand well off the ground, so nothing else is drawn where they are: the back wall
// on frame 2, the front wall on frame 3, the cage on both, shown by the lock (which stands apart
// from it, at -60, 0).
const char* kHole = R"({"hole": "rainforest1",
  "floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}]}],
  "temps": [{"name": "wall01", "by": "script", "floor": 4, "frame": 2, "rect": [-20, -303, 40, 6]},
            {"name": "wall01", "by": "script", "floor": 4, "frame": 3, "rect": [-20, 297, 40, 6]},
            {"name": "wall01", "by": "script", "floor": 4, "frame": 2, "rect": [297, -20, 6, 40], "shownBy": "lock"},
            {"name": "wall01", "by": "script", "floor": 4, "frame": 3, "rect": [297, -20, 6, 40], "shownBy": "lock"}],
  "cup": {"x": 50, "y": 50},
  "starts": [{"floor": 5, "x": -50, "y": -50}],
  "machinery": {
    "layers": [{"name": "board", "floors": [4], "frames": 4, "gate": "wall01"}],
    "props": [{"name": "lock", "scenery": "hedge", "layer": "board", "inside": true, "floor": 4, "x": -60, "y": 0}]}})";

// The green projection in the artwork's units with the first hole's view.
rt::Point onArtwork(double x, double y, double z) {
    const double fx = x * 0.788010753606722 - y * 0.6156614753256582;
    const double fy = (x * 0.6156614753256582 + y * 0.788010753606722) * 0.48 - z * 0.3;
    return {(fx + 35) * 2, (fy + 135) * 2};
}

TEST(HoleGateArt, EachFrameOfTheLayerDrawsTheGatesFrameAndTheLockItsCage) {
    TestFolder folder;
    std::filesystem::create_directories(folder / "keep");
    std::ofstream(folder / "keep" / "location.json") << kLocation;
    std::ofstream(folder / "keep" / "rainforest1.json") << kHole;
    greens::compileLocation((folder / "keep").string(), (folder / "art").string());
    ASSERT_TRUE(rt::ArtLibrary::shared().loadFolder((folder / "art").string()));

    auto art = rt::ArtLibrary::shared().createClip("GateAnim");
    art->gotoAndStop("ball_rainforest1");
    auto board = std::dynamic_pointer_cast<rt::Clip>(art->find("board"));
    const auto lock = art->find("board.lock");
    ASSERT_TRUE(board);
    ASSERT_TRUE(lock);
    // Each piece's rim, 10 above its ground, where it is drawn.
    const rt::Point back = onArtwork(0, -300, 410), front = onArtwork(0, 300, 410), cage = onArtwork(300, 0, 410);
    const struct {
        int frame;
        bool back, front;
    } frames[] = {{1, false, false}, {2, true, false}, {3, false, true}, {4, false, false}};
    for (const auto& f : frames) {
        SCOPED_TRACE(f.frame);
        board->gotoAndStop(f.frame);
        EXPECT_EQ(board->hitTestPoint(back.x, back.y, true), f.back);
        EXPECT_EQ(board->hitTestPoint(front.x, front.y, true), f.front);
        EXPECT_TRUE(lock->hitTestPoint(cage.x, cage.y, true)) << "the lock draws its cage";
    }
    // The layer itself leaves the cage to the lock: without the lock no frame draws it.
    board->removeChild(*lock);
    for (int frame = 1; frame <= 4; ++frame) {
        board->gotoAndStop(frame);
        EXPECT_FALSE(board->hitTestPoint(cage.x, cage.y, true)) << frame;
    }
}

}  // namespace
