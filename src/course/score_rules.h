#pragma once
// The figures of a scored hole, whatever the course shows of them.

#include <array>

#include "enums/collections.h"

namespace nf {

// No hole scores as if played in fewer than par - 3 strokes.
int StrokeFloor(int strokes, int par);
// A par course's hole: 7000 at par, 1000 more per stroke under, never below 1000.
int ParHolePoints(int strokes, int par);
// A trip hole: 2000 at par, 200 less per stroke over, never below 200; then each modifier that
// is on raises it by its share, the fraction cut at every step.
int TripHolePoints(int strokes, int par, const std::array<bool, ModType::total>& mods);
// The figure a story run posts: its points minus its seconds, plus one, cut.
int StoryLeaderboardScore(double pointstotal, double times);

}  // namespace nf
