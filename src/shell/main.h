#pragma once
// The shell: the game's one object that the runtime runs. It starts everything up in order, runs
// the splash and logo sequence until the platform's profile opens the start gate, then runs the
// one per-frame loop that updates exactly one screen, mixes the audio, advances the input
// counters and hands the button pick on. It owns the screens and is the only place that makes and
// drops them. Screens reach it only through the Shell they are handed when made; the few core
// services that still need the shell find it through Data::root.

#include <cstdint>
#include <memory>
#include <string_view>

#include "runtime/app/game.h"
#include "runtime/app/window.h"
#include "runtime/scene/geom.h"
#include "shell/audio_mix.h"
#include "shell/build_config.h"
#include "shell/entry_options.h"
#include "shell/pointer_state.h"
#include "shell/screen_geometry.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/xorandom.h"

namespace rt {
class Clip;
class Container;
class DisplayObject;
struct Services;
}  // namespace rt

namespace nf {

class FPSDemo;
class Message;

// The pointer counters are the shell's own; screens get them as a const PointerState.
class Main final : public rt::Game, public Shell, public PointerState {
public:
    // --- build constants ---
    static constexpr bool onMobile = !kDesktopBuild;
    static constexpr bool handheld = false;
    static constexpr int storyLocationTot = 3;
    static constexpr int storyCourseTot = 6;
    static constexpr int trip_unlock_thresh = 24;
    static constexpr double winsize = 0.5;
    static constexpr int outputXDimension = 2436;
    static constexpr int outputYDimension = 1125;
    // Frames of the start sequence.
    static constexpr int kSkipAfter = 6;         // a skip counts once a splash ran this long
    static constexpr int kSplash1FadeAfter = 30;
    static constexpr int kSplash2Frames = 63;    // 2.1 seconds
    static constexpr int kPlatformStartFrame = 153;
    static constexpr int kLogoFrames = 170;

    explicit Main(ScreenMakers screens = {}, std::shared_ptr<EntryOptions> entries = nullptr);
    ~Main() override;

    // --- rt::Game ---
    std::string option(std::string_view name, std::string_view value, bool headless) override;
    void start(rt::Services& services) override;
    void frame() override;
    void activated() override;
    void deactivated() override;
    bool closeRequested() override;

    // --- start-up and the start sequence (main_init.cpp, start_sequence.cpp) ---
    void init(rt::Services& services);
    void LoadSeq();
    void RemoveAllSplashes();

    // --- the frame (main_loop.cpp) ---
    void mainloop();
    void TouchStuff();
    // The frame's button pick becomes the next frame's winner.
    static void HandPickOver();
    // Pointer events, as they arrive between frames.
    void PointerDown(rt::Point stage);
    void PointerUp();
    void PointerMove(rt::Point stage) { mouse = stage; }

    // --- screens (screen_switching.cpp) ---
    void MainMenuAdd(int fromcourse = -1, int openmenu = -1) override;
    void MenuRemove(int courseID, int x = 0, int y = 0) override;
    void CourseOpen(int courseID) override;
    bool CourseNewCheck(int courseID) const override;
    void CourseAdd(int id, int starthole = -1, bool restart = false, bool cont = false) override;
    void CourseRemove() override;
    // Saves and removes the running course, if any.
    void CloseCourse();
    void CourseScores() override;
    void ScoresAdd(int courseID, bool fromMenu, int x = 0, int y = 0) override;
    void ScoresRemove(bool toMenu, int courseID = -1, int hole = -2) override;
    void SettingsToggle(int sub = -1) override;
    void SettingsRefreshSelectors() override;
    void BackButtonShow() override;
    void BackButtonHide() override;
    std::shared_ptr<rt::DisplayObject> BackToMenuButton() const override { return backtomenubutton; }
    void SetSettingsReference(SettingsScreen* page) override { settings_reference = page; }
    void Restart(int openmenu = -1, bool userswitch = false) override;
    void ReturnToCourse();
    // Before the platform's profile selects another player's save: the running course saves
    // into the store it came from.
    void CloseCourseBeforeSwitch();

    // --- geometry and placement (placement.cpp) ---
    double GetHeightCoordinate() const override { return geometry::kHeight; }
    double GetWidthCoordinate() const override { return geometry::WidthCoordinate(screenratio); }
    double GetWidthCappedUI() const override { return geometry::WidthCappedUI(screenratio); }
    void PositionAtCentre(rt::DisplayObject& obj) const;
    std::shared_ptr<rt::DisplayObject> UIAdd(rt::Container& layer, std::string_view symbol,
                                             int sidex = -1, int sidey = -1, double offsetx = 80,
                                             double offsety = 80, double alpha = 1) const override;
    void UIPosition(const rt::Container& layer, rt::DisplayObject& clip, int sidex = -1,
                    int sidey = -1, double offsetx = 80, double offsety = 80,
                    double scale = 1) const override;
    void CornerPosition(const rt::Container& layer, rt::DisplayObject& clip, double offsetx = 80,
                        double offsety = 80, double scale = 1) const override;
    bool MarginCheck() const override;
    int Margin() const override { return margin; }
    void SetMetrics(const geometry::Metrics& metrics);
    void RecentreResizeWindow();
    void GoFullscreen();
    void GoWindowed();
    void ToggleWindowed() override;

