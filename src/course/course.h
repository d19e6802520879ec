#pragma once
// The running course: one object per played course, made by the shell's CourseAdd and never
// reset in place (a restart, a jump and a continue all tear it down and build a new one). It owns
// the course's scene (artwork, the hidden collision floors, the visible greens, the ball's clips,
// the on-screen controls), its behaviour objects (animation controller, hole table) and the state
// the rest of course play reads and writes.
//
// Scene tree after construction, first at the back:
//   abstractBG (trips) · camera [visgreens, rampguides, animation, ballobjects, colcont,
//   controlarrow, ballobscure] · floors (hidden, holds ballmodel) · UIcont [fingernotice, holeflag,
//   ballLocator, results3D, dragpoint, dragnotice, pausebutton, tipfill, tipbutton, restartbutton,
//   core (relic)] · settingsbutton, profilebutton, Modcont (trips) · readout (hidden).
// The ball's art lives in `ballobjects` (moved into the artwork's `ballfront` by BallHome).

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/course_record.h"
#include "core/get.h"
#include "course/collectables.h"
#include "course/control_arrow.h"
#include "course/course_control.h"
#include "course/course_kind.h"
#include "course/course_parts.h"
#include "course/green_projection.h"
#include "course/hole_results.h"
#include "course/ramp_guides.h"
#include "course/trip_panel.h"
#include "coursecode/story_holes.h"
#include "enums/collections.h"
#include "enums/play.h"
#include "coursecode/course_zones_base.h"
#include "physics/ball_manager.h"
#include "physics/collision_border.h"
#include "physics/play_field.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "shell/screens.h"

namespace nf {

class Message;

// The physics sees the course as its PlayField, which holds the values the two share (the hole,
// the play mode, the course clock, the greens, the lifts); the rest of the course is its own.
class Course final : public CourseScreen, public PlayField {
public:
    // Constants for the object's life (the physics' own are PlayField's).
    static constexpr bool showUIbuttons = true;
    static constexpr double hitfullpow = 12;
    static constexpr int trajtot = 5;

    // Builds the course of `courseID` and starts play on `starthole` (-1 starts over). An id
    // outside the course table builds nothing (traced); the shell then drops it.
    Course(const ScreenContext& context, const CourseParts& parts, int courseID, int starthole,
           bool restart = false, bool cont = false);
    ~Course() override;

    // --- CourseScreen ---
    void Update() override;
    // The only teardown: hides the restart confirmation, saves, drops the artwork, stops the
    // course's loops and asks the shell to remove the course. The music plays on.
    void PrepareForRemoval() override;
    int CourseID() const override { return courseID; }
    int CurrentHole() const override { return current_hole; }
    std::shared_ptr<rt::Container> Artwork() const override;
    void SaveGameStateBeforeClose() override;
    void ConfirmRestartHide() override;
    void AimingCancel() override { Aiming_Cancel(); }
    void SkinUpdate() override;
    bool InHoleTransition() const override { return intransition; }
    void SetAutorestart() override { autorestart = true; }
    std::shared_ptr<rt::DisplayObject> TipButton() const override { return tipbutton; }
    std::shared_ptr<rt::Container> UIcont() const override { return uicont; }
    bool ShowUIbuttons() const override { return showUIbuttons; }

    // Stops the course's loop channels; the ambience and the music are left alone.
    static void LoopsOff();
    // Shows the current hole's frame on every floor layer of both greens.
    void UpdateFloorFrames();
    // --- green view (green_view.cpp) ---
    // Shows the hole's frame on every floor of `greens`; `bake` turns the walls into images.
    void GoToHoleFrame(rt::Container& greens, bool bake = false);
    void VisGreenPosition(rt::DisplayObject& obj) const;
    // Places, scales and turns the visible green for the hole.
    void VisGreenUpdateAll();
    // The finished artwork, or the plain green with its ramp guides.
    void HoleGuideVisibility();
    // The shown artwork's layers are large vector scenery drawn every frame under a moving
    // camera: each is kept as a picture, its moving parts drawn over it as they move. The ball's
    // layers are not, as the ball moves every frame. The hole's section of the timeline puts its
    // own layers in as it plays, so this runs at each hole and after every machinery step.
    void CacheArtworkLayers();

    // --- camera (course_camera.cpp, over course/camera.h) ---
    void Camera();
    void CameraSnapTo();
    void CamLock(bool lock = true);
    void CamGo(double x, double y, bool lock = false);

