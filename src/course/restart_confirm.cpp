// The restart confirmation: a box the shell keeps on its overlay layer (it outlives courses), with
// a cross that closes it and a tick that restarts the hole. It grows in from a small scale and its
// buttons only work once it has settled, so the release that opened it cannot also answer it.
// Whatever leaves play hides it.

#include <cmath>

#include "core/data.h"
#include "core/loc.h"
#include "core/set.h"
#include "core/snd_preset.h"
#include "course/course.h"
#include "enums/menus.h"
#include "runtime/scene/clip.h"
#include "shell/pointer_state.h"
#include "shell/shell.h"
#include "shell/touch_object.h"

namespace nf {

namespace {

constexpr double kOpenScale = 0.3;
constexpr double kGrowRate = 0.4;

// Settled when the scale and its target agree to a tenth.
bool Settled(const rt::DisplayObject& box) {
    return std::lround(box.scaleX() * 10) == std::lround(box.number("sctarg", box.scaleX()) * 10);
}

}  // namespace

void Course::OpenRestartConfirm() {
    rt::Clip& box = context_.shell.ConfirmRestart();
    SndPreset::click();
    Set::TextBox(box.childByName("title"), Loc::str("l_confirm"), Col::defaultText, 3);
    box.setScale(kOpenScale);
    box.setVisible(true);
    MenuNavSetup();
}

void Course::RestartConfirmStep() {
    rt::Clip& box = context_.shell.ConfirmRestart();
    Set::TweenMov(box, kGrowRate);
    const PointerState& pointer = context_.pointer;
    if (Settled(box)) {
        const auto cross = box.childByName("btn1");
        const auto tick = box.childByName("btn2");
        if (TouchObject::Touched(cross) == -1) {
            SndPreset::click();
            ConfirmRestartHide();
        }
        if (TouchObject::Touched(tick) == -1) autorestart = true;
        // Begun within reach of an answer, the press is that answer's, even before the pick has
        // made that button the winner.
        const auto inReach = [&](const std::shared_ptr<rt::DisplayObject>& button) {
            return button && TouchObject::getBoundsDist(*button) <= pointer.touchexpand;
        };
        if (pointer.mouseb == 1 && !inReach(cross) && !inReach(tick)) ConfirmRestartHide();
    }
    if (pointer.mouseb == -1 || Data::mnav_b == 1) ConfirmRestartHide();
}

void Course::ConfirmRestartHide() {
    Data::NewNavMapPrep(Mnav::play, 0);
    context_.shell.ConfirmRestart().setVisible(false);
    Data::mnav_b = 2;
}

void Course::MenuNavSetup() {
    rt::Clip& box = context_.shell.ConfirmRestart();
    Data::NewNavMapPrep(Mnav::restart, 0);
    Data::mnav_ref = {box.childByName("btn1"), box.childByName("btn2")};
    Data::mnav_map = {{0, 1, 0, 0}, {0, 1, 1, 1}};
}

}  // namespace nf
