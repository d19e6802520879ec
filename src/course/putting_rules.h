#pragma once
// The rules of a putt that hold whatever the input: when a release fires, how much a big ball's
// putt is softened, and how near the pointer must be to take the ball.

namespace nf {

struct PuttRelease {
    bool arrowVisible = false;
    bool aiming = false;
    double arrowLength = 0;  // the arrow's target length
    double courseTime = 0;   // ms
    double aimStart = 0;     // ms
};

// A release fires an arrow that is shown, longer than the shortest that counts, of an aim begun
// more than 100 ms of course time ago.
bool PuttFires(const PuttRelease& release);
// The putt's forces are divided by this: bigger balls are softened, smaller ones not strengthened.
double PuttForceDivisor(double size);
// The pointer takes the ball within this many screen units of it.
int HoverRadius(double size);

}  // namespace nf
