/*
 * Handles what the ball collects or bursts: it tests the distance to a zone clip, moves a state
 * slot from 1 (there) to 2 (taken), then plays the effects and rewards. The slot keeps the effects
 * from repeating when a script calls again on the next sub-step. Hidden collectables are also
 * written to the course record, which is consulted before the slot. Snacks and balloons reapply
 * their hidden look from a slot that already holds 2, so a restored hole shows them as taken.
 */
#include "physics/zones_pickups.h"

#include <algorithm>
#include <string>

#include "core/course_record.h"
#include "core/data.h"
#include "core/save_data.h"
#include "core/shell_state.h"
#include "core/tint.h"
#include "core/trace.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "physics/ball_manager.h"
#include "physics/greens_query.h"
#include "physics/play_field.h"
#include "physics/zone_common.h"
#include "physics/zones_lookup.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/store/store_value.h"
#include "scores/reward.h"

namespace nf::Zones {
namespace {

// The ball skin a trip gives for its last hidden collectable.
int TripSkin(int courseID) {
    // A trip without a skin of its own gives -1, which specialcol tests before unlocking.
    switch (courseID) {
        case CName::geometry:
            return BSkin::pink;
        case CName::colour:
            return BSkin::oceanglobe;
        case CName::mantle:
            return BSkin::happy;
        case CName::tropical:
            return BSkin::rainbow;
        default:
            return -1;
    }
}

void PlayEat(PlayField& course) {
    if (rt::Clip* ball = course.ballArt().ball) ball->gotoAndPlay("eat");
}

// The spill a burst balloon leaves: a paint patch among the zones until the next hole, and its art.
void Spill(PlayField& course, rt::DisplayObject& balloon) {
    rt::ArtLibrary& art = rt::ArtLibrary::shared();
    const std::shared_ptr<rt::Clip> spill = art.createClip("Z_spillage2");
    spill->setClassName("Z_spillage2");
    // The artwork shape below takes the same name, which pairs it with this zone clip.
    spill->setName(balloon.name() + "_spill");
    spill->setField("expire", true);
    spill->setPosition(balloon.x(), balloon.y());
    spill->setRotation(Data::rng().below(4) * 90);
    spill->setScale(balloon.scaleX() * 0.33);
    Tint::copy(*spill, balloon);
    if (rt::Container* layer = balloon.parent()) layer->addChildAt(spill, 2);
    if (rt::Container* artwork = course.animation.get()) {
        const std::shared_ptr<rt::Clip> shape = art.createClip("A_spillage2");
        shape->setName(spill->name());
        shape->setField("shape", true);
        // Without a "paint" child the shape goes on top; otherwise it takes that child's index and
        // so lies directly beneath it.
        int below = artwork->numChildren();
        if (const auto paint = artwork->childByName("paint")) below = artwork->childIndex(*paint);
        artwork->addChildAt(shape, below);
    }
    course.PositionShape(*spill);
}

}  // namespace

void specialcol(PlayField& course, BallManager& ball, int /*floor*/, rt::DisplayObject& col_zone) {
    rt::StoreValue* record = CourseRecord::dataForWriting(course.courseID);
    if (!record) return;
    // A reference into the record itself, so the writes below need no copying back.
    rt::StoreValue& found = (*record)["specialcols"];
    if (!found.isMap()) found = rt::StoreValue::map();
    const std::string hole = std::to_string(course.current_hole);
    // A hole already in the record ends here, so points and sound are given once per record even
    // if the slot starts again at 0.
    if (found.has(hole)) return;
    int* stage = StateSlot(course, 0);
    if (!stage) return;
    if (ReachOf(col_zone, ball).d < 14 && ball.zp < 480 && *stage <= 1) {
        PlayEat(course);
        *stage = 2;
        SaveData::AddGlobalPoints(1000);
        // Entered before the size is compared with the total, so the collectable just taken counts
        // toward the skin. Each hole is a single key, which keeps size() equal to the number of
        // different holes.
        found[hole] = true;
        const std::string label(Data::coursedata[static_cast<std::size_t>(course.courseID)].label);
        if (ShellState::analyticsEvent) ShellState::analyticsEvent("HiddenCol:" + label + ":" + hole);
        course.playSound("gem1", SChan::gen, 0.7, 0, ball.ballspeakerpan);
        const auto total = Data::hiddencol_tot.find(course.courseID);
        const int skin = TripSkin(course.courseID);
        if (total != Data::hiddencol_tot.end() && static_cast<int>(found.size()) == total->second && skin >= 0) {
            Reward::Ballskin_Unlock(skin);
        }
    }
    // Raises only an untouched slot; the 2 set just above must survive.
    if (*stage < 1) *stage = 1;
}

// eatnum has to stay within 1 to 9: snack 3 of floor 2 uses slot 23, but snack 11 of floor 1 would
// share slot 21 with snack 1 of floor 2.
void eat(PlayField& course, BallManager& ball, int floor, int eatnum, int childnum, rt::DisplayObject& eat_zone) {
    // A snack numbered past the slots keeps no state; eating it every sub-step would grow the
    // ball without end, so it stays uneaten.
    int* slot = StateSlot(course, floor * 10 + eatnum);
    if (!slot) return;
    if (ReachOf(eat_zone, ball).d < 14 && *slot <= 1) {
        PlayEat(course);
        ball.SetSizeTarget(ball.size_target + 0.2);
        // Reads the target back from the ball after the call, so the record holds what the ball
        // really has.
        course.record().set("current_size_target", ball.size_target);
        *slot = 2;
        course.playSound("snd_eatcanape", SChan::gen, 0.7, 0, ball.ballspeakerpan, 4);
    }
    // Runs on every call rather than just at the bite, so a snack eaten before a restore is hidden
    // again. childnum must therefore be the same index in the visible layer.
    if (*slot == 2) {
        if (rt::Clip* layer = GetZone(course.visgreens.get(), ball.cfloor)) {
            if (const auto snack = layer->childAt(childnum)) snack->setVisible(false);
        }
    } else {
        *slot = 1;
    }
}

void paintballoon(PlayField& course, BallManager& ball, int /*floor*/, rt::DisplayObject& balloon_zone) {
    // A burst balloon is hidden at the end of this function, so this return also prevents a second
    // spill.
    if (!balloon_zone.visible()) return;
    if (!balloon_zone.hasField("paintID")) {
        // The number follows the order of first visits, so restored slots match their balloons
        // only if the scripts visit them in the same order.
        const int id = course.RaisePaintCount();
        balloon_zone.setField("paintID", id);
        Trace::t("paint_id_" + std::to_string(id));
        Trace::t("state_" + std::to_string(SlotValue(course, id)));
        // Only 0 becomes 1; a restored 2 has to stay so that the balloon bursts quietly below.
        if (int* slot = id >= 1 ? StateSlot(course, id) : nullptr; slot && *slot == 0) *slot = 1;
    }
    const int id = static_cast<int>(balloon_zone.number("paintID"));
    // Slot 0 is the hole's stage: a balloon never takes it, and one numbered past the slots
    // bursts without keeping its state.
    int* slot = id >= 1 ? StateSlot(course, id) : nullptr;
    const double scale = balloon_zone.scaleX();
    bool effect = false;
    if (!(slot && *slot == 2)) {
        // The reach grows with balloon and ball: scale 0.5 and ball size 1 need a distance under
        // 10 and a lelevation under 25.
        if (!(ball.lelevation < scale * 50 && ReachOf(balloon_zone, ball).d < scale * 8 + ball.size * 6)) return;
        effect = true;
    }
    if (effect) {
        ++ball.strokebubblepop;
        // Tested for equality, so going on to an eighth balloon does not unlock again.
        if (ball.strokebubblepop == 7) Reward::Ach_Unlock(AchType::dripwizard);
        if (slot) *slot = 2;
        course.playSound("snd_paintsplat", SChan::gen, std::min(2.0, 0.4 + 1.3 * scale), 0, ball.ballspeakerpan, 5);
        const rt::ColorTransform& paint = balloon_zone.colorTransform();
        // The colour offsets must be on the ball before PaintBall runs; the drops further down use
        // the ball's paintcol after it.
        ball.paint_red = paint.redOffset;
        ball.paint_green = paint.greenOffset;
        ball.paint_blue = paint.blueOffset;
        ball.PaintBall(course, 1);
    }
    balloon_zone.setVisible(false);
    if (rt::Clip* twin = greens::ClipChild(course.animation.get(), balloon_zone.name())) twin->gotoAndStop(2);
    if (effect) {
        for (int i = 0; i < 12; ++i) {
            course.BallParticle(PType::paintdrop, scale * 0.8, -90 + Data::rng().next() * 180, ball.paintcol);
        }
    }
    // Reached by quiet bursts too, so a restored hole gets its paint patches back.
    Spill(course, balloon_zone);
}

}  // namespace nf::Zones
