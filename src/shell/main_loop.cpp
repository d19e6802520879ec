// The one per-frame tick: the start sequence or exactly one screen, then the rewards, the audio
// mix, the input counters, the stacking of the overlays, the particles and the hand-over of the
// frame's button pick.

#include <algorithm>

#include "core/data.h"
#include "core/fps_demo.h"
#include "core/global_record.h"
#include "core/message.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "core/snd_preset.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "ext/ext.h"
#include "runtime/app/clock.h"
#include "runtime/app/services.h"
#include "runtime/input/input.h"
#include "runtime/scene/clip.h"
#include "runtime/sound/sound.h"
#include "scores/reward.h"
#include "shell/keys.h"
#include "shell/main.h"

namespace nf {

// Events are taken before the tick so that the screens see this frame's input, and the sound
// update comes last, after MixAudio has set the channel volumes.
void Main::frame() {
    // What the platform answered since the last frame.
    Ext::DeliverPlatformAnswers();
    TakeInput();
    Keys::inst().Step(services_->clock.milliseconds());
    mainloop();
    // The frame counter measures every frame the game gets, blocked or not; off, it does nothing.
    if (fpsDemo) fpsDemo->checkFPS();
    services_->sound.update();
}

void Main::TakeInput() {
    // Pointer and touch events are taken on every build; wheel and keyboard events are dropped
    // unless this is set.
    const bool keysListen = kDesktopBuild || ShellState::testmode;
    for (const rt::InputEvent& e : services_->input.events()) {
        switch (e.kind) {
            case rt::InputKind::PointerDown: PointerDown(e.position); break;
            case rt::InputKind::PointerUp:
                // The release can lie elsewhere than the last reported move, so the position is
                // brought up to date before the press ends.
                PointerMove(e.position);
                PointerUp();
                break;
            case rt::InputKind::PointerMove: PointerMove(e.position); break;
            case rt::InputKind::TouchDown: pinch.TouchBegin(e.id, e.position); break;
            case rt::InputKind::TouchMove: pinch.TouchMove(e.id, e.position); break;
            case rt::InputKind::TouchUp: pinch.TouchEnd(e.id); break;
            case rt::InputKind::Wheel:
                if (keysListen) mousewheel += e.value;
                break;
            case rt::InputKind::KeyDown:
                if (keysListen) Keys::inst().KeyDown(e.code);
                break;
            case rt::InputKind::Text:
                if (keysListen) Keys::inst().Typed(e.text, services_->clock.milliseconds());
                break;
            case rt::InputKind::KeyUp:
                if (keysListen) Keys::inst().KeyUp(e.code);
                break;
            default: break;
        }
    }
}

// Returns the steps gathered so far and clears them, so a second call before the next wheel event
// gets 0.
double Main::TakeMouseWheel() {
    const double steps = mousewheel;
    mousewheel = 0;
    return steps;
}

void Main::PointerDown(rt::Point stage) {
    mouse = stage;
    mouseb = 1;
    // On a stage of 2000 by 1125, a press at (1500, 600) is kept as (500, 37.5).
    firstcont_lmb = {stage.x - GetWidthCoordinate() * 0.5, stage.y - GetHeightCoordinate() * 0.5};
    // MarginCheck reads mouse, so this must follow its assignment above. Later moves leave the
    // answer for this press unchanged.
    marginstart = MarginCheck();
}

void Main::PointerUp() {
    if (mouseb > 0) {
        // A press that a tick has already counted stands at 2 or more and ends as -1. One still at
        // 1 has not been through TouchStuff, so it becomes -2: the next tick runs with -2, the one
        // after with -1, and then it is 0.
        mouseb = mouseb > 1 ? -1 : -2;
        Data::heldbutton.reset();
    }
}

void Main::mainloop() {
    // Input is still taken while blocked, but nothing below runs: mouseb stops counting, so a
    // press made now stays at 1 until the block ends, and inc stands still.
    if (gameblocked) return;
    if (menunav_enabled) Ext::MenuNavUpdate();
    // Taken after TakeInput, so it includes this frame's press or release, and it keeps that value
    // when TouchStuff advances mouseb later in the tick.
    mouseb_prev = mouseb;
    CloseTipOnInput();
    FinishTipFill();
    if (kDesktopBuild || ShellState::testmode) DesktopControls();

    if (loadseq) {
        LoadSeq();
    } else {
        UpdateScreen();
        Reward::Update();
        if (backtomenubutton && backtomenubutton->alpha() < 1)
            backtomenubutton->setAlpha(std::min(1.0, backtomenubutton->alpha() + 0.1));
    }
    MixAudio();
    TouchStuff();
    KeepLayersStacked();
    PManager::update();
    if (ShellState::testmode && Data::showdebuginfo && mainmenu && ShellState::inc % 60 == 12) Set::OBXDebugText("");
    // With the mouse in use but no back button wanted, this branch runs on each tick and holds
    // alpha at 0, so the button fades in from nothing, 0.1 a tick, once it is wanted.
    if (backtomenubutton && backtomenubutton->visible() != Data::mouseInUse) {
        backtomenubutton->setVisible(backtomenubutton && backbuttonpresent && Data::mouseInUse);
        if (Data::mouseInUse) backtomenubutton->setAlpha(0);
    }
    HandPickOver();
    ++ShellState::inc;
}

namespace {

// Screens close themselves from their own update (a menu's course button, a settings page's
// close button, the end of a course): the shell's reference goes then, so the update holds its own.
template <class S>
void UpdateKeptAlive(const std::shared_ptr<S>& screen) {
    const std::shared_ptr<S> updating = screen;
    updating->Update();
}

}  // namespace

// The order is a priority: only the first screen present is updated, so an open settings page
// freezes the menu, scores or course beneath it. A screen opened during an update gets its first
// turn on a later tick.
void Main::UpdateScreen() {
    if (profile) {
        UpdateResumePage();
    } else if (settings) {
        UpdateKeptAlive(settings);
    } else if (mainmenu) {
        UpdateKeptAlive(mainmenu);
    } else if (scores) {
        UpdateKeptAlive(scores);
    } else if (course) {
        UpdateKeptAlive(course);
    }
}

void Main::CloseTipOnInput() {
    if (!messageoverlay || !messageoverlay->visible()) return;
    Set::TweenMov(*messageoverlay, 0.3);
    const Keys& keys = Keys::inst();
    const bool keyPressed = std::find(keys.key.begin(), keys.key.end(), 1) != keys.key.end();
    // The same input still reaches the screen in this frame.
    if (mouseb != 0 || Data::joybutton == 1 || keyPressed) messageoverlay->FinishTip();
}

void Main::FinishTipFill() {
    const std::shared_ptr<rt::Clip> tipfill = ShellState::tipfill.lock();
    if (!course || !tipfill || !tipfill->visible() || !tipfill->onLastFrame()) return;
    // Hiding the fill also ends this step, as the visibility test above fails from the next tick
    // on and the stars burst only once.
    tipfill->setVisible(false);
    if (const auto tip = course->TipButton()) {
        tip->setVisible(course->ShowUIbuttons());
        tip->setScale(1.5 * tip->number("sctarg", 1));
        if (const auto layer = course->UIcont()) {
            for (int i = 0; i < 10; ++i) {
                const rt::Point at{tip->x() + Data::rng().next() * 50 - 25, tip->y() + Data::rng().next() * 50 - 25};
                PManager::add(*layer, PType::star, 0.5, at);
            }
        }
    }
}

void Main::DesktopControls() {
    if (Data::mnav_b == 1) {
        if (mainmenu && mainmenu->Choice() != -1 && mainmenu->Choice() != MList::intro &&
            !mainmenu->SubmenuOpen()) {
            SndPreset::click();
            mainmenu->Back();
        }
        if (settings) {
            SettingsToggle();
            // Moves the press past 1, so a later test for a fresh press in this tick does not act
            // on it again.
            Data::mnav_b = 2;
        }
    }
    if (Data::mnav_settings == 1 && !mainmenu && Data::mnav_pageID != Mnav::mainjump) SettingsToggle();
    const Keys& keys = Keys::inst();
    if (keys.key[Kcode::b] == 1) AudioSwitch();
    if (keys.key[Kcode::m] == 1) MusicSwitch();
    if (keys.key[Kcode::f11] == 1) ToggleWindowed();
    // Follows the F11 check because it copies the window's state into prevDisplayState, which
    // ToggleWindowed reads to choose the direction of the next switch.
    RecentreResizeWindow();
}

// True only while the interior art of that one hole is visible on one of the two courses; a
// missing course, artwork or interior counts as no cut.
bool Main::MusicCut() const {
    if (!course) return false;
    const int id = course->CourseID();
    if (id != CName::keep_par && id != CName::keep_relic) return false;
    if (course->CurrentHole() != C0holes::cloudcity1) return false;
    const std::shared_ptr<rt::Container> art = course->Artwork();
    const std::shared_ptr<rt::DisplayObject> interior = art ? art->childByName("interior") : nullptr;
    return interior && interior->visible();
}

double Main::env_indivvol() const { return ShellState::env_indivvol; }

void Main::MixAudio() {
    mix.Step({GlobalRecord::flag("musicenabled"), scores != nullptr, MusicCut()});
    SFX::volumeSound(SChan::envloop, mix.EnvLevel(env_indivvol()));
    SFX::volumeSound(SChan::music, mix.MusicLevel());
}

void Main::TouchStuff() {
    // Runs after the screens, so a press reads 1 for a whole tick before it becomes 2, 3 and so
    // on. Negative values climb back to 0, where the count rests.
    if (mouseb != 0) ++mouseb;
    if (rmouseb != 0) ++rmouseb;
    mouseover = false;
    if (onTouchscreen) pinch.update();
}

void Main::KeepLayersStacked() {
    if (paper && paper->parent()) visualmaster->setChildIndex(*paper, visualmaster->numChildren() - 1);
    if (selectionrings && selectionrings->parent())
        toplayer->setChildIndex(*selectionrings, toplayer->numChildren() - 1);
    // With five children the rings take index 4 and settings index 3. The rings go first, since
    // lifting them from below settings afterwards would shift settings down by one. The count test
    // keeps the index from going negative.
    if (settings && settings->parent() == toplayer.get() && toplayer->numChildren() >= 2)
        toplayer->setChildIndex(*settings, toplayer->numChildren() - 2);
}

// The pick gathered up to here becomes the answer for the next tick, so buttonclosest lags by one
// tick but does not depend on the order in which buttons were checked. Clearing the candidate and
// its distance lets the next tick start afresh.
void Main::HandPickOver() {
    Data::buttonclosest = Data::buttoncheck;
    Data::buttonclosestdist = Data::buttondist;
    Data::buttoncheck.reset();
    Data::buttondist = Data::kNoButtonDistance;
    Data::buttonover = false;
}

void Main::SelectionRings_Anim(const rt::DisplayObject& target) {
    if (!selectionrings) return;
    Set::objPosLocToGlob(*selectionrings, target);
    // BuildOverlays parks the clip on its last frame; jumping to 2 restarts it even when an
    // earlier run is still playing.
    selectionrings->gotoAndPlay(2);
}

}  // namespace nf
