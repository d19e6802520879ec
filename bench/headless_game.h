#pragma once
// The game the programs run (its courses with their machinery, zone scripts and scenery clips),
// past its start gate on headless services as the headless runner has them, shared by the course
// benchmarks so that each measures a course on the same game.

#include <memory>
#include <string_view>

#include "runtime/app/clock.h"
#include "runtime/app/frame_step.h"
#include "runtime/app/headless_window.h"
#include "runtime/app/service_set.h"
#include "runtime/host/host.h"
#include "runtime/scene/stage.h"
#include "runtime/scene/trace.h"
#include "runtime/sound/sound.h"
#include "runtime/store/local_store.h"
#include "shell/game_entry.h"
#include "shell/main.h"

namespace bench {

struct HeadlessGame {
    std::unique_ptr<rt::StoreService> stores = rt::makeMemoryStores();
    rt::Stage stage;
    rt::HeadlessWindow window{{2436, 1125}};
    std::unique_ptr<rt::Host> host = rt::makeHeadlessHost(2436, 1125, {"default", "", "en-GB"});
    rt::FrameClock clock;
    rt::ServiceSet set{stage, *stores, *host, window, clock, 1, rt::makeHeadlessSound};
    std::unique_ptr<rt::Game> game = nf::makeGame();
    nf::Main& main = static_cast<nf::Main&>(*game);
    int frame = 0;

    HeadlessGame() {
        rt::setTraceSink([](std::string_view) {});
        main.start(set.services());
        Step(280);
    }
    ~HeadlessGame() { stage.removeChildren(); }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            clock.setFrame(++frame);
            rt::stepFrame(set.input(), stage, main, set.loop());
        }
    }

    // One game for the whole program: starting the shell is not what the benchmarks measure.
    static HeadlessGame& Shared() {
        static HeadlessGame game;
        return game;
    }
};

}  // namespace bench
