/*
 * Tests the course animation machinery on a small clip built in code. g_state holds the state a
 * slot has reached, a_state the one already started, and animed whether it has been shown since
 * loading. StateAnim compares them and reports in stateresult: 1 for started now, 2 for jumped to
 * the finished picture, 0 for nothing left to do, -1 for a state not yet reached. Further tests
 * cover sound cues, the clearing of states, the test for a ball behind an object, and particles
 * sent out from a named area.
 */
#include "coursecode/course_control_base.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data.h"
#include "core/pmanager.h"
#include "runtime/art/art_library.h"
#include "runtime/art/symbol_builder.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

using rt::symbols::clipDef;
using rt::symbols::place;

// A course animation of one hole built in three stages, the next hole and the end: the ball
// appears at frame 5; each section ends on the frame before the label that follows it.
std::shared_ptr<rt::Clip> TestAnimation() {
    auto anim = clipDef("TestAnim", 30);
    anim->labels = {{1, "rainforest1"}, {5, "ball1"},        {10, "stage1"}, {15, "stage2"},
                    {20, "rainforest2"}, {22, "ball2"}, {25, "end"},   {28, "snd_complete"}};
    // The names join a prefix to a number, as StateAnim looks them up: "animal" with a value, "C"
    // with a slot. Each object has 6 frames with "stop" on 4, so a jump to the label can be told
    // from a jump to the end.
    for (const char* name : {"animal1", "animal2", "animal3", "C7"}) {
        auto object = clipDef(std::string("obj_") + name, 6);
        object->labels = {{4, "stop"}};
        place(*anim, object, 1, 30, name);
    }
    return std::make_shared<rt::Clip>(anim);
}

struct Machinery : Course_ControlBase {
    Machinery() { Init(TestAnimation()); }
    // Dereferences the lookup without a check, so the name must be one that TestAnimation places.
    rt::Clip& child(const char* name) { return *animation->childAs<rt::Clip>(name); }
    // The build-in and its two later stages, as a hole's machinery asks for them.
    std::array<int, 3> Stages() {
        std::array<int, 3> results{};
        const StateTarget sections[] = {{.label = "rainforest1", .nextlabel = "stage1"},
                                        {.label = "stage1", .nextlabel = "stage2"},
                                        {.label = "stage2", .nextlabel = "rainforest2"}};
        // The stages are asked for in rising order, so that when several jump in one frame the
        // last one decides where the playhead rests. stateresult is copied at once because the
        // next call overwrites it.
        for (int stage = 0; stage < 3; ++stage) {
            StateAnim(0, stage, sections[stage]);
            results[static_cast<std::size_t>(stage)] = stateresult;
        }
        return results;
    }
};

TEST(StateAnim, ANewHolePlaysItsBuildOnceFromItsLabel) {
    Machinery m;
    // Frame 19 lies far from the label, so ending on frame 1 proves that the build was sought out
    // and not just left running.
    m.animation->gotoAndStop(19);  // where the last hole came to rest
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{1, -1, -1}));
    EXPECT_EQ(m.animation->currentFrame(), 1);
    EXPECT_TRUE(m.animation->isPlaying());
    EXPECT_EQ(m.a_state[0], 0);
    m.animation->advance();
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{0, -1, -1}));
    EXPECT_EQ(m.animation->currentFrame(), 2) << "a state already started never restarts";

    // Raising g_state is all that is needed to start a stage; the next round of calls sees that
    // a_state lags behind it and plays from "stage1" on frame 10.
    m.g_state[0] = 1;  // the zones raise the stage
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{0, 1, -1}));
    EXPECT_EQ(m.animation->currentFrame(), 10);
}

TEST(StateAnim, ARestartShowsTheBuildFinishedAtOnce) {
    // The first hole's section starts on frame 1, where the new artwork already stands.
    Machinery m;
    m.a_state[0] = 0;  // what the course writes for a restart or a jump
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{2, -1, -1}));
    // A finished section rests one frame before its successor's label: "stage1" is on 10, so the
    // build ends on 9.
    EXPECT_EQ(m.animation->currentFrame(), 9);
    EXPECT_FALSE(m.animation->isPlaying());
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{0, -1, -1}));

    // A later hole: the playhead stands before its label.
    Machinery second;
    // The same rule from a playhead that stands before the section: "end" is on 25, so the picture
    // shown is frame 24.
    second.a_state[0] = 0;
    second.animation->gotoAndStop(9);
    second.StateAnim(0, 0, {.label = "rainforest2", .nextlabel = "end"});
    EXPECT_EQ(second.stateresult, 2);
    EXPECT_EQ(second.animation->currentFrame(), 24);
}

