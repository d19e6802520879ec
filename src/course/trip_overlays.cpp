// What lies over a trip and pauses it: the information panel on top of the camera, and the
// profile page the panel's profile button opens over it. While either shows, the ball and the
// course's own buttons are hidden, the shell's back button stands in for the pause button, and
// the frame only steps the panel or page, the controller and the camera; the clock stands.

#include "core/data.h"
#include "core/set.h"
#include "core/snd_preset.h"
#include "course/course.h"
#include "enums/menus.h"
#include "enums/play.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"
#include "shell/shell.h"
#include "shell/touch_object.h"

namespace nf {

namespace {

void ShowTripButtons(rt::Clip* settings, rt::Clip* profile, bool shown) {
    if (settings) settings->setVisible(shown);
    if (profile) profile->setVisible(shown);
}

}  // namespace

void Course::InfoOpen(int view) {
    if (abstractinfo) return;
    ConfirmRestartHide();
    if (!parts_.makers || !parts_.makers->tripPanel) {
        rt::trace("no trip panel in this build yet");
        return;
    }
    abstractinfo = parts_.makers->tripPanel(*this, view);
    if (!abstractinfo) return;
    camera->addChild(abstractinfo);
    Ball_Visibility(false);
    uicont->setVisible(false);
    ShowTripButtons(settingsbutton.get(), profilebutton.get(), Data::mouseInUse);
    if (profilebutton) Set::NoticeFlag(*profilebutton, "nf_profile");
    context_.shell.BackButtonShow();
    if (animcontrol) animcontrol->RetireExistingShapes(*this);
}

void Course::CheckProfileButton() {
    const bool tapped = profilebutton && TouchObject::Touched(profilebutton) == -1 && !aiming;
    if (!tapped && Data::mnav_profile != 1) return;
    SndPreset::click();
    playSound("snd_buttonmainmenu", SChan::gen, 1);
    if (profile || !parts_.makers || !parts_.makers->profilePage) return;
    profile = parts_.makers->profilePage(context_);
    if (!profile) return;
    Ball_Visibility(false);
    uicont->setVisible(false);
    ShowTripButtons(settingsbutton.get(), profilebutton.get(), false);
    if (Modcont) Modcont->setVisible(false);
    if (abstractinfo) abstractinfo->cont().setVisible(false);
    addChild(profile);
    Set::SetupProfilePage(*profile, AbstractWhiteTextCheck());
    if (profilebutton) Set::NoticeFlag(*profilebutton, "nf_profile", 0);
    context_.shell.BackButtonShow();
    if (animcontrol) animcontrol->RetireExistingShapes(*this);
}

bool Course::AbstractWhiteTextCheck() const { return abstractBG && abstractBG->currentFrame() >= AbBG::red; }

void Course::OverlayStep() {
    Shell& shell = context_.shell;
    if (abstractinfo && abstractinfo->cont().visible()) {
        ShowTripButtons(settingsbutton.get(), profilebutton.get(), Data::mouseInUse);
        CheckProfileButton();
        abstractinfo->update(*this);
        if (settingsbutton && TouchObject::Touched(settingsbutton) == -1) shell.SettingsToggle();
        if (CheckBackButton(shell.BackToMenuButton())) return;
    }
    if (profile) {
        profile->Update();
        Set::TweenMov(*profile, 0.15);
        if (TouchObject::Touched(shell.BackToMenuButton()) == -1 || Data::mnav_b == 1) CloseProfilePage();
    }
    if (animation && animcontrol) animcontrol->CheckStateUnderPanel(*this);
    Camera();
}

void Course::CloseProfilePage() {
    playSound("snd_buttonback", SChan::gen, 1);
    profile->CleanUp();
    removeChild(*profile);
    profile.reset();
    ShowTripButtons(settingsbutton.get(), profilebutton.get(), Data::mouseInUse);
    if (Modcont) Modcont->setVisible(true);
    camzoom *= 1.15;
    camzoom_adjusted *= 1.15;
    if (abstractinfo) {
        abstractinfo->cont().setVisible(true);
        abstractinfo->Setups(*this, true);
    }
}

}  // namespace nf