    // --- settings, language and lifecycle (settings_switches.cpp, lifecycle.cpp) ---
    void UserSettings();
    void AudioCheckSetting();
    void MusicCheckSetting() {}
    void AudioSwitch() override;
    void MusicSwitch() override;
    void TrajectorySwitch() override;
    void RelativeFinetuneSwitch() override;
    void StickInvertSwitch() override;
    void StickCamInvertSwitch() override;
    void DisableJoypad() override;
    void TouchAnywhereSwitch() override;
    void VibrationSwitch() override;
    void GetLocale() override;
    double XORandomNext() { return xorandom.Next(); }
    void CloseApp() override;

    // --- input feedback ---
    void SelectionRings_Anim(const rt::DisplayObject& target) override;

    // --- state: the start sequence ---
    bool loadseq = true;
    std::int32_t loadinc = 0;
    bool gateway = false;
    bool skipwhenready = false;

    // --- state: the frame ---
    bool gameblocked = false;
    bool menunav_enabled = kDesktopBuild;
    AudioMix mix;
    double env_indivvol() const;
    double MusicVolume() const override { return mix.musicvol; }
    void SetMusicVolume(double volume) override { mix.musicvol = volume; }

    // --- the pointer as screens may change it ---
    void ConsumeRelease() override { mouseb = 0; }
    double TakeMouseWheel() override;

    // --- state: screen ---
    int screenW = outputXDimension;
    int screenH = outputYDimension;
    int screenDPI = 0;
    double screenratio = static_cast<double>(outputXDimension) / outputYDimension;
    double screenDiag = 0;
    std::int32_t margin = 25;
    bool prevDisplayState = false;  // the window was full screen at the last check
    rt::Size lastFullScreenSize;

    // --- state: sound and settings ---
    double fullvol = 0;
    // Where the music was when the app went to the background (ms).
    double musicposition = 0;
    XORandom xorandom;

    // --- screens ---
    ScreenMakers makers;
    // The command line's entries; the course they ask for opens once, at the first start gate.
    std::shared_ptr<EntryOptions> entries;
    bool entryCourseOpened = false;
    std::shared_ptr<MenuScreen> mainmenu;
    std::shared_ptr<ScoresScreen> scores;
    std::shared_ptr<CourseScreen> course;
    std::shared_ptr<SettingsScreen> settings;
    std::shared_ptr<ProfileScreen> profile;
    SettingsScreen* settings_reference = nullptr;
    std::int32_t currentview = -1;
    bool backbuttonpresent = false;

    // --- layers and clips ---
    std::shared_ptr<rt::Container> visualmaster;
    std::shared_ptr<rt::Container> toplayer;
    std::shared_ptr<rt::DisplayObject> splash1;
    std::shared_ptr<rt::DisplayObject> splash2;
    std::shared_ptr<rt::Clip> logoanim;
    std::shared_ptr<rt::Clip> sky;
    std::shared_ptr<rt::Clip> paper;
    std::shared_ptr<rt::Clip> debugtext;
    std::shared_ptr<rt::Clip> selectionrings;
    std::shared_ptr<Message> messageoverlay;
    std::shared_ptr<rt::Clip> confirmrestart;
    std::shared_ptr<rt::DisplayObject> backtomenubutton;
    std::shared_ptr<FPSDemo> fpsDemo;

    rt::Container& SceneLayer() const override { return *visualmaster; }
    rt::Container& OverlayLayer() const override { return *toplayer; }
    rt::Clip& Sky() const override { return *sky; }
    Message& MessageOverlay() const override { return *messageoverlay; }
    rt::Clip& ConfirmRestart() const override { return *confirmrestart; }

    rt::Services* services() const { return services_; }
    // What every screen maker is handed.
    ScreenContext Context();

private:
    void BuildLayers();
    void BuildOverlays();
    void DetectPlatform(std::string_view osLower);
    void TakeInput();
    bool SkipInput() const;
    void UpdateScreen();
    void UpdateResumePage();
    void MixAudio();
    void KeepLayersStacked();
    bool MusicCut() const;
    void FinishTipFill();
    void CloseTipOnInput();
    void RewardNoticeShown(int type, int id, double x, double y);
    void DesktopControls();
    void Flush();
    void ReopenLastView(bool inCourse);
    void OpenCourseView(int courseID);

    rt::Services* services_ = nullptr;
};

}  // namespace nf
