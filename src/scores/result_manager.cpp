/*
 * Runs the popup through a small state machine driven by the course clock. Prep loads the totals
 * and sets state 1; Update then shows the popup, calls CountStep until the points are reached,
 * leads the course on and fades out. Rising texts use the same clip through `mode` 2 and 3 and end
 * by their own stopwatch instead of `state`. All of them share `fade`, `yoffset` and the model
 * position, so whichever starts last takes over the popup.
 */
#include "scores/result_manager.h"

#include <algorithm>
#include <cmath>

#include "core/course_record.h"
#include "core/data.h"
#include "core/get.h"
#include "core/loc.h"
#include "core/pmanager.h"
#include "core/save_data.h"
#include "core/score_bank.h"
#include "core/sfx.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "core/tint.h"
#include "course/course.h"
#include "enums/collections.h"
#include "enums/courses.h"
#include "enums/platform.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"
#include "scores/core.h"

namespace nf {

namespace {

// Returns null for a missing popup, a missing path or a child that is not a clip, so callers need
// just one check.
std::shared_ptr<rt::Clip> Part(const rt::Clip* popup, std::string_view path) {
    return popup ? std::dynamic_pointer_cast<rt::Clip>(popup->find(path)) : nullptr;
}

void Show(const std::shared_ptr<rt::Clip>& part, bool visible) {
    if (part) part->setVisible(visible);
}

void Tinted(const std::shared_ptr<rt::Clip>& part, double r, double g, double b) {
    if (part) Tint::advanced(*part, r, g, b, 0, 0, 0);
}

// The par sample of a result: the word's own sound and loudness.
void ParSample(int parresult) {
    constexpr double pan = -0.3;
    if (parresult <= -3)
        SFX::playSound("albatross", SChan::gen, 0.8, 0, pan);
    else if (parresult == -2)
        SFX::playSound("eagle", SChan::gen, 0.8, 0, pan);
    else if (parresult == -1)
        SFX::playSound("birdie", SChan::gen, 0.3, 0, pan);
    else if (parresult == 0)
        SFX::playSound("par", SChan::gen, 0.7, 0, pan);
    else
        SFX::playSound("bogey", SChan::gen, 0.7, 0, pan);
}

// The par word picture of the result hangs at the bottom of the badge's `boost`; a result of
// double bogey or worse writes its multiplier ("*2") under the word, with its shadow.
void ParBadge(rt::Clip* popup, int parresult) {
    // The index runs from 0 at four under par over 4 at par to 5, which every result over par
    // shares. The old word is taken off first so that two never overlap.
    auto boost = Part(popup, "boostup.boost");
    if (!boost) return;
    Loc::RemoveParresultbitmaps();
    if (const Data::Clip& word = Data::parresultbitmaps[static_cast<std::size_t>(std::min(5, parresult + 4))])
        boost->addChildAt(word, 0);
    const auto result = boost->childAs<rt::TextField>("result");
    const auto shadow = boost->childAs<rt::TextField>("resultshad");
    const bool multiplied = parresult > 1;
    if (result) result->setVisible(multiplied);
    if (shadow) shadow->setVisible(multiplied);
    if (!multiplied || !result) return;
    // The multiplier sits below where the whole par text would stand at full size.
    const int colour = Get::ParCol(parresult);
    // The full par text is set only to be measured; the multiplier replaces it below. The
    // measuring factors 3.8 and 3.56 are twice the final scales 1.9 and 1.78. A text 100 wide and
    // 20 high gives w = 380 and h = 71.2, so y = -35.6 + 99.75 + 60 = 124.15.
    Set::TextBox(result.get(), Get::ParString(parresult), colour, 3);
    const double w = result->textWidth() * 3.8, h = result->textHeight() * 3.56;
    const std::string multiplier = "*" + std::to_string(parresult);
    Set::TextBox(result.get(), multiplier, colour, 3);
    result->setScaleX(1.9);
    result->setScaleY(1.78);
    result->setPosition(34, -h / 2 + w * 0.2625 + 60);
    if (!shadow) return;
    Set::TextBox(shadow.get(), multiplier, 0x4477AA, 3);
    shadow->setScaleX(1.9);
    shadow->setScaleY(1.78);
    // Offset from the result's position, so the result has to be placed first.
    shadow->setPosition(result->x() + 3, result->y() - 2);
}

}  // namespace

ResultManager::ResultManager(std::shared_ptr<rt::Clip> popup) : popup_(std::move(popup)) {
    if (!popup_) return;
    popup_->setVisible(false);
    Show(Part(popup_.get(), "boostup"), false);
    if (auto core = Part(popup_.get(), "core")) {
        core->setVisible(false);
        Show(Part(core.get(), "sar9"), false);
        Show(Part(core.get(), "fork"), false);
        core->setScale(0);
        // Prep reads this target scale again to work out how high the core sits.
        core->setField("sctarg", 0.5 + 0.3 * ShellState::screenRange);
    }
    for (int i = 1; i <= 5; ++i)
        if (auto digit = Part(popup_.get(), "pointszoom.points.num" + std::to_string(i))) digit->gotoAndStop(1);
}

// Slot 5 takes the last character and unused slots on the left are hidden, so an empty text hides
// all five. "500" has length 3: slots 3 to 5 get frames 6, 1 and 1 at x = -10.5, 0 and 10.5, which
// centres the text. The y of 0.378 times x sets the digits on a slant. A character without a frame
// of its own shows as 0.
void ResultManager::Set3Ddigits(rt::Clip& popup, std::string_view text) {
    if (text.size() > 5) text = text.substr(text.size() - 5);
    const int length = static_cast<int>(text.size());
    for (int slot = 1; slot <= 5; ++slot) {
        auto digit = Part(&popup, "pointszoom.points.num" + std::to_string(slot));
        if (!digit) continue;
        if (slot < 6 - length) {
            digit->setVisible(false);
            digit->setPosition(0, 0);
            continue;
        }
        const char c = text[static_cast<std::size_t>(slot - (6 - length))];
        const int frame = c >= '0' && c <= '9' ? c - '0' + 1 : c == '/' ? 11 : c == '+' ? 12 : c == '-' ? 13 : c == ' ' ? 14 : 1;
        digit->gotoAndStop(frame);
        digit->setVisible(true);
        const double x = 10.5 * slot - 5.25 * (11 - length);
        digit->setPosition(x, 0.378 * x);
    }
}

// Reads the hole's points from the current bank, so they must be stored before this is called.
// Without a record, or with no points, `pointclimb` equals `subtotal` from the start, and neither
// CountStep nor Complete runs.
void ResultManager::Prep(Course& course, int parresult, int hole) {
    const double now = course.sessionTime();
    scorehole = hole;
    // A trip hole has nothing to count: it goes straight to state 2, where Update just waits for
    // tripLeadOnMs. `mode` is left alone, so a rising text already on screen carries on.
    if (course.abstractmode) {
        stopwatch_point = now;
        holepoints = subtotal = 0;
        state = 2;
        return;
    }
    mode = 1;
    yoffset = 100;
    parresult_ = parresult;
    pointclimb = 0;
    stopwatch_point = 0;
    for (int i = 1; i <= 5; ++i) Show(Part(popup_.get(), "pointszoom.points.num" + std::to_string(i)), false);
    ParBadge(popup_.get(), parresult);
    // Anchored over the cup; a hole whose cup the greens lack anchors at the holed ball.
    const rt::DisplayObject* cup = course.GetHoleMov(hole);
    modelx = std::trunc(cup ? cup->x() : course.ball.xp);
    modely = std::trunc(cup ? cup->y() : course.ball.yp);
    modelz = std::trunc(course.holeRecord(hole)[HParam::holezp]);
    const rt::StoreValue* record = CourseRecord::data(course.courseID);
    holepoints = record ? std::max(0, ScoreBank::holeValue(*record, SBank::current, hole, "points")) : 0;
    auto digits = Part(popup_.get(), "pointszoom");
    auto badge = Part(popup_.get(), "boostup");
    auto core = Part(popup_.get(), "core");
    if (course.relicmode) {
        if (digits) digits->setY(14);
        Show(badge, false);
        // Hole 4 belongs to core 1 and is its second hole. Only a core's first hole resets
        // `frmcurrent` to 100; the others leave the field as it stands.
        coreID = hole / 3;
        if (core) {
            core->setVisible(true);
            core->setScale(0);
            core->setY(-110 * core->number("sctarg", 1));
            Core::Setup(*core, coreID, course.courseID, course.Tintfunction);
            // The first hole of a core fills its ring from empty.
            if (hole % 3 == 0)
                if (auto ring = Part(core.get(), "relicprogress.progressring")) ring->setField("frmcurrent", 100.0);
        }
        coiltotal = record ? SaveData::CalcCoilPoints(*record, SBank::current, hole) : 0;
        coils_ = coiltotal / 500;
        // A relic hole counts in two stages, first to the coil points and then to the full points.
        // With no coil points the first stage is skipped.
        subtotal = coiltotal > 0 ? coiltotal : holepoints;
    } else {
        if (badge) badge->setY(14);
        Show(badge, true);
        if (digits) digits->setY(-30);
        Show(core, false);
        coiltotal = coils_ = 0;
        subtotal = holepoints;
    }
    state = 1;
}

// One step of the count. With coiltotal 1500 and holepoints 4000, three steps reach 1500, where
// the chord for 3 coils plays and `subtotal` becomes 4000. The next step comes over 525 ms later,
// changes the tint and goes on to 2000. The totals are compared for equality, so the chord and
// Complete need totals that are multiples of 500.
void ResultManager::CountStep(Course& course, double now) {
    auto digits = Part(popup_.get(), "pointszoom");
    // Tested before the increment, so the tint changes on the first step after the coils, or on
    // the very first step when there are none.
    if (course.relicmode && pointclimb == coiltotal && coiltotal < holepoints) Tinted(digits, 0.1, 1.3, 0.7);
    pointclimb += 500;
    stopwatch_point = now;
    if (pointclimb == subtotal && pointclimb < holepoints) {
        // The coils are counted: their chord, then a pause before the energy.
        // One chord per location and coil count: "snd_coilchord<location>_<coils>".
        const std::string chord =
            "snd_coilchord" + std::to_string(course.courseID / 2 % 3) + "_" + std::to_string(coils_);
        SFX::playSound(chord, SChan::gen, 0.5);
        subtotal = holepoints;
        stopwatch_point = now + chordWaitMs;
    }
    SFX::playSound("biff1", SChan::gen, 1);
    if (popup_) Set3Ddigits(*popup_, std::to_string(pointclimb));
    if (digits) {
        // The integer division makes the digits grow once per full thousand: 2500 gives 1.5 + 0.2
        // = 1.7.
        digits->setScale(1.5 + 0.1 * (pointclimb / 1000));
        if (pointclimb % 1000 == 0 && digits->frameOfLabel("up") > 0) digits->gotoAndPlay("up");
    }
    if (pointclimb == holepoints) Complete(course);
}

// Runs once per hole, from the step that lands on `holepoints`. The badge that Update hid when the
// popup appeared comes back here.
void ResultManager::Complete(Course& course) {
    auto digits = Part(popup_.get(), "pointszoom");
    if (course.relicmode) {
        if (course.power > 0) SFX::playSound("tumble" + std::to_string(std::min(4, course.power)), SChan::gen, 1);
    } else {
        if (auto badge = Part(popup_.get(), "boostup")) {
            badge->setVisible(true);
            badge->gotoAndPlay(1);
        }
        ParSample(parresult_);
    }
    if (digits && digits->frameOfLabel("big") > 0) digits->gotoAndPlay("big");
    if (holepoints == 10000 && digits) Tint::advanced(*digits, 1.5, 1, 0, 1, 0, 0);
}

void ResultManager::Place(Course& course) {
    if (!popup_) return;
    // A change of energy follows the marker as it moves, while the other modes stay at the model
    // point saved when they started. The tab offset shrinks and grows with the marker's scale;
    // `yoffset` does not.
    if (mode == 3 && course.ballLocator) {
        const rt::Clip& marker = *course.ballLocator;
        const auto tab = marker.childByName("stroketab");
        popup_->setPosition(marker.x(), marker.y() + ((tab ? tab->y() : 0) - 65) * marker.scaleY() - yoffset);
        return;
    }
    course.ModelToUI(*popup_, modelx, modely, modelz);
    popup_->setY(popup_->y() - yoffset);
    // Smaller y is higher, so this stops a hole result from leaving the top when the cup lies far
    // up. Rising texts are not held back.
    if (mode == 1 && (state == 1 || state == 2)) popup_->setY(std::max(popup_->y(), course.relicmode ? -312.0 : -412.0));
}

// Called once per frame. The steps of the hole result are timed by `t`, the time since the ball
// dropped, while fades and the rise move by a fixed amount per call.
void ResultManager::Update(Course& course) {
    const double now = course.sessionTime();
    const double t = now - course.stopwatch_inhole;
    if (course.abstractmode) {
        if (state == 2 && t > tripLeadOnMs) {
            // The state is cleared before the course moves on, so the hand-over happens once, and
            // after the last hole it is skipped.
            state = 0;
            if (course.current_hole < course.holeTot) course.InitialiseNextHole();
        }
    } else if (state >= 1) {
        if (state <= 2) Place(course);
        if (state == 1 && t > showMs) {
            state = 2;
            if (popup_) {
                popup_->setVisible(true);
                popup_->setAlpha(0);
            }
            fade = 1;
            Show(Part(popup_.get(), "boostup"), false);
            if (course.relicmode)
                Tinted(Part(popup_.get(), "pointszoom"), 0.7, 1.2, 0);
            else
                Tinted(Part(popup_.get(), "pointszoom"), 0.5, 1, 1.5);
            // Holds the count back after the popup appears. Shown at t = 160, the mark lies at 360
            // and the first step comes after 385, so countStartMs has passed by then.
            stopwatch_point = now + 200;
        }
        if (state == 2 && t > countStartMs && now > stopwatch_point + stepMs && pointclimb < subtotal)
            CountStep(course, now);
        // The core starts to grow once the count is done, but its ring waits for coreGrowMs as
        // well.
        if (state == 2 && pointclimb >= holepoints && course.relicmode) {
            if (auto core = Part(popup_.get(), "core")) {
                Set::TweenMov(*core);
                if (Data::rng().below(5) == 0)
                    if (auto cylinder = core->find("coreunit.cylinder")) PManager::PEmitArea(cylinder.get(), *core, PType::gene, 0.25);
                if (t > coreGrowMs) Core::DNAUpdate(*core, SBank::current, course.courseID);
            }
        }
        // Goes by time alone, so the course is led on even if the count has not finished.
        if (state == 2 && t > storyLeadOnMs) {
            state = 3;
            course.InitialiseNextHole();
        } else if (state == 3 && t > fadeOutMs) {
            fade = -1;
            state = 0;
            mode = 0;
        }
    }
    if ((mode == 2 || mode == 3) && popup_ && popup_->visible() && popup_->alpha() > 0.1) {
        auto digits = Part(popup_.get(), "pointszoom");
        // Larger digits climb faster, which keeps the rise in proportion to their size.
        yoffset += 1.2 * (digits ? digits->scaleX() : 1);
        Place(course);
        if (sparkle && digits && course.uicont && Data::rng().below(6) == 0)
            PManager::add(*course.uicont, PType::star, 0.4, course.uicont->globalToLocal(digits->localToGlobal({0, 0})));
        if (now - stopwatch_rise > risingMs) fade = -1;
    }
    // A fade takes about ten frames. The clamps make sure the end value is met exactly, so `fade`
    // returns to 0. A faded popup stays visible at alpha 0, which the rising branch above shuts
    // out by its alpha test.
    if (popup_ && fade == 1) {
        popup_->setAlpha(std::min(1.0, popup_->alpha() + 0.1));
        if (popup_->alpha() >= 1) fade = 0;
    } else if (popup_ && fade == -1) {
        popup_->setAlpha(std::max(0.0, popup_->alpha() - 0.1));
        if (popup_->alpha() <= 0) fade = 0;
    }
}

// `mode` must be set before the call, because Place and the height of the digits depend on it.
// Clearing `fade` stops a fade still running from a hole result, which would dim the new text.
void ResultManager::Rise(Course& course, std::string_view text, double yoffsetStart, double scale) {
    modelx = course.ball.xp;
    modely = course.ball.yp;
    modelz = course.ball.zp;
    yoffset = yoffsetStart;
    stopwatch_rise = course.sessionTime();
    fade = 0;
    if (!popup_) return;
    Place(course);
    if (auto digits = Part(popup_.get(), "pointszoom")) {
        digits->setY(mode == 3 ? 0 : -30);
        if (digits->frameOfLabel("up") > 0) digits->gotoAndPlay("up");
        digits->setScale(scale);
    }
    Set3Ddigits(*popup_, text);
    popup_->setAlpha(1);
    popup_->setVisible(true);
    Show(Part(popup_.get(), "boostup"), false);
    Show(Part(popup_.get(), "core"), false);
}

void ResultManager::ShowSpecialColResult(Course& course, std::string_view text) {
    mode = 2;
    sparkle = true;
    Rise(course, text, 40, 1.6 + ShellState::screenRange);
    Tinted(Part(popup_.get(), "pointszoom"), 0, 1.2, 0.8);
}

void ResultManager::ShowPowerChange(Course& course, int change) {
    mode = 3;
    sparkle = change > 0;
    // A negative number brings its own sign. The trailing blank fills slot 5, so "+3 " puts the
    // plus at x = -10.5 and the 3 in the middle.
    const std::string text = change > 0 ? "+" + std::to_string(change) + " " : std::to_string(change) + " ";
    Rise(course, text, 0, 0.9 + ShellState::screenRange);
    if (change > 0)
        Tinted(Part(popup_.get(), "pointszoom"), 1, 1.2, 0.2);
    else
        Tinted(Part(popup_.get(), "pointszoom"), 1.2, 0.2, 0.4);
}

}  // namespace nf
