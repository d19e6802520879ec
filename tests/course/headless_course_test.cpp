// The headless runner opens a course from the command line and logs the ball frame by frame.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/app/headless_run.h"
#include "shell/game_entry.h"
#include "shell/shell_fixture.h"

namespace nf {
namespace {

class HeadlessCourse : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("nf_course_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        ResetSharedState();
    }
    int Run(std::vector<std::string> args) {
        const std::vector<std::string_view> views(args.begin(), args.end());
        errors_.str("");
        return rt::runHeadless(views, makeGame, errors_);
    }
    std::string Path(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
    std::ostringstream errors_;
};

TEST_F(HeadlessCourse, ACourseAskedForOpensOnceTheGateOpensAndLogsTheBallEachFrame) {
    ASSERT_EQ(Run({"--frames", "330", "--course", "stairway_relic", "--hole", "5", "--ball-log", Path("ball.txt"),
                   "--snapshot", "330:" + Path("shot.png"), "--data-dir", Path("data")}),
              0)
        << errors_.str();

    std::ifstream log(Path("ball.txt"));
    std::vector<std::vector<double>> lines;
    for (std::string line; std::getline(log, line);) {
        std::istringstream in(line);
        std::vector<double> fields;
        for (double v; in >> v;) fields.push_back(v);
        EXPECT_EQ(fields.size(), 15u) << line;
        lines.push_back(fields);
    }
    // The course opened at the start gate, well before the last frame, and logged every frame.
    ASSERT_GT(lines.size(), 20u);
    ASSERT_LT(lines.size(), 300u);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i][0], lines[i - 1][0] + 1);
    EXPECT_EQ(lines.back()[9], 1);   // the ball's size
    EXPECT_EQ(lines.back()[11], 4);  // the hole index: hole 5
    EXPECT_EQ(lines.back()[12], 0);  // no stroke played yet

    // The stand-in green, turned and stacked floor on floor, fills much of the middle of the picture.
    cairo_surface_t* shot = cairo_image_surface_create_from_png(Path("shot.png").c_str());
    ASSERT_EQ(cairo_surface_status(shot), CAIRO_STATUS_SUCCESS);
    int green = 0, sampled = 0;
    for (int y = 312; y < 812; y += 4) {
        for (int x = 818; x < 1618; x += 4, ++sampled) {
            const unsigned char* px = cairo_image_surface_get_data(shot) + y * cairo_image_surface_get_stride(shot) + x * 4;
            if (((int(px[2]) << 16) | (int(px[1]) << 8) | px[0]) == 0x4caf50) ++green;
        }
    }
    EXPECT_GT(green, sampled / 4);
    cairo_surface_destroy(shot);
}

// Reads the ball log: one row of numbers per frame.
std::vector<std::vector<double>> ReadLog(const std::string& path) {
    std::ifstream log(path);
    std::vector<std::vector<double>> lines;
    for (std::string line; std::getline(log, line);) {
        std::istringstream in(line);
        std::vector<double> fields;
        for (double v; in >> v;) fields.push_back(v);
        lines.push_back(fields);
    }
    return lines;
}

TEST_F(HeadlessCourse, APressNearTheRestingBallADragAndAReleasePuttIt) {
    // The first hole's ball comes to rest near the top of the screen, at about (1142, 78); the
    // player presses on it, drags down and right and lets go.
    std::ofstream(Path("putt.txt")) << "400 pointer move 1142 78\n"
                                       "401 pointer down 1142 78\n"
                                       "403 pointer move 1242 128\n"
                                       "405 pointer move 1342 178\n"
                                       "410 pointer up 1342 178\n";
    ASSERT_EQ(Run({"--frames", "440", "--course", "keep_par", "--hole", "1", "--ball-log", Path("ball.txt"),
                   "--input", Path("putt.txt"), "--data-dir", Path("data")}),
              0)
        << errors_.str();
    const auto lines = ReadLog(Path("ball.txt"));
    const auto at = [&](int frame) {
        for (const auto& l : lines)
            if (l[0] == frame) return l;
        ADD_FAILURE() << "no frame " << frame;
        return std::vector<double>(11, 0);
    };
    // At rest under the press and through the drag; rolling once released, away from the drag
    // (up and to the left on the green).
    EXPECT_EQ(at(405)[1], 0);
    const auto rest = at(405);
    const auto rolled = at(439);
    EXPECT_EQ(at(412)[1], 1);
    EXPECT_GT(std::hypot(rolled[3] - rest[3], rolled[4] - rest[4]), 20);

    // A second run without the drag (a press and a release on the ball) never putts.
    std::ofstream(Path("tap.txt")) << "401 pointer down 1142 78\n"
                                      "410 pointer up 1142 78\n";
    ASSERT_EQ(Run({"--frames", "440", "--course", "keep_par", "--hole", "1", "--ball-log", Path("tap.txt.log"),
                   "--input", Path("tap.txt"), "--data-dir", Path("data2")}),
              0);
    for (const auto& l : ReadLog(Path("tap.txt.log"))) {
        if (l[0] > 380) {
            EXPECT_EQ(l[1], 0) << "frame " << l[0];
        }
    }
}

TEST_F(HeadlessCourse, ABadEntryEndsTheRunBeforeItStarts) {
    EXPECT_EQ(Run({"--frames", "5", "--course", "keep_par", "--hole", "40"}), 2);
    EXPECT_NE(errors_.str().find("course keep_par has holes 1 to 18"), std::string::npos) << errors_.str();
}

}  // namespace
}  // namespace nf
