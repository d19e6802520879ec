/*
 * Builds a course's scene and control objects in one pass, refreshes its greens when the hole
 * changes, and tears the course down. The constructor resolves the id into a kind and a table row,
 * then runs the build steps from back to front, and only then starts play. The steps hand work to
 * each other through the shared clip members, so a step may use only what an earlier one made. A
 * null `kind_` marks a course that was not built, and teardown tests it before touching the scene.
 */
#include "course/course.h"

#include <cmath>
#include <string>

#include "core/data.h"
#include "core/global_record.h"
#include "core/loc.h"
#include "core/message.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "course/ball_log.h"
#include "course/course_scene.h"
#include "enums/courses.h"
#include "enums/menus.h"
#include "enums/platform.h"
#include "physics/ball_physics.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/trace.h"
#include "runtime/text/text_field.h"
#include "scores/result_manager.h"
#include "shell/shell.h"

namespace nf {

// The order of the steps is fixed by what they use: the artwork goes into the camera, the greens
// slide in beneath the artwork, the ball's clips need the artwork and its mask, the markers go
// into the ball's clips and the floors, and the buttons go into the layer the markers step makes.
Course::Course(const ScreenContext& context, const CourseParts& parts, int id, int hole, bool restart,
               bool cont)
    : context_(context), parts_(parts) {
    setName("course");
    Identify(id, hole);
    if (!kind_) {
        rt::trace("course " + std::to_string(id) + ": no such course");
        return;
    }
    GlobalRecord::set("atmenu", false);
    context_.shell.SettingsRefreshSelectors();
    context_.shell.BackButtonHide();
    Data::NewNavMapPrep(Mnav::play, 0);
    // Integer division gives two neighbouring ids one tint: 6 and 7 both ask for 3.
    Tintfunction = Get::tintfunction(courseID / 2);

    // Added before the camera, so it lies behind everything else.
    if (abstractmode) {
        abstractBG = scene::MakeClip("AbstractBG");
        abstractBG->setName("abstractBG");
        addChild(abstractBG);
        abstractBG->gotoAndStop(1);
    }
    BuildCamera();
    AnimationAdd(courseID);
    // LoopsOff does not touch this channel, so a loop left on it would otherwise play on under the
    // new course.
    SFX::stopSound(SChan::envloop);
    BuildGreens();
    BuildBallObjects();
    BuildMarkers();
    BuildButtons();

    Ball_Visibility(false);
    ResetLifts();
    ClearClock();
    fallbackwait = 2200;
    // Needs the clip BuildMarkers made, and must exist before play starts.
    results = std::make_unique<ResultManager>(results3D);
    StartGreen(restart, cont);
    SkinUpdate();

    // Pause and restart show only when a mouse is in use; the tip button depends on waiting tips
    // instead.
    const bool buttons = showUIbuttons && Data::mouseInUse;
    pausebutton->setVisible(buttons);
    restartbutton->setVisible(buttons);
    tipbutton->setVisible(showUIbuttons && !context_.shell.MessageOverlay().tipstack.empty());
    // Null outside relic courses.
    if (core) core->setVisible(showUIbuttons);
}

Course::~Course() = default;

// A course needs both a kind and a table row; lacking either, `kind_` ends null. The id, hole and
// save record are set even then, so CourseID() still answers for a course that was not built.
void Course::Identify(int id, int hole) {
    kind_ = KindOf(id);
    const CourseTable* table = Data::Course(id);
    if (!table) kind_ = nullptr;
    courseID = id;
    starthole = hole;
    coursesave = CourseRecord(id);
    // Past this point `table` cannot be null, as a missing row has cleared `kind_`.
    if (!kind_) return;
    relicmode = table->type == CType::relicmode;
    holeTot = table->holetot;
    // Relies on the enum's order: the trips are the ids from geometry upwards.
    abstractmode = courseID >= CName::geometry;
    green_zoom = 2;
    const double radians = Get::rangle(green_angle);
    angcos = std::cos(radians);
    angsin = std::sin(radians);
    // The opposite turn: mangcos equals angcos, and mangsin is angsin negated.
    mangcos = std::cos(-radians);
    mangsin = std::sin(-radians);
}

void Course::BuildCamera() {
    camera = std::make_shared<rt::Container>();
    camera->setName("camera");
    camera->setScale(camzoom);
    addChild(camera);
    // Phones zoom furthest in; tablets and desktops show more of the green.
    if (ShellState::platform >= Platforms::iPhone) {
        // The test is by order, not equality, so the iPad and desktop values must stay below
        // iPhone in the enum to reach their own limits.
        camzoom_min = 1.2;
        camzoom_max = 2.4;
    } else if (ShellState::platform == Platforms::iPad) {
        camzoom_min = 1;
        camzoom_max = 1.7;
    } else {
        camzoom_min = 1;
        camzoom_max = 1.5;
    }
}

// The id must have a kind, since the lookup is dereferenced unchecked. An earlier artwork is taken
// off its parent first, so two never show together.
void Course::AnimationAdd(int id) {
    if (animation) {
        if (rt::Container* parent = animation->parent()) parent->removeChild(*animation);
    }
    const CourseKind& kind = *KindOf(id);
    animation = scene::MakeClip(kind.artwork);
    animation->setName("animation");
    animcontrol = scene::MakeControl(parts_.makers, kind.control, animation);
    amask = scene::MakeClip(kind.mask);
    amask->setName("amask");
    // Only the artwork joins the camera here; the mask is handed on when the ball's clips are
    // prepared.
    camera->addChild(animation);
}

// Makes the same greens symbol twice: `floors` stays hidden for hit tests, `visgreens` is what the
// player sees.
void Course::BuildGreens() {
    collision_zone = scene::MakeZones(parts_.makers, kind_->zones);
    floors = scene::MakeClip(kind_->greens);
    floors->setName("floors");
    visgreens = scene::MakeClip(kind_->greens);
    visgreens->setName("visgreens");
    if (abstractmode) {
        // The trips' key gates are not played: both instances lose them.
        for (const auto& greens : {floors, visgreens}) {
            for (const char* layer : {"l4b", "l5b"}) scene::RemoveKeyGate(*greens, layer);
        }
    } else {
        FillHoleTable(kind_->location, holes);
    }
    // The physics tests the ball's hit-test point (GlobalX, GlobalY: stage units, the screen centre
    // at half the screen) in the course's own space, so the hidden floors stand at that centre.
    floors->setScale(vector_res);
    floors->setPosition(GlobalX(0), GlobalY(0));
    floors->setVisible(false);
    addChild(floors);
    Set::CacheAsB(*visgreens);
    // Indexes 0 and 1 put the greens and then the guides beneath the artwork already in the
    // camera; appending them would cover it.
    camera->addChildAt(visgreens, 0);
    floorBitmaps.clear();
    rampguides = std::make_shared<rt::Container>();
    rampguides->setName("rampguides");
    Set::CacheAsB(*rampguides);
    camera->addChildAt(rampguides, 1);
    guides = std::make_unique<RampGuides>(*rampguides);
}

void Course::BuildBallObjects() {
    ballobjects = scene::MakeClip("BallObjects");
    ballobjects->setName("ballobjects");
    ball_line = scene::PrepareBallObjects(*ballobjects, amask);
    camera->addChild(ballobjects);
    if (abstractmode) paintball = scene::AddPaintballs(*ballobjects);
    scene::MaskBall(*ballobjects);
    // Every story hole has its artwork and the trips always do, so the ball's layer lives in the
    // artwork from the start.
    if (auto front = animation->childAs<rt::Container>("ballfront"))
        scene::MoveTo(*ballobjects, *front);
    else
        rt::trace(std::string(kind_->artwork) + ": no ballfront; the ball stays in the camera");
    colcont = std::make_shared<rt::Container>();
    colcont->setName("colcont");
    camera->addChild(colcont);
    if (relicmode) {
        std::array<bool, Collectables::total> taken{};
        // Any nonzero saved state counts as already taken.
        for (int i = 0; i < Collectables::total; ++i) taken[static_cast<size_t>(i)] = coursesave.entry("colstate", i) != 0;
        cols = std::make_unique<Collectables>(taken);
        cols->MakeSprites(*colcont);
    }
}

void Course::BuildMarkers() {
    uicont = std::make_shared<rt::Container>();
    uicont->setName("UIcont");
    addChild(uicont);
    const double range = ShellState::screenRange;

    fingernotice = scene::MakeClip("Fingernotice");
    fingernotice->setName("fingernotice");
    fingernotice->setScale(2);
    // Grows with the screen range: 0.5 gives 1.4 + 0.55 = 1.95.
    fingernotice->setField("sctarg", 1.4 + 1.1 * range);
    fingernotice->setVisible(false);
    uicont->addChild(fingernotice);

    holeflag = scene::MakeClip("FlagUp");
    holeflag->setName("holeflag");
    scene::PrepareFlag(*holeflag, range, Data::currentstrings == Lang::zhhant);
    uicont->addChild(holeflag);

    ballLocator = scene::MakeClip("BallLocator");
    ballLocator->setName("ballLocator");
    scene::PrepareLocator(*ballLocator, range, relicmode, Data::currentstrings == Lang::ja);
    uicont->addChild(ballLocator);

    results3D = scene::MakeClip("HoleResult");
    results3D->setName("results3D");
    results3D->setScale(2);
    uicont->addChild(results3D);

    trajectory = std::make_shared<rt::Container>();
    trajectory->setName("trajectory");
    trajectory->setVisible(false);
    // Index 0 keeps the dots behind the ball's other clips.
    ballobjects->addChildAt(trajectory, 0);
    for (int i = 0; i < trajtot; ++i) {
        auto& m = marker[static_cast<std::size_t>(i)];
        m = scene::MakeClip("TrajMarker");
        m->setName("marker" + std::to_string(i));
        m->setScale(0.2);
        // Fades the markers with distance: the first gets 0.8, the last (1 - 0.56) * 0.8 = 0.352.
        // Dividing by 5.0 matters, as integer division would give all five the same alpha.
        m->setAlpha((1 - i / 5.0 * 0.7) * 0.8);
        trajectory->addChild(m);
    }

    controlarrow = std::make_shared<ControlArrow>();
    controlarrow->setScale(2);
    controlarrow->setVisible(false);
    camera->addChild(controlarrow);

    dragpoint = scene::MakeClip("DragPoint");
    dragpoint->setName("dragpoint");
    dragpoint->setVisible(false);
    dragpoint->setAlpha(0.6);
    uicont->addChild(dragpoint);
    dragnotice = scene::MakeClip("DragNotice");
    dragnotice->setName("dragnotice");
    scene::PrepareDragNotice(*dragnotice, range);
    uicont->addChild(dragnotice);

    ballmodel = scene::MakeClip("BallModel");
    ballmodel->setName("ballmodel");
    // As a child of the hidden floors it shares their coordinates and is never drawn itself.
    floors->addChild(ballmodel);
}

void Course::BuildButtons() {
    Shell& shell = context_.shell;
    const auto button = [&](rt::Container& layer, std::string_view symbol, std::string name, int sidex,
                            double offsetx) {
        auto clip = scene::AsClip(shell.UIAdd(layer, symbol, sidex, -1, offsetx, 80), symbol);
        clip->setName(std::move(name));
        return clip;
    };
    pausebutton = button(*uicont, "BackToMenuButton", "pausebutton", -1, 80);
    // Pause, tip and restart share one symbol and differ only by frame: 3, 5 and 4.
    pausebutton->gotoAndStop(3);
    tipfill = button(*uicont, "Tipfill", "tipfill", -1, 200);
    tipfill->setVisible(false);
    ShellState::tipfill = tipfill;
    tipbutton = button(*uicont, "BackToMenuButton", "tipbutton", -1, 200);
    tipbutton->gotoAndStop(5);
    restartbutton = button(*uicont, "BackToMenuButton", "restartbutton", 1, -80);
    restartbutton->gotoAndStop(4);
    if (relicmode) {
        // With a mouse the restart button shows at -80, so the core moves in to -210; otherwise
        // that button is hidden and the core takes its place.
        core = button(*uicont, "CoreSample", "core", 1, Data::mouseInUse ? -210 : -80);
        // Multiplies the scale the clip already has rather than replacing it.
        core->setScale(core->scaleX() * 0.9);
        if (auto fork = core->childByName("fork")) fork->setVisible(false);
    }
    if (abstractmode) {
        // The trip buttons go on the course itself, after the UI layer, so they lie over it.
        settingsbutton = button(*this, "SettingsButton", "settingsbutton", -1, 180);
        settingsbutton->setVisible(false);
        profilebutton = button(*this, "ProfileButton", "profilebutton", -1, 270);
        profilebutton->gotoAndStop(1);
        Set::NoticeFlag(*profilebutton, "nf_profile");
        profilebutton->setVisible(false);
        Modcont = std::make_shared<rt::Container>();
        Modcont->setName("Modcont");
        addChild(Modcont);
        ModUICheck(-1);
    }

    readout = rt::ArtLibrary::shared().create("Readout");
    readout->setName("readout");
    if (auto field = std::dynamic_pointer_cast<rt::TextField>(readout)) field->setText("READOUT");
    readout->setPosition(-900, 510);
    readout->setScale(0.4);
    readout->setVisible(false);
    addChild(readout);

    ballobscure = scene::MakeClip("Ball_obscure");
    ballobscure->setName("ballobscure");
    // Parked far up and fully transparent until it is needed.
    ballobscure->setY(-3000);
    ballobscure->setAlpha(0);
    camera->addChild(ballobscure);
}

void Course::ClearClock() { sessionFrame = 0; }

// Both greens take the hole's frame before the visible one is placed and the pickups are looked up
// on the floors. Only the visible green is baked into images.
void Course::UpdateFloorFrames() {
    GoToHoleFrame(*floors);
    GoToHoleFrame(*visgreens, true);
    VisGreenUpdateAll();
    // Shrinks as the green zooms in: zoom 2 gives scale 1, zoom 4 gives 0.5.
    if (amask) amask->setScale(2 / green_zoom);
    if (relicmode) {
        GetFloorCols();
        PositionCols();
    }
    HoleGuideVisibility();
}

// Null for a course that was not built, and after PrepareForRemoval.
std::shared_ptr<rt::Container> Course::Artwork() const { return animation; }

// An unbuilt course has nothing to save or stop and goes straight to the shell. A built one saves
// while its scene is still whole, before the artwork goes.
void Course::PrepareForRemoval() {
    if (kind_) {
        ConfirmRestartHide();
        SaveGameStateBeforeClose();
        if (animation) {
            if (rt::Container* parent = animation->parent()) parent->removeChild(*animation);
            animation.reset();
        }
        LoopsOff();
    }
    // Stays last: no member is used after it, so the shell is free to let go of the course during
    // the call.
    context_.shell.CourseRemove();
}

void Course::LoopsOff() {
    for (int channel : {SChan::surfaceloop1, SChan::surfaceloop2, SChan::surfaceloop3, SChan::long_, SChan::long2,
                        SChan::extloop, SChan::balleffect, SChan::phaseloop1, SChan::phaseloop2, SChan::extloop2})
        SFX::stopSound(channel);
}

}  // namespace nf
