// The hole compiler's faults: each broken source is refused with a message that names the file,
// the hole and the element, and a failed compile leaves the art already built as it was.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "greens/compile.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The smallest good hole of the keep's first row: cup on floor 4, launched on floor 5.
const json kGoodHole = json::parse(R"({
  "hole": "rainforest1",
  "floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}]}],
  "cup": {"x": 50, "y": 50},
  "starts": [{"floor": 5, "x": -50, "y": -50}]
})");

// The location that each test's holes belong to. Its one scenery piece is "hedge", which is why a
// prop asking for "palm" is refused. The text must begin with its opening brace, and "mask" must
// stay a field of it: the test of a location with a field given twice inserts a second "mask"
// right behind that brace.
const char* kLocation = R"({"location": 0, "greens": "TestGreens", "animation": "TestAnim", "mask": "TestMask",
  "palette": {"tops": ["#111111", "#222222", "#333333", "#444444", "#555555", "#666666", "#777777", "#888888", "#999999"]},
  "scenery": {"hedge": [{"d": "M -4 0 L 4 0 L 0 -6 Z", "fill": "#2f6b2f"}]}})";

// Gives each test a source folder on disk with a loaded location. Tests of a single hole hand its
// text to faultOf without a file; tests of whole compiles write hole files into the folder and
// call the compiler on it.
class HoleFaults : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders. The folder is emptied first, since a run that was cut off may have left
        // one under the same name.
        folder = fs::temp_directory_path() /
                 ("greens_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        // The sources go one level down, in a folder named "keep", because the messages expected
        // from loadLocation and compileLocation start with "keep/". The art folder of the compile
        // tests lies beside it, so built files never mix with sources.
        fs::create_directories(folder / "keep");
        // The location file has to be there before loadLocation reads the folder. No hole file
        // exists yet, so a test that writes a bad one still gets through this set-up.
        write("location.json", kLocation);
        location = greens::loadLocation((folder / "keep").string());
    }
    void TearDown() override { fs::remove_all(folder); }

    // Replaces a file of the same name. The stream is a temporary that closes at the end of the
    // statement, so the text is completely on disk before the compiler is called.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "keep" / name) << text;
    }
    // Returns the message of the fault, or an empty string when the text parses, so one comparison
    // covers both outcomes. The file name passed along is just a label for the message; nothing is
    // read from disk under it. An exception of another type is not caught here and fails the test.
    std::string faultOf(const std::string& text) {
        try {
            greens::parseHole(text, "keep/rainforest1.json", location);
        } catch (const greens::SourceFault& f) {
            return f.what();
        }
        return "";
    }

    fs::path folder;
    // Loaded once in SetUp and handed to each parse. A test that later overwrites location.json
    // does not change this copy.
    greens::LocationSource location;
};

// The baseline for the patched cases: if the good hole itself had a fault, a case could report
// that one instead of its own.
TEST_F(HoleFaults, GoodHoleParses) {
    EXPECT_EQ(faultOf(kGoodHole.dump()), "");
}

