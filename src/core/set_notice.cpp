// Notice dots, relic touches and the profile page's opening size.
#include "core/get.h"
#include "core/global_record.h"
#include "core/pmanager.h"
#include "core/set.h"
#include "core/sfx.h"
#include "core/shell_state.h"
#include "core/snd_preset.h"
#include "enums/menus.h"
#include "enums/particles.h"
#include "enums/platform.h"
#include "runtime/scene/clip.h"

namespace nf {
namespace {

std::shared_ptr<rt::Clip> NoticeDot(const rt::Container& holder) { return holder.childAs<rt::Clip>("notify"); }

constexpr int kPopParticles = 10;

// A burst of pops in the overlay layer over the dot.
void NoticePop(const rt::DisplayObject& dot, double scale) {
    const auto overlay = ShellState::overlay.lock();
    if (!overlay) return;
    const rt::Point at = overlay->globalToLocal(dot.localToGlobal({0, 0}));
    for (int i = 0; i < kPopParticles; ++i) PManager::add(*overlay, PType::noticepop, scale, at);
}

}  // namespace

void Set::DotFrame(rt::Container& holder, int frame) {
    if (const auto dot = NoticeDot(holder)) {
        dot->setVisible(true);
        dot->gotoAndStop(frame);
    }
}

void Set::NoticeFlag(rt::Container& holder, std::string_view key, int value) {
    const double s = 0.6 + 0.8 * ShellState::screenRange;
    const auto dot = NoticeDot(holder);
    // Clearing a single piece of news pops the dot; clearing a count of several does not.
    if (value == 0 && !key.empty() && GlobalRecord::real(key) == 1) {
        SFX::playSound("snd_mouthpop", SChan::gen, 0.3, 0, 0);
        if (dot) NoticePop(*dot, s);
    }
    if (!key.empty() && value != -1) {
        GlobalRecord::set("nf_fresh", 0);
        GlobalRecord::set(key, value);
    }
    const int n = value != -1 ? value : !key.empty() ? GlobalRecord::integer(key) : 0;
    if (!dot) return;
    if (n == 0) {
        if (dot->currentFrame() == Dot::newdot || dot->currentFrame() == Dot::locked) dot->setVisible(false);
    } else {
        dot->setVisible(true);
        dot->gotoAndStop(Dot::newdot);
        if (const auto num = dot->childAs<rt::Clip>("num")) num->gotoAndStop(n + 1);
    }
    // The same size on screen whatever the holder's scale.
    dot->setScale(s / Get::globalScale(*dot));
}

void Set::RelicTouch(int relic, rt::Container& holder) {
    SndPreset::SpeciesNoise(relic);
    if (const auto clip = holder.childAs<rt::Clip>("relic")) clip->gotoAndPlay(2);
}

void Set::SizeProfilePage(rt::DisplayObject& page) {
    const double target = 1.55 + 0.65 * ShellState::screenRange;
    page.setField("sctarg", target);
    page.setField("yptarg", -165 * target);
    page.setScale(target * 0.85);
    page.setY(-165 * target * 0.85);
}

void Set::ProfilePageOpened() {
    if (ShellState::analyticsEvent) ShellState::analyticsEvent("InGame:Profile");
}

}  // namespace nf
