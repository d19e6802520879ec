/*
 * Runs a small recording game through runHeadless and checks the exit code, the error text, the
 * files left behind and what the game saw. Each test writes its input files to a temporary folder,
 * calls run() with command-line words, then reads the global record that the game filled in. That
 * record outlives the game, which is created inside the run. It must be reset between two runs of
 * one test, or the second run's frames are added to the first's.
 */
#include "runtime/app/headless_run.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/app/clock.h"
#include "runtime/app/loop_control.h"
#include "runtime/app/random.h"
#include "runtime/app/services.h"
#include "runtime/host/host.h"
#include "runtime/input/input.h"
#include "runtime/store/local_store.h"
#include "test_folder.h"

namespace rt {
namespace {

// What the game saw, frame by frame. The factory is a plain function, so the game reports here.
struct Seen {
    std::vector<std::int64_t> clock;
    std::vector<std::vector<InputKind>> events;
    std::vector<double> draws;
    std::vector<std::string> notices;
    std::string player;
    std::vector<std::string> options;
    bool takeOverClose = false;
    // Compared with the count of game frames after each one is recorded, so it is at least 1 by
    // then and the default 0 never removes the tick.
    int removeTickOnFrame = 0;
};
Seen seen;

class RecordingGame final : public Game {
public:
    // An empty result accepts the option and any other text refuses it. The refusal text is
    // expected in the run's error output, and the headless flag is recorded to show that it was
    // passed on.
    std::string option(std::string_view name, std::string_view value, bool headless) override {
        if (name != "--colour") return "no colour option " + std::string(name);
        seen.options.push_back(std::string(value) + (headless ? " headless" : ""));
        return "";
    }
    void start(Services& s) override {
        // Kept for the later calls, so the services must outlive the game's last callback.
        s_ = &s;
        seen.player = s.host.sdk().currentProfile()->playerId;
        // The third listener reads the profile again when it is called, so it records the new
        // player only if the profile has changed before the notice goes out.
        s.host.sdk().setListeners({[] { seen.notices.push_back("overlay shown"); },
                                   [] { seen.notices.push_back("overlay hidden"); },
                                   [&s] { seen.notices.push_back("player " + s.host.sdk().currentProfile()->playerId); }});
        store_ = s.stores.open("TG2_test");
        store_->data()["started"] = true;
        store_->flush();
    }
    void frame() override {
        seen.clock.push_back(s_->clock.milliseconds());
        std::vector<InputKind> kinds;
        for (const InputEvent& e : s_->input.events()) kinds.push_back(e.kind);
        seen.events.push_back(kinds);
        // One draw per game frame, so two runs can be compared draw by draw.
        seen.draws.push_back(s_->random.next());
        store_->data()["frames"] = static_cast<int>(seen.clock.size());  // never flushed by the game
        if (static_cast<int>(seen.clock.size()) == seen.removeTickOnFrame) s_->loop.removeTick();
    }
    void activated() override {
        seen.notices.push_back("activated");
        // Puts the tick back after frame() has removed it; without this the game would get no more
        // frames in the removed-tick test.
        s_->loop.addTick();
    }
    void deactivated() override { seen.notices.push_back("deactivated"); }
    bool closeRequested() override {
        seen.notices.push_back("close");
        return seen.takeOverClose;
    }

private:
    Services* s_ = nullptr;
    std::shared_ptr<LocalStore> store_;
};

std::unique_ptr<Game> makeRecordingGame() { return std::make_unique<RecordingGame>(); }

class HeadlessRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record is global, so it would otherwise still hold the previous test's frames and
        // settings.
        seen = Seen{};
    }

    std::string path(const char* name) const { return (folder_ / name).string(); }
    void write(const char* name, const std::string& text) const { std::ofstream(folder_ / name) << text; }

    int run(std::vector<std::string> args) {
        // The views point into args, which is taken by value and so lives until the run returns.
        const std::vector<std::string_view> views(args.begin(), args.end());
        // Drops the text of an earlier run, so that errors() shows the latest one only.
        errors_.str("");
        return runHeadless(views, makeRecordingGame, errors_);
    }
    std::string errors() const { return errors_.str(); }

    TestFolder dir_;
    // Initialised from dir_, so it must stay declared after it.
    const std::filesystem::path folder_ = dir_.path();
    std::ostringstream errors_;
};

TEST_F(HeadlessRunTest, BadArgumentsAndMissingFilesExitNonZeroWithAMessage) {
    write("bad.txt", "1 key down 32\n2 key sideways 32\n");
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "--frames is required"},
        {{"--frames", "x"}, "--frames wants"},
        {{"--frames", "2", "--input", path("missing.txt")}, "missing.txt: cannot be read"},
        {{"--frames", "2", "--input", path("bad.txt")}, "bad.txt:2: 'key' wants down or up"},
        {{"--frames", "2", "--snapshot", path("no/such/folder/a.png").insert(0, "1:")}, "does not exist"},
        {{"--frames", "2", "--data-dir", path("bad.txt")}, "cannot be used as a folder"},
        {{"--frames", "2", "--speed", "3"}, "no colour option --speed"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(run(c.args), 0) << c.message;
        EXPECT_NE(errors().find(c.message), std::string::npos) << "got: " << errors();
        EXPECT_TRUE(seen.clock.empty()) << "no frame runs after a bad start";
    }
}

TEST_F(HeadlessRunTest, TheGameTakesTheOptionsTheRuntimeDoesNotKnow) {
    ASSERT_EQ(run({"--colour", "red", "--frames", "1", "--colour", "blue"}), 0) << errors();
    EXPECT_EQ(seen.options, (std::vector<std::string>{"red headless", "blue headless"}));
}