// Each case breaks the good hole in one patch and expects the complete message: file, hole,
// element, reason. An element is given by its place in its list, as in zones[0], or by its name,
// as in zone damp1, depending on the check.
TEST_F(HoleFaults, BrokenHolesNameFileHoleAndElement) {
    struct Case {
        // The merge goes key by key through objects, but an array replaces the old array whole. A
        // patch of "floors" therefore drops the good hole's ground unless it gives it again, while
        // a patch of "cup" with x alone would keep the old y.
        const char* patch;  // merged into the good hole
        // Compared character for character, so rewording a message in the compiler means changing
        // it here as well.
        const char* fault;  // the whole message
    };
    // The order of the checks counts where a patch breaks more than one rule: with floor 12 as the
    // sole floor the cup has no ground either, yet the floor's range is the fault expected. The
    // good ground, rect -100, -100, 200, 200, spans -100 to 100 both ways. So a cup at x 150 lies
    // off it, a strike point at x 125 is 25 from the edge and beyond the 20 allowed, and one at
    // 50, 50 is 50 from the nearest edge. A wall on floor 5 does not help a point on floor 4.
    const Case cases[] = {
        {R"({"zoness": []})", "keep/rainforest1.json: rainforest1: hole: unknown field \"zoness\""},
        {R"({"hole": "rainforest9"})", "keep/rainforest1.json: rainforest9: hole: \"rainforest9\" is not a hole of this location"},
        {R"({"floors": [{"floor": 12, "ground": [{"rect": [0, 0, 10, 10]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0]: floor 12 is outside 1..9"},
        {R"({"floors": [{"floor": 4, "ground": [{"poly": [[0, 0], [10, 0]]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0].ground[0]: needs at least 3 points"},
        {R"({"floors": [{"floor": 4, "ground": [{"rect": [0, 0, 10, 10], "disc": [0, 0, 5]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0].ground[0]: needs one of rect, disc or poly"},
        {R"({"zones": [{"name": "spin1", "kind": "spinner", "floor": 4, "x": 0, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: zones[0]: unknown kind \"spinner\""},
        {R"({"zones": [{"name": "vort1", "kind": "vortex", "floor": 4, "x": 0, "y": 0, "scaleX": 1, "scaleY": 0.5, "height": -5}]})",
         "keep/rainforest1.json: rainforest1: zones[0]: a vortex must have scaleX equal to scaleY"},
        {R"({"zones": [{"name": "ramp1", "kind": "ramp", "floor": 4, "x": 0, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: zones[0]: a ramp needs a \"height\" other than 0"},
        {R"({"zones": [{"name": "damp1", "kind": "damp", "floor": 4, "x": 0, "y": 0},
                       {"name": "damp1", "kind": "damp", "floor": 4, "x": 20, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: zone damp1: the name is used twice on floor 4"},
        {R"({"zones": [{"name": "damp1", "kind": "damp", "floor": 7, "x": 0, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: zone damp1: stands on floor 7, which has no ground"},
        {R"({"cup": {"x": 150, "y": 0}})",
         "keep/rainforest1.json: rainforest1: cup: lies off the ground of floor 4, the hole table's cup floor"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0}, {"floor": 5, "x": 0, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: route[1]: lies off the ground of floor 5"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0, "ground": 1}]})",
         "keep/rainforest1.json: rainforest1: route[0]: \"ground\" must be true or false"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0, "stage": 101}]})",
         "keep/rainforest1.json: rainforest1: route[0]: \"stage\" must lie in 0..100"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0, "stage": 1.5}]})",
         "keep/rainforest1.json: rainforest1: route[0]: \"stage\" must be a whole number"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0, "wait": "stage"}]})",
         "keep/rainforest1.json: rainforest1: route[0]: \"wait\" must be true or false"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0, "waits": true}]})",
         "keep/rainforest1.json: rainforest1: route[0]: unknown field \"waits\""},
        {R"({"route": [{"floor": 4, "x": 100, "y": 0, "hit": true, "ground": true}]})",
         "keep/rainforest1.json: rainforest1: route[0]: a point to strike on a wall is not reached along the ground"},
        {R"({"route": [{"floor": 4, "x": 0, "y": 0}, {"floor": 4, "x": 50, "y": 50, "hit": true}]})",
         "keep/rainforest1.json: rainforest1: route[1]: lies on no wall of floor 4 (nor within 20 of one) to strike"},
        {R"({"route": [{"floor": 4, "x": 125, "y": 0, "hit": true}]})",
         "keep/rainforest1.json: rainforest1: route[0]: lies on no wall of floor 4 (nor within 20 of one) to strike"},
        {R"({"walls": [{"floor": 5, "rect": [0, 0, 10, 10]}], "route": [{"floor": 4, "x": 5, "y": 5, "hit": true}]})",
         "keep/rainforest1.json: rainforest1: route[0]: lies on no wall of floor 4 (nor within 20 of one) to strike"},
        {R"({"floors": [{"floor": 5, "ground": [{"rect": [-100, -100, 200, 200]}]}]})",
         "keep/rainforest1.json: rainforest1: cup: lies off the ground of floor 4, the hole table's cup floor"},
        {R"({"starts": [{"name": "ballstart02", "floor": 4, "x": 0, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: starts: needs a start named \"ballstart\""},
        {R"({"starts": [{"floor": 5, "x": -150, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: start ballstart: the ball launched on floor 5 finds no ground below it and is lost"},
        {R"({"temps": [{"name": "gate1", "floor": 4, "rect": [0, 0, 20, 4]}]})",
         "keep/rainforest1.json: rainforest1: temp gate1: no zone of that name on floor 4 drives it"},
        {R"({"temps": [{"name": "gate1", "by": "clock", "floor": 4, "rect": [0, 0, 20, 4]}]})",
         "keep/rainforest1.json: rainforest1: temps[0]: \"by\" must be \"zone\" or \"script\""},
        {R"({"temps": [{"name": "gate1", "by": "script", "frame": 6, "floor": 4, "rect": [0, 0, 20, 4]}]})",
         "keep/rainforest1.json: rainforest1: temps[0]: \"frame\" must be 1 to 5"},
        {R"({"walls": [{"floor": 4, "line": [[0, 0], [10, 0]], "width": 0}]})",
         "keep/rainforest1.json: rainforest1: walls[0]: a line needs a width above 0"},
        {R"({"machinery": {"layers": [{"name": "g1", "floors": [7]}]}})",
         "keep/rainforest1.json: rainforest1: layer g1: floor 7 is not a floor of this hole"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "floor": 4, "x": 0, "y": 0, "inside": true}]}})",
         "keep/rainforest1.json: rainforest1: props[0]: a prop inside a layer needs its \"layer\""},
        {R"({"machinery": {"props": [{"scenery": "palm", "floor": 4, "x": 0, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: props[0]: no scenery \"palm\" in the location"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "pod1", "floor": 4, "x": 0, "y": 0, "loops": true}]}})",
         "keep/rainforest1.json: rainforest1: props[0]: \"loops\" needs a timeline: \"frames\" above 1"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "pod1", "floor": 4, "x": 0, "y": 0, "frames": 40,
                                      "loops": true, "rewinds": true}]}})",
         "keep/rainforest1.json: rainforest1: props[0]: a clip that loops never rests, so it can't rewind"},
        {R"({"machinery": {"cues": [{"label": "snd_intro", "frame": 24}]}})",
         "keep/rainforest1.json: rainforest1: cues[0]: frame 24 is not in the build-in before the \"ball\" label (0..23)"},
        {R"({"floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}], "parts": [{"name": "ground", "frames": [{"ground": []}]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0].parts[0]: a part needs 2 to 5 frames"},
        {R"({"floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}],
                         "parts": [{"name": "hearse", "frames": [{"ground": []}, {"ground": []}]},
                                   {"name": "hearse", "frames": [{"ground": []}, {"ground": []}]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0].parts[1]: the part \"hearse\" is given twice"},
        {R"({"floors": [{"floor": 4, "ground": [], "parts": [{"name": "ground", "frames": [{"ground": []}, {"ground": [{"rect": [-100, -100, 200, 200]}]}]}]}]})",
         "keep/rainforest1.json: rainforest1: floors[0]: needs at least one piece of ground"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "hatch", "floor": 4, "x": 0, "y": 0, "frames": 20,
                                      "labels": [{"label": "open", "frame": 21}]}]}})",
         "keep/rainforest1.json: rainforest1: props[0].labels[0]: frame 21 is not a frame of the clip (1..20)"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "lion1", "floor": 4, "x": 0, "y": 0, "frames": 16,
                                      "labels": [{"label": "open", "frame": 2}, {"label": "open", "frame": 9}]}]}})",
         "keep/rainforest1.json: rainforest1: props[0].labels[1]: the label \"open\" is used twice"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "floor": 4, "x": 0, "y": 0, "labels": [{"label": "open", "frame": 1}]}]}})",
         "keep/rainforest1.json: rainforest1: props[0]: labels need a timeline: \"frames\" above 1"},
        {R"({"machinery": {"layers": [{"name": "arena3", "floors": [4], "frames": 10, "labels": [{"label": "snd_laugh", "frame": 0}]}]}})",
         "keep/rainforest1.json: rainforest1: layer arena3.labels[0]: frame 0 is not a frame of the clip (1..10)"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "tail", "parent": "lion9", "floor": 4, "x": 0, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: prop tail: no prop \"lion9\" in this hole to stand in"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "a", "parent": "b", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "b", "parent": "a", "floor": 4, "x": 0, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: prop a: no prop \"b\" in this hole to stand in"},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "exterior", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "door", "parent": "exterior", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "bolt", "parent": "door", "floor": 4, "x": 0, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: prop bolt: no prop \"door\" in this hole to stand in"},
        {R"({"machinery": {"layers": [{"name": "g1", "floors": [4]}],
                           "props": [{"scenery": "hedge", "name": "a", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "b", "parent": "a", "layer": "g1", "floor": 4, "x": 0, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: props[1]: a prop inside another prop takes no \"layer\""},
        {R"({"machinery": {"props": [{"scenery": "hedge", "name": "pod1", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "lit", "parent": "pod1", "floor": 4, "x": 0, "y": 0},
                                     {"scenery": "hedge", "name": "lit", "parent": "pod1", "floor": 4, "x": 5, "y": 0}]}})",
         "keep/rainforest1.json: rainforest1: prop pod1.lit: the name is used twice"},
        {R"({"machinery": {"areas": [{"name": "sparklearea", "parent": "pod9", "floor": 4, "rect": [0, 0, 10, 10]}]}})",
         "keep/rainforest1.json: rainforest1: area sparklearea: no layer or prop named \"pod9\" in this hole to lie in"},
        {R"({"machinery": {"layers": [{"name": "pods", "floors": [4]}],
                           "props": [{"scenery": "hedge", "name": "pods", "layer": "pods", "inside": true, "floor": 4, "x": 0, "y": 0}],
                           "areas": [{"name": "sparklearea", "parent": "pods", "floor": 4, "rect": [0, 0, 10, 10]}]}})",
         "keep/rainforest1.json: rainforest1: area sparklearea: \"pods\" names both a layer and a prop"},
        {R"({"temps": [{"name": "wall01", "by": "script", "floor": 4, "rect": [0, 0, 20, 4]}],
                "machinery": {"layers": [{"name": "board", "floors": [4], "frames": 3, "gate": "wall09"}]}})",
         "keep/rainforest1.json: rainforest1: layer board: no gate \"wall09\" on its floors to show"},
        {R"({"temps": [{"name": "wall01", "by": "script", "floor": 4, "rect": [0, 0, 20, 4]}],
                "machinery": {"layers": [{"name": "board", "floors": [4], "gate": "wall01"}]}})",
         "keep/rainforest1.json: rainforest1: layer board: a layer showing a gate needs \"frames\" above 1"},
        {R"({"temps": [{"name": "wall01", "by": "script", "floor": 4, "frame": 3, "rect": [0, 0, 20, 4]}],
                "machinery": {"layers": [{"name": "board", "floors": [4], "frames": 2, "gate": "wall01"}]}})",
         "keep/rainforest1.json: rainforest1: layer board: has 2 frames; its gate \"wall01\" has 3"},
        {R"({"temps": [{"name": "wall01", "by": "script", "floor": 4, "rect": [0, 0, 20, 4], "shownBy": "lamp"}]})",
         "keep/rainforest1.json: rainforest1: temp wall01: no prop \"lamp\" in this hole to show it"},
        {R"({"pickups": [{"floor": 4, "x": 0, "y": 0}, {"floor": 4, "x": 1, "y": 0}, {"floor": 4, "x": 2, "y": 0},
                         {"floor": 4, "x": 3, "y": 0}, {"floor": 4, "x": 4, "y": 0}, {"floor": 4, "x": 5, "y": 0},
                         {"floor": 4, "x": 6, "y": 0}]})",
         "keep/rainforest1.json: rainforest1: hole: holds 7 pickups; a hole has six"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that patches do not pile up.
        json hole = kGoodHole;
        hole.merge_patch(json::parse(c.patch));
        // EXPECT lets the remaining cases run after a mismatch, and the patch is printed because
        // the loop gives no other sign of which case failed. A broken hole that parses shows up as
        // an empty string against the message.
        EXPECT_EQ(faultOf(hole.dump()), c.fault) << c.patch;
    }
}