TEST(StateAnim, ChainedStagesCatchUpInOneFrameOnAResume) {
    Machinery m;
    // Both arrays say that stage 2 was reached and started, but nothing has been shown yet, so all
    // three calls jump. The last leaves the playhead on 19, one before "rainforest2" on 20.
    m.g_state[0] = 2;
    m.a_state[0] = 2;
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{2, 2, 2}));
    EXPECT_EQ(m.animation->currentFrame(), 19);
    EXPECT_FALSE(m.animation->isPlaying());
    EXPECT_EQ(m.Stages(), (std::array<int, 3>{0, 0, 0}));
}

// In slot 0 the value 3 selects "animal3". In slot 7 the same value selects "C7", so there one
// object serves all values of its slot.
TEST(StateAnim, ObjectsAreNamedByValueInSlot0AndBySlotElsewhere) {
    Machinery m;
    m.g_state[0] = 3;
    m.a_state[0] = 2;
    m.StateAnim(0, 3, {.prefix = "animal"});
    EXPECT_EQ(m.stateresult, 1);
    // Frame 2 is where a started object stands; frame 1 is its untouched state, as animal1 shows.
    EXPECT_EQ(m.child("animal3").currentFrame(), 2);
    EXPECT_EQ(m.child("animal1").currentFrame(), 1);

    m.g_state[7] = 3;
    m.StateAnim(7, 3, {.prefix = "C"});
    EXPECT_EQ(m.stateresult, 1);
    EXPECT_EQ(m.child("C7").currentFrame(), 2);
}

TEST(StateAnim, ARestoredObjectJumpsToItsEndOnceThenPlaysItsNextValue) {
    Machinery m;
    m.g_state[7] = 3;
    m.a_state[7] = 3;  // loaded from the record; animed stays -1
    m.StateAnim(7, 3, {.prefix = "C", .stoplabel = "stop"});
    EXPECT_EQ(m.stateresult, 2);
    EXPECT_EQ(m.child("C7").currentFrame(), 4);
    EXPECT_FALSE(m.child("C7").isPlaying());
    m.StateAnim(7, 3, {.prefix = "C", .stoplabel = "stop"});
    EXPECT_EQ(m.stateresult, 0);

    // A new value in the same slot plays the same object again from frame 2, although the jump had
    // left it on 4.
    m.g_state[7] = 4;
    m.StateAnim(7, 4, {.prefix = "C"});
    EXPECT_EQ(m.stateresult, 1);
    EXPECT_EQ(m.child("C7").currentFrame(), 2);

    // Without a stop label a jump shows the last frame; an absent object still records the state.
    m.g_state[0] = 2;
    m.a_state[0] = 2;
    m.StateAnim(0, 2, {.prefix = "animal"});
    EXPECT_EQ(m.child("animal2").currentFrame(), 6);
    // Value 9 is beyond the 2 reached so far, hence -1. Once g_state says 9 the call reports 1 and
    // records the state, though no "animal9" exists, so the start is not asked for again and
    // again.
    m.StateAnim(0, 9, {.prefix = "animal"});
    EXPECT_EQ(m.stateresult, -1);
    m.g_state[0] = 9;
    m.StateAnim(0, 9, {.prefix = "animal"});
    EXPECT_EQ(m.stateresult, 1);
    EXPECT_EQ(m.a_state[0], 9);
}

// The state still counts as started (1) when its label is missing, but the playhead neither moves
// nor runs.
TEST(StateAnim, ALabelTheArtLacksLeavesThePlayheadWhereItStands) {
    Machinery m;
    m.animation->gotoAndStop(19);
    m.StateAnim(0, 0, {.label = "nosuchhole", .nextlabel = "rainforest2"});
    EXPECT_EQ(m.stateresult, 1);
    EXPECT_EQ(m.animation->currentFrame(), 19);
    EXPECT_FALSE(m.animation->isPlaying());

    // A jump whose successor label is missing ends on the clip's last frame, not below frame 1.
    Machinery jumped;
    jumped.a_state[0] = 0;
    jumped.StateAnim(0, 0, {.label = "rainforest2", .nextlabel = "nosuchlabel"});
    EXPECT_EQ(jumped.stateresult, 2);
    EXPECT_EQ(jumped.animation->currentFrame(), 30);
    // A missing label gives -1, and one frame before that would be -2, so the jump cannot simply
    // subtract one here.
    EXPECT_EQ(jumped.ReturnLabelFrame("nosuchlabel"), -1);
}

