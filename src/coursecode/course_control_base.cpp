/*
 * Keeps a hole's machinery artwork in step with its state slots, and prepares the scene for each
 * new hole. g_state holds the stage each slot has reached, a_state the stage whose animation has
 * been started, and animed the stage this controller has shown since it was set up. StateAnim
 * compares the three to wait, play a section or jump to its end, and leaves the outcome in
 * stateresult. Only g_state and a_state go into the save, which is how a restored course is told
 * from one played live.
 */
#include "coursecode/course_control_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/message.h"
#include "core/set.h"
#include "core/sfx.h"
#include "course/course.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"

namespace nf {

// Labels are copied from the clip here, so another clip needs another Init. The slots are cleared
// as well, so saved states have to be loaded afterwards.
void Course_ControlBase::Init(std::shared_ptr<rt::Clip> courseAnimation) {
    animation = std::move(courseAnimation);
    labels = animation ? animation->labels() : std::vector<rt::FrameLabel>{};
    ClearStates();
}

void Course_ControlBase::ClearStates() {
    g_state.fill(0);
    a_state.fill(0);
    animed.fill(-1);
    // Slot 0 starts below zero so that its value 0 counts as not yet started and plays; in the
    // other slots value 0 counts as started already.
    a_state[0] = -1;
}

// animed is left untouched: after a fresh Init it is still -1, which makes StateAnim show restored
// stages as finished instead of playing them again.
void Course_ControlBase::LoadStates(Course& course) {
    for (int slot = 0; slot < kStates; ++slot) {
        g_state[static_cast<std::size_t>(slot)] = course.coursesave.entry("g_state", slot);
        a_state[static_cast<std::size_t>(slot)] = course.coursesave.entry("a_state", slot);
    }
}

void Course_ControlBase::SaveStates(Course& course) {
    for (int slot = 0; slot < kStates; ++slot) {
        course.coursesave.setEntry("g_state", slot, g_state[static_cast<std::size_t>(slot)]);
        course.coursesave.setEntry("a_state", slot, a_state[static_cast<std::size_t>(slot)]);
    }
}

// The first label of that name wins, and -1 means there is none; callers test for a frame above 0.
int Course_ControlBase::ReturnLabelFrame(std::string_view label) const {
    for (const rt::FrameLabel& entry : labels)
        if (entry.name == label) return entry.frame;
    return -1;
}

// Tells which side of a line through (x, y) the ball is on. At angle 0 it is behind when by is
// less than y, at 90 when bx is less than x; a ball exactly on the line is not behind.
bool Course_ControlBase::BallBehindCheck(double bx, double by, double x, double y, double angle) {
    if (angle < 0) angle += 360;
    const double rad = angle * std::numbers::pi / 180;
    return std::cos(rad) * (by - y) + std::sin(rad) * (bx - x) < 0;
}

void Course_ControlBase::StateAnim(int slot, int value, const StateTarget& target) {
    const auto s = static_cast<std::size_t>(slot);
    // The slot range is tested before g_state is read, so a bad slot gives kAhead and touches no
    // array.
    if (slot < 0 || slot >= kStates || g_state[s] < value) {
        stateresult = kAhead;
        return;
    }
    rt::Clip* clip = target.clip ? target.clip : animation.get();
    const bool labelForm = !target.label.empty();
    std::shared_ptr<rt::Clip> object;
    // Slot 0 counts stages, so its object is numbered by value; other slots number it by slot.
    // With prefix "part", slot 0 at value 3 finds part3, and slot 5 at value 1 finds part5.
    if (!target.prefix.empty() && clip)
        object = clip->childAs<rt::Clip>(std::string(target.prefix) + std::to_string(slot == 0 ? value : slot));

    // The animation was started before, in this session or a saved one, so from here the artwork
    // is only brought to its finished look.
    if (a_state[s] >= value) {
        if (labelForm) {
            const int frame = ReturnLabelFrame(target.label);
            // The section's finished look is the frame before its successor; without a successor
            // label the clip's last frame is its end.
            const int next = ReturnLabelFrame(target.nextlabel);
            // With the label on frame 40 and its successor on 60, the end is frame 59.
            const int end = next > 0 ? next - 1 : (clip ? clip->totalFrames() : 0);
            // A playhead before the section jumps; so does one inside a section this controller
            // has not shown yet (a restored state on a section that starts on frame 1, where no
            // playhead can stand before the label).
            const bool restored = animed[s] < value && clip && clip->currentFrame() < end;
            stateresult = kNothingNew;
            if (clip && frame > 0 && (clip->currentFrame() <= frame - 1 || restored)) {
                clip->gotoAndStop(end);
                stateresult = kJumped;
            } else if (frame <= 0) {
                rt::trace("machinery: no label " + std::string(target.label) + "; the artwork stays");
                // A missing label still reports one jump; raising animed below makes the next call
                // report nothing new.
                stateresult = animed[s] < value ? kJumped : kNothingNew;
            }
            // The maximum matters when an earlier stage is asked for again: 5 stays 5 after a call
            // with 3.
            animed[s] = std::max(animed[s], value);
            return;
        }
        if (animed[s] >= value) {
            stateresult = kNothingNew;
            return;
        }
        // Frame 1 marks an object that has not moved. One already past it is left where it is, yet
        // still counts as shown.
        if (object && object->currentFrame() == 1) {
            if (!target.stoplabel.empty() && object->frameOfLabel(target.stoplabel) > 0)
                object->gotoAndStop(target.stoplabel);
            else
                object->gotoAndStop(object->totalFrames());
        }
        animed[s] = value;
        stateresult = kJumped;
        return;
    }

    if (labelForm && clip) {
        const int frame = ReturnLabelFrame(target.label);
        if (frame > 0)
            clip->gotoAndPlay(frame);
        else
            rt::trace("machinery: no label " + std::string(target.label) + "; the artwork stays");
    } else if (object) {
        // Starting on frame 2 takes the object off the frame that marks it as unmoved.
        object->gotoAndPlay(2);
    }
    // Recorded even when no artwork was found, so kStarted comes once for a stage and callers can
    // hang one-time effects on it.
    a_state[s] = value;
    animed[s] = value;
    stateresult = kStarted;
}

// The cue may be any part of the current label. Only the last cue is remembered, so it answers
// true once and can do so again after a different cue or a new hole.
bool Course_ControlBase::SoundLabel(const rt::Clip& clip, std::string_view cue) {
    if (cue.empty() || clip.currentLabel().find(cue) == std::string::npos || cue == previouslabel) return false;
    previouslabel = std::string(cue);
    return true;
}

void Course_ControlBase::BallLayer(Course& course, std::string_view layer, std::string_view sub, int offset,
                                   bool force) {
    if (!animation || !course.ballobjects) return;
    rt::Clip& group = *course.ballobjects;
    if (layer.empty()) {
        auto front = animation->childAs<rt::Container>("ballfront");
        if (front && group.parent() != front.get()) {
            front->addChild(course.ballobjects);
            group.setPosition(0, 0);
        }
        // Going back to the front layer ignores the play mode; the other layers need a ball in
        // play or force.
        return;
    }
    auto host = animation->childAs<rt::Container>(layer);
    if (!host || (course.mode != Mode::inplay && !force)) return;
    // Inserting at an index counts the group out first when it already sits below that index.
    const auto insert = [&](rt::Container& into, int index) {
        const int at = into.childIndex(group);
        // A group at index 2 bound for index 5 goes in at 4, because taking it out moves the later
        // children down by one.
        if (at >= 0 && at < index) --index;
        into.addChildAt(course.ballobjects, index);
    };
    if (auto inner = sub.empty() ? nullptr : host->childByName(sub)) {
        insert(*host, host->childIndex(*inner) + offset);
        // Inside the host the group would take on the host's offset; the negative position cancels
        // it. A sub that is not found falls through to a place beside the host.
        group.setPosition(-host->x(), -host->y());
    } else {
        insert(*animation, animation->childIndex(*host) + offset);
        group.setPosition(0, 0);
    }
}

void Course_ControlBase::HoleAnimInitialise(Course& course) {
    stopwatch_newhole = static_cast<int>(course.sessionTime());
    course.ball.pottable = true;
    course.ball.hover_altitude = -1000;
    course.camx_targ = course.camy_targ = 0;
    course.camx_lock = true;
    course.camy_lock = false;
    previouslabel.clear();
    currentanimhole = course.current_hole;
    course.MessageOverlay().hole_message_shown = false;  // one tutorial tip may show on this hole
    waypoint = nullptr;
    for (int floor = 1; floor <= 9; ++floor) Set::VisFloor(course, floor, true);
    // A current hole equal to holeTot means the last one is done: there is no row to read in
    // holes, so the end section plays instead.
    if (course.current_hole < course.holeTot) {
        for (int channel : {SChan::extloop, SChan::phaseloop1, SChan::phaseloop2}) SFX::stopSound(channel);
        course.UpdateFloorFrames();
        if (course.guides) course.guides->ClearLine();
        course.ResetLifts();
        if (course.amask) course.amask->gotoAndStop(1);
        course.flagpoint = course.abstractmode || course.holes[static_cast<std::size_t>(course.current_hole)].asFlag(HParam::flagpoint);
    } else if (animation) {
        if (ReturnLabelFrame("end") > 0)
            animation->gotoAndPlay(ReturnLabelFrame("end"));
        else
            rt::trace("machinery: no end label; the artwork stays");
    }
}

// Answers whether the ball may come in. It also sets the floors' visibility on each call: hidden
// on artworked holes, shown on the others.
bool Course_ControlBase::CheckFrameTriggers(Course& course, int /*hole*/) {
    const bool onHole = course.current_hole < course.holeTot;
    // The hole number is checked first, since after the last hole it would index past the rows in
    // use.
    const bool artworked =
        onHole && (course.abstractmode ||
                   course.holes[static_cast<std::size_t>(course.current_hole)].asFlag(HParam::artworked));
    if (artworked && animation) {
        for (int floor = 1; floor <= 9; ++floor) Set::VisFloor(course, floor, false);
        if (course.rampguides) course.rampguides->setVisible(false);
        if (course.abstractmode || animation->currentLabel().starts_with("ball")) return true;
        // Artwork that stands still short of a "ball" label (a label the art lacks) would hold
        // the ball for ever; it comes in by the launch time instead.
        if (animation->isPlaying()) return false;
        return course.sessionTime() >= course.launchtime;
    }
    if (!animation) return true;  // the plain controller has nothing to wait for
    for (int floor = 1; floor <= 9; ++floor) Set::VisFloor(course, floor, true);
    if (course.rampguides) course.rampguides->setVisible(true);
    return course.sessionTime() >= course.launchtime;
}

}  // namespace nf
