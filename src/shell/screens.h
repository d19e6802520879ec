#pragma once
// The screens the shell owns and switches between. Each is a display container that the shell
// puts into a layer and updates once a frame; the shell asks of each kind only what switching
// needs. The screens themselves are made by the makers the game registers (ScreenMakers, filled
// where the game is made); while a kind has no maker, asking for it leaves the shell on what it
// has (the sky). Every maker is handed the ScreenContext: all a screen may use of the shell and
// the runtime.

#include <functional>
#include <memory>

#include "runtime/scene/container.h"

namespace rt {
struct Services;
}

namespace nf {

class Shell;
struct PointerState;

// What a screen is made with. All three outlive every screen the shell makes.
struct ScreenContext {
    Shell& shell;
    // The shell's pointer counters and pinch, read-only: they change as the frames run.
    const PointerState& pointer;
    rt::Services& services;
};

class Screen : public rt::Container {
public:
    // Once a frame while it is the screen on top.
    virtual void Update() = 0;
    // Before it leaves the scene: stop its sounds, save what it holds.
    virtual void PrepareForRemoval() {}
};

// The home-island main menu.
class MenuScreen : public Screen {
public:
    // The page shown (an MList id, -1 none) and whether a sub-page is open over it.
    virtual int Choice() const = 0;
    virtual bool SubmenuOpen() const = 0;
    virtual void Back() = 0;
};

// The score screen of a story course.
class ScoresScreen : public Screen {
public:
    virtual int CourseID() const = 0;
};

// The running course.
class CourseScreen : public Screen {
public:
    virtual int CourseID() const = 0;
    virtual int CurrentHole() const = 0;
    // The course's artwork (null while none is built).
    virtual std::shared_ptr<rt::Container> Artwork() const = 0;
    // Saves the course's state and flushes the stores, the app going to the background.
    virtual void SaveGameStateBeforeClose() = 0;
    virtual void ConfirmRestartHide() = 0;
    virtual void AimingCancel() = 0;
    // The aiming arrow takes the skin chosen meanwhile.
    virtual void SkinUpdate() = 0;
    // Between holes: the next hole is built without waiting once the score screen closes.
    virtual bool InHoleTransition() const = 0;
    virtual void SetAutorestart() = 0;
    // The tip button and its layer, and whether the course shows its interface buttons.
    virtual std::shared_ptr<rt::DisplayObject> TipButton() const = 0;
    virtual std::shared_ptr<rt::Container> UIcont() const = 0;
    virtual bool ShowUIbuttons() const = 0;
};

// The settings, as the in-game overlay.
class SettingsScreen : public Screen {
public:
    virtual void RefreshSelectors() = 0;
};

// The profile page, as the resume page at start-up.
class ProfileScreen : public Screen {
public:
    virtual void Initiate(bool lighttext, bool buttonsvisible) = 0;
    // Clock time (ms) of the last step of the rank count.
    virtual double RankUpdateMs() const = 0;
    virtual void CleanUp() = 0;
};

// Makers of the screens, registered by the game as the screens come to exist. Each gets the
// context first, then the arguments of the shell call that asked for the screen.
struct ScreenMakers {
    using Context = const ScreenContext&;
    std::function<std::shared_ptr<MenuScreen>(Context, int fromcourse, int openmenu)> mainMenu;
    std::function<std::shared_ptr<ScoresScreen>(Context, int courseID, bool fromMenu, int x, int y)>
        scores;
    std::function<std::shared_ptr<CourseScreen>(Context, int id, int starthole, bool restart,
                                                bool cont)>
        course;
    std::function<std::shared_ptr<SettingsScreen>(Context, bool showpage, int buttony, int sub)>
        settings;
    std::function<std::shared_ptr<ProfileScreen>(Context)> profile;
};

}  // namespace nf