// A cue matches when the current label contains it, so "ball" fires on "ball2". The last cue fired
// is remembered: "complete" stays silent when asked twice, but sounds again after "ball" has come
// between.
TEST(SoundLabel, EachCueFiresOnceUntilAnotherFires) {
    Machinery m;
    rt::Clip& anim = *m.animation;
    anim.gotoAndStop(28);
    EXPECT_TRUE(m.SoundLabel(anim, "complete"));
    EXPECT_FALSE(m.SoundLabel(anim, "complete"));
    EXPECT_FALSE(m.SoundLabel(anim, "ball")) << "the current label does not hold this cue";
    anim.gotoAndStop(22);
    EXPECT_TRUE(m.SoundLabel(anim, "ball"));
    // Frame 29 carries no label of its own and still belongs to "snd_complete" from frame 28.
    anim.gotoAndStop(29);
    EXPECT_TRUE(m.SoundLabel(anim, "complete"));
    EXPECT_FALSE(m.SoundLabel(anim, ""));
}

// With g_state at 0 and a_state at -1, slot 0 plays its build on the next StateAnim for stage 0.
// The other slots get 0 in both, so nothing is due in them.
TEST(ClearStates, Slot0CountsItsStage0AsReachedButNotStarted) {
    Machinery m;
    m.g_state[4] = 3;
    m.a_state[4] = 3;
    m.ClearStates();
    EXPECT_EQ(m.g_state[0], 0);
    EXPECT_EQ(m.a_state[0], -1);
    EXPECT_EQ(m.animed[0], -1);
    EXPECT_EQ(m.g_state[4], 0);
    EXPECT_EQ(m.a_state[4], 0);
    EXPECT_EQ(m.animed[4], -1);
}

// The angle turns the axis of comparison: at 38 a smaller y is behind, at 90 a smaller x. -270 is
// the same direction as 90, and a ball on the very same point is not behind.
TEST(BallBehindCheck, ByTheViewAngle) {
    const struct {
        double bx, by, x, y, angle;
        bool behind;
    } cases[] = {{10, 10, 10, 10, 38, false}, {0, -5, 0, 0, 38, true}, {0, 5, 0, 0, 38, false},
                 {-5, 0, 0, 0, 90, true},     {5, 0, 0, 0, -270, false}};
    for (const auto& k : cases)
        EXPECT_EQ(Course_ControlBase::BallBehindCheck(k.bx, k.by, k.x, k.y, k.angle), k.behind)
            << k.bx << "," << k.by << " " << k.angle;
}

// Particles land inside the named area, through its holder's offset, and nowhere without it.
TEST(PEmitArea, ParticlesLandInsideTheNamedAreaOfItsHolder) {
    // The art library is shared by the whole test program, so the file is loaded just when the
    // particle art is not there yet.
    if (!rt::ArtLibrary::shared().has("p_paintmark")) {
        ASSERT_TRUE(rt::ArtLibrary::shared().loadFile(NF_ASSET_DIR "/art/particles.json"));
    }
    Data::rng().reseed(3);
    PManager::Init();
    Machinery m;
    auto holder = std::make_shared<rt::Container>();
    // The offsets add up: holder (200, 100) plus hoop (30, 40) gives (230, 140), and the 20 by 10
    // rectangle reaches to (250, 150), the bounds checked below.
    holder->setName("arena2");
    holder->setPosition(200, 100);
    auto hoop = std::make_shared<rt::Shape>();
    hoop->setName("firehoop");
    hoop->graphics().beginFill(0xFFFFFF);
    hoop->graphics().drawRect(0, 0, 20, 10);
    hoop->graphics().endFill();
    hoop->setPosition(30, 40);
    holder->addChild(hoop);
    m.animation->addChild(holder);

    int launched = 0;
    for (int n = 0; n < 20; ++n) {
        const int before = PManager::liveCount();
        m.PEmitArea(PType::flame, "arena2", "firehoop", 1.3);
        ASSERT_EQ(PManager::liveCount(), before + 1) << "a full rectangle never misses";
        // The newest particle is the last entry in active, which holds indices into the pool and
        // not the particles themselves.
        const Particle& p = PManager::pool[static_cast<std::size_t>(PManager::active.back())];
        EXPECT_TRUE(p.xp >= 230 && p.xp <= 250 && p.yp >= 140 && p.yp <= 150) << p.xp << ", " << p.yp;
        ++launched;
    }
    EXPECT_EQ(launched, 20);
    const int before = PManager::liveCount();
    m.PEmitArea(PType::flame, "arena2", "fuse");
    m.PEmitArea(PType::flame, "arena9");
    EXPECT_EQ(PManager::liveCount(), before) << "missing clips emit nothing";
}

}  // namespace
}  // namespace nf
