// What the physics asks of the running course: the ball's clips, its play states and the course
// services a zone reaches. Holing, pickups and the trips' paint layer come with the parts of
// course play that own them; until then their hooks leave the course as it is.

#include <algorithm>
#include <string>

#include "core/pmanager.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "course/course.h"
#include "ext/ext.h"

namespace nf {

namespace {

rt::Clip* ClipAt(const rt::Container& holder, std::string_view path) {
    return dynamic_cast<rt::Clip*>(holder.find(path).get());
}

}  // namespace

double Course::widthCoordinate() const { return ShellState::screen.widthCoordinate; }

int Course::shellFrame() const { return ShellState::inc; }

void Course::ShowBallDrop(std::string_view label) {
    if (rt::Clip* drop = ClipAt(*ballobjects, "masked.balldrop")) {
        ModelToMaskedObject(*drop, ball.xp, ball.yp, ball.zp);
        drop->gotoAndPlay(label);
        drop->setVisible(true);
    }
}

void Course::Ballripple(int scale) {
    ++ballripple_inc;
    rt::Clip* ripple = ClipAt(*ballobjects, ballripple_inc % 2 == 0 ? "ballripple1" : "ballripple2");
    if (!ripple) return;
    ModelToMaskedObject(*ripple, ball.xp, ball.yp, ball.zp);
    ripple->setScaleX(scale);
    ripple->setScaleY(scale * 0.48);
    ripple->gotoAndPlay(3);
    playSound("Waterhit", SChan::gen, 0.2, 0, ball.ballspeakerpan, 2);
}

void Course::Ball_Vapourise(bool endRun, bool originRestart) {
    ShowBallDrop("vapour");
    playSound("vanish", SChan::gen, 0.2, 0, ball.ballspeakerpan);
    ball.Ball_Dead(*this, endRun, originRestart);
}

void Course::BallGlow(bool on) {
    if (rt::Clip* shown = ClipAt(*ballobjects, "masked.ball")) shown->gotoAndStop(on ? 30 : 1);
}

void Course::BallFlare() {
    if (rt::Clip* shown = ClipAt(*ballobjects, "masked.ball"))
        shown->gotoAndPlay("powerup" + std::to_string(std::clamp(power, 0, 4)));
}

void Course::SaveStates() {
    if (animcontrol) animcontrol->SaveStates(*this);
}

// The trips' controller knows the par of its holes; every trip hole is a par 1 until it exists.
int Course::tripHolePar() const { return 1; }

void Course::StoreCollected() {}

BallArt Course::ballArt() {
    BallArt art;
    const rt::Container& layer = *ballobjects;
    art.effect = ClipAt(layer, "masked.ball.effect");
    art.colour = layer.find("masked.ball.ballcolour").get();
    art.motionCopy = layer.find("masked.ballmo1").get();
    art.paintball1 = paintball[0].get();
    art.paintball2 = paintball[1].get();
    art.ball = ClipAt(layer, "masked.ball");
    art.zoolash = ClipAt(layer, "masked.zoolash");
    return art;
}

void Course::BallParticles(int type, int count, double scale, double spread) {
    auto* holder = dynamic_cast<rt::Container*>(ballobjects->find("masked").get());
    if (!holder) return;
    for (int i = 0; i < count; ++i) {
        const rt::Point at{xpball_3D + Set::BallShake(spread), ypball_3D + Set::BallShake(spread)};
        PManager::add(*holder, type, scale, at);
    }
}

void Course::PaintMark(double /*scale*/) {}

void Course::ExplosionMark() {}

void Course::LiftBurstParticles(int id) {
    if (!animcontrol) return;
    const std::string art = "lift0" + std::to_string(id);
    for (int i = 0; i < 30; ++i) animcontrol->PEmitArea(PType::inflate, art, "burstzone", 1.9);
}

void Course::Vibrate() { Ext::vib(); }

void Course::BallVibrate(double amount) { Set::BallVibrate(*this, amount); }

std::span<int> Course::stateSlots() {
    if (!animcontrol) return {};
    return animcontrol->g_state;
}

}  // namespace nf
