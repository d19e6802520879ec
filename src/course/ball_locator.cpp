// The markers that follow the resting ball on the course's screen layer: the locator with the
// stroke number (relic courses: the energy, blinking when it changes), and the drag notice shown
// while a touch aim is still too short to putt.

#include <string>

#include "core/loc.h"
#include "core/set.h"
#include "core/tint.h"
#include "course/course.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"
#include "runtime/text/text_field.h"
#include "shell/pointer_state.h"

namespace nf {

// A change of energy is shown only once the locator has stood this long, so the change a hole
// start makes is not blinked.
constexpr double kPowerChangeAfterMs = 300;

void Course::Ball_Locator() {
    if (!ballLocator) return;
    if (mode != Mode::resting || aiming) {
        ballLocator->setVisible(false);
        return;
    }
    Ball3DToUI(*ballLocator, {xpball_3D, ypball_3D});
    auto* tab = ballLocator->descendantNamed<rt::Clip>("stroketab");
    if (tab) tab->setY((-5 * ball.size - 2) * camzoom_adjusted);
    rt::DisplayObject* num = ballLocator->descendantNamed("stroketab.num");
    if (!ballLocator->visible()) {
        ballLocator->setVisible(true);
        stopwatch_showlocator = static_cast<std::int32_t>(sessionTime());
        if (tab) {
            tab->setVisible(true);
            tab->gotoAndPlay(1);
        }
        Ball_Locator_UpdateNum();
        if (num) Tint::resetTint(*num);
    }
    if (!abstractmode && power != power_prev && sessionTime() - stopwatch_showlocator > kPowerChangeAfterMs) {
        if (results) results->ShowPowerChange(*this, power - power_prev);
        const bool gain = power > power_prev;
        playSound(gain ? "snd_pointup01" : "snd_pointdown02", SChan::gen, 0.5);
        resultcol = gain ? 0xAAFF00 : 0xFF0033;
        power_prev = power;
        Ball_Locator_UpdateNum();
        resultfade = 1;
    }
    if (resultfade > 0) {
        resultfade -= 0.01;
        if (num) Tint::col(*num, resultcol, resultfade * (sessionFrame % 2 == 0 ? 0.7 : 1.0));
    }
}

void Course::Ball_Locator_UpdateNum() {
    if (!ballLocator) return;
    auto* num = dynamic_cast<rt::TextField*>(ballLocator->descendantNamed("stroketab.num"));
    Set::TextBox(num, std::to_string(relicmode ? power_prev : ball.stroke + 1), Set::defaultTextColour, 4);
}

void Course::FingerNotice() {
    if (!fingernotice) return;
    const bool tooShort = mode == Mode::resting && aiming && context_.pointer.onTouchscreen && !stickcontrol &&
                          controlarrow && controlarrow->arrowlen_targ < ControlArrow::minlength;
    if (!tooShort) {
        fingernotice->setVisible(false);
        return;
    }
    fingernotice->setPosition(xpball_screen, ypball_screen - 120);
    if (!fingernotice->visible()) {
        fingernotice->setVisible(true);
        fingernotice->gotoAndStop(2);
        fingernotice->setScale(0);
        auto* sign = dynamic_cast<rt::TextField*>(fingernotice->childNamed("dragsign"));
        Set::TextBox(sign, Loc::str("l_drag"), 0xFFFF99, 2);
        if (rt::DisplayObject* bg = fingernotice->childNamed("dragbg"); bg && sign && sign->textWidth() > 65)
            bg->setWidth(sign->textWidth() + 8);
    }
    const ControlArrow& arrow = *controlarrow;
    const double gauge = 22 - 22 * (arrow.dispull_squash / (arrow.finDistMin + ControlArrow::minlength * arrow.ratio));
    if (rt::DisplayObject* g = fingernotice->childNamed("gauge1")) g->setX(gauge);
    if (rt::DisplayObject* g = fingernotice->childNamed("gauge2")) g->setX(-gauge);
    if (rt::DisplayObject* line = fingernotice->childNamed("gaugeline")) line->setScaleX(gauge * 0.02);
    Set::TweenMinusScaleMov(*fingernotice, 0.2);
}

}  // namespace nf
