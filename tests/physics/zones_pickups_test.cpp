/*
 * Checks zones that are used up once: snacks, balloons and a hidden collectable. Their state sits
 * in slots of course.g_state, where 0 is not yet seen, 1 is present and 2 is taken. A test either
 * puts the ball on the zone or presets the slot, as a resumed hole would have it, and then checks
 * that the slot, what the ball or record gained and what is shown agree. Zones are called
 * repeatedly on purpose, since a second call must not pay out again.
 */
#include "physics/zones_pickups.h"

#include <gtest/gtest.h>

#include "core/global_record.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/particles.h"
#include "physics/zone_fixture.h"
#include "runtime/store/store_value.h"

namespace nf {
namespace {

class PickupZones : public ZoneTest {
protected:
    rt::DisplayObject& Zone(std::string_view name) { return *Clip(name); }
    // Zones::eat takes the snack's child index in the visible layer rather than its name. The name
    // must exist in floor 1's layer, because the result is dereferenced directly.
    int IndexOf(std::string_view name) {
        rt::Clip* layer = Zones::GetZone(course.visgreens.get(), 1);
        return layer->childIndex(*layer->childByName(name));
    }
    bool VisShown(std::string_view name) { return Zones::GetVisClip(course, 1, name)->visible(); }
};

TEST_F(PickupZones, ASnackGrowsTheBallOnceAndKeepsItsSlot) {
    // snack1: round (-100, -100). The third snack of floor 3 keeps slot 33.
    const int child = IndexOf("snack1");
    Place(-100, -100);
    Zones::eat(course, ball, 3, 3, child, Zone("snack1"));
    // The slot is ten times the floor plus the snack's number: 3 · 10 + 3 = 33. In the same way
    // floor 1, snack 2 uses slot 12 below.
    EXPECT_EQ(course.g_state[33], 2);
    EXPECT_DOUBLE_EQ(ball.size_target, 1.2);
    EXPECT_DOUBLE_EQ(course.record().real("current_size_target"), 1.2);
    EXPECT_EQ(course.ballClip->currentFrame(), 3);  // "eat"
    EXPECT_FALSE(VisShown("snack1"));
    // The ball still stands on the snack, so it is the 2 in the slot that prevents a second
    // growth.
    Zones::eat(course, ball, 3, 3, child, Zone("snack1"));
    EXPECT_DOUBLE_EQ(ball.size_target, 1.2);

    // Eaten before a resume: hidden at once, no growth. Out of reach: present.
    course.g_state[12] = 2;
    Place(100, 150);
    // The index chooses what to hide, separately from the zone passed along: gem disappears
    // although the zone is snack1.
    Zones::eat(course, ball, 1, 2, IndexOf("gem"), Zone("snack1"));
    EXPECT_FALSE(VisShown("gem"));
    EXPECT_DOUBLE_EQ(ball.size_target, 1.2);
    Zones::eat(course, ball, 1, 1, child, Zone("snack1"));
    EXPECT_EQ(course.g_state[11], 1);
}

TEST_F(PickupZones, ASnackNumberedPastTheSlotsIsLeftUneaten) {
    // Floor 9, snack 11 would be slot 101: nothing holds its state, so it must not feed the ball
    // every sub-step.
    Place(-100, -100);
    for (int i = 0; i < 5; ++i) Zones::eat(course, ball, 9, 11, IndexOf("snack1"), Zone("snack1"));
    EXPECT_DOUBLE_EQ(ball.size_target, 1);
    EXPECT_TRUE(VisShown("snack1"));
}

TEST_F(PickupZones, ABalloonBurstsOverTheBallAndLeavesASpill) {
    // balloon1: scale 0.5 round (100, 100), colour offsets (200, 40, 10).
    Place(100, 100);
    rt::DisplayObject& balloon = Zone("balloon1");
    // The layer is kept so that the spill, which joins the balloon's own parent, can be looked up
    // after the burst.
    rt::Container& layer = *balloon.parent();
    Zones::paintballoon(course, ball, 1, balloon);
    EXPECT_EQ(balloon.number("paintID"), 1);
    EXPECT_EQ(course.g_state[1], 2);
    EXPECT_FALSE(balloon.visible());
    EXPECT_EQ(ball.strokebubblepop, 1);
    EXPECT_EQ(ball.paint_red, 200);
    EXPECT_EQ(ball.paint_green, 40);
    EXPECT_EQ(ball.paint_blue, 10);
    EXPECT_EQ(course.sounds, std::vector<std::string>{"snd_paintsplat"});
    EXPECT_EQ(Twin("balloon1")->currentFrame(), 2);
    ASSERT_EQ(course.dropped.size(), 12u);
    for (const auto& [type, angle] : course.dropped) {
        EXPECT_EQ(type, PType::paintdrop);
        EXPECT_TRUE(angle >= -90 && angle <= 90) << angle;
    }
    const auto spill = layer.childAt(2);
    ASSERT_NE(spill, nullptr);
    EXPECT_EQ(spill->className(), "Z_spillage2");
    EXPECT_TRUE(spill->field("expire").flag());
    EXPECT_DOUBLE_EQ(spill->x(), 100);
    EXPECT_NEAR(spill->scaleX(), 0.165, 1e-9);
    EXPECT_EQ(spill->colorTransform().redOffset, 200);
    EXPECT_EQ(course.shapes, std::vector<std::string>{spill->name()});
    const auto art = course.animation->childByName(spill->name());
    ASSERT_NE(art, nullptr);
    // The spill's picture carries the same name as its zone and lies directly beneath paint in the
    // drawing order, hence the index one lower.
    EXPECT_EQ(course.animation->childIndex(*art) + 1, course.animation->childIndex(*course.animation->childByName("paint")));
    // Burst, it is gone: nothing more happens to it this hole.
    Zones::paintballoon(course, ball, 1, balloon);
    EXPECT_EQ(ball.strokebubblepop, 1);
}

TEST_F(PickupZones, ABalloonOutOfReachOnlyGetsItsNumber) {
    Place(100, 115);  // 15 away: beyond 0.5·8 + 6
    Zones::paintballoon(course, ball, 1, Zone("balloon1"));
    // The number comes from paintcount and also names the slot in g_state. It is given before the
    // ball is in reach, and a second number would part the balloon from its state.
    EXPECT_EQ(Zone("balloon1").number("paintID"), 1);
    EXPECT_EQ(course.g_state[1], 1);
    EXPECT_TRUE(Zone("balloon1").visible());
    Zones::paintballoon(course, ball, 1, Zone("balloon1"));
    EXPECT_EQ(course.paintcount, 1);  // numbered once
}

TEST_F(PickupZones, ABalloonBurstBeforeAResumeIsBurstQuietly) {
    // Slot 1 can be set before the balloon has a number, because the first balloon called gets
    // number 1.
    course.g_state[1] = 2;
    Place(100, 150);
    Zones::paintballoon(course, ball, 1, Zone("balloon1"));
    EXPECT_FALSE(Zone("balloon1").visible());
    EXPECT_TRUE(course.sounds.empty());
    EXPECT_TRUE(course.dropped.empty());
    EXPECT_EQ(ball.strokebubblepop, 0);
    EXPECT_EQ(ball.paint_red, 0);
    EXPECT_EQ(course.shapes.size(), 1u);  // the spill all the same
}

TEST_F(PickupZones, TheSeventhBalloonOfAStrokeUnlocksTheAchievementOnce) {
    std::vector<int> unlocked;
    Reward::hooks.achievementUnlocked = [&](int index) { unlocked.push_back(index); };
    rt::DisplayObject& balloon = Zone("balloon1");
    for (const int before : {5, 6, 7}) {
        Place(100, 100);
        // A burst balloon ignores further calls, so each round has to restore both its visibility
        // and its slot.
        balloon.setVisible(true);
        course.g_state[1] = 1;
        ball.strokebubblepop = before;
        Zones::paintballoon(course, ball, 1, balloon);
        EXPECT_EQ(ball.strokebubblepop, before + 1);
    }
    // The three rounds end on counts of 6, 7 and 8, and just the one that reaches 7 reports an
    // unlock.
    EXPECT_EQ(unlocked, std::vector<int>{AchType::dripwizard});
    EXPECT_EQ(GlobalRecord::entry("ach", AchType::dripwizard), 0);
}

TEST_F(PickupZones, BalloonsCountedPastTheSlotsBurstWithoutKeepingState) {
    // The next number is 101, which has no slot. The burst must go through without writing any
    // state, so the whole array is checked for zeros.
    course.paintcount = 100;
    Place(100, 100);
    Zones::paintballoon(course, ball, 1, Zone("balloon1"));
    EXPECT_EQ(Zone("balloon1").number("paintID"), 101);
    EXPECT_FALSE(Zone("balloon1").visible());
    EXPECT_EQ(ball.strokebubblepop, 1);
    for (const int v : course.g_state) EXPECT_EQ(v, 0);
}

class HiddenCollectable : public PickupZones {
protected:
    void SetUp() override {
        PickupZones::SetUp();
        course.courseID = CName::geometry;
        course.abstractmode = true;
        course.current_hole = 3;
        Data::hiddencol_tot[CName::geometry] = 2;
    }
    void TearDown() override {
        // The total lives in a static table shared beyond this fixture, so it is taken out again
        // to keep it from reaching other tests.
        Data::hiddencol_tot.erase(CName::geometry);
        PickupZones::TearDown();
    }
    // Entries are keyed by hole number, such as "3". The specialcols value must exist when this is
    // called, as it is dereferenced unchecked.
    const rt::StoreValue& found() { return *CourseRecord::data(course.courseID)->get("specialcols"); }
};

TEST_F(HiddenCollectable, IsShownThenCollectedOnce) {
    Place(100, 150, 4);
    Zones::specialcol(course, ball, 4, Zone("gem"));
    EXPECT_EQ(course.g_state[0], 1);  // present
    // Read beforehand so that the gain of 1000 is checked, whatever the record held already.
    const int points = GlobalRecord::integer("pointcount");
    Place(100, 100, 4, 5);
    Zones::specialcol(course, ball, 4, Zone("gem"));
    EXPECT_EQ(course.g_state[0], 2);
    EXPECT_EQ(GlobalRecord::integer("pointcount"), points + 1000);
    EXPECT_TRUE(found().get("3")->asFlag());
    EXPECT_EQ(course.sounds, std::vector<std::string>{"gem1"});
    EXPECT_EQ(course.ballClip->currentFrame(), 3);
    EXPECT_EQ(GlobalRecord::entry("ballskin", BSkin::pink), -1);  // one of two found

    // The hole is in the record now: the collectable does nothing more, even on a replay.
    course.g_state[0] = 0;
    // The slot staying at 0 shows that the record is consulted before the state is touched;
    // otherwise it would turn to 1 or 2.
    Zones::specialcol(course, ball, 4, Zone("gem"));
    EXPECT_EQ(course.g_state[0], 0);
    EXPECT_EQ(GlobalRecord::integer("pointcount"), points + 1000);
}

TEST_F(HiddenCollectable, TheLastOfATripUnlocksItsSkin) {
    Place(100, 100, 4, 5);
    course.current_hole = 7;
    Zones::specialcol(course, ball, 4, Zone("gem"));
    EXPECT_EQ(GlobalRecord::entry("ballskin", BSkin::pink), -1);
    course.current_hole = 8;
    course.g_state[0] = 0;
    Zones::specialcol(course, ball, 4, Zone("gem"));
    EXPECT_EQ(found().size(), 2u);
    // An entry of -1 is still locked and 0 is unlocked. With a total of 2, hole 7 alone leaves it
    // at -1 and hole 8 completes the set.
    EXPECT_EQ(GlobalRecord::entry("ballskin", BSkin::pink), 0);
    // High above, or out of reach, there is nothing to collect.
    course.current_hole = 9;
    course.g_state[0] = 0;
    Place(100, 100, 4, 80);
    Zones::specialcol(course, ball, 4, Zone("gem"));
    // A ball 80 up is enough to mark the collectable present, but not to take it, which would give
    // 2.
    EXPECT_EQ(course.g_state[0], 1);
}

}  // namespace
}  // namespace nf
