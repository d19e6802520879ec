/*
 * Checks how command-line words become run options, for both the headless runner and the window
 * program. The parser returns options, an error text and a help flag together, so a test looks at
 * the error before it trusts the options. The two programs differ in what they know: the headless
 * one requires --frames, while the window one needs nothing and passes --frames on to the game.
 */
#include "runtime/app/run_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace rt {
namespace {

// The vector is gone once this returns, but the views in it refer to string literals, which last
// for the whole program.
ParsedOptions parse(std::vector<std::string_view> args, Program program = Program::Headless) {
    return parseRunOptions(args, program);
}

TEST(RunOptions, EveryOptionIsRead) {
    // Uses the limits on purpose: a snapshot at frame 90 of 90 is still allowed, and the seed is
    // the largest 64-bit value.
    const ParsedOptions p = parse({"--frames", "90", "--snapshot", "30:a.png", "--snapshot", "90:out/b.png",
                                   "--size", "640x360", "--data-dir", "d", "--input", "in.txt", "--seed",
                                   "18446744073709551615", "--player", "p7"});
    ASSERT_EQ(p.error, "");
    const RunOptions& o = p.options;
    EXPECT_EQ(o.frames, 90);
    ASSERT_EQ(o.snapshots.size(), 2u);
    EXPECT_EQ(o.snapshots[1].frame, 90);
    EXPECT_EQ(o.snapshots[1].file, "out/b.png");
    EXPECT_EQ(o.size, (Size{640, 360}));
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.inputFile, "in.txt");
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.player, "p7");
}

TEST(RunOptions, BadArgumentsSayWhatIsWrong) {
    // A snapshot for frame 6 of 5 is refused, as is frame 0, since frames count from 1. The size
    // 0x10 is no hex number here but a width of 0 and a height of 10, outside the range 1 to
    // 16384.
    const struct {
        std::vector<std::string_view> args;
        Program program;
        const char* error;
    } cases[] = {
        {{}, Program::Headless, "--frames is required"},
        {{"--frames", "0"}, Program::Headless, "--frames wants"},
        {{"--frames", "ten"}, Program::Headless, "--frames wants"},
        {{"--frames", "5", "--snapshot", "6:x.png"}, Program::Headless, "lies after the last frame"},
        {{"--frames", "5", "--snapshot", "0:x.png"}, Program::Headless, "--snapshot wants"},
        {{"--frames", "5", "--snapshot", "x.png"}, Program::Headless, "--snapshot wants"},
        {{"--frames", "5", "--snapshot", "3:"}, Program::Headless, "--snapshot wants"},
        {{"--frames", "5", "--size", "640"}, Program::Headless, "--size wants"},
        {{"--frames", "5", "--size", "0x10"}, Program::Headless, "--size wants"},
        {{"--frames", "5", "--size", "99999x10"}, Program::Headless, "each 1 to 16384"},
        {{"--frames", "5", "--seed", "-1"}, Program::Headless, "--seed wants"},
        {{"--frames", "5", "--player", ""}, Program::Headless, "--player wants"},
        {{"--frames", "5", "--input"}, Program::Headless, "--input needs a value"},
        {{"--frames", "5", "stray"}, Program::Headless, "unexpected argument stray"},
    };
    for (const auto& c : cases) {
        const ParsedOptions p = parse(c.args, c.program);
        // Searches anywhere in the message, so a case needs only the part that tells it apart.
        EXPECT_NE(p.error.find(c.error), std::string::npos) << "got: " << p.error;
    }
}

TEST(RunOptions, OptionsTheRuntimeDoesNotKnowGoToTheGameInOrder) {
    // An unknown option takes the next word as its value, so keep is not reported as a stray
    // argument. The known --frames between the two does not disturb their order.
    const ParsedOptions p = parse({"--course", "keep", "--frames", "5", "--hole", "3"});
    ASSERT_EQ(p.error, "");
    ASSERT_EQ(p.options.gameOptions.size(), 2u);
    EXPECT_EQ(p.options.gameOptions[0].name, "--course");
    EXPECT_EQ(p.options.gameOptions[0].value, "keep");
    EXPECT_EQ(p.options.gameOptions[1].name, "--hole");
    EXPECT_EQ(p.options.gameOptions[1].value, "3");
    // The headless runner's own options are the game's business in the window program.
    const ParsedOptions w = parse({"--frames", "5"}, Program::Window);
    ASSERT_EQ(w.options.gameOptions.size(), 1u);
    EXPECT_EQ(w.options.gameOptions[0].name, "--frames");
}

TEST(RunOptions, HelpAsksForTheUsageWhateverElseIsGiven) {
    // Help wins over a missing --frames, over an unknown option, and even where the word stands in
    // the place of the value for --input.
    const std::vector<std::vector<std::string_view>> asks = {
        {"--help"}, {"-h"}, {"--frames", "5", "--help"}, {"--input", "--help"}, {"--speed", "2", "--help"}};
    for (const auto& args : asks) {
        for (const Program program : {Program::Headless, Program::Window}) {
            const ParsedOptions p = parse(args, program);
            EXPECT_TRUE(p.help) << args.size();
            EXPECT_EQ(p.error, "") << args.size();
        }
    }
    EXPECT_FALSE(parse({"--frames", "5"}).help);
    EXPECT_NE(usage(Program::Headless).find("--frames N"), std::string::npos);
}

TEST(RunOptions, TheWindowNeedsNoArguments) {
    EXPECT_EQ(parse({}, Program::Window).error, "");
    EXPECT_EQ(parse({"--size", "800x600", "--seed", "3"}, Program::Window).error, "");
}

}  // namespace
}  // namespace rt
