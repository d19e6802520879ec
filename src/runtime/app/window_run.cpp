/*
 * Runs a game in an SDL window, from the command line to the exit status. windowMain first settles
 * what can fail: the options, the game's own options, a usable display, SDL, the data stores and
 * the window. WindowRun then repeats one cycle: gather events, step the game one frame, draw if
 * needed, wait for the next start. Events go to the input translator first, and those it declines
 * go to the lifecycle. The stage and window belong to windowMain, whose inner block ends them
 * before SDL_Quit.
 */
#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <vector>

#include "runtime/app/app_main.h"
#include "runtime/app/clock.h"
#include "runtime/app/data_stores.h"
#include "runtime/app/display_check.h"
#include "runtime/app/frame_pacer.h"
#include "runtime/app/frame_step.h"
#include "runtime/app/lifecycle.h"
#include "runtime/app/random.h"
#include "runtime/app/run_options.h"
#include "runtime/app/sdl_window.h"
#include "runtime/app/service_set.h"
#include "runtime/app/stage_render.h"
#include "runtime/draw/renderer.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/input/sdl_input.h"
#include "runtime/scene/stage.h"
#include "runtime/sound/sound.h"
#include "runtime/store/local_store.h"

namespace rt {

namespace {

// Exit statuses: 2 when the options or the data stores are refused, 1 when no visible window can
// be had.
constexpr int kBadRun = 2;
constexpr int kNoWindow = 1;

// A size given in the options is used as it stands, without being fitted to the display. Otherwise
// SDL's video part must already be running, since display 0 is asked for its bounds.
Size openingSize(const RunOptions& options, const Stage& stage) {
    if (options.size) return *options.size;
    // These bounds stand in when SDL can't report the display's, because the call's result is not
    // tested.
    SDL_Rect usable{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &usable);
    return fittingWindowSize({usable.w, usable.h}, stage.designWidth(), stage.designHeight());
}

// Waits until the performance counter reaches `until`: sleeps while more than 2 ms remain, then
// yields, so the frame starts close to its deadline without spinning a whole period.
void waitUntil(std::uint64_t until) {
    const std::uint64_t perMs = SDL_GetPerformanceFrequency() / 1000;
    for (std::uint64_t now = SDL_GetPerformanceCounter(); now < until; now = SDL_GetPerformanceCounter()) {
        // Whole milliseconds, rounded down. At 10,000,000 ticks a second perMs is 10,000, so
        // 125,000 ticks left give 12 and the sleep is 11 ms. Stopping one short leaves room for a
        // sleep that overruns; the loop then measures again.
        const std::uint64_t ms = (until - now) / perMs;
        SDL_Delay(ms > 2 ? static_cast<Uint32>(ms - 1) : 0);
    }
}

// Owns what one run needs apart from the window and stage, which it borrows and which must outlive
// it.
class WindowRun {
public:
    WindowRun(const RunOptions& options, SdlWindow& window, Stage& stage, std::unique_ptr<StoreService> stores,
              const std::filesystem::path& folder, std::unique_ptr<Game> game)
        : window_(window),
          stage_(stage),
          stores_(std::move(stores)),
          host_(makeSdlHost(window.handle(), chooseProfile(folder, options.player, deviceLocale()))),
          set_(stage_, *stores_, *host_, window_, clock_, options.seed.value_or(std::random_device{}()),
               makeMixerSound),
          game_(std::move(game)),
          lifecycle_(*game_) {}

    void run() {
        game_->start(set_.services());
        const std::uint64_t period = SDL_GetPerformanceFrequency() / kFramesPerSecond;
        FramePacer pacer(period, SDL_GetPerformanceCounter());
        // Quitting is looked at only here, so the frame in which it is requested is still stepped,
        // drawn if needed and waited out.
        while (!set_.loop().quitRequested()) {
            gatherEvents();
            stepFrame(set_.input(), stage_, *game_, set_.loop());
            // An idle screen is neither drawn nor presented again, unless the system lost it.
            if (!window_.minimised() &&
                (renderStageIfChanged(renderer_, stage_, window_, window_.frame()) || exposed_)) {
                // Rendering stands before exposed_ in the test above, so a changed stage is drawn
                // even when the window needs presenting anyway. While minimised neither is
                // reached, and exposed_ keeps its value until the window is back.
                window_.present();
                exposed_ = false;
            }
            waitUntil(pacer.nextStart(SDL_GetPerformanceCounter()));
        }
        // The stores are made durable when the program ends, whether or not the game flushed.
        stores_->flushAll();
    }

private:
    // The window-to-stage matrix is worked out afresh each frame, as the window's size, scale mode
    // and alignment may have changed since the last. It serves the whole batch of events.
    void gatherEvents() {
        const Size size = window_.size();
        const Matrix toStage = stageToWindow(window_.scaleMode(), window_.align(), stage_.designWidth(),
                                             stage_.designHeight(), size.width, size.height)
                                   .inverted();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            // A true result means the event was used up as input. Window and application events
            // reach the lifecycle only because translate declines them.
            if (sdlInput_.translate(e, toStage, size.width, size.height, set_.input())) continue;
            lifecycleEvent(e);
        }
    }

