// The keep's compiled art keeps the course's contract: every zone the keep's zone script names for
// the pilot holes stands on its floor on its hole's frame, the course animation has a section per
// hole that builds in before its "ball" label and stops itself, the machinery finds its named
// layers and clips, and the occlusion mask has its frames.

#include <tuple>

#include "enums/courses.h"
#include "keep_art_fixture.h"

namespace {

using KeepHoles = KeepArt;

TEST_F(KeepHoles, ZonesOfThePilotsStandOnTheirFloorsOnlyOnTheirHole) {
    struct Zone {
        int frame, floor;
        const char* name;
    };
    const Zone zones[] = {
        {1, 4, "damp01"},    {1, 4, "canopyhole"}, {1, 4, "hole01"},     {1, 5, "ballstart"},
        {2, 6, "damp01"},    {2, 6, "ramp01"},     {2, 6, "ramp02"},     {2, 6, "ramp03"},     {2, 8, "ramp04"},
        {2, 6, "vort1"},     {2, 6, "vort2"},      {2, 6, "vort3"},      {2, 6, "pipe01"},     {2, 8, "pipe02"},
        {2, 8, "ballstart01"}, {2, 6, "ballstart02"}, {2, 4, "canopy01"}, {2, 6, "elev02"},    {2, 6, "elev04"},
        {2, 6, "hole01"},    {2, 6, "ballstart"},
        {3, 3, "ramp01"},    {3, 3, "zoo01"},      {3, 3, "zoo05"},      {3, 3, "zoo09"},      {3, 3, "vort01"},
        {3, 3, "grass"},     {3, 3, "water01"},    {3, 3, "waypoint1"},  {3, 3, "hole01"},     {3, 3, "ballstart"},
    };
    for (const Zone& z : zones) {
        const std::string path = "l" + std::to_string(z.floor) + ".mov.zones." + z.name;
        EXPECT_TRUE(greensAt(z.frame)->find(path)) << z.name << " on hole " << z.frame;
        EXPECT_FALSE(greensAt(z.frame % 3 + 1)->find(path)) << z.name << " shows on another pilot's frame";
    }
    // The gate of the zoo's jump ramp is a temporary wall of floor 3 that stands on its second frame.
    const auto gate = std::dynamic_pointer_cast<rt::Clip>(greensAt(3)->find("l3b.mov.temps.ramp01"));
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->totalFrames(), 2);
    EXPECT_FALSE(gate->hitTestPoint(100, -72, true));
    gate->gotoAndStop(2);
    EXPECT_TRUE(gate->hitTestPoint(100, -72, true));
}

TEST_F(KeepHoles, WallsAndGroundHoldTheirShapes) {
    const auto greens = greensAt(1);
    struct Probe {
        const char* part;
        double x, y;
        bool inside;
    };
    const Probe probes[] = {
        {"l4b.mov.borders", -230, -190, true},  // a corner of the outer wall is closed
        {"l4b.mov.borders", 220, 30, true},
        {"l4b.mov.borders", -90, -120, true},   // the tee block stands in a wall on the floor below
        {"l4b.mov.borders", 0, 100, false},
        {"l4.mov.floor", 170, 110, true},       // the cup's floor has ground under the cup
        {"l4.mov.floor", 100, -100, false},     // the L's missing corner
        {"l5.mov.floor", -145, -150, true},     // the tee
    };
    for (const Probe& p : probes)
        EXPECT_EQ(greens->find(p.part)->hitTestPoint(p.x, p.y, true), p.inside) << p.part << " " << p.x << ", " << p.y;
    // Overlapping pieces of ground add up: rainforest2's walkway meets its cup green.
    EXPECT_TRUE(greensAt(2)->find("l6.mov.floor")->hitTestPoint(95, 125, true));
}