    // --- the hole flag (flag_pole.cpp) ---
    // The hole's cup zone on its floor; null past the last hole.
    rt::DisplayObject* GetHoleMov(int hole);
    // Holds a screen-layer clip inside the screen less a margin; true when it moved it.
    bool KeepToMargin(rt::DisplayObject& clip) const;
    void FlagPole();
    double flagheight = 0;
    // --- the locator and the drag notice (ball_locator.cpp) ---
    void Ball_Locator();
    void Ball_Locator_UpdateNum();
    void FingerNotice();

    // --- relic pickups (course_pickups.cpp) ---
    void GetFloorCols();
    void PositionCols();

    // True when the course was built (its id is in the course table).
    bool built() const { return kind_ != nullptr; }

    // --- coordinate mapping (course_mapping.cpp) ---
    double GlobalX(double x) const override;
    double GlobalY(double y) const override;
    rt::Point ModelToFlatCoords(double x = 0, double y = 0, double z = 0) const override;
    // The model point in the ball layer's units (the green layer), and a clip placed there.
    rt::Point ModelToMaskedObject(double x, double y, double z) const override;
    void ModelToMaskedObject(rt::DisplayObject& clip, double x = 0, double y = 0, double z = 0) const;
    rt::Point ModelToScreenPoint(double x = 0, double y = 0, double z = 0) const;
    void FlatToUI(rt::DisplayObject& clip, rt::Point p) const;
    void ModelToUI(rt::DisplayObject& clip, double x = 0, double y = 0, double z = 0) const;
    void Ball3DToUI(rt::DisplayObject& clip, rt::Point p) const;
    // The projection, the hole's green and the camera as the mapping sees them now.
    GreenProjection projection() const;
    GreenPlacement placement() const { return {green_xscreen, green_yscreen, green_zoom}; }
    CameraView cameraView() const;

    // --- identity and kind (the course id, kind and hole table are PlayField's) ---
    int starthole = -1;
    CourseRecord coursesave{0};
    TintFunction Tintfunction = nullptr;

    // --- play state ---
    std::int32_t launchtime = 0;
    std::int32_t fallbackwait = 20000;
    std::int32_t power_prev = 0;
    bool intransition = false;
    int medalcount = 0;
    bool flagpoint = true;
    bool docollision = true;
    bool score_submitted = false;
    bool restingchecked = false;
    bool holeoutside = false;
    double resultfade = 0;
    int resultcol = 0;
    int ballripple_inc = 0;

    // --- stopwatches (course-clock ms) ---
    std::int32_t stopwatch_mouseoverball = 0, stopwatch_showlocator = 0, stopwatch_medalshow = 0,
                 stopwatch_inhole = 0, stopwatch_holedrop = 0, stopwatch_holeballstart = 0;

    // --- green geometry ---
    double green_floorgap = 0.3;
    double angcos = 0, angsin = 0, mangcos = 0, mangsin = 0;
    double green_xscreen = 0, green_yscreen = 0;

    // --- ball view ---
    double boffsetx = 0, boffsety = 0;
    double ypball_screen = 0;
    double lxpball_3D = 0, lypball_3D = 0;

    // --- camera ---
    double camzoom_min = 1, camzoom_max = 1;
    double camzoom_mult = 0, camzoom_manual = 1, camlag = 0;
    double camx = 0, camx_targ = 0, camx_targ_ease = 0, camy = 0, camy_targ = 0, camy_targ_ease = 0;
    double camx_targ_adjusted = 0, camy_targ_adjusted = 0;
    bool camx_lock = false, camy_lock = false, forcecam = false;
    double camzoom = 1, camzoom_adjusted = 1, camzoom_targ = 1;