    void lifecycleEvent(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: lifecycle_.close(set_.loop()); break;
            case SDL_APP_WILLENTERBACKGROUND: lifecycle_.deactivate(); break;
            case SDL_APP_DIDENTERFOREGROUND: lifecycle_.activate(); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Minimising may raise both events, and both are passed on unfiltered, so
                    // deactivate can be called twice in a row.
                    case SDL_WINDOWEVENT_MINIMIZED: lifecycle_.deactivate(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        lifecycle_.activate();
                        exposed_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED: exposed_ = true; break;
                    default: break;
                }
                break;
            default: break;
        }
    }

    SdlWindow& window_;
    Stage& stage_;
    // Members are built in this order: the stores, host and clock come before set_, which is given
    // them, and game_ before lifecycle_, which refers to it. Destruction runs backwards, so the
    // game goes while its services still exist.
    std::unique_ptr<StoreService> stores_;
    std::unique_ptr<Host> host_;
    SdlInput sdlInput_;
    RealClock clock_;
    ServiceSet set_;
    std::unique_ptr<Game> game_;
    Lifecycle lifecycle_;
    Renderer renderer_;
    bool exposed_ = true;  // the window needs the frame presented again even if it is unchanged
};

}  // namespace

int windowMain(int argc, char** argv, GameFactory makeGame) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = parseRunOptions(args, Program::Window);
    if (parsed.help) {
        std::cout << usage(Program::Window);
        return 0;
    }
    if (!parsed.error.empty()) {
        std::cerr << parsed.error << "\n" << usage(Program::Window);
        return kBadRun;
    }
    // The game is made and given its options before SDL starts, so a refused option is reported
    // without a window appearing.
    std::unique_ptr<Game> game = makeGame();
    if (const std::string refused = giveGameOptions(*game, parsed.options, Program::Window); !refused.empty()) {
        std::cerr << refused << "\n" << usage(Program::Window);
        return kBadRun;
    }
    // Touches drive the pointer through SdlInput; SDL's own touch-to-mouse copies would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (const std::string reason = missingDisplay([](const char* name) { return std::getenv(name); }); !reason.empty()) {
        std::cerr << noWindowMessage(reason) << "\n";
        return kNoWindow;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::cerr << noWindowMessage(std::string("SDL could not start (") + SDL_GetError() + ")") << "\n";
        return kNoWindow;
    }
    // The driver's name is known only once SDL has started, so this check can't join the earlier
    // one, and leaving here has to shut SDL down.
    if (const std::string reason = invisibleDriver(SDL_GetCurrentVideoDriver()); !reason.empty()) {
        std::cerr << noWindowMessage(reason) << "\n";
        SDL_Quit();
        return kNoWindow;
    }
    int status = 0;
    {
        Stage stage;
        SdlWindow window("Nine Floors", openingSize(parsed.options, stage));
        const std::filesystem::path folder =
            parsed.options.dataDir.empty() ? defaultDataFolder() : parsed.options.dataDir;
        std::string error;
        auto stores = openDataStores(folder, error);
        // This is tested before the window, so if both failed the stores' error is the one
        // reported, with status 2.
        if (!stores) {
            std::cerr << error << "\n";
            status = kBadRun;
        } else if (window.ok()) {
            WindowRun(parsed.options, window, stage, std::move(stores), folder, std::move(game)).run();
        } else {
            std::cerr << "the window could not be opened: " << SDL_GetError() << "\n";
            status = kNoWindow;
        }
    }
    SDL_Quit();
    return status;
}

}  // namespace rt
