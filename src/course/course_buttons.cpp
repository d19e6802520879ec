// The course's on-screen buttons in a frame of play: the restart confirmation, the pause (back)
// button, the tip button and the restart button, polled in that order before the aim. Every
// button is asked every frame it shows, acted on or not, so that the nearest-button pick sees it
// and a press on it never starts an aim.

#include "core/data.h"
#include "core/message.h"
#include "core/set.h"
#include "course/course.h"
#include "enums/collections.h"
#include "enums/menus.h"
#include "shell/shell.h"
#include "shell/touch_object.h"

namespace nf {

bool Course::PlayButtons() {
    Shell& shell = context_.shell;
    if (shell.ConfirmRestart().visible()) RestartConfirmStep();
    const bool buttons = showUIbuttons && Data::mouseInUse;
    restartbutton->setVisible(buttons && restartbtnactive);
    pausebutton->setVisible(buttons);
    if (CheckBackButton(pausebutton)) return true;

    if (tipbutton->visible()) {
        Set::TweenMov(*tipbutton, 0.3);
        const bool tapped = TouchObject::Touched(tipbutton) == -1;
        if ((tapped && !aiming) || Data::mnav_tips == 1) shell.MessageOverlay().ShowStackTip(*tipbutton);
    }

    const bool restartTapped = TouchObject::Touched(restartbutton) == -1 || Data::mnav_restart == 1;
    // Past the last hole there is nothing to restart.
    if (restartTapped && !shell.ConfirmRestart().visible() && !aiming && current_hole != holeTot && restartbtnactive)
        OpenRestartConfirm();

    if (autorestart) {
        HoleJump(current_hole, true, true);
        return true;
    }
    return false;
}

bool Course::CheckBackButton(const std::shared_ptr<rt::DisplayObject>& button) {
    const bool tapped = TouchObject::Touched(button) == -1 && !aiming;
    const bool profilePress = Data::mnav_profile == 1;
    if (!tapped && Data::mnav_b != 1 && !profilePress) return false;
    playSound("snd_buttonback", SChan::gen, 1);
    Aiming_Cancel();
    if (!abstractmode) {
        context_.shell.CourseScores();
    } else if (!abstractinfo) {
        InfoOpen(AbInfo::progress);
        if (profilePress) CheckProfileButton();
    } else if (profilePress) {
        CheckProfileButton();
    } else {
        context_.shell.CourseScores();
    }
    return true;
}

void Course::Roguelite_RestartButtonVis(bool on) {
    if (abstractmode && showUIbuttons && coursesave.flagEntry("mod", ModType::suddendeath)) restartbtnactive = on;
}

}  // namespace nf
