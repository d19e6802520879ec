#pragma once
// What a screen may ask of the shell. The course, the score screen, the menus and the profile
// page get this with the services when they are made (ScreenContext) and call back through it:
// to open and close screens, to place their interface clips, to flip settings, to consume the
// pointer's release. They never reach the shell any other way, and never make one another.
//
// Screens are closed only by the shell: a call here may drop the screen that made it, which
// stays alive until its own update returns.

#include <memory>
#include <string_view>

namespace rt {
class Clip;
class Container;
class DisplayObject;
}  // namespace rt

namespace nf {

class Message;
class SettingsScreen;

class Shell {
public:
    // --- screens ---
    // The main menu: fromcourse -1 the island with its list, -2 the intro, a course id its
    // location page; openmenu an MList page to open straight away.
    virtual void MainMenuAdd(int fromcourse = -1, int openmenu = -1) = 0;
    // The main menu goes, and the course it chose opens: a story course through its score screen
    // (placed at x, y), a trip straight into the course.
    virtual void MenuRemove(int courseID, int x = 0, int y = 0) = 0;
    // A course at its saved hole, or from the start when it has none to resume.
    virtual void CourseOpen(int courseID) = 0;
    // True when the course has no saved hole to resume (never started, or finished).
    virtual bool CourseNewCheck(int courseID) const = 0;
    // A new course replaces any running one (which saves first); starthole -1 starts over.
    virtual void CourseAdd(int id, int starthole = -1, bool restart = false, bool cont = false) = 0;
    // Called by the course itself at the end of its PrepareForRemoval.
    virtual void CourseRemove() = 0;
    // The course reached its end: its score screen (story) or the trips page (trip).
    virtual void CourseScores() = 0;
    // The score screen over the course, which stays alive and hidden below it.
    virtual void ScoresAdd(int courseID, bool fromMenu, int x = 0, int y = 0) = 0;
    // The score screen goes: to the menu, back to the course below, or (hole not -2) into a new
    // course at that hole.
    virtual void ScoresRemove(bool toMenu, int courseID = -1, int hole = -2) = 0;
    // Opens (on page sub) or closes the in-game settings overlay.
    virtual void SettingsToggle(int sub = -1) = 0;
    // The settings page that redraws its selectors when a setting changes elsewhere; a settings
    // page registers itself when made and clears this when it goes (null).
    virtual void SetSettingsReference(SettingsScreen* settings) = 0;
    virtual void SettingsRefreshSelectors() = 0;
    // The shell's back button, which screens test as their back control.
    virtual void BackButtonShow() = 0;
    virtual void BackButtonHide() = 0;
    virtual std::shared_ptr<rt::DisplayObject> BackToMenuButton() const = 0;
    // Rebuilds what is shown (a language change, a data reset); see the shell.
    virtual void Restart(int openmenu = -1, bool userswitch = false) = 0;
    virtual void CloseApp() = 0;

    // --- layers and shared clips ---
    // The scene layer the screens stand in, and the overlay layer above it, both centred.
    virtual rt::Container& SceneLayer() const = 0;
    virtual rt::Container& OverlayLayer() const = 0;
    virtual rt::Clip& Sky() const = 0;
    virtual Message& MessageOverlay() const = 0;
    // The course's restart confirmation, kept by the shell on the overlay layer.
    virtual rt::Clip& ConfirmRestart() const = 0;
    // Plays the selection rings at a released button.
    virtual void SelectionRings_Anim(const rt::DisplayObject& target) = 0;

    // --- logical screen and placement ---
    virtual double GetHeightCoordinate() const = 0;
    virtual double GetWidthCoordinate() const = 0;
    virtual double GetWidthCappedUI() const = 0;
    // A new clip of `symbol`, placed as UIPosition places it (scale 1), with that alpha, added to
    // the layer. The seventh argument is the alpha, not a scale.
    virtual std::shared_ptr<rt::DisplayObject> UIAdd(rt::Container& layer, std::string_view symbol,
                                                     int sidex = -1, int sidey = -1,
                                                     double offsetx = 80, double offsety = 80,
                                                     double alpha = 1) const = 0;
    // Anchors a clip at an edge, the centre or a corner of the capped width (sides -1, 0, 1).
    virtual void UIPosition(const rt::Container& layer, rt::DisplayObject& clip, int sidex = -1,
                            int sidey = -1, double offsetx = 80, double offsety = 80,
                            double scale = 1) const = 0;
    // Corner placement chosen by the signs of the offsets.
    virtual void CornerPosition(const rt::Container& layer, rt::DisplayObject& clip,
                                double offsetx = 80, double offsety = 80,
                                double scale = 1) const = 0;
    // The pointer lies within the margin of an edge.
    virtual bool MarginCheck() const = 0;
    // The edge margin in coordinate units (wider on smaller screens).
    virtual int Margin() const = 0;

    // --- the pointer, which screens read through the PointerState they were given ---
    // A screen that handled this frame's release consumes it, so one release closes one level.
    virtual void ConsumeRelease() = 0;
    // The wheel steps since the last take, which start again from 0.
    virtual double TakeMouseWheel() = 0;

    // --- the audio mix ---
    virtual double MusicVolume() const = 0;
    virtual void SetMusicVolume(double volume) = 0;

    // --- settings switches (each stores the setting and plays the click) ---
    virtual void AudioSwitch() = 0;
    virtual void MusicSwitch() = 0;
    virtual void TrajectorySwitch() = 0;
    virtual void RelativeFinetuneSwitch() = 0;
    virtual void StickInvertSwitch() = 0;
    virtual void StickCamInvertSwitch() = 0;
    virtual void DisableJoypad() = 0;
    virtual void TouchAnywhereSwitch() = 0;
    virtual void VibrationSwitch() = 0;
    virtual void ToggleWindowed() = 0;
    // Settles the language from the setting, the profile or the device.
    virtual void GetLocale() = 0;

protected:
    ~Shell() = default;
};

}  // namespace nf
