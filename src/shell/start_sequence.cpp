// The frame-counted way from the first frame to the first screen: the first splash, the studio
// splash, then the title logo, which starts the platform and waits for its profile to open the
// start gate.

#include <algorithm>

#include "core/data.h"
#include "core/fps_demo.h"
#include "core/save_data.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "core/sfx.h"
#include "enums/platform.h"
#include "ext/ext.h"
#include "runtime/app/services.h"
#include "runtime/art/art_library.h"
#include "runtime/scene/clip.h"
#include "shell/keys.h"
#include "shell/main.h"

namespace nf {

namespace {

void RemoveFromParent(std::shared_ptr<rt::DisplayObject>& clip) {
    if (!clip) return;
    if (rt::Container* parent = clip->parent()) parent->removeChild(*clip);
    clip.reset();
}

}  // namespace

bool Main::SkipInput() const {
    return mouseb == -1 || Data::mnav_a == 1 || Keys::inst().key[Kcode::space] == 1;
}

void Main::LoadSeq() {
    const bool skip = SkipInput();
    if (splash1) {
        if (loadinc > kSplash1FadeAfter) {
            // Thirty equal steps end on exactly 0, not on a rounding crumb above it.
            const double a = splash1->alpha() - 1.0 / 30;
            splash1->setAlpha(a < 1e-9 ? 0 : a);
        }
        if (splash1->alpha() <= 0 || (skip && loadinc > kSkipAfter)) {
            RemoveFromParent(splash1);
            splash2 = rt::ArtLibrary::shared().create("Devsplash");
            splash2->setField("sctarg", 1.0);
            splash2->setScale(1.5);
            splash2->setAlpha(0);
            visualmaster->addChild(splash2);
            loadinc = 0;
        }
    } else if (splash2) {
        splash2->setAlpha(std::min(1.0, splash2->alpha() + 0.07));
        Set::TweenMov(*splash2, 0.1);
        if (loadinc > kSplash2Frames || (skip && loadinc > kSkipAfter)) {
            RemoveFromParent(splash2);
            logoanim->setVisible(true);
            logoanim->gotoAndPlay(2);
            if (auto spinner = logoanim->childByName("spinner")) spinner->setVisible(false);
            sky->setVisible(true);
            SFX::playSound("snd_Tmbl_LOGO", SChan::long2, 1, 0);
            loadinc = 0;
        }
    } else if (logoanim && logoanim->visible()) {
        if (loadinc == kPlatformStartFrame || skip) {
            if (auto spinner = logoanim->childByName("spinner")) spinner->setVisible(true);
            Ext::Setup_OB();
            skipwhenready = true;
        }
        if (gateway && (loadinc > kLogoFrames || (loadinc > kSkipAfter && skipwhenready))) {
            RemoveAllSplashes();
            if (skip) SFX::stopSound(SChan::long2);
            SaveData::CreateSaveObjects();
            Restart(-1, true);
        }
    }
    ++loadinc;
}

void Main::RemoveAllSplashes() {
    if (!loadseq) return;
    // The release that skipped is not seen by the first screen.
    mouseb = 0;
    RemoveFromParent(splash1);
    RemoveFromParent(splash2);
    if (logoanim) {
        if (rt::Container* parent = logoanim->parent()) parent->removeChild(*logoanim);
        logoanim.reset();
    }
    backtomenubutton = UIAdd(*toplayer, "ExitButton", -1, -1, 80, 80, 0);
    backtomenubutton->setVisible(false);
    if (ShellState::testmode) {
        fpsDemo = std::make_shared<FPSDemo>(services_->clock);
        UIPosition(*toplayer, *fpsDemo, -1, -1, 5, 5);
        toplayer->addChild(fpsDemo);
    }
}

}  // namespace nf