// The accepting side of the strike rule that the table above tests by refusals. It also checks
// that a route point's optional fields reach the parsed hole.
TEST_F(HoleFaults, RoutePointsToStrikeLieOnAWallOrTheGroundsEdge) {
    // Ground from -100 to 100 on floor 4, a wall piece across (-10..10, 30..34) and a gate at the
    // left edge; each point to strike lies on one of them or within 20 units.
    json hole = kGoodHole;
    // The gate below has no "by", so it counts as driven by a zone and needs one of its own name
    // on its own floor. Without this zone the parse would stop at the gate.
    hole["zones"] = json::parse(R"([{"name": "gate1", "kind": "zone", "floor": 4, "x": -80, "y": 0}])");
    hole["walls"] = json::parse(R"([{"floor": 4, "rect": [-10, 30, 20, 4]}])");
    // Covers x -60 to -56 and y -20 to 20. That is over 20 units from the ground's left edge at
    // -100, so a point here is accepted because of the gate and not because of the edge.
    hole["temps"] = json::parse(R"([{"name": "gate1", "floor": 4, "rect": [-60, -20, 4, 40]}])");
    // In order: 0, 32 is inside the wall piece; 0, 52 is 18 beyond its far side at 34; -58, 0 is
    // inside the gate; 100, 10 is on the ground's right edge; 85, -90 is 15 from that edge and 10
    // from the one at y -100. The last point is no strike point and needs just the ground under
    // it.
    hole["route"] = json::parse(R"([
        {"floor": 4, "x": 0, "y": 32, "hit": true},
        {"floor": 4, "x": 0, "y": 52, "hit": true, "stage": 3, "wait": true},
        {"floor": 4, "x": -58, "y": 0, "hit": true},
        {"floor": 4, "x": 100, "y": 10, "hit": true},
        {"floor": 4, "x": 85, "y": -90, "hit": true},
        {"floor": 4, "x": 0, "y": -50, "ground": true, "stage": 4}])");
    // Checked before the parse below, so a refused hole is reported with its message and not as a
    // stray exception.
    EXPECT_EQ(faultOf(hole.dump()), "");
    const greens::HoleSource parsed = greens::parseHole(hole.dump(), "keep/rainforest1.json", location);
    // An ASSERT, because the lines after it index up to 5 and must not run on a shorter route.
    ASSERT_EQ(parsed.route.size(), 6u);
    EXPECT_TRUE(parsed.route[1].hit);
    EXPECT_EQ(parsed.route[1].stage, 3);
    EXPECT_TRUE(parsed.route[1].wait);
    // The first point gives no "wait", so this checks the default, as the last point does for
    // "hit".
    EXPECT_FALSE(parsed.route[0].wait);
    EXPECT_TRUE(parsed.route[5].ground);
    EXPECT_FALSE(parsed.route[5].hit);
    EXPECT_EQ(parsed.route[5].stage, 4);
}

