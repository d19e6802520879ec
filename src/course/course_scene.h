#pragma once
// The steps that dress the course's library clips as the course is built. Every named child is
// looked up here; a symbol or child the art lacks is traced and its step skipped, so a course
// with incomplete art still builds and plays.

#include <array>
#include <memory>
#include <string_view>

#include "course/course_parts.h"

namespace rt {
class Clip;
class Container;
class DisplayObject;
class Shape;
}  // namespace rt

namespace nf::scene {

// A new clip of the library symbol (an empty clip, traced, when it is missing).
std::shared_ptr<rt::Clip> MakeClip(std::string_view symbol);
// The object as a clip; an object of another kind is traced and stands in as an empty clip.
std::shared_ptr<rt::Clip> AsClip(std::shared_ptr<rt::DisplayObject> object, std::string_view symbol);
// The controller of that class name, made with the artwork; the plain controller (traced) when
// this build has no maker for the name.
std::unique_ptr<Course_ControlBase> MakeControl(const CourseMakers* makers, std::string_view name,
                                                std::shared_ptr<rt::Clip> artwork);
// The zone script of that class name; the plain base (traced) when this build has no maker.
std::unique_ptr<Course_ZonesBase> MakeZones(const CourseMakers* makers, std::string_view name);
// Moves `object` into `parent` at its origin.
void MoveTo(rt::DisplayObject& object, rt::Container& parent);

// The greens' border layer loses its key gate "fkey" from mov.borders and mov.temps.
void RemoveKeyGate(rt::Container& greens, std::string_view layer);

// The ball layer's children parked off screen and stopped where the course expects them, with the
// situation mask `amask` in `ballmask`; returns the line drawing inserted at its back.
std::shared_ptr<rt::Shape> PrepareBallObjects(rt::Clip& ballobjects, const std::shared_ptr<rt::Clip>& amask);
// The trips' three paint covers on the ball, its blur copy and its drop clip.
std::array<std::shared_ptr<rt::Clip>, 3> AddPaintballs(rt::Clip& ballobjects);
// `masked` is masked by `ballmask`, which is hidden.
void MaskBall(rt::Clip& ballobjects);
// Shows or hides the ball's clips (the drop clip the other way round).
void BallVisibility(rt::Clip& ballobjects, rt::DisplayObject* silhouette, bool show);

// The hole flag, hidden, its par sign written in the current language.
void PrepareFlag(rt::Clip& flag, double screenRange, bool wideTab);
// The ball locator, its sign reading stroke or energy.
void PrepareLocator(rt::Clip& locator, double screenRange, bool relic, bool japanese);
// The drag notice, hidden, with its two lines written.
void PrepareDragNotice(rt::Clip& notice, double screenRange);

}  // namespace nf::scene
