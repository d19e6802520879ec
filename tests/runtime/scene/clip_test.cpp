/*
 * Drives Clip timelines built in memory and checks what happens to the playhead, the children, the
 * frame actions and the scripts. Most cases describe a SymbolDef with clipDef, add spans with
 * place or actions with act, build a Clip from it, then step it with advance or jump with the goto
 * calls. Scripts are attached while a clip is being constructed, so a binding has to exist before
 * the clip does, and it is taken back at the end because bindings are shared by the whole program.
 * The stage cases tick entire trees through advanceTimelines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/art/symbol_builder.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/clip_scripts.h"
#include "runtime/scene/first_by_walk.h"
#include "runtime/scene/stage.h"
#include "runtime/scene/trace_capture.h"

namespace rt {
namespace {

using symbols::act;
using symbols::clipDef;
using symbols::place;
using Op = FrameAction::Op;

// Leaves frames between the labels and three frames after the last one, so a label that still
// applies can be told from a label on the very frame.
std::shared_ptr<SymbolDef> labelled() {
    auto d = clipDef("Labelled", 10);
    d->labels = {{1, "start"}, {4, "ball1"}, {7, "end"}};
    return d;
}

// Lists names from the lowest index up, each followed by a space, which is why the expected
// strings end in one.
std::string childNames(const Clip& c) {
    std::string s;
    for (const auto& k : c.children()) s += k->name() + " ";
    return s;
}

TEST(ClipLabels, CurrentLabelIsTheLastAtOrBeforeThePlayhead) {
    Clip c(labelled());
    const struct {
        int frame;
        const char* label;
        const char* frameLabel;
    } cases[] = {{1, "start", "start"}, {3, "start", ""}, {4, "ball1", "ball1"}, {6, "ball1", ""}, {10, "end", ""}};
    // Frame 6 lies between ball1 on 4 and end on 7: the current label is still ball1, while the
    // frame itself has none and gives an empty string.
    for (const auto& k : cases) {
        c.gotoAndStop(k.frame);
        EXPECT_EQ(c.currentLabel(), k.label) << k.frame;
        EXPECT_EQ(c.currentFrameLabel(), k.frameLabel) << k.frame;
    }
    EXPECT_EQ(c.frameOfLabel("end"), 7);
    // Frames count from 1, so 0 can stand for a label that doesn't exist.
    EXPECT_EQ(c.frameOfLabel("nothing"), 0);
}

TEST(ClipLabels, GotoClampsToTheTimeline) {
    Clip c(labelled());
    const struct {
        int asked, shown;
    } cases[] = {{0, 1}, {-5, 1}, {11, 10}, {99, 10}, {5, 5}};
    for (const auto& k : cases) {
        c.gotoAndPlay(k.asked);
        EXPECT_EQ(c.currentFrame(), k.shown) << k.asked;
        EXPECT_TRUE(c.isPlaying());
    }
    EXPECT_FALSE(c.onLastFrame());
    // The label is on frame 7, so three steps reach frame 10, the last.
    c.gotoAndStop("end");
    c.nextFrame();
    c.nextFrame();
    c.nextFrame();
    EXPECT_TRUE(c.onLastFrame());
    c.nextFrame();  // stays on the last frame, never wraps
    EXPECT_EQ(c.currentFrame(), 10);
}

TEST(ClipLabels, AGotoByLabelShowsTheLabelsOwnFrame) {
    const struct {
        const char* label;
        int frame;
    } cases[] = {{"start", 1}, {"ball1", 4}, {"end", 7}};
    for (const auto& k : cases) {
        // These starts cover jumps forwards, jumps backwards and, from 1 to "start", a goto to the
        // frame already shown.
        for (const int from : {1, 5, 10}) {
            Clip c(labelled());
            c.gotoAndStop(from);
            c.gotoAndStop(k.label);
            EXPECT_EQ(c.currentFrame(), k.frame) << k.label << " from " << from;
            EXPECT_EQ(c.currentFrameLabel(), k.label) << k.label << " from " << from;
            EXPECT_FALSE(c.isPlaying());
            c.gotoAndPlay(from);
            c.gotoAndPlay(k.label);
            EXPECT_EQ(c.currentFrame(), k.frame) << k.label << " played from " << from;
            c.advance();  // the label's frame was shown; the next tick moves on by one
            EXPECT_EQ(c.currentFrame(), k.frame + 1) << k.label << " played from " << from;
        }
    }
}

TEST(ClipLabels, MissingLabelIsTracedAndChangesNothing) {
    // Both states are tried because a failed goto must neither stop a playing clip nor start a
    // stopped one, although each pass asks for both.
    for (const bool playing : {true, false}) {
        testing::TraceCapture traces;
        Clip c(labelled());
        playing ? c.gotoAndPlay(4) : c.gotoAndStop(4);
        c.gotoAndStop("ball9");
        c.gotoAndPlay("ball9");
        EXPECT_EQ(c.currentFrame(), 4);
        EXPECT_EQ(c.isPlaying(), playing);
        EXPECT_EQ(traces.lines.size(), 2u);
        EXPECT_TRUE(traces.saw("\"ball9\""));
    }
}

TEST(ClipPlayhead, PlayingWrapsAndStoppedStays) {
    Clip c(clipDef("Three", 3));
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        c.advance();
        seen.push_back(c.currentFrame());
    }
    // A new clip stands on frame 1 and plays, so four ticks show 2 and 3, wrap to 1, and show 2.
    // Unlike nextFrame, advance loops.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2}));
    c.stop();
    c.advance();
    EXPECT_EQ(c.currentFrame(), 2);
    // The first step back goes from 2 to 1; the second finds no earlier frame and stays there.
    c.prevFrame();
    c.prevFrame();
    EXPECT_EQ(c.currentFrame(), 1);
    Clip empty;  // one frame, nothing to do
    empty.advance();
    EXPECT_EQ(empty.currentFrame(), 1);
    EXPECT_EQ(empty.totalFrames(), 1);
    EXPECT_EQ(empty.currentLabel(), "");
}

TEST(ClipChildren, OneInstanceOverTheSpanAndAFreshOneOnReentry) {
    auto ball = clipDef("Ball", 1);
    auto d = clipDef("Holder", 8);
    // The span runs from frame 3 to frame 5 with both ends included, so the ball is still there on
    // 5 and gone on 6.
    place(*d, ball, 3, 5, "ball");
    Clip c(d);
    EXPECT_EQ(c.childByName("ball"), nullptr);
    c.gotoAndStop(3);
    const auto first = c.childByName("ball");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->className(), "Ball");
    c.gotoAndStop(5);
    EXPECT_EQ(c.childByName("ball"), first);  // same instance across the span
    c.gotoAndStop(6);
    EXPECT_EQ(c.childByName("ball"), nullptr);
    EXPECT_EQ(first->parent(), nullptr);
    c.gotoAndStop(4);
    // The old ball is still held by first, so a new one can't reuse its address and comparing the
    // pointers is conclusive.
    const auto second = c.childByName("ball");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);  // re-entering made a fresh one
}

TEST(ClipChildren, SpanOverTheWholeTimelineSurvivesTheLoop) {
    auto d = clipDef("Loop", 3);
    place(*d, clipDef("Art", 1), 1, 3, "art");
    Clip c(d);
    const auto art = c.childByName("art");
    // The ticks show 2, 3, 1, 2, 3 and so pass the wrap once. The span covers both the last and
    // the first frame, so the art must not be rebuilt there.
    for (int i = 0; i < 5; ++i) c.advance();
    EXPECT_EQ(c.childByName("art"), art);
}

TEST(ClipChildren, DepthOrderAmongTimelineChildrenAndCodeChildrenStay) {
    auto d = clipDef("Layers", 6);
    auto art = clipDef("Art", 1);
    // Placements made later stand higher. On frame 2 "middle" has to be slotted in between its
    // neighbours, not appended, and the child added by code keeps its place above them.
    place(*d, art, 1, 6, "bottom");
    place(*d, art, 2, 3, "middle");
    place(*d, art, 1, 6, "top");
    Clip c(d);
    auto mine = std::make_shared<Clip>();
    mine->setName("code");
    c.addChild(mine);
    EXPECT_EQ(childNames(c), "bottom top code ");
    c.gotoAndStop(2);
    EXPECT_EQ(childNames(c), "bottom middle top code ");
    c.gotoAndStop(5);
    EXPECT_EQ(childNames(c), "bottom top code ");
    c.gotoAndStop(1);
    EXPECT_EQ(c.childByName("code"), mine);
}

TEST(ClipChildren, TimelineChildRemovedByCodeStaysAwayUntilItsSpanIsEnteredAgain) {
    auto d = clipDef("Holder", 6);
    place(*d, clipDef("Ball", 1), 1, 3, "ball");
    Clip c(d);
    auto other = std::make_shared<Clip>();
    const auto ball = c.childByName("ball");
    // addChild pulls the ball out of c without c's timeline taking part. On frame 2, still inside
    // the span, c must not make a replacement.
    other->addChild(ball);  // code takes it elsewhere
    c.gotoAndStop(2);
    EXPECT_EQ(c.childByName("ball"), nullptr);
    c.gotoAndStop(5);  // leaving the span must not take it from its new parent
    EXPECT_EQ(ball->parent(), other.get());
    // Coming from frame 5, outside the span, this is a new entry, so c makes its own ball while
    // the old one stays with its new parent.
    c.gotoAndStop(1);
    ASSERT_NE(c.childByName("ball"), nullptr);
    EXPECT_NE(c.childByName("ball"), ball);
}

// A zone layer shows one frame per hole; one instance name stands on several holes.
TEST(ClipChildren, NameLookupsFollowTheFrameShown) {
    auto zone = clipDef("Zone", 1);
    auto d = clipDef("Zones", 3);
    place(*d, zone, 1, 1, "ramp1");
    place(*d, zone, 1, 3, "cup");
    place(*d, zone, 2, 3, "ramp1");
    Clip c(d);
    auto mine = std::make_shared<Clip>();
    mine->setName("ramp1");
    c.addChild(mine);  // above every timeline child
    const auto firstByWalk = [&](std::string_view name) { return testing::firstByWalk(c, name); };
    // This order skips a frame, steps backwards and returns to the start. Between 1 and the other
    // frames one "ramp1" is exchanged for another, while "cup" spans all three, so a lookup that
    // kept an old result would differ from the walk.
    for (const int frame : {1, 3, 2, 1}) {
        c.gotoAndStop(frame);
        EXPECT_EQ(c.childNamed("ramp1"), firstByWalk("ramp1")) << frame;
        EXPECT_NE(c.childNamed("ramp1"), mine.get()) << frame;
        EXPECT_EQ(c.childNamed("cup"), firstByWalk("cup")) << frame;
    }
    c.gotoAndStop(3);
    c.removeChild(*c.childNamed("ramp1"));
    EXPECT_EQ(c.childNamed("ramp1"), mine.get());  // the timeline's one gone, code's is first
    c.gotoAndStop(1);  // hole one's ramp comes back below it
    // Its placement was the first one made, so the ramp returns to index 0, under "cup" and under
    // the clip added by code.
    EXPECT_EQ(c.childNamed("ramp1"), c.childAt(0).get());
}

TEST(ClipChildren, KeysMoveTheChildHeldOrTweened) {
    for (const bool tween : {false, true}) {
        auto d = clipDef("Slide", 6);
        Placement& p = place(*d, clipDef("Art", 1), 1, 6, "art");
        p.tween = tween;
        p.keys.push_back({1, Matrix::translation(0, 0), {}, true});
        ColorTransform faded;
        faded.alphaMultiplier = 0;
        p.keys.push_back({5, Matrix::translation(40, 0), faded, true});
        Clip c(d);
        const auto art = c.childByName("art");
        c.gotoAndStop(3);
        // Frame 3 is halfway between the keys on 1 and 5. Tweened, that gives x 20 and alpha 0.5;
        // held, the first key's 0 and 1 last until frame 5.
        EXPECT_DOUBLE_EQ(art->x(), tween ? 20 : 0) << tween;
        EXPECT_DOUBLE_EQ(art->alpha(), tween ? 0.5 : 1) << tween;
        c.gotoAndStop(5);
        EXPECT_DOUBLE_EQ(art->x(), 40) << tween;
        EXPECT_DOUBLE_EQ(art->alpha(), 0) << tween;
    }
}

TEST(ClipChildren, TweenedTurnsTakeTheShortWayAndKeepScale) {
    auto d = clipDef("Turn", 3);
    Placement& p = place(*d, clipDef("Art", 1), 1, 3, "art");
    p.tween = true;
    // From 170 to -170 degrees is 20 degrees by way of 180, but 340 by way of 0. Frame 2 is the
    // midpoint, so the turn must read 180 and x must be 5.
    p.keys.push_back({1, MatrixParts{0, 0, 2, 2, 170, 0}.toMatrix(), {}, true});
    p.keys.push_back({3, MatrixParts{10, 0, 2, 2, -170, 0}.toMatrix(), {}, true});
    Clip c(d);
    c.gotoAndStop(2);
    const auto art = c.childByName("art");
    EXPECT_NEAR(art->rotation(), 180, 1e-9);  // through 180, not back through 0
    EXPECT_NEAR(art->scaleX(), 2, 1e-9);      // a component-wise mix would shrink it to nothing
    EXPECT_NEAR(art->x(), 5, 1e-9);
}

TEST(ClipChildren, HeldKeyLeavesCodeMovesAlone) {
    auto d = clipDef("Hold", 4);
    Placement& p = place(*d, clipDef("Art", 1), 1, 4, "art");
    p.keys.push_back({1, Matrix::translation(10, 0), {}, true});
    Clip c(d);
    const auto art = c.childByName("art");
    EXPECT_EQ(art->x(), 10);
    // The one key is on frame 1, so entering frame 2 has no new matrix to apply and must not write
    // the old one over this change.
    art->setX(99);
    c.advance();
    EXPECT_EQ(art->x(), 99);
}

TEST(ClipActions, RunOnEnteringTheirFrame) {
    auto d = labelled();
    act(*d, 3, Op::Stop);
    act(*d, 8, Op::GotoAndPlay, 0, "ball1");
    act(*d, 5, Op::Stop);
    // The actions were added for frames 3, 8 and 5, so they are put in frame order before the clip
    // is built.
    std::sort(d->actions.begin(), d->actions.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Clip c(d);
    // Five ticks would reach frame 6, but the stop runs as frame 3 is entered and the remaining
    // three ticks do nothing.
    for (int i = 0; i < 5; ++i) c.advance();
    EXPECT_EQ(c.currentFrame(), 3);  // stopped by the frame's action
    EXPECT_FALSE(c.isPlaying());
    // The action of frame 8 runs inside this call, so the clip already stands on frame 4 when it
    // returns. The next tick enters 5 and meets the stop there.
    c.gotoAndPlay(8);  // jumps to "ball1" and plays on
    EXPECT_EQ(c.currentFrame(), 4);
    EXPECT_TRUE(c.isPlaying());
    c.advance();
    EXPECT_EQ(c.currentFrame(), 5);
    EXPECT_FALSE(c.isPlaying());
    c.gotoAndStop(5);  // the frame already shown is not entered again
    c.play();
    c.advance();
    EXPECT_EQ(c.currentFrame(), 6);
}

TEST(ClipActions, GotosThatChaseEachOtherAreCutOff) {
    testing::TraceCapture traces;
    // Frames 2 and 3 send the playhead to each other, so following the jumps would never settle.
    // The clip has to give up by itself, trace it and stop; which frame it ends on is left open.
    auto d = clipDef("Chase", 3);
    act(*d, 2, Op::GotoAndPlay, 3);
    act(*d, 3, Op::GotoAndPlay, 2);
    Clip c(d);
    c.advance();
    EXPECT_TRUE(traces.saw("without end"));
    EXPECT_FALSE(c.isPlaying());
}

// The binding creates the script, out of the test's reach, so the log is static. It carries over
// from one test to the next unless it is cleared.
struct Recorder : ClipScript {
    static inline std::vector<std::string> log;
    void constructed(Clip& c) override { log.push_back(c.name() + " constructed " + std::to_string(c.numChildren())); }
    void frameEntered(Clip& c, int frame) override { log.push_back(c.name() + " " + std::to_string(frame)); }
};

TEST(ClipScriptsTest, BoundScriptSeesConstructionAndEveryFrameEntered) {
    Recorder::log.clear();
    auto d = clipDef("Scripted", 4);
    place(*d, clipDef("Art", 1), 1, 4, "art");
    act(*d, 3, Op::GotoAndStop, 1);
    ClipScripts::bind<Recorder>("Scripted");
    {
        auto c = std::make_shared<Clip>(d);
        c->setName("s");
        ASSERT_NE(c->script(), nullptr);
        c->advance();
        c->advance();  // frame 3 sends it back to 1: only frame 1 is reported
        c->gotoAndStop(4);
    }
    ClipScripts::unbind("Scripted");
    // The first two entries have no name because the constructor runs before setName. The count of
    // 1 shows that the art of frame 1 is already in place when constructed is called, and frame 1
    // is reported after that.
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{" constructed 1", " 1", "s 2", "s 1", "s 4"}));
    EXPECT_EQ(Clip(d).script(), nullptr);
}

// What a course controller does: its machinery's scripts work for its own course, and go with it.
struct Course {
    std::vector<std::string> machines;
};

// Receives its Course by reference through the binding, so the course must still exist when a clip
// of the bound symbol is made.
struct Machine : ClipScript {
    explicit Machine(Course& c) : course(c) {}
    void constructed(Clip& c) override { course.machines.push_back(c.className()); }
    Course& course;
};

TEST(ClipScriptsTest, BindingsWithAContextLastAsLongAsTheirOwner) {
    auto lift = clipDef("Lift", 1), door = clipDef("Door", 1), fan = clipDef("Fan", 1);
    ClipScripts::bind<Recorder>("Door");  // bound by the game before the course
    Course first, second;
    {
        // The bindings end with this object at the close of the scope. The courses are declared
        // outside it so that their lists can still be read afterwards.
        ScriptBindings bindings;
        bindings.bind<Machine>("Lift", first);
        bindings.bind<Machine>("Door", first);
        bindings.bind<Machine>("Door", second);  // a later binding of the same symbol wins
        // "Door" reaches second alone, since the later binding replaces the one to first instead
        // of adding to it. "Fan" was never bound and gets no script.
        Clip a(lift), b(door), c(fan);
        EXPECT_EQ(first.machines, (std::vector<std::string>{"Lift"}));
        EXPECT_EQ(second.machines, (std::vector<std::string>{"Door"}));
        EXPECT_EQ(c.script(), nullptr);
    }
    EXPECT_FALSE(ClipScripts::isBound("Lift"));  // unbound again, as before
    // The temporary clip lives until the end of this full expression, so its script still exists
    // while the cast looks at it.
    EXPECT_NE(dynamic_cast<Recorder*>(Clip(door).script()), nullptr);  // the game's binding is back
    ClipScripts::unbind("Door");
    // The temporary door clip above ran the game's script and not a Machine, so the total is still
    // the two from inside the scope.
    EXPECT_EQ(first.machines.size() + second.machines.size(), 2u);
}

TEST(StageTick, ParentsBeforeChildrenAndNewcomersNextTick) {
    Recorder::log.clear();
    ClipScripts::bind<Recorder>("Ticker");
    Stage stage;
    auto def = clipDef("Ticker", 5);
    auto parent = std::make_shared<Clip>(def);
    auto child = std::make_shared<Clip>(def);
    auto sibling = std::make_shared<Clip>(def);
    parent->setName("p");
    child->setName("c");
    sibling->setName("s");
    parent->addChild(child);
    stage.addChild(parent);
    stage.addChild(sibling);
    // Drops what the scripts logged while the three clips were built, leaving just the tick's own
    // entries to compare.
    Recorder::log.clear();
    stage.advanceTimelines();
    // The parent's whole subtree comes before its sibling: "c" moves ahead of "s".
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"p 2", "c 2", "s 2"}));

    ClipScripts::unbind("Ticker");
}

// Adds one clip to the stage and takes another away when its clip enters a frame.
struct Spawner : ClipScript {
    // Statics hand the work to a script that the binding creates. Both pointers are cleared after
    // use, so later frames change nothing and no clip is kept alive here.
    static inline Stage* stage = nullptr;
    static inline std::shared_ptr<Clip> add;
    static inline std::shared_ptr<Clip> take;
    void frameEntered(Clip&, int) override {
        if (add) stage->addChild(add);
        if (take) stage->removeChild(*take);
        add = take = nullptr;
    }
};

TEST(StageTick, ClipsAddedDuringTheTickStartNextTickAndRemovedOnesDont) {
    ClipScripts::bind<Recorder>("Ticker");
    ClipScripts::bind<Spawner>("Spawner");
    Stage stage;
    auto spawner = std::make_shared<Clip>(clipDef("Spawner", 5));
    auto victim = std::make_shared<Clip>(clipDef("Ticker", 5));
    auto late = std::make_shared<Clip>(clipDef("Ticker", 5));
    victim->setName("victim");
    late->setName("late");
    stage.addChild(spawner);
    stage.addChild(victim);
    // These are set after the spawner clip is built, because its construction already enters frame
    // 1 and would use them up before the tick.
    Spawner::stage = &stage;
    Spawner::add = late;
    Spawner::take = victim;
    Recorder::log.clear();
    // The spawner enters frame 2 first, which takes the victim away before its turn and adds
    // "late" too late for this tick. In the next one "late" moves from 1 to 2 and the victim, off
    // the stage, stays silent.
    stage.advanceTimelines();
    EXPECT_TRUE(Recorder::log.empty());
    stage.advanceTimelines();
    EXPECT_EQ(Recorder::log, (std::vector<std::string>{"late 2"}));
    ClipScripts::unbind("Spawner");
    ClipScripts::unbind("Ticker");
}

}  // namespace
}  // namespace rt
