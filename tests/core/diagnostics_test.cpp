// The developer's diagnostics: the on-screen log in and out of test mode, and the FPS counter.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/data.h"
#include "core/fps_demo.h"
#include "core/set.h"
#include "core/shell_state.h"
#include "core/trace.h"
#include "runtime/app/clock.h"
#include "runtime/scene/container.h"
#include "runtime/text/text_field.h"

namespace nf {
namespace {

// These tests work on static fields that outlive a test, so they are put back both before and
// after each one. The log starts as a single space, not as empty text, and that space shows up in
// front of the first message in the expected strings.
class DiagnosticsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        ShellState::testmode = false;
        ShellState::inc = 0;
        ShellState::mainMenuDebugText.reset();
        Data::showdebuginfo = true;
        Data::debug_string = " ";
    }
};

TEST_F(DiagnosticsTest, LogIsWrittenOnlyInTestModeWithTheInfoShown) {
    struct Case {
        bool testmode, showdebuginfo;
        bool written;
    };
    const Case cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const Case& c : cases) {
        Reset();
        ShellState::testmode = c.testmode;
        Data::showdebuginfo = c.showdebuginfo;
        ShellState::inc = 42;
        Set::OBXDebugText("Testing");
        EXPECT_EQ(Data::debug_string, c.written ? " Testing   --42\n" : " ")
            << c.testmode << c.showdebuginfo;
    }
    // The trace sink and the general debug text take every kind of value and keep nothing.
    const std::string log = Data::debug_string;
    Trace::t("anything");
    Trace::t(3.5);
    Set::DebugText("nothing");
    EXPECT_EQ(Data::debug_string, log);
}

// Twenty messages leave numbers 6 to 20. The starting space sits on the first message's line and
// goes with it, so the expected text has no leading space here.
TEST_F(DiagnosticsTest, LogKeepsTheLastFifteenMessages) {
    ShellState::testmode = true;
    for (int i = 1; i <= 20; ++i) {
        ShellState::inc = i * 10;
        Set::OBXDebugText("msg" + std::to_string(i));
    }
    std::string expected;
    for (int i = 6; i <= 20; ++i) expected += "msg" + std::to_string(i) + "   --" + std::to_string(i * 10) + "\n";
    EXPECT_EQ(Data::debug_string, expected);
}

TEST_F(DiagnosticsTest, LogShowsOnTheMainMenuWhileItsDebugTextIsVisible) {
    ShellState::testmode = true;
    auto credit = std::make_shared<rt::Container>();
    auto person = std::make_shared<rt::TextField>();
    person->setName("person");
    credit->addChild(person);
    ShellState::mainMenuDebugText = credit;
    Set::OBXDebugText("boot");
    EXPECT_EQ(person->text(), Data::debug_string);
    // The log still grows while the clip is hidden, but the field keeps the text it last received.
    credit->setVisible(false);
    Set::OBXDebugText("hidden");
    EXPECT_EQ(person->text(), " boot   --0\n");
    credit->setVisible(true);
    Set::OBXDebugText("");  // an empty text only refreshes
    EXPECT_EQ(person->text(), " boot   --0\nhidden   --0\n");
}

TEST(FPSDemo, CountsFramesOverSpansOfAboutASecond) {
    struct Case {
        int frames;
        int msPerFrame;  // the clock's step per frame (whole milliseconds)
        const char* shown;
    };
    // A rate is the frames divided by the time they really took: 30 frames of 33 ms make 990 ms,
    // so the 31st closes the span at 1023 ms, and 31 / 1.023 gives 30.3.
    const Case cases[] = {
        {31, 33, "FPS: 30.3"},  // the span closes at the first frame past one second
        {34, 30, "FPS: 33.3"},
        {16, 64, "FPS: 15.6"},  // 15.625: cut, not rounded
    };
    for (const Case& c : cases) {
        // Declared inside the loop, the clock restarts at zero for each case. It stands before the
        // counter, which sees its later steps, so it is also destroyed after it.
        struct StepClock : rt::Clock {
            std::int64_t ms = 0;
            std::int64_t milliseconds() const override { return ms; }
        } step;
        FPSDemo counter(step);
        counter.AddFPScounter();
        ASSERT_TRUE(counter.fps);
        EXPECT_EQ(counter.fps->text(), "FPS: ");
        EXPECT_EQ(counter.fps->scaleX(), 4);
        for (int f = 0; f < c.frames; ++f) {
            step.ms += c.msPerFrame;
            counter.checkFPS();
        }
        EXPECT_EQ(counter.fps->text(), c.shown);
        // The last frame of each case is the one that closes the span, so the count is back at
        // zero.
        EXPECT_EQ(counter.framesNumber, 0);
        counter.RemoveFPScounter();
        EXPECT_FALSE(counter.fps);
        EXPECT_EQ(counter.numChildren(), 0);
        step.ms += 5000;
        counter.checkFPS();  // off: nothing to count
        EXPECT_EQ(counter.framesNumber, 0);
        EXPECT_FALSE(counter.fps);
    }
}

}  // namespace
}  // namespace nf
