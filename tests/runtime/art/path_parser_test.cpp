/*
 * Parses path strings into commands with absolute coordinates and checks the results, the number
 * syntax and the error texts. A parse gives either commands or an error, so the tests look at the
 * error before they index the commands.
 */
#include <gtest/gtest.h>

#include "runtime/art/path_parser.h"

namespace rt {
namespace {

using Op = PathCommand::Op;

TEST(PathParser, CommandsAbsoluteRelativeAndRepeated) {
    // The relative cubic starts at (3, 4), so its offsets 1 1 2 2 3 3 become (4, 5), (5, 6) and
    // (6, 7).
    const PathParse p = parsePath("M10,20 l5-5 H 0 v 3 Q1 2 3 4 c 1 1 2 2 3 3 Z m 1 1 2 2");
    ASSERT_TRUE(p.error.empty()) << p.error;
    const struct {
        Op op;
        double c1x, c1y, x, y;
    } want[] = {
        {Op::Move, 0, 0, 10, 20}, {Op::Line, 0, 0, 15, 15}, {Op::Line, 0, 0, 0, 15}, {Op::Line, 0, 0, 0, 18},
        {Op::Quad, 1, 2, 3, 4},   {Op::Cubic, 4, 5, 6, 7},  {Op::Close, 0, 0, 10, 20},
        {Op::Move, 0, 0, 11, 21},  // relative to the start the close went back to
        {Op::Line, 0, 0, 13, 23},  // pairs after a move are lines
    };
    ASSERT_EQ(p.commands.size(), std::size(want));
    for (size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(p.commands[i].op, want[i].op) << i;
        EXPECT_DOUBLE_EQ(p.commands[i].c1x, want[i].c1x) << i;
        EXPECT_DOUBLE_EQ(p.commands[i].c1y, want[i].c1y) << i;
        EXPECT_DOUBLE_EQ(p.commands[i].x, want[i].x) << i;
        EXPECT_DOUBLE_EQ(p.commands[i].y, want[i].y) << i;
    }
    EXPECT_DOUBLE_EQ(p.commands[5].c2x, 5);
}

TEST(PathParser, NumbersInTheirUsualForms) {
    // A sign or a second decimal point starts a new number, so ".25.75" is read as 0.25 and 0.75.
    const PathParse p = parsePath("M-.5+1e1L.25.75");
    ASSERT_TRUE(p.error.empty()) << p.error;
    EXPECT_DOUBLE_EQ(p.commands[0].x, -0.5);
    EXPECT_DOUBLE_EQ(p.commands[0].y, 10);
    EXPECT_DOUBLE_EQ(p.commands[1].x, 0.25);
    EXPECT_DOUBLE_EQ(p.commands[1].y, 0.75);
}

// Character positions count from 1: X has index 6 and is reported as 7. 1e999 overflows a double
// and counts as a missing number. A valid opening M is dropped too once a later command fails.
TEST(PathParser, MalformedStringsSayWhatAndWhere) {
    const struct {
        const char* d;
        const char* error;
    } cases[] = {
        {"", "empty path"},
        {"L 1 2", "the path must start with M"},
        {"10 10", "a number before the first command"},
        {"M 0 0 X 1 1", "unknown command 'X' at character 7"},
        {"M 0 0 C 1 2 3 4", "command 'C' needs 6 numbers"},
        {"M 0 0 Z 4", "a number after Z"},
        {"M 0 0 L 1e999 0", "command 'L' needs 2 numbers"},
    };
    for (const auto& c : cases) {
        const PathParse p = parsePath(c.d);
        EXPECT_NE(p.error.find(c.error), std::string::npos) << c.d << " gave: " << p.error;
        EXPECT_TRUE(p.commands.empty()) << c.d;
    }
}

}  // namespace
}  // namespace rt
