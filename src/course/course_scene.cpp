/*
 * Looks up children of the course's library clips by dotted path and puts them in their starting
 * state: stopped on a frame, moved out of view, hidden, scaled or given their text. The private
 * helpers return null or do nothing when a lookup fails, so one absent child does not stop the
 * steps after it. The makers of controllers and zone scripts fall back to plain base objects
 * instead. PrepareBallObjects() sets both the position and the visibility of the ball's clips,
 * while BallVisibility() changes only visibility and leaves a parked clip parked.
 */
#include "course/course_scene.h"

#include <string>

#include "core/loc.h"
#include "coursecode/course_zones_base.h"
#include "core/set.h"
#include "runtime/art/art_library.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/clip.h"
#include "runtime/scene/container.h"
#include "runtime/scene/trace.h"
#include "runtime/text/text_field.h"

namespace nf::scene {

namespace {

// Where the course parks clips it shows only later.
constexpr double kParked = -3000;

// The named descendant (a dotted path), traced when missing.
std::shared_ptr<rt::DisplayObject> Part(const rt::Container& holder, std::string_view path) {
    auto found = holder.find(path);
    if (!found) rt::trace("course art: " + holder.className() + " has no " + std::string(path));
    return found;
}

std::shared_ptr<rt::Clip> ClipPart(const rt::Container& holder, std::string_view path) {
    auto found = Part(holder, path);
    auto clip = std::dynamic_pointer_cast<rt::Clip>(found);
    // Part() has already traced a missing child, so this message is kept for one that exists but
    // is of another kind; each failure is reported once.
    if (found && !clip) rt::trace("course art: " + holder.className() + "." + std::string(path) + " is not a clip");
    return clip;
}

void Hide(const rt::Container& holder, std::string_view path) {
    if (auto part = Part(holder, path)) part->setVisible(false);
}

// Changes y only, so x keeps the value from the art. With `hidden` false the part stays visible
// and needs only a new position to be seen. A null part is ignored, which lets callers pass the
// result of Part() directly.
void Park(const std::shared_ptr<rt::DisplayObject>& part, bool hidden) {
    if (!part) return;
    part->setY(kParked);
    if (hidden) part->setVisible(false);
}

void StopOnLast(const rt::Container& holder, std::string_view path) {
    if (auto clip = ClipPart(holder, path)) clip->gotoAndStop(clip->totalFrames());
}

// The raw pointer does not keep the field alive, so it may be used only while the display tree
// still holds the child. A child that is not a text field gives null without a trace.
rt::TextField* Field(const rt::Container& holder, std::string_view path) {
    return dynamic_cast<rt::TextField*>(Part(holder, path).get());
}

}  // namespace

std::shared_ptr<rt::Clip> MakeClip(std::string_view symbol) { return rt::ArtLibrary::shared().createClip(symbol); }

std::shared_ptr<rt::Clip> AsClip(std::shared_ptr<rt::DisplayObject> object, std::string_view symbol) {
    if (auto clip = std::dynamic_pointer_cast<rt::Clip>(object)) return clip;
    rt::trace("course art: " + std::string(symbol) + " is not a clip");
    auto stand_in = std::make_shared<rt::Clip>();
    if (object && object->parent()) {
        rt::Container& layer = *object->parent();
        stand_in->setMatrix(object->matrix());
        layer.addChildAt(stand_in, layer.childIndex(*object));
        layer.removeChild(*object);
    }
    return stand_in;
}

std::unique_ptr<Course_ControlBase> MakeControl(const CourseMakers* makers, std::string_view name,
                                                std::shared_ptr<rt::Clip> artwork) {
    if (makers) {
        // A name registered with an empty maker counts as not registered. The artwork is handed
        // over only on this path; the plain controller below is made without it.
        if (const auto found = makers->controls.find(name); found != makers->controls.end() && found->second)
            return found->second(std::move(artwork));
    }
    rt::trace("course: no " + std::string(name) + " in this build yet; the artwork stands still");
    return std::make_unique<Course_ControlBase>();
}

std::unique_ptr<Course_ZonesBase> MakeZones(const CourseMakers* makers, std::string_view name) {
    if (makers) {
        if (const auto found = makers->zones.find(name); found != makers->zones.end() && found->second) {
            // A maker that returns null also falls through to the plain base, so the caller gets a
            // script object in every case.
            if (auto script = found->second()) return script;
        }
    }
    rt::trace("course: no " + std::string(name) + " in this build yet; the zones only carry floors and lifts");
    return std::make_unique<Course_ZonesBase>();
}

void MoveTo(rt::DisplayObject& object, rt::Container& parent) {
    parent.addChild(object.ptr());
    // The old position was relative to the former parent, so it is cleared after the move. Scale
    // and rotation are left as they were.
    object.setPosition(0, 0);
}

// The two holders are handled independently. For the layer "l1" the paths are "l1.mov.borders" and
// "l1.mov.temps", and a failed lookup of the first does not stop the gate in the second from being
// removed.
void RemoveKeyGate(rt::Container& greens, std::string_view layer) {
    for (const char* part : {".mov.borders", ".mov.temps"}) {
        const std::string path = std::string(layer) + part;
        const auto holder = std::dynamic_pointer_cast<rt::Container>(Part(greens, path));
        if (!holder) continue;
        if (const auto key = holder->childByName("fkey"))
            holder->removeChild(*key);
        else
            rt::trace("course art: " + greens.className() + "." + path + " has no fkey");
    }
}

std::shared_ptr<rt::Shape> PrepareBallObjects(rt::Clip& ballobjects, const std::shared_ptr<rt::Clip>& amask) {
    StopOnLast(ballobjects, "ballripple1");
    StopOnLast(ballobjects, "ballripple2");
    StopOnLast(ballobjects, "holeray");
    if (auto drop = ClipPart(ballobjects, "masked.balldrop")) {
        // The drop clip is put on its "inhole" label before it is parked and hidden;
        // BallVisibility() shows it when the ball itself is hidden.
        drop->gotoAndStop("inhole");
        Park(drop, true);
    }
    StopOnLast(ballobjects, "masked.zoolash.hand");
    for (const char* ball : {"masked.ball", "masked.ballmo1"}) {
        if (auto clip = ClipPart(ballobjects, ball)) {
            // The ball and its blur copy are parked but not hidden, unlike the drop clip, shadow,
            // flare and ring.
            Park(clip, false);
            Hide(*clip, "effect");
        }
    }
    Park(Part(ballobjects, "masked.shadow"), true);
    if (auto holder = std::dynamic_pointer_cast<rt::Container>(Part(ballobjects, "ballmask")); holder && amask) {
        holder->addChild(amask);
        amask->setScale(0.5);
        amask->gotoAndStop(1);
    }
    Park(Part(ballobjects, "flare"), true);
    if (auto ring = Part(ballobjects, "wring")) {
        Park(ring, true);
        ring->setAlpha(0.4);
    }
    Hide(ballobjects, "ballobscure");
    Hide(ballobjects, "masked.colourcheck");
    Hide(ballobjects, "altitude_point");
    auto line = std::make_shared<rt::Shape>();
    line->setName("ball_line");
    // Index 0 puts the line behind the children already in the layer. The caller gets the empty
    // shape to draw into.
    ballobjects.addChildAt(line, 0);
    return line;
}

std::array<std::shared_ptr<rt::Clip>, 3> AddPaintballs(rt::Clip& ballobjects) {
    std::array<std::shared_ptr<rt::Clip>, 3> paint{};
    const char* holders[] = {"masked.ball", "masked.ballmo1", "masked.balldrop.ball"};
    // The order of the holders fixes what each returned index means: 0 is the ball, 1 its blur
    // copy, 2 the ball inside the drop clip. Only the first two are scaled to 0.343. A cover whose
    // holder is missing is still made and returned, just not attached, so the caller can use all
    // three entries without checks.
    for (std::size_t i = 0; i < paint.size(); ++i) {
        paint[i] = MakeClip("Paintball");
        paint[i]->setName("paintball" + std::to_string(i + 1));
        if (i < 2) paint[i]->setScale(0.343);
        paint[i]->setAlpha(0);
        if (auto holder = std::dynamic_pointer_cast<rt::Container>(Part(ballobjects, holders[i])))
            holder->addChild(paint[i]);
    }
    return paint;
}

void MaskBall(rt::Clip& ballobjects) {
    const auto masked = Part(ballobjects, "masked");
    const auto mask = Part(ballobjects, "ballmask");
    // Both parts are needed; if either is missing, neither is touched and the ball layer is drawn
    // unmasked.
    if (!masked || !mask) return;
    masked->setMask(mask);
    mask->setVisible(false);
}

void BallVisibility(rt::Clip& ballobjects, rt::DisplayObject* silhouette, bool show) {
    for (const char* part : {"masked.ball", "masked.ballmo1", "masked.shadow", "flare", "wring"}) {
        if (auto clip = Part(ballobjects, part)) clip->setVisible(show);
    }
    if (silhouette) silhouette->setVisible(show);
    if (auto drop = Part(ballobjects, "masked.balldrop")) drop->setVisible(!show);
}

void PrepareFlag(rt::Clip& flag, double screenRange, bool wideTab) {
    const auto tab = ClipPart(flag, "flag.flagpoletab");
    if (tab) {
        // The frame is chosen before the sign and number are looked up, so the ones written and
        // placed are those on that frame.
        if (wideTab) tab->gotoAndStop(2);
        if (rt::TextField* sign = Field(*tab, "parsign")) {
            // The number's x is worked out from the sign's width, so the sign must size itself to
            // its text and be written first. A sign at x 10 that comes out 50 wide puts the number
            // at 10 + 50 + 4 = 64, whatever the language.
            sign->setAutoSize(rt::TextField::AutoSize::Left);
            Set::TextBox(sign, Loc::str("l_holepar"), 0x333333, 4);
            if (auto num = Part(*tab, "parnum")) num->setX(sign->x() + sign->width() + 4);
        }
        // Stays hidden until FlagTab() writes a hole number and shows the tab outside relic mode.
        tab->setVisible(false);
    }
    // The number is written when the hole's differs from the shown one: start from none, so the
    // first hole writes its number and par tab whatever the art shows.
    if (rt::TextField* num = Field(flag, "flag.num")) num->setText("");
    flag.setVisible(false);
    flag.setScale(2);
    // The banner sits inside the flag, so the two scales multiply: a screenRange of 0.5 gives the
    // banner 1.4, and 2.8 together with the flag's 2.
    if (auto banner = Part(flag, "flag")) banner->setScale(1 + 0.8 * screenRange);
}

void PrepareLocator(rt::Clip& locator, double screenRange, bool relic, bool japanese) {
    locator.setScale(2 + 1.6 * screenRange);
    rt::TextField* sign = Field(locator, "stroketab.strokesign");
    if (!sign) return;
    if (relic && japanese) {
        sign->setPosition(-20, -73);
        sign->setScale(0.8);
    }
    Set::TextBox(sign, Loc::str(relic ? "l_energy" : "l_stroke"), Set::defaultTextColour, 4);
}

void PrepareDragNotice(rt::Clip& notice, double screenRange) {
    const double target = 0.8 + 0.8 * screenRange;
    // The resting scale is also stored on the clip as a field, so it can be read back after the
    // clip's own scale has changed. A screenRange of 0.5 gives 1.2.
    notice.setField("sctarg", target);
    if (rt::TextField* title = Field(notice, "title")) {
        Set::TextBox(title, Loc::str("l_edgenotice1"), Set::defaultTextColour, 2);
        Set::WidthLimitAdaptText(title, 385);
    }
    if (rt::TextField* desc = Field(notice, "desc")) {
        Set::TextBox(desc, Loc::str("l_edgenotice2"), Set::defaultTextColour, 2);
        Set::WidthLimitAdaptText(desc, 448);
    }
    notice.setScale(target);
    notice.setVisible(false);
}

}  // namespace nf::scene