TEST_F(KeepHoles, EachHoleSectionBuildsInBeforeItsBallLabelAndStopsBeforeTheNext) {
    const auto art = rt::ArtLibrary::shared().createClip("Course0Anim");
    int previous = 0;
    for (int h = 0; h < nf::C0holes::total; ++h) {
        const std::string hole(nf::C0holes::names[static_cast<size_t>(h)]);
        const std::string next = h + 1 < nf::C0holes::total ? std::string(nf::C0holes::names[static_cast<size_t>(h + 1)]) : "end";
        // A hole with later stages comes to rest before its first stage.
        const std::string successor = hole == "aquarium3" ? "traindepart" : hole == "archive3" ? "a3_s2" : next;
        const int start = art->frameOfLabel(hole), ball = art->frameOfLabel("ball_" + hole);
        const int stop = art->frameOfLabel(successor) - 1;
        ASSERT_GT(start, previous) << hole << " out of play order";
        EXPECT_GT(ball, start) << hole;
        EXPECT_LE(ball, stop) << hole;
        previous = start;

        const auto resting = restingAt(hole);
        EXPECT_EQ(resting->currentFrame(), stop) << hole;
        // At the label the floors are still falling in (emitter areas are never seen); at rest
        // they are all in place.
        auto drawn = [](const rt::Container::Child& c) {
            return c->name() != "ballfront" && c->className().find("_area_") == std::string::npos;
        };
        resting->gotoAndStop(hole);
        for (const auto& child : resting->children()) {
            if (drawn(child)) {
                EXPECT_LT(child->alpha(), 1) << hole << " " << child->name();
            }
        }
        resting->gotoAndStop(stop);
        for (const auto& child : resting->children()) {
            if (drawn(child)) {
                EXPECT_DOUBLE_EQ(child->alpha(), 1) << hole << " " << child->name();
            }
        }
        EXPECT_EQ(resting->children().back()->name(), "ballfront") << hole;
    }
    // Stages the machinery plays in holes still to be authored are there, after their hole's own
    // section and before the next hole.
    for (const auto& [stage, hole, next] : {std::tuple{"traindepart", "aquarium3", "arena1"}, std::tuple{"tankfill", "aquarium3", "arena1"},
                                           std::tuple{"a3_s2", "archive3", "end"}, std::tuple{"a3_s3", "archive3", "end"}}) {
        EXPECT_GT(art->frameOfLabel(stage), art->frameOfLabel(std::string("ball_") + hole)) << stage;
        EXPECT_LT(art->frameOfLabel(stage), art->frameOfLabel(next)) << stage;
    }
    EXPECT_GT(art->frameOfLabel("complete"), art->frameOfLabel("end"));
    const auto end = restingAt("end");
    EXPECT_EQ(end->currentFrame(), end->frameOfLabel("complete"));
}

TEST_F(KeepHoles, MachineryFindsItsLayersClipsAndAreas) {
    const std::pair<const char*, std::vector<const char*>> named[] = {
        {"rainforest1", {"bird1", "g1", "g3", "trimmings"}},
        {"rainforest2", {"dragonfly1", "fencing1", "fencing2", "fencing3", "fencing4", "vandaltree1", "vandaltree2",
                         "vandaltree3", "vandaltree4", "zipwire"}},
        {"rainforest3", {"zoopeople", "chippings", "chippings2", "surface_area"}},
    };
    for (const auto& [hole, names] : named) {
        const auto art = restingAt(hole);
        for (const char* name : names) EXPECT_TRUE(art->childByName(name)) << hole << " " << name;
    }
    // A numbered machinery clip rests on frame 1 and, played from frame 2, stops on its last.
    const auto tree = std::dynamic_pointer_cast<rt::Clip>(restingAt("rainforest2")->childByName("vandaltree3"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->currentFrame(), 1);
    EXPECT_FALSE(tree->isPlaying());
    tree->gotoAndPlay(2);
    for (int i = 0; i < 100 && tree->isPlaying(); ++i) tree->advance();
    EXPECT_TRUE(tree->onLastFrame());
}

TEST_F(KeepHoles, TheMaskHidesNothingOnFrameOneAndCutsOnItsLabelledFrames) {
    const auto mask = rt::ArtLibrary::shared().createClip("Mask0");
    for (const char* label : {"rainforest1", "rainforest1b", "rainforest2", "rainforest3"})
        EXPECT_GT(mask->frameOfLabel(label), 1) << label;
    // The hedge in front of rainforest1's fairway (floor 4 at -170, 205, about 50 high) stands in
    // front of any ball; seen at model (-170, 205, 420) it is cut.
    const double fx = -170 * 0.788010753606722 - 205 * 0.6156614753256582;
    const double fy = (-170 * 0.6156614753256582 + 205 * 0.788010753606722) * 0.48 - 420 * 0.3;
    const double x = (fx + 35) * 2, y = (fy + 135) * 2;
    EXPECT_TRUE(mask->hitTestPoint(x, y, true));
    mask->gotoAndStop("rainforest1");
    EXPECT_FALSE(mask->hitTestPoint(x, y, true));
    EXPECT_TRUE(mask->hitTestPoint(x + 600, y, true));
}

}  // namespace
