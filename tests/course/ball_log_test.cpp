/*
 * Checks that the ball log replaces an existing file with one space-separated line per frame, and
 * that a path it cannot open costs a single traced message however many frames follow.
 */
#include "course/ball_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/scene/trace.h"

namespace nf {
namespace {

TEST(BallLog, OneLineAFrameInTheDocumentedOrder) {
    const auto file = std::filesystem::temp_directory_path() / ("nf_ball_log_" + std::to_string(::getpid()) + ".txt");
    {
        // This temporary stream closes at the end of the statement, so the old line is on disk
        // before the log opens the file.
        std::ofstream(file) << "an older run\n";
        BallLog log(file);
        log.Frame(7, 1, {3, -140.5, 22.25, 312, 1.5, -0.125, 2, 0.75, 12, 4, 2, 3, true});
        log.Frame(8, 0, {3, -139, 22, 300, 0, 0, 0, 1, 0, 5, 0, 0, false});
    }
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "7 1 3 -140.5 22.25 312 1.5 -0.125 2 0.75 12 4 2 3 1\n8 0 3 -139 22 300 0 0 0 1 0 5 0 0 0\n");
    std::filesystem::remove(file);
}

TEST(BallLog, ALogThatCannotBeWrittenIsTracedOnceAndPlayGoesOn) {
    std::vector<std::string> traced;
    const rt::TraceSink previous = rt::setTraceSink([&](std::string_view m) { traced.emplace_back(m); });
    BallLog log("/no/such/folder/ball.txt");
    EXPECT_FALSE(log.ok());
    for (int frame = 1; frame <= 3; ++frame) log.Frame(frame, 0, {});
    // The sink holds a reference to the local traced, so it must be replaced before the test
    // returns.
    rt::setTraceSink(previous);
    EXPECT_EQ(traced, std::vector<std::string>{"ball log /no/such/folder/ball.txt could not be written"});
}

}  // namespace
}  // namespace nf
