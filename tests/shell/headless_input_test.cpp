#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"
#include "shell_fixture.h"
#include "test_folder.h"

namespace nf {
namespace {

// The headless runner plays the shell from an input file; what it leaves in the data folder
// shows where the run went.
class HeadlessShell : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_ / "data");
    }
    void TearDown() override { ResetSharedState(); }

    int Run(const std::string& input, int frames) {
        std::ofstream(folder_ / "input.txt") << input;
        const std::vector<std::string> args{"--frames", std::to_string(frames), "--data-dir",
                                            (folder_ / "data").string(), "--input",
                                            (folder_ / "input.txt").string(), "--size", "609x282"};
        const std::vector<std::string_view> views(args.begin(), args.end());
        std::ostringstream errors;
        const int status = rt::runHeadless(views, makeGame, errors);
        EXPECT_EQ(errors.str(), "");
        return status;
    }
    nlohmann::json Store(const std::string& id) const {
        std::ifstream in(folder_ / "data" / ("TG2_" + id + ".json"));
        if (!in) return nullptr;
        return nlohmann::json::parse(in, nullptr, false);
    }

    TestFolder dir_;
    const std::filesystem::path folder_ = dir_.path();
};

TEST_F(HeadlessShell, TapsSkipToTheGateAndAPlayerChangeSwitchesTheSave) {
    const std::string input =
        "10 pointer down 1218 560\n10 pointer up 1218 560\n"
        "20 pointer down 1218 560\n20 pointer up 1218 560\n"
        "30 pointer down 1218 560\n30 pointer up 1218 560\n"
        "40 sdk overlay shown\n45 sdk overlay hidden\n"
        "60 sdk player p2\n"
        "70 app deactivate\n";
    EXPECT_EQ(Run(input, 80), 0);
    // The switch flushed the first player's save, then the new one's; the device remembers p2.
    const nlohmann::json device = Store("global");
    ASSERT_TRUE(device.is_object());
    EXPECT_EQ(device.value("userID", ""), "p2");
    EXPECT_EQ(device.value("bootcount", 0), 1);
    ASSERT_TRUE(Store("default").is_object());
    const nlohmann::json p2 = Store("p2");
    ASSERT_TRUE(p2.is_object());
    EXPECT_TRUE(p2.contains("global"));
}

TEST_F(HeadlessShell, WithoutInputTheProfileIsReadOnTheFrameAfterLogoFrame153) {
    // The platform's profile names another player: selecting that save flushes it, so its file
    // appears on the frame the gate opens and not before.
    if (kDesktopBuild) GTEST_SKIP() << "the desktop's logo leaves on its own timer";
    std::ofstream(folder_ / "data" / "profile.json") << R"({"player": "p1", "language": "en-GB"})";
    EXPECT_EQ(Run("", 278), 0);
    EXPECT_TRUE(Store("p1").is_null());
    ResetSharedState();
    EXPECT_EQ(Run("", 279), 0);
    EXPECT_TRUE(Store("p1").is_object());
}

}  // namespace
}  // namespace nf
