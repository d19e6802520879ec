// The keep's compiled art keeps the course's contract: every zone and gate the keep's scripts name
// stands on its floor on its hole's frame, the course animation has a section per
// hole that builds in before its "ball" label and stops itself, the machinery finds its named
// layers and clips, and the occlusion mask has its frames.

#include <algorithm>
#include <set>
#include <sstream>
#include <tuple>

#include "coursecode/course_control_base.h"
#include "enums/courses.h"
#include "keep_art_fixture.h"

namespace {

using KeepHoles = KeepArt;

// The zones, hazards, transfers, gates and start clips the keep's zone script and machinery name
// for each hole, by the hole's frame (its index + 1) and floor; several names share a row.
struct Named {
    int frame, floor;
    const char* names;
};
const Named kNamed[] = {
    {1, 4, "damp01 canopyhole hole01"}, {1, 5, "ballstart"},
    {2, 6, "damp01 ramp01 ramp02 ramp03 vort1 vort2 vort3 pipe01 ballstart02 elev02 elev04 hole01 ballstart"},
    {2, 8, "ramp04 pipe02 ballstart01"}, {2, 4, "canopy01"},
    {3, 3, "ramp01 zoo01 zoo05 zoo09 vort01 grass water01 waypoint1 hole01 ballstart"},
    {4, 5, "shad01 plat01 plat02 ramp01 water01 conv01 hole01 waypoint1 waypoint2 ballstart"},
    {5, 4, "conv01 damp01 dampx01 vort01 vort02 vort03 vort04 vort05 pipe01 pit01 pit02 hole01 ballstart"},
    {6, 6, "conv01 conv02 conv03 conv04 conv05 vort04 helix01 water01 hole01"},
    {6, 4, "vort01 vort02 ramp01 pipe01 pipe02 ballstart02 ballstart"}, {6, 7, "ballstart03"},
    {7, 6, "plat01 activate07"}, {7, 4, "conv01 dampy1 pad01 pad02 ramp06 launch01 ramp01 ramp02 vort01 vort02"},
    {7, 5, "damp01 spring01 ramp05"}, {7, 3, "water01 gap01"}, {7, 8, "activate01"}, {7, 7, "activate02"},
    {7, 9, "hole01 ballstart"},
    {8, 4, "lizard1 origin01 dampy1 lion01 lion02 lion03 lion04 lion05 lion06 lionbump ramp05 ramp06 ramp07 ramp11 "
           "ramp12 ramp13 ramp14 waypoint1 ramp01 ramp02 vort01 vort02 hole01 ballstart"},
    {8, 5, "xdamp1 pool01 ballstart02"}, {8, 6, "xdamp2 xdamp3 hoop01"}, {8, 3, "gap01"},
    {9, 4, "resize01 resize02 resize03 vort00 vort01 vort02 vort03 vort04 vort05 vort06 vort07 vort08 vort09 vort010 "
           "vort011 vort012 vort013 vort014 ramp01 ramp02 hole01"},
    {9, 3, "gap01"}, {9, 6, "ballstart"},
    {10, 4, "activate01 activate02 activate03 activate04 activate05 activate06 activate07 activate08 activate09 "
            "activate010 activate011 hole01 ballstart"},
    {11, 4, "damp01 conv01 conv02 wormhole01 wormhole02 wormhole03 wormhole04 wormhole05 wormhole06 wormhole07 "
            "wormhole08 hole02 hole03 hole04 hole05 hole06 ballstart02 ballstart03 waypoint1 waypoint2 hole01 ballstart"},
    {12, 4, "mag01 mag02 mag03 mag04 mag05 mag06 mag07 conv1 conv2 hole01 ballstart"},
    {13, 6, "conv0 conv1 conv2 mag01 mag02 mag03 mag04 ramp01 waypoint1 waypoint2 hole01 ballstart"},
    {13, 7, "ramp02"}, {13, 8, "rotary01 conv01 conv02 conv03 activate2 activate3"},
    {14, 9, "activate01 conv01 conv02 conv03 dampx01 damp01 ballstart"}, {14, 5, "activate02 conv04 conv05 conv06 conv07"},
    {14, 1, "vort01 conv00 conv01 conv02 conv03 conv04 conv05 conv06 conv07 conv08 conv09 conv010 conv011 hole01"},
    {15, 4, "mag01 mag02 mag03 mag04 plat01 jumpback01 waypoint2 waypoint3 waypoint4 ballstart"},
    {15, 3, "mag05 maskholes hole01"}, {15, 5, "conv1"},
    {16, 8, "activate1 activate2 activate3 activate4 activate5 activate6 activate7 activate8 activate9 activate10 "
            "activate11 activate12 activate13 hole01 ballstart"},
    {17, 8, "activate1 activate2 activate3 activate4 activate5 activate6 activate7 activate8 activate9 activate10 "
            "activate11 activate12 activate13 activate14 activate15 activate16 activate17 hole01 ballstart"},
    {18, 4, "activate1 activate2 activate3 activate4 activate5 activate6 activate7 activate8 activate9"},
    {18, 6, "activate1 activate2 activate3 activate4 activate5 activate6 activate7 activate8 activate9 ballstart"},
    {18, 8, "activate1 activate2 activate3 activate4 activate5 activate6 activate7 activate8 hole01"},
};

std::vector<std::string> words(const char* text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST_F(KeepHoles, EveryNamedZoneStandsOnItsFloorOnlyOnItsHole) {
    std::set<std::tuple<int, int, std::string>> listed;
    for (const Named& row : kNamed)
        for (const std::string& name : words(row.names)) listed.insert({row.frame, row.floor, name});
    for (const auto& [frame, floor, name] : listed) {
        const std::string path = "l" + std::to_string(floor) + ".mov.zones." + name;
        EXPECT_TRUE(greensAt(frame)->find(path)) << name << " @" << floor << " on hole " << frame;
        // The next hole may use the name too, but only where it names it itself.
        const int next = frame % nf::C0holes::total + 1;
        if (!listed.count({next, floor, name})) {
            EXPECT_FALSE(greensAt(next)->find(path)) << name << " @" << floor << " of hole " << frame << " shows on hole " << next;
        }
    }
}

TEST_F(KeepHoles, GatesStandOnTheFramesTheScriptsShow) {
    struct Gate {
        int hole, floor;
        const char* name;
        int frames;
        double x, y;
        std::vector<int> shutOn;  // frames on which (x, y) is walled
    };
    const Gate gates[] = {
        {3, 3, "ramp01", 2, 100, -72, {2}},             // the zoo's jump ramp
        {8, 4, "lion03", 2, -55, 203, {2}},             // a lion's mouth shuts
        {8, 4, "ramp07", 2, -30, -150, {2}},            // the side of a ramp up to the wire
        {7, 8, "wall01", 2, -190, -250, {2}},           // the stadium steps shut behind the ball
        {7, 5, "wall03", 2, 182, 140, {2}},            // the terrace rail beside the spring
        {10, 4, "wall01", 5, -100, -12, {2, 3, 4, 5}},  // the circuit's wall moves with its stages
        {10, 4, "wall01", 5, 41, 100, {3, 4, 5}},
        {10, 4, "wall01", 5, 150, -12, {2}},
        {10, 4, "wall01", 5, -95, 120, {2, 3, 4}},      // the cup's cage opens at the last switch
        {13, 6, "exit1", 2, 75.4, -7.4, {2}},          // the city's way to the ramps shuts
        {14, 9, "door01", 2, -62, 256, {2}},
        {14, 5, "door02", 2, -62, -28, {2}},
        {14, 5, "door03", 2, -62, 154, {2}},
        {15, 4, "ring01", 2, -3, 115, {2}},
    };
    for (const Gate& g : gates) {
        const std::string path = "l" + std::to_string(g.floor) + "b.mov.temps." + g.name;
        const auto gate = std::dynamic_pointer_cast<rt::Clip>(greensAt(g.hole)->find(path));
        ASSERT_TRUE(gate) << path << " on hole " << g.hole;
        EXPECT_EQ(gate->totalFrames(), g.frames) << path;
        for (int f = 1; f <= g.frames; ++f) {
            gate->gotoAndStop(f);
            const bool shut = std::find(g.shutOn.begin(), g.shutOn.end(), f) != g.shutOn.end();
            EXPECT_EQ(gate->hitTestPoint(g.x, g.y, true), shut) << path << " frame " << f << " at " << g.x << ", " << g.y;
        }
    }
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
    // Overlapping pieces of ground add up: rainforest2's walkway overlaps the strip down to the pipe.
    EXPECT_TRUE(greensAt(2)->find("l6.mov.floor")->hitTestPoint(95, -15, true));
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
    // The stages the machinery plays come after their hole's own section and before the next hole.
    for (const auto& [stage, hole, next] : {std::tuple{"traindepart", "aquarium3", "arena1"}, std::tuple{"tankfill", "aquarium3", "arena1"},
                                           std::tuple{"a3_s2", "archive3", "end"}, std::tuple{"a3_s3", "archive3", "end"}}) {
        EXPECT_GT(art->frameOfLabel(stage), art->frameOfLabel(std::string("ball_") + hole)) << stage;
        EXPECT_LT(art->frameOfLabel(stage), art->frameOfLabel(next)) << stage;
    }
    EXPECT_GT(art->frameOfLabel("complete"), art->frameOfLabel("end"));
    // The end's cues lie between its start and "complete", where the sounds of the sinking archive play.
    for (const char* cue : {"snd_archivesink1", "snd_archivesink2", "podloopstop"}) {
        EXPECT_GT(art->frameOfLabel(cue), art->frameOfLabel("end")) << cue;
        EXPECT_LT(art->frameOfLabel(cue), art->frameOfLabel("complete")) << cue;
    }
    const auto end = restingAt("end");
    EXPECT_EQ(end->currentFrame(), end->frameOfLabel("complete"));
}

TEST_F(KeepHoles, MachineryFindsItsLayersClipsAndAreas) {
    const std::pair<const char*, std::vector<const char*>> named[] = {
        {"rainforest1", {"bird1", "g1", "g3", "trimmings"}},
        {"rainforest2", {"dragonfly1", "fencing1", "fencing2", "fencing3", "fencing4", "vandaltree1", "vandaltree2",
                         "vandaltree3", "vandaltree4", "zipwire"}},
        {"rainforest3", {"zoopeople", "chippings", "chippings2", "surface_area"}},
        {"aquarium1", {"groundbase", "fore", "splashzone", "surface_area"}},
        {"aquarium3", {"surface_area"}},
        {"arena1", {"arena1.barrier1", "arena1.barrier2", "arena1.barrier3", "arena1.animal1", "arena1.animal8", "arena1.animal2spring", "arena1.launchpad", "surface_area"}},
        {"arena2", {"arena2.rail", "arena2.rail2", "arena2.firehoop", "arena2.lion1", "arena2.lion6", "arena2.penguin", "arena2.lizard", "firework1", "firework2", "surface_area"}},
        {"arena3", {"arena3.fuse", "firework1", "firework2", "firework3"}},
        {"science1", {"science1.b1", "science1.b11", "science1.science1_stage", "firework"}},
        {"science2", {"science2.reappear", "science2.spacescroll"}},
        {"science3", {"science3.bg"}},
        {"cloudcity1", {"interior", "exterior", "clouds", "memring", "balloon1", "balloon8", "balloonmask", "ptclemitter", "firework",
                        "interior.lit", "interior.ballmask1", "interior.ballmask2", "interior.doorway", "exterior.signals",
                        "exterior.blade", "balloon1.balloon", "balloon8.balloon", "clouds.guide"}},
        {"cloudcity2", {"top", "mid", "bottom", "exterior", "disc", "clouds", "top.fore", "mid.fore", "mid.mid", "mid.back",
                        "exterior.leftdoor", "exterior.widedoor", "exterior.bottomdoor", "bottom.transaction1",
                        "bottom.transaction2", "clouds.guide"}},
        {"cloudcity3", {"cloudcity3.signalman", "cloudcity3.n1", "cloudcity3.n4", "cloudcity3.windowroof", "cloudcity3.windowframe",
                        "cloudcity3.pod1", "cloudcity3.pod3", "cloudcity3.sparklearea", "clouds", "clouds.guide"}},
        {"archive1", {"C1", "C14", "chunk1", "chunk14", "clouds", "clouds.guide"}},
        {"archive2", {"C1", "C18", "chunk18"}},
        {"archive3", {"C1", "C9", "chunk9", "hatch"}},
    };
    for (const auto& [hole, names] : named) {
        const auto art = restingAt(hole);
        for (const char* name : names) EXPECT_TRUE(art->find(name)) << hole << " " << name;
    }
    // A clip inside a layer stands where its floor is drawn: the circuit's first lamp over the
    // switch it points to (floor 4 at -110, -203.5, seen with the board's view: offset 122, 100,
    // zoom 1.8).
    const auto b1 = restingAt("science1")->find("science1.b1");
    ASSERT_TRUE(b1);
    EXPECT_NEAR(b1->x(), 289.09, 0.01);
    EXPECT_NEAR(b1->y(), -233.06, 0.01);
    // A numbered machinery clip rests on frame 1 and, played from frame 2, stops on its last.
    const auto tree = std::dynamic_pointer_cast<rt::Clip>(restingAt("rainforest2")->childByName("vandaltree3"));
    ASSERT_TRUE(tree);
    EXPECT_EQ(tree->currentFrame(), 1);
    EXPECT_FALSE(tree->isPlaying());
    tree->gotoAndPlay(2);
    for (int i = 0; i < 100 && tree->isPlaying(); ++i) tree->advance();
    EXPECT_TRUE(tree->onLastFrame());
    // The clips the cloud city's machinery puts the ball inside, between their parts, are drawn
    // at their own size: the ball taken in by one at twice the size would be drawn twice as big
    // and away from where it rolls.
    for (const auto& [hole, host] : {std::pair{"cloudcity1", "interior"}, {"cloudcity1", "exterior"},
                                     {"cloudcity2", "top"}, {"cloudcity2", "mid"}}) {
        const auto clip = restingAt(hole)->find(host);
        ASSERT_TRUE(clip) << hole << " " << host;
        EXPECT_EQ(clip->scaleX(), 1) << hole << " " << host;
        EXPECT_EQ(clip->scaleY(), 1) << hole << " " << host;
    }
}

// The labels the machinery sends its clips to, on their own timelines: a clip that lacked one
// would stand still (or jump to its end) where the hole expects a pass to play.
TEST_F(KeepHoles, MachineryClipsCarryTheLabelsTheirHolesPlay) {
    const struct {
        const char* hole;
        const char* clip;
        std::vector<const char*> labels;
    } cases[] = {
        {"archive3", "C1", {"s1b", "s2a", "s2b", "s3a", "s3b"}},
        {"archive3", "C9", {"s1b", "s2a", "s2b", "s3a", "s3b"}},
        {"archive3", "hatch", {"open"}},
        {"cloudcity1", "exterior", {"arrived", "closedoor"}},
        {"cloudcity1", "interior.doorway", {"closed", "opendoor"}},
        {"cloudcity3", "cloudcity3.pod2", {"detach", "attach"}},
    };
    for (const auto& c : cases) {
        const auto clip = std::dynamic_pointer_cast<rt::Clip>(restingAt(c.hole)->find(c.clip));
        ASSERT_TRUE(clip) << c.hole << " " << c.clip;
        for (const char* label : c.labels) EXPECT_GT(clip->frameOfLabel(label), 1) << c.hole << " " << c.clip << " " << label;
    }
    // A chunk comes to rest by itself at the end of each pass.
    const auto chunk = std::dynamic_pointer_cast<rt::Clip>(restingAt("archive3")->find("C4"));
    ASSERT_TRUE(chunk);
    for (const char* pass : {"s1b", "s2b"}) {
        chunk->gotoAndPlay(pass == std::string("s1b") ? 2 : chunk->frameOfLabel("s2a"));
        for (int i = 0; i < 40 && chunk->isPlaying(); ++i) chunk->advance();
        EXPECT_EQ(chunk->currentFrameLabel(), pass);
    }
    // The end section's bubbles rise from its two areas.
    const auto end = restingAt("end");
    EXPECT_TRUE(end->find("bubemit1"));
    EXPECT_TRUE(end->find("bubemit2"));
    // The upper grids of the third archive hole and the memorial's hearse are floor parts the
    // machinery switches.
    const auto greens = rt::ArtLibrary::shared().createClip("Course0Greens");
    for (const auto& [floor, hole, part] : {std::tuple{"l6.mov.floor", 18, "ground"}, std::tuple{"l8.mov.floor", 18, "ground"},
                                            std::tuple{"l6.mov.floor", 13, "hearse"}}) {
        const auto mov = std::dynamic_pointer_cast<rt::Clip>(greens->find(floor));
        ASSERT_TRUE(mov);
        mov->gotoAndStop(hole);
        EXPECT_TRUE(mov->find(part)) << floor << " " << part;
    }
}

TEST_F(KeepHoles, TheMaskHidesNothingOnFrameOneAndCutsOnItsLabelledFrames) {
    const auto mask = rt::ArtLibrary::shared().createClip("Mask0");
    for (const char* label :
         {"rainforest1", "rainforest1b", "rainforest2", "rainforest3", "aquarium1", "aquarium1b", "aquarium2", "aquarium3",
          "aquarium3b", "aquarium3c", "arena1", "arena1a", "arena1b", "arena1c", "arena1d", "arena2", "arena2a", "arena2b",
          "arena2c", "arena3", "science1a", "science1ab", "science1b", "science1bb", "science1c", "science1cb", "science1cc",
          "science1cd", "science2", "science2b", "science3", "science3b", "cloudcity1", "cloudcity2", "cloudcity2b",
          "cloudcity2c", "cloudcity2d", "cloudcity3", "cloudcity3b", "cloudcity3c", "archive2", "archive2b", "archive2c"})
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

namespace {

// Labels are unique across the course animation, so the archive's cues carry the hole's number
// ("prime2", "chunks3"); the machinery's cue test finds them by containment, once each, in the
// build-in before the ball may appear.
TEST_F(KeepHoles, TheArchiveCuesFireOnceEachThroughTheMachinerysCueTest) {
    for (const char* hole : {"archive1", "archive2", "archive3"}) {
        SCOPED_TRACE(hole);
        auto art = rt::ArtLibrary::shared().createClip("Course0Anim");
        art->gotoAndPlay(hole);
        const int first = art->currentFrame();
        nf::Course_ControlBase machinery;
        std::vector<std::pair<std::string, int>> fired;
        for (int i = 0; i < 1000 && art->isPlaying(); ++i) {
            for (const char* cue : {"prime", "chunks"})
                if (machinery.SoundLabel(*art, cue)) fired.emplace_back(cue, art->currentFrame() - first);
            art->advance();
        }
        const std::vector<std::pair<std::string, int>> expected = {{"prime", 8}, {"chunks", 16}};
        EXPECT_EQ(fired, expected);
        art->gotoAndStop("ball_" + std::string(hole));
        EXPECT_EQ(art->currentFrame() - first, 24);
    }
}

}  // namespace