    // --- scene ---
    std::shared_ptr<rt::Clip> abstractBG;  // trips
    std::shared_ptr<rt::Container> camera;
    std::unique_ptr<Course_ControlBase> animcontrol;
    std::shared_ptr<rt::Clip> amask;
    std::vector<std::shared_ptr<rt::DisplayObject>> floorBitmaps;
    std::shared_ptr<rt::Container> rampguides;
    std::unique_ptr<RampGuides> guides;  // the lines drawn in `rampguides`
    std::unique_ptr<Collectables> cols;  // relic courses
    std::shared_ptr<rt::Clip> ballobjects;
    std::shared_ptr<rt::Shape> ball_line;
    std::array<std::shared_ptr<rt::Clip>, 3> paintball{};  // trips
    std::shared_ptr<rt::Container> colcont;
    std::shared_ptr<rt::Container> uicont;
    std::shared_ptr<rt::Clip> fingernotice;
    std::shared_ptr<rt::Clip> holeflag;
    std::shared_ptr<rt::Clip> ballLocator;
    std::shared_ptr<rt::Clip> results3D;
    std::shared_ptr<rt::Container> trajectory;
    std::array<std::shared_ptr<rt::Clip>, trajtot> marker{};
    std::shared_ptr<ControlArrow> controlarrow;
    std::shared_ptr<rt::Clip> dragpoint;
    std::shared_ptr<rt::Clip> dragnotice;
    std::shared_ptr<rt::Clip> ballmodel;
    std::shared_ptr<rt::Clip> pausebutton, tipbutton, restartbutton;
    std::shared_ptr<rt::Clip> tipfill;
    std::shared_ptr<rt::Clip> core;  // relic courses
    std::shared_ptr<rt::Clip> settingsbutton, profilebutton;  // trips
    std::shared_ptr<rt::Container> Modcont;  // trips
    std::shared_ptr<rt::DisplayObject> readout;
    std::shared_ptr<rt::Clip> ballobscure;

    // The one ball of the course, the walls it meets and the zone script of its location.
    BallManager ball;
    CollisionBorder collision_border;
    std::unique_ptr<Course_ZonesBase> collision_zone;

    // --- putting (putting.cpp) ---
    // The aiming pass, once a frame while the ball rests and no button is under the pointer.
    void Ball_Interaction();
    // The putt: counts the stroke, gives the ball the forces, stores the snapshots a reload returns to.
    void Ball_Hit(double xforce, double yforce);
    void Aiming_Start();
    void Aiming_Disable();
    void Aiming_Cancel();
    void RemoveDragNotice();
    bool aiming = false, aimheld = false;
    bool first_touch_ready = true;
    bool stickcontrol = false;
    std::int32_t stopwatch_aiming = -10000;
    double stopwatch_dragnotice = -10000000;  // real ms since start
    double xpull_screen = 0, ypull_screen = 0;
    double xpull_clamp = 0, ypull_clamp = 0, finemult = 1;
    double finetune_clampx = 0, finetune_clampy = 0, finethumb_x = 0, finethumb_y = 0;
    rt::Point borderspring{};
    // Where the aim's pull is measured from, in the course's screen frame: the shell's last press,
    // moved onto the ball when it began near it.
    rt::Point firstcont{};

    // --- the frame and the play states (course_update.cpp) ---
    void Ball_InPlay();
    void Ball_Appear();
    // The ball's drawn positions on the green and on screen, once a frame.
    // Draws the ball where the physics put it (ball_display.cpp).
    void Ball_Display();
    void BallHome();
    // --- the ball's skin and effects (course_ball_effects.cpp) ---
    // The skin's frame on the ball, its blur copy and its drop clip.
    void BallType(int type);
    // The frame's particles, tints and lines of the ball's skin, heat, shock and mode.
    void Ball_Effects();
    // The rolling loops follow the ball's speed; the pull hum fades unless a zone keeps it up.
    void SurfacePhaseShift(double gain);
    void PhaseShift(double gain);
    double phasevol = 0;
    // The hole's result display; a stand-in leads on to the next hole until the real one exists.
    std::unique_ptr<HoleResults> results;

    // --- the hole chain and saving (hole_chain.cpp) ---
    void InitialiseNextHole();
    // Rebuilds the course on `hole` (-1 starts over); holes outside -1..holeTot-1 do nothing.
    void HoleJump(int hole, bool restart = false, bool cont = false);
    bool HoleMessageReady(bool firstRunOnly = true) const;
    // The shell's message overlay, where the machinery shows its tutorial tips.
    Message& MessageOverlay() const;
    // The course music from its start, endless: the first hole's artwork cues it.
    void CueMusic();
    // The course-end sequence reached its cue: the shell shows the course's scores.
    void ScoresOpen();

    // --- hole scoring (hole_scoring.cpp) ---
    void CheckRewards();
    // The holed ball's strokes, after the stroke floor, and the par it was played against.
    int strokes_scored = 0, par_scored = 0;
    // Relic pickups taken on this hole (the pickups count them).
    int colsCollected = 0;