TEST_F(HeadlessRunTest, RunsTheFramesOnAFrameCountingClock) {
    ASSERT_EQ(run({"--frames", "4"}), 0) << errors();
    // Frame n reads n * 1000 / 30 rounded down: frame 2 gives 66.67, hence 66, and frame 3 gives
    // exactly 100. Wall time plays no part.
    EXPECT_EQ(seen.clock, (std::vector<std::int64_t>{33, 66, 100, 133}));
}

TEST_F(HeadlessRunTest, InputReachesTheFrameItIsTimedForWithATapKeptWhole) {
    // Down and up in one frame must both arrive, in file order. The second key down for a key
    // already held is dropped, so frame 3 holds one event.
    write("in.txt", "2 pointer down 10 10\n2 pointer up 10 10\n3 key down 32\n3 key down 32\n");
    ASSERT_EQ(run({"--frames", "3", "--input", path("in.txt")}), 0) << errors();
    const std::vector<std::vector<InputKind>> expected{
        {}, {InputKind::PointerDown, InputKind::PointerUp}, {InputKind::KeyDown}};
    EXPECT_EQ(seen.events, expected);
}

TEST_F(HeadlessRunTest, PlatformAndLifecycleNoticesFromTheInputFileReachTheGame) {
    // The second deactivate finds the game already inactive and must not produce another notice.
    write("in.txt",
          "1 sdk overlay shown\n2 sdk overlay hidden\n2 sdk player p9\n3 app deactivate\n3 app deactivate\n"
          "4 app activate\n");
    ASSERT_EQ(run({"--frames", "4", "--input", path("in.txt"), "--player", "p1"}), 0) << errors();
    EXPECT_EQ(seen.player, "p1");
    EXPECT_EQ(seen.notices, (std::vector<std::string>{"overlay shown", "overlay hidden", "player p9", "deactivated",
                                                      "activated"}));
}

TEST_F(HeadlessRunTest, ARemovedTickRunsNoGameFramesUntilItIsAddedAgain) {
    // The game removes its tick in frame 2. The activate line restores it in time for frame 6,
    // whose clock reads 200, so the clock went on counting through the skipped frames.
    seen.removeTickOnFrame = 2;
    write("in.txt", "5 app deactivate\n6 app activate\n");
    ASSERT_EQ(run({"--frames", "7", "--input", path("in.txt")}), 0) << errors();
    EXPECT_EQ(seen.clock, (std::vector<std::int64_t>{33, 66, 200, 233})) << "frames 3 to 5 ran without the game";
}

TEST_F(HeadlessRunTest, TheCloseButtonEndsTheRunUnlessTheGameTakesItOver) {
    write("in.txt", "2 app close\n");
    EXPECT_EQ(run({"--frames", "5", "--input", path("in.txt")}), 0) << errors();
    // The frame in which the close arrives still runs, so the count is 2 and not 1.
    EXPECT_EQ(seen.clock.size(), 2u);
    seen = Seen{};
    // The same early close is a failure once a snapshot was asked for a frame that is never
    // reached.
    EXPECT_NE(run({"--frames", "5", "--input", path("in.txt"), "--snapshot", "3:" + path("late.png")}), 0);
    EXPECT_NE(errors().find("not taken: the game quit after frame 2"), std::string::npos) << errors();
    seen = Seen{};
    seen.takeOverClose = true;
    EXPECT_EQ(run({"--frames", "5", "--input", path("in.txt")}), 0);
    EXPECT_EQ(seen.clock.size(), 5u);
}

TEST_F(HeadlessRunTest, TheSameSeedRepeatsEveryDraw) {
    ASSERT_EQ(run({"--frames", "5", "--seed", "77"}), 0);
    // Copied before the reset, which clears the record for the second run.
    const std::vector<double> first = seen.draws;
    seen = Seen{};
    ASSERT_EQ(run({"--frames", "5", "--seed", "77"}), 0);
    EXPECT_EQ(seen.draws, first);
    seen = Seen{};
    ASSERT_EQ(run({"--frames", "5", "--seed", "78"}), 0);
    EXPECT_NE(seen.draws, first);
}

TEST_F(HeadlessRunTest, SnapshotsHaveTheAskedSizeAndStoresGoToTheDataFolder) {
    // The data folder does not exist yet, so the run has to create it.
    ASSERT_EQ(run({"--frames", "3", "--size", "320x200", "--snapshot", "2:" + path("a.png"), "--data-dir",
                   path("data")}),
              0)
        << errors();
    cairo_surface_t* png = cairo_image_surface_create_from_png(path("a.png").c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 320);
    EXPECT_EQ(cairo_image_surface_get_height(png), 200);
    cairo_surface_destroy(png);
    // What the game wrote after its last flush is made durable when the run ends.
    std::ifstream file(folder_ / "data" / "TG2_test.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The search includes the space after the colon, so it depends on how the store lays out its
    // JSON as well as on the value.
    EXPECT_NE(text.find("\"frames\": 3"), std::string::npos) << text;
}

TEST_F(HeadlessRunTest, TheProfileFileInTheDataFolderNamesThePlayer) {
    // The file has to be in place before the run, because the game reads its player in start(). No
    // --player is given here, so the name can come only from the file.
    std::filesystem::create_directories(folder_ / "data");
    std::ofstream(folder_ / "data" / kProfileFileName) << R"({"player": "from-file"})";
    ASSERT_EQ(run({"--frames", "1", "--data-dir", path("data")}), 0) << errors();
    EXPECT_EQ(seen.player, "from-file");
}

}  // namespace
}  // namespace rt