// Covers repeated fields at the top level, in list elements and in nested objects. The messages
// have "-" in the hole's place even where "hole" was given.
TEST_F(HoleFaults, AFieldGivenTwiceInOneObjectIsAFault) {
    // The parser alone keeps the second silently; the author's first value would be lost.
    struct Case {
        // A whole source as raw text, not a patch: a json value holds one value per key, so a
        // repeated field would be gone before the compiler saw it.
        const char* text;
        const char* fault;
    };
    // The sources lack a cup and starts, and one route holds a 7 and a list, so the repeated field
    // must be reported ahead of those faults. In floors[0] the second "floor" comes after the
    // nested ground has closed, so the outer object's fields have to be remembered across it. In
    // the route the number and the list count as elements, which makes the last object route[3].
    // The two "props" are not neighbours, so comparing adjacent fields would miss them.
    const Case cases[] = {
        {R"({"hole": "rainforest1", "hole": "rainforest2"})",
         "keep/rainforest1.json: -: hole: the field \"hole\" is given twice"},
        {R"({"hole": "rainforest1", "floors": [{"floor": 4, "ground": [{"rect": [-100, -100, 200, 200]}], "floor": 5}]})",
         "keep/rainforest1.json: -: floors[0]: the field \"floor\" is given twice"},
        {R"({"hole": "rainforest1", "floors": [{"floor": 4, "ground": [{"rect": [0, 0, 1, 1]}, {"rect": [0, 0, 1, 1], "rect": [0, 0, 2, 2]}]}]})",
         "keep/rainforest1.json: -: floors[0].ground[1]: the field \"rect\" is given twice"},
        {R"({"hole": "rainforest1", "route": [{"floor": 4, "x": 0, "y": 0}, 7, [1, 2], {"floor": 4, "x": 1, "x": 2}]})",
         "keep/rainforest1.json: -: route[3]: the field \"x\" is given twice"},
        {R"({"hole": "rainforest1", "machinery": {"props": [], "cues": [], "props": []}})",
         "keep/rainforest1.json: -: machinery: the field \"props\" is given twice"},
    };
    for (const Case& c : cases) EXPECT_EQ(faultOf(c.text), c.fault) << c.text;
    // The same key in two objects, or a value that reads like a key, is no fault.
    json hole = kGoodHole;
    // Both points use the same three keys, which is allowed because the fields are counted for
    // each object separately.
    hole["route"] = json::parse(R"([{"floor": 4, "x": 0, "y": 0}, {"floor": 4, "x": 10, "y": 0}])");
    // Here "floor" is the value of a label and not a key. The good hole has no "machinery"; the
    // index operator creates it. Frame 3 lies within the build-in's 0 to 23, so the cue itself is
    // good.
    hole["machinery"]["cues"] = json::parse(R"([{"label": "floor", "frame": 3}])");
    EXPECT_EQ(faultOf(hole.dump()), "");
}

