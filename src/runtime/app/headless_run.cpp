/*
 * Plays a game without a window by stepping a frame counter that also drives the clock.
 * runHeadless answers --help itself, then steps a HeadlessSession until it is done and returns
 * what finish() gives. The session checks its arguments through prepare and makes a Run only when
 * nothing was wrong; without a Run it counts as done, and finish() reports the error. Each Run
 * step sets the clock, delivers that frame's events, runs the shared frame step and then takes the
 * snapshots due.
 */
#include "runtime/app/headless_run.h"

#include <cairo.h>

#include <iostream>
#include <memory>
#include <vector>

#include "runtime/app/clock.h"
#include "runtime/app/data_stores.h"
#include "runtime/app/frame_step.h"
#include "runtime/app/headless_window.h"
#include "runtime/app/input_script.h"
#include "runtime/app/lifecycle.h"
#include "runtime/app/random.h"
#include "runtime/app/run_options.h"
#include "runtime/app/service_set.h"
#include "runtime/app/stage_render.h"
#include "runtime/draw/renderer.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/scene/stage.h"
#include "runtime/sound/sound.h"

namespace rt {

namespace {

// Fixed, so that runs without a seed option start from the same seed.
constexpr std::uint64_t kDefaultSeed = 1;
constexpr int kBadRun = 2;

}  // namespace

class HeadlessSession::Run {
public:
    // Without a size option the window takes the stage's design size, which is why stage_ has to
    // be built before window_.
    Run(RunOptions options, InputScript script, std::unique_ptr<StoreService> stores, std::unique_ptr<Game> game)
        : options_(std::move(options)),
          script_(std::move(script)),
          stores_(std::move(stores)),
          window_(options_.size.value_or(Size{static_cast<int>(stage_.designWidth()),
                                              static_cast<int>(stage_.designHeight())})),
          host_(makeHeadlessHost(window_.size().width, window_.size().height,
                                 chooseProfile(options_.dataDir, options_.player, deviceLocale()))),
          set_(stage_, *stores_, *host_, window_, clock_, options_.seed.value_or(kDefaultSeed), makeHeadlessSound),
          game_(std::move(game)),
          lifecycle_(*game_) {
        // The game starts in the constructor body, when every member its services may reach has
        // been built.
        game_->start(set_.services());
    }

    int frame() const { return frame_; }
    // With frames = 300, frames 1 to 300 are stepped, as frame_ counts the frames already played.
    // A quit request ends the run after the frame that made it.
    bool done() { return frame_ >= options_.frames || set_.loop().quitRequested(); }

    void step(std::span<const ScriptEvent> extra, std::ostream& err) {
        // Frames count from 1, so the game's first frame already sees the clock at 33 ms (1 × 1000
        // / 30).
        ++frame_;
        clock_.setFrame(frame_);
        // next_ only moves forward and stops at the first event of another frame. This relies on
        // the script being sorted by frame with no frame below 1; an event out of order would hold
        // back all those after it.
        for (; next_ < script_.events.size() && script_.events[next_].frame == frame_; ++next_)
            deliver(script_.events[next_]);
        // These are delivered now whatever frame they carry, after the script's own events.
        for (const ScriptEvent& e : extra) deliver(e);
        // Events must be delivered before this call, because it begins the input frame that hands
        // them to the game.
        stepFrame(set_.input(), stage_, *game_, set_.loop());
        // Taken after the step, so a picture shows the stage as this frame left it.
        snapshots(frame_, err);
    }

    // The exit status.
    int finish(std::ostream& err) {
        // The stores are made durable when the program ends, whether or not the game flushed.
        stores_->flushAll();
        // A game that quits early ends the run normally, but snapshots it did not reach are missing.
        for (const Snapshot& shot : options_.snapshots) {
            // For example, a snapshot of frame 50 in a run that ended after frame 40 is reported
            // here and makes the exit status 2.
            if (shot.frame > frame_) {
                err << "snapshot " << shot.file.string() << " not taken: the game quit after frame " << frame_
                    << "\n";
                ++failed_;
            }
        }
        return failed_ == 0 ? 0 : kBadRun;
    }

private:
    void deliver(const ScriptEvent& e) {
        switch (e.action) {
            // Input is only pushed here and becomes visible in the step that follows; the other
            // actions call the host or the lifecycle at once, before the game's frame.
            case ScriptAction::Input: set_.input().push(e.input); break;
            case ScriptAction::OverlayShown: host_->sdk().showOverlay(); break;
            case ScriptAction::OverlayHidden: host_->sdk().hideOverlay(); break;
            case ScriptAction::ChangePlayer: host_->sdk().changePlayer(e.player); break;
            case ScriptAction::Activate: lifecycle_.activate(); break;
            case ScriptAction::Deactivate: lifecycle_.deactivate(); break;
            case ScriptAction::Close: lifecycle_.close(set_.loop()); break;
        }
    }

