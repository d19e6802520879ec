/*
 * Loads art symbols from JSON folders, from text and from definitions built in code, then creates
 * display objects from them and checks their timelines, geometry, pixels and text. A symbol must
 * be loaded before create or createClip can build it. A load with faults returns false and lists
 * them in errors(), while the sound symbols stay usable, so the fault tests check both the
 * messages and what can still be created. Most tests own their library; the scoped test replaces
 * the shared one and relies on nested scopes ending in reverse order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/art/art_library.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/draw/bitmap.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip_scripts.h"
#include "runtime/scene/trace_capture.h"
#include "runtime/text/text_field.h"

namespace rt {
namespace {

// Ends in a slash so that tests can append a folder name, or "broken/" and a file name, directly.
const std::string kArt = std::string(NF_TEST_DATA) + "/art/";

class GoodArt : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a half-loaded library. The message
    // is evaluated only on failure, so front() is not called after a successful load.
    void SetUp() override { ASSERT_TRUE(lib.loadFolder(kArt + "good")) << lib.errors().front(); }
    ArtLibrary lib;
};

TEST_F(GoodArt, ClipTimelineComesFromTheFile) {
    const auto door = lib.createClip("Door");
    EXPECT_EQ(door->className(), "Door");
    EXPECT_EQ(door->totalFrames(), 10);
    ASSERT_EQ(door->labels().size(), 3u);
    EXPECT_EQ(door->labels()[0].name, "open");  // sorted by frame, whatever the file's order
    EXPECT_EQ(door->frameOfLabel("shut"), 6);
    // Children by depth: "dot" asked for depth -1 but lives on frame 6 only.
    ASSERT_EQ(door->numChildren(), 2);
    EXPECT_EQ(door->childAt(0)->name(), "frame");
    EXPECT_EQ(door->childAt(1)->name(), "panel");

    // Four advances take the clip from frame 1 to frame 5, where its action stops it. The other
    // four must leave it there, so a stopped clip ignores advance().
    for (int i = 0; i < 8; ++i) door->advance();
    EXPECT_EQ(door->currentFrame(), 5);  // the frame action stopped it
    door->gotoAndStop("shut");
    EXPECT_EQ(door->childAt(0)->name(), "dot");
    EXPECT_EQ(door->childByName("panel"), nullptr);
    // gotoAndPlay also restarts the clip that gotoAndStop halted; without that the next advance
    // would not reach frame 10. The jump from frame 10 to "open" happens within that same advance.
    door->gotoAndPlay(9);
    door->advance();  // frame 10 goes to "open" and plays
    EXPECT_EQ(door->currentFrame(), 1);
    EXPECT_TRUE(door->isPlaying());
}

TEST_F(GoodArt, KeyShorthandAndMatrixAndTween) {
    const auto door = lib.createClip("Door");
    const auto frame = door->childByName("frame");
    // The x axis maps to (0, 2), which has length 2 and points at 90 degrees, and the y axis maps
    // to (-1, 0). The rotation and scaleX read back below must agree with that.
    EXPECT_EQ(frame->matrix(), (Matrix{0, 2, -1, 0, 10, 20}));
    EXPECT_DOUBLE_EQ(frame->rotation(), 90);
    EXPECT_DOUBLE_EQ(frame->scaleX(), 2);
    const auto panel = door->childByName("panel");
    // The fraction is (3 - 1) / (5 - 1) = 0.5. The panel pointer was taken on frame 1, so the
    // checks also need the clip to keep the same child object while moving within its span, not
    // build a new one.
    door->gotoAndStop(3);  // halfway between identity on frame 1 and the key on frame 5
    EXPECT_DOUBLE_EQ(panel->x(), 20);
    EXPECT_DOUBLE_EQ(panel->alpha(), 0.5);
}

TEST_F(GoodArt, LeafKindsAreBuilt) {
    const auto frame = std::dynamic_pointer_cast<Shape>(lib.create("Frame"));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->className(), "Frame");
    // A square with a square hole (even-odd), and a stroked line below it.
    EXPECT_TRUE(frame->hitTestPoint(2, 2, true));
    // The last argument picks the exact outline over the bounding box: the same point in the hole
    // misses with true and hits with false.
    EXPECT_FALSE(frame->hitTestPoint(10, 10, true));
    EXPECT_TRUE(frame->hitTestPoint(10, 10, false));
    EXPECT_TRUE(frame->hitTestPoint(10, 30.5, true));
    const SymbolDef& def = *lib.symbol("Frame");
    ASSERT_EQ(def.shape.paths.size(), 2u);
    EXPECT_EQ(def.shape.paths[0].fill.argb, 0xFF336699u);
    EXPECT_EQ(def.shape.paths[1].stroke->argb, 0x80FFFFFFu);
    EXPECT_EQ(def.shape.paths[1].stroke->cap, Stroke::Cap::Square);
    const Fill& grad = lib.symbol("Panel")->shape.paths[0].fill;
    EXPECT_EQ(grad.kind, Fill::Kind::Linear);
    ASSERT_EQ(grad.stops.size(), 2u);
    EXPECT_EQ(grad.stops[1].argb, 0x800000FFu);

    const auto dot = std::dynamic_pointer_cast<Bitmap>(lib.create("Dot"));
    ASSERT_NE(dot, nullptr);
    ASSERT_NE(dot->bitmapData(), nullptr);
    EXPECT_EQ(dot->bitmapData()->width(), 4);
    EXPECT_EQ(dot->bitmapData()->getPixel32(1, 1), 0xFFFF0000u);
    // Instances of one image share its pixels.
    EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(lib.create("Dot"))->bitmapData(), dot->bitmapData());

    const auto caption = std::dynamic_pointer_cast<TextField>(lib.create("Caption"));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Hole 1");
    EXPECT_EQ(caption->format().font, "Teko Light");
    EXPECT_EQ(caption->format().align, TextTemplate::Align::Center);
    EXPECT_EQ(caption->className(), "Caption");
    EXPECT_DOUBLE_EQ(caption->x(), 5);  // where its box stands in its own space
    EXPECT_DOUBLE_EQ(caption->y(), 8);
}

TEST_F(GoodArt, APlacedTextFieldKeepsItsBoxOffsetUnderThePlacement) {
    const auto label = lib.createClip("Sign")->childByName("label");
    ASSERT_NE(label, nullptr);
    // The order matters: 5 * 2 + 100 = 110, while moving before scaling would give (5 + 100) * 2 =
    // 210.
    EXPECT_DOUBLE_EQ(label->x(), 110);  // the box's 5, scaled by 2, then moved by 100
    EXPECT_DOUBLE_EQ(label->y(), 8);
    EXPECT_DOUBLE_EQ(label->scaleX(), 2);
}

TEST_F(GoodArt, BoundScriptRidesOnCreatedClips) {
    struct Count : ClipScript {
        void constructed(Clip& c) override { c.setField("built", true); }
    };
    ClipScripts::bind<Count>("Door");
    const auto door = lib.createClip("Door");
    // The binding is made by class name through static calls, not on this library, so it is
    // removed before another test can create a Door. The script has already run inside createClip,
    // and the field it set stays on the clip.
    ClipScripts::unbind("Door");
    EXPECT_TRUE(door->field("built").flag());
}

TEST(ArtLibraryMisses, MissingSymbolIsTracedAndGivesAnEmptyClip) {
    // Declared before the library so that it catches traces from every call below. Neither a
    // missing symbol nor one of the wrong kind gives null: callers get a clip they can go on
    // using.
    testing::TraceCapture traces;
    ArtLibrary lib;
    ASSERT_TRUE(lib.loadFolder(kArt + "good"));
    const auto none = lib.create("Nothing");
    const auto clip = std::dynamic_pointer_cast<Clip>(none);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->numChildren(), 0);
    EXPECT_EQ(clip->totalFrames(), 1);
    EXPECT_TRUE(traces.saw("symbol not found: Nothing"));
    EXPECT_NE(lib.createClip("Frame"), nullptr);  // a shape asked for as a clip
    EXPECT_TRUE(traces.saw("symbol is not a clip: Frame"));
}

// Each fault is a piece of the expected message, cut short where a path or a longer list follows.
// The label on frame 4294967297 is 2^32 + 1, which would become 1 if narrowed to 32 bits and pass
// as inside 1..4, so the range has to be checked on the wide value.
TEST(ArtLibraryFaults, EachBrokenFileIsReportedByFileSymbolAndFault) {
    const struct {
        const char* file;
        const char* fault;
    } cases[] = {
        {"syntax.json", "syntax.json: not JSON"},
        {"no_symbols.json", "no_symbols.json: an art file is {\"symbols\": [ ... ]}"},
        {"duplicate.json", "duplicate.json: Twice: defined again (first in "},
        {"unknown_symbol.json", "unknown_symbol.json: Holder: child \"gone\" uses unknown symbol Nowhere"},
        {"span.json", "span.json: Spans: child \"late\": span 8..12 is outside 1..10"},
        {"label_frame.json", "label_frame.json: Labels: label \"end\" is on frame 5, outside 1..4"},
        {"label_range.json", "label_range.json: Far: label \"far\" is on frame 4294967297, outside 1..4"},
        {"action_label.json", "action_label.json: Acts: action at frame 2: goes to unknown label \"missing\""},
        {"action_frame.json", "action_frame.json: Acts: action frame \"9\" is outside 1..4"},
        {"path.json", "path.json: Bent: path: malformed path: command 'L' needs 2 numbers"},
        {"unknown_field.json", "unknown_field.json: Typo: unknown field \"fil\""},
        {"colour.json", "colour.json: Tint: path: colour \"red\" is not \"#rrggbb\""},
        {"alpha.json", "alpha.json: Faded: alpha 2.000000 is outside 0..1"},
        {"bitmap.json", "bitmap.json: Pic: bitmap file not found: missing.png"},
        {"kind.json", "kind.json: Odd: \"kind\" must be"},
        {"key_frame.json", "key_frame.json: Keys: child \"k\": key at frame 4 is outside its span"},
        {"cycle.json", "cycle.json: Hen: places itself through Egg > Hen > Egg"},
    };
    for (const auto& c : cases) {
        testing::TraceCapture traces;
        // A new library per case keeps one file's symbols and errors from affecting the next.
        ArtLibrary lib;
        EXPECT_FALSE(lib.loadFile(kArt + "broken/" + c.file)) << c.file;
        ASSERT_FALSE(lib.errors().empty()) << c.file;
        bool found = false;
        // Searches the whole list, since one broken file may report more than one fault and the
        // order is not part of this check.
        for (const auto& e : lib.errors()) found = found || e.find(c.fault) != std::string::npos;
        EXPECT_TRUE(found) << c.file << " gave: " << lib.errors().front();
        EXPECT_TRUE(traces.saw(c.fault)) << c.file;
    }
}

TEST(ArtLibraryFaults, BrokenPartsDontStopTheRest) {
    testing::TraceCapture traces;
    ArtLibrary lib;
    EXPECT_FALSE(lib.loadFolder(kArt + "broken"));
    EXPECT_TRUE(lib.has("Spans"));  // loaded, with its span clamped into the timeline
    const auto spans = lib.createClip("Spans");
    // The span 8..12 is cut to 8..10, so "late" must still be present on the last frame.
    spans->gotoAndStop(10);
    EXPECT_NE(spans->childByName("late"), nullptr);
    const auto egg = lib.createClip("Egg");  // the cycle was cut, so this ends
    EXPECT_EQ(egg->numChildren(), 1);
    EXPECT_FALSE(lib.loadFolder(kArt + "no such folder"));
}

// A greens-like fixture in text: a zone layer placing a zone on its second frame only.
const char* const kZonesText = R"({"symbols": [
  {"name": "Pad", "kind": "shape", "d": "M -10 -10 H 10 V 10 H -10 Z", "fill": "#ffffff"},
  {"name": "Zones", "kind": "clip", "totalFrames": 2,
   "children": [{"symbol": "Pad", "name": "pad1", "frames": 2, "x": 100, "y": 50, "rotation": 45}]},
  {"name": "Pic", "kind": "bitmap", "file": "dot.png"}
]})";

TEST(ArtFromText, LoadsLikeAFileAndFindsBitmapsFromTheFolderGiven) {
    ArtLibrary lib;
    ASSERT_TRUE(lib.loadText(kZonesText, "zones fixture", kArt + "good")) << lib.errors().front();
    const auto zones = lib.createClip("Zones");
    EXPECT_EQ(zones->childNamed("pad1"), nullptr);
    zones->gotoAndStop(2);
    ASSERT_NE(zones->childNamed("pad1"), nullptr);
    // The pad is a square of half side 10 turned by 45 degrees, a diamond reaching 14.14 from
    // (100, 50). The point (100, 64) is 0 + 14 away and lies inside; (110, 60) is 10 + 10 = 20
    // away and lies outside, though the box around the diamond holds it.
    EXPECT_TRUE(zones->childNamed("pad1")->hitTestPoint({100, 64}, *zones, true));
    EXPECT_FALSE(zones->childNamed("pad1")->hitTestPoint({110, 60}, *zones, true));  // a corner of the box only
    const auto pic = std::dynamic_pointer_cast<Bitmap>(lib.create("Pic"));
    ASSERT_NE(pic->bitmapData(), nullptr);
    EXPECT_EQ(pic->bitmapData()->width(), 4);
}

TEST(ArtFromText, FaultsNameTheTextAsTheirFile) {
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"{\"symbols\": [", "fixture: not JSON"},
        {"[]", "fixture: an art file is {\"symbols\": [ ... ]}"},
        {R"({"symbols": [{"name": "Holder", "kind": "clip", "children": [{"symbol": "Gone", "name": "g"}]}]})",
         "fixture: Holder: child \"g\" uses unknown symbol Gone"},
    };
    for (const auto& c : cases) {
        testing::TraceCapture traces;
        ArtLibrary lib;
        EXPECT_FALSE(lib.loadText(c.text, "fixture"));
        ASSERT_FALSE(lib.errors().empty()) << c.text;
        // rfind with position 0 can match only at the start, so the message must begin with the
        // name given to loadText.
        EXPECT_EQ(lib.errors().front().rfind(c.fault, 0), 0u) << lib.errors().front();
    }
}

TEST(ArtFromCode, SymbolsBuiltInCodeAreCheckedAndResolvedAsAFilesAre) {
    testing::TraceCapture traces;
    ArtLibrary lib;
    ASSERT_TRUE(lib.loadText(kZonesText, "zones fixture", kArt + "good"));
    auto cup = symbols::polygonDef("Cup", {{0, -10}, {10, 10}, {-10, 10}});
    auto green = symbols::clipDef("Green", 3);
    symbols::place(*green, cup, 1, 3, "cup", Matrix::translation(5, 5));  // holds its definition
    symbols::place(*green, "Pad", 2, 3, "pad");  // named, found among the symbols loaded before
    symbols::place(*green, "Green", 3, 3, "self");  // places itself: left out
    symbols::label(*green, 2, "ball");
    symbols::act(*green, 3, FrameAction::Op::Stop);
    auto twice = symbols::clipDef("Zones", 1);
    // Both symbols bring a fault, but Green is still added without its bad child. The duplicate
    // name is reported first although Green comes first in the list, so names are checked ahead of
    // cycles.
    EXPECT_FALSE(lib.add({green, twice}));
    ASSERT_EQ(lib.errors().size(), 2u);
    EXPECT_EQ(lib.errors()[0], "code: Zones: defined again (first in zones fixture)");
    EXPECT_EQ(lib.errors()[1], "code: Green: places itself through Green > Green");
    EXPECT_FALSE(lib.has("Cup"));  // placed, not added

    const auto made = lib.createClip("Green");
    // "ball" is frame 2, so one advance reaches the stop action on frame 3. All three placements
    // span that frame; two children remain because "self" was dropped.
    made->gotoAndPlay("ball");
    made->advance();
    EXPECT_EQ(made->currentFrame(), 3);
    EXPECT_FALSE(made->isPlaying());
    EXPECT_EQ(made->numChildren(), 2);
    // Moved by (5, 5), the triangle sees this point as (0, 7), inside it. Unmoved, its base is at
    // y = 10 and the point would miss, so the hit proves that the placement matrix is applied.
    EXPECT_TRUE(made->childNamed("cup")->hitTestPoint({5, 12}, *made, true));
    EXPECT_EQ(made->childNamed("pad")->className(), "Pad");
}

TEST(ScopedArt, SwapsTheSharedLibraryAndItsImagesForAScope) {
    ArtLibrary outer;
    ASSERT_TRUE(outer.loadText(kZonesText, "outer", kArt + "good"));
    ScopedArtLibrary before(std::move(outer));
    // Holding this pointer keeps the old image alive, so a newly read one cannot reuse its address
    // and the inequality below is meaningful.
    const auto imageBefore = std::dynamic_pointer_cast<Bitmap>(ArtLibrary::shared().create("Pic"))->bitmapData();
    {
        ArtLibrary fixture;
        ASSERT_TRUE(fixture.add({symbols::boxDef("Box", {0, 0, 10, 10})}));
        ScopedArtLibrary scope(std::move(fixture));
        EXPECT_TRUE(scope.library().has("Box"));
        EXPECT_FALSE(ArtLibrary::shared().has("Zones"));
        {
            ScopedArtLibrary empty;
            EXPECT_EQ(ArtLibrary::shared().size(), 0u);
        }
        EXPECT_TRUE(ArtLibrary::shared().has("Box"));
        // The image cache went with the library: the same file is read again, not shared.
        const auto again = ArtLibrary::shared().image(kArt + "good/dot.png");
        ASSERT_NE(again, nullptr);
        EXPECT_NE(again, imageBefore);
    }
    // With the inner scope gone, the outer library is back together with its cached image, as the
    // last check shows by comparing pointers.
    EXPECT_TRUE(ArtLibrary::shared().has("Zones"));
    EXPECT_FALSE(ArtLibrary::shared().has("Box"));
    EXPECT_EQ(std::dynamic_pointer_cast<Bitmap>(ArtLibrary::shared().create("Pic"))->bitmapData(), imageBefore);
}

TEST(ShippedArt, LoadsWithoutFaults) {
    ArtLibrary lib;
    const bool clean = lib.loadFolder(std::string(NF_ASSET_DIR) + "/art");
    EXPECT_TRUE(clean) << lib.errors().front();
    // A folder with no symbols could load without a fault, so the count is checked as well.
    EXPECT_GT(lib.size(), 0u);
}

}  // namespace
}  // namespace rt