TEST_F(HoleFaults, ALocationFileWithAFieldGivenTwiceIsRefused) {
    // Position 1 is just behind the opening brace, so "mask" now comes first as "Other" and again
    // later as "TestMask". SetUp has already loaded the good file; this one replaces it on disk.
    write("location.json", std::string(kLocation).insert(1, R"("mask": "Other", )"));
    try {
        greens::loadLocation((folder / "keep").string());
        // Reached only if loadLocation returns. Without it, a location that loads would let the
        // test pass with nothing checked.
        FAIL() << "a location with a field given twice loaded";
    } catch (const greens::SourceFault& f) {
        EXPECT_STREQ(f.what(), "keep/location.json: -: location: the field \"mask\" is given twice");
    }
}

TEST_F(HoleFaults, InvalidJsonNamesTheLine) {
    // The stray comma is on the third line of the text, counted from 1. The hole is "-" because a
    // text that does not parse yields no name, although "hole" stands before the error.
    EXPECT_EQ(faultOf("{\n  \"hole\": \"rainforest1\",\n  \"floors\": [,]\n}"), "keep/rainforest1.json: -: line 3: is not valid JSON");
}

// Compiles a good hole, breaks its source, compiles again into the same folder and compares the
// greens file with what the first compile wrote.
TEST_F(HoleFaults, FailedCompileLeavesTheBuiltArtAlone) {
    // Not created here or in SetUp, so the first compile has to make it.
    const fs::path out = folder / "art";
    write("rainforest1.json", kGoodHole.dump());
    greens::compileLocation((folder / "keep").string(), out.string());
    std::ifstream before(out / "TestGreens.json");
    const std::string built((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    // Guards the comparison below: if the first compile had written nothing, two empty strings
    // would be equal and the test would prove nothing. The symbol's name is made of the location's
    // greens name, the hole, the floor and the piece.
    ASSERT_NE(built.find("TestGreens_rainforest1_f4_ground"), std::string::npos);

    json broken = kGoodHole;
    // Far outside the ground, which ends at x 100, so the hole is valid JSON and fails on a rule
    // of the compiler. This is the cup fault from the table above.
    broken["cup"]["x"] = 500;
    write("rainforest1.json", broken.dump());
    // The fault must come out of compileLocation itself, since a caller has to learn that the art
    // is still the old one.
    EXPECT_THROW(greens::compileLocation((folder / "keep").string(), out.string()), greens::SourceFault);
    std::ifstream after(out / "TestGreens.json");
    // Compares the content, so a file rewritten with the same text would pass.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), built);
    // A failed compile must not leave any file ending in .part behind, in addition to keeping the
    // finished one. The listing covers the art folder itself, not folders below it.
    for (const auto& entry : fs::directory_iterator(out)) EXPECT_NE(entry.path().extension(), ".part");
}

TEST_F(HoleFaults, PropsNamingOneSymbolMakeOneClip) {
    // Two dragonflies of one scenery clip type are one symbol; a third with another length is not.
    json hole = kGoodHole;
    // The two differ in name and in x, 0 and 30, and still share the symbol: where a prop stands
    // and what it is called are not part of the clip.
    hole["machinery"]["props"] = json::parse(R"([
        {"name": "dragonfly1", "symbol": "dragonfly_9", "scenery": "hedge", "floor": 4, "x": 0, "y": 0, "frames": 20},
        {"name": "dragonfly2", "symbol": "dragonfly_9", "scenery": "hedge", "floor": 4, "x": 30, "y": 0, "frames": 20}])");
    write("rainforest1.json", hole.dump());
    // Must pass before the third prop is added; otherwise the fault expected below could come from
    // the first two.
    EXPECT_NO_THROW(greens::compileLocation((folder / "keep").string(), (folder / "art").string()));
    // Same symbol and scenery, but 24 frames against 20. One symbol can't have both lengths, so
    // the compiler must refuse it instead of choosing one.
    hole["machinery"]["props"].push_back(
        json::parse(R"({"name": "dragonfly3", "symbol": "dragonfly_9", "scenery": "hedge", "floor": 4, "x": 60, "y": 0, "frames": 24})"));
    write("rainforest1.json", hole.dump());
    try {
        greens::compileLocation((folder / "keep").string(), (folder / "art").string());
        FAIL() << "two clips of one symbol compiled";
    } catch (const greens::SourceFault& f) {
        // The symbol is named as the element and not the prop, as the conflict lies between props
        // that share it.
        EXPECT_STREQ(f.what(), "keep/rainforest1.json: rainforest1: symbol dragonfly_9: is made differently by another prop");
    }
}

TEST_F(HoleFaults, SourceForNoHoleIsRefused) {
    // The content is the good hole, named rainforest1 inside; just the file's name is wrong. The
    // fault must therefore come from the name, which also stands as the hole in the message.
    write("rainforst2.json", kGoodHole.dump());
    try {
        // Loading the location is enough to find the stray file; no compile is needed. A misspelt
        // source is thus reported and not passed over in silence.
        greens::loadLocation((folder / "keep").string());
        FAIL() << "a source named after no hole loaded";
    } catch (const greens::SourceFault& f) {
        EXPECT_STREQ(f.what(), "keep/rainforst2.json: rainforst2: hole: \"rainforst2\" is not a hole of this location");
    }
}

}  // namespace