    void snapshots(int frame, std::ostream& err) {
        bool drawn = false;
        for (const Snapshot& shot : options_.snapshots) {
            if (shot.frame != frame) continue;
            // Several files may ask for the same frame; the stage is rendered once and the same
            // picture is written to each.
            if (!drawn) {
                renderStage(renderer_, stage_, window_, frameSurface());
                drawn = true;
            }
            // A failed write is counted and the run goes on; finish() turns the count into the
            // exit status.
            if (!writePng(frameSurface(), shot.file.c_str())) {
                err << "snapshot " << shot.file.string() << " could not be written\n";
                ++failed_;
            }
        }
    }

    cairo_surface_t* frameSurface() {
        // Made on first use, so a run without snapshots never allocates a picture. It can be kept
        // for the whole run because the headless window never changes size.
        if (!surface_)
            surface_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, window_.size().width,
                                                      window_.size().height));
        return surface_.get();
    }

    struct SurfaceFree {
        void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
    };

    // Members are built in this order: window_ needs stage_, host_ needs window_, and set_ refers
    // to the stage, stores, host, window and clock. They are destroyed in reverse, so game_ goes
    // before the services it was given. Keep the order when adding a member.
    const RunOptions options_;
    InputScript script_;
    std::unique_ptr<StoreService> stores_;
    Stage stage_;
    HeadlessWindow window_;
    std::unique_ptr<Host> host_;
    FrameClock clock_;
    ServiceSet set_;
    std::unique_ptr<Game> game_;
    Lifecycle lifecycle_;
    Renderer renderer_;
    std::unique_ptr<cairo_surface_t, SurfaceFree> surface_;
    int failed_ = 0;
    int frame_ = 0;
    // Index of the first script event not yet delivered.
    std::size_t next_ = 0;
};


namespace {

// The session's options, input, stores and game from the arguments, or what is wrong with them.
std::string prepare(const ParsedOptions& parsed, GameFactory makeGame, InputScript& script,
                    std::unique_ptr<StoreService>& stores, std::unique_ptr<Game>& game) {
    if (!parsed.error.empty()) return parsed.error + "\n" + usage(Program::Headless);
    // The game is made before the options are judged, because it decides about those the runtime
    // does not know.
    game = makeGame();
    if (const std::string refused = giveGameOptions(*game, parsed.options, Program::Headless); !refused.empty())
        return refused + "\n" + usage(Program::Headless);
    if (!parsed.options.inputFile.empty()) {
        script = readInputScript(parsed.options.inputFile);
        if (!script.error.empty()) return script.error;
    }
    for (const Snapshot& shot : parsed.options.snapshots) {
        const std::filesystem::path folder = shot.file.parent_path();
        std::error_code ec;
        // An empty parent path means a file in the working directory, which needs no check.
        if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
            return "--snapshot folder " + folder.string() + " does not exist";
    }
    std::string error;
    // Opened last because it may create the data folder; a run refused for any reason above leaves
    // none behind.
    stores = openDataStores(parsed.options.dataDir, error);
    return stores ? "" : error;
}

}  // namespace

HeadlessSession::HeadlessSession(std::span<const std::string_view> args, GameFactory makeGame, std::ostream& err)
    : err_(err) {
    const ParsedOptions parsed = parseRunOptions(args, Program::Headless);
    if (parsed.help) {
        // Set as an error so that run_ stays null and finish() has something to report.
        error_ = "--help is not a session";
        return;
    }
    InputScript script;
    std::unique_ptr<StoreService> stores;
    std::unique_ptr<Game> game;
    error_ = prepare(parsed, makeGame, script, stores, game);
    if (error_.empty())
        run_ = std::make_unique<Run>(parsed.options, std::move(script), std::move(stores), std::move(game));
}

HeadlessSession::~HeadlessSession() = default;

int HeadlessSession::frame() const { return run_ ? run_->frame() : 0; }

// True without a Run, so a stepping loop ends at once and goes on to finish().
bool HeadlessSession::done() const { return !run_ || run_->done(); }

void HeadlessSession::step(std::span<const ScriptEvent> extra) {
    // Stepping a session that is done or never started does nothing.
    if (!done()) run_->step(extra, err_);
}

int HeadlessSession::finish() {
    if (!run_) {
        err_ << error_ << "\n";
        return kBadRun;
    }
    return run_->finish(err_);
}

int runHeadless(std::span<const std::string_view> args, GameFactory makeGame, std::ostream& err) {
    // Help goes to standard output with status 0, and has to be caught here because a session
    // treats it as an error.
    if (parseRunOptions(args, Program::Headless).help) {
        std::cout << usage(Program::Headless);
        return 0;
    }
    HeadlessSession session(args, makeGame, err);
    while (!session.done()) session.step();
    return session.finish();
}

int headlessMain(int argc, char** argv, GameFactory makeGame) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return runHeadless(args, makeGame, std::cerr);
}

}  // namespace rt