    // --- what the physics asks of the course (course_play.cpp) ---
    double widthCoordinate() const override;
    int shellFrame() const override;
    void Ball_InHole(rt::DisplayObject* clip, int floor, double surfacez, int holetype, int delayMs) override;
    void Ball_Vapourise(bool endRun = true, bool originRestart = false) override;
    void Ball_Rest() override;
    void Ball_Visibility(bool visible) override;
    void BallGlow(bool on) override;
    void BallFlare() override;
    void Ballripple(int scale) override;
    void ShowBallDrop(std::string_view label) override;
    void InfoOpen(int view) override;
    void ModUICheck(int chosen) override;
    void SaveStates() override;
    int tripHolePar() const override;
    void CheckCollected() override;
    void StoreCollected() override;
    BallArt ballArt() override;
    void BallParticles(int type, int count, double scale, double spread = 0) override;
    void PaintMark(double scale) override;
    void ExplosionMark() override;
    void LiftBurstParticles(int id) override;
    // --- ramp guides (ramp_guide_pass.cpp) ---
    void RampGuideScan(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) override;
    void RampGuidesBeginPass() override;
    void RampGuidesEndPass() override;
    void Vibrate() override;
    void BallVibrate(double amount) override;
    std::span<int> stateSlots() override;

    // --- overlays and buttons (course_buttons.cpp, restart_confirm.cpp, trip_overlays.cpp,
    // mod_icons.cpp, lift_guides.cpp, trajectory_heights.cpp) ---
    // A trip panel or the profile page lies over the course: the clock stands, the ball rests.
    bool OverlayShown() const { return abstractinfo || profile; }
    // The back control: the pause button in play, the shell's back button over a panel. True
    // when it acted (the frame's step then ends).
    bool CheckBackButton(const std::shared_ptr<rt::DisplayObject>& button);
    // Trips: the page's profile button over a panel opens the profile page.
    void CheckProfileButton();
    // The trip background shows a dark colour, where texts are drawn white.
    bool AbstractWhiteTextCheck() const;
    // In a sudden-death trip the restart button works only while the ball rests.
    void Roguelite_RestartButtonVis(bool on);
    // The restart confirmation's navigation: the cross first, then the tick.
    void MenuNavSetup();
    void AddLiftGuide(int id) override;
    void TrajectoryHeights(const HeightField& calc, rt::DisplayObject& zone, int floor, double height) override;
    bool restartbtnactive = true;
    std::shared_ptr<TripPanel> abstractinfo;
    std::shared_ptr<ProfileScreen> profile;
    // One icon per modifier type, made when first shown (trips).
    std::array<std::shared_ptr<rt::Clip>, ModType::total> mod{};

private:
    // The buttons of a play frame, before the aim; true when one of them ended the frame.
    bool PlayButtons();
    void OpenRestartConfirm();
    // The restart confirmation while it shows: it grows in, then its buttons or any release close it.
    void RestartConfirmStep();
    // A frame under a trip panel or the profile page.
    void OverlayStep();
    void CloseProfilePage();
    void TweenModIcons();
    void Identify(int id, int hole);
    void BuildCamera();
    void AnimationAdd(int id);
    void BuildGreens();
    void BuildBallObjects();
    void BuildMarkers();
    void BuildButtons();
    void StartGreen(bool restart, bool cont);
    void StartMusic();
    void ClearClock();
    void Ball_WaitingInModel();
    void Ball_PrimeForHoleStart(bool resetPower = true);
    void ShowArrow();
    // The trajectory markers the arrow placed ahead of the resting ball, drawn on the green.
    void TrajectoryDotsPosition();
    // The five drop kinds' sounds and clips before a hole is scored or the ball is held or lost.
    void PlayDrop(rt::DisplayObject* clip, double surfacez, int holetype);
    void ScoreHole(rt::DisplayObject* clip, double surfacez);
    void CourseEnd();
    // The flag's hole number and par tab, written when the hole number changes (FlagPole).
    void FlagTab();
    // The trips' paint the ball picks up and the marks it leaves (Ball_Effects).
    void TripPaint();
    // The candle's flame leans against the ball's motion and flickers (Ball_Display).
    void CandleFlame();
    bool ball_line_drawn_ = false;  // the propeller's line is drawn and must be cleared

    const ScreenContext context_;
    CourseParts parts_;
    const CourseKind* kind_ = nullptr;
};

}  // namespace nf
