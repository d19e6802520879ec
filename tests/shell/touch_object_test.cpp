#include <gtest/gtest.h>

#include <memory>

#include "core/data.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/container.h"
#include "shell/main.h"
#include "shell/touch_object.h"
#include "shell_fixture.h"

namespace nf {
namespace {

// A 100 × 100 button centred on its position.
std::shared_ptr<rt::Shape> Button() {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(-50, -50, 100, 100);
    s->graphics().endFill();
    return s;
}

// Two 100 × 100 buttons that overlap by 60 units, A left of B, and a pointer driven frame by
// frame the way the shell drives it: events, the screen's polls, then the counters and the pick
// hand-over.
class Pick : public ::testing::Test {
protected:
    void SetUp() override {
        ResetSharedState();
        Data::root = &main;
        main.touchexpand = 14;
        root->addChild(a);
        root->addChild(b);
        a->setPosition(500, 500);
        b->setPosition(540, 500);
    }
    void TearDown() override { ResetSharedState(); }

    struct Answers {
        int a = 0;
        int b = 0;
    };
    // One frame with the pointer at x; `down`/`up` arrive before it.
    Answers Frame(double x, bool down = false, bool up = false) {
        main.mouse = {x, 500};
        if (down) main.PointerDown(main.mouse);
        if (up) main.PointerUp();
        main.mouseb_prev = main.mouseb;
        Answers r{TouchObject::Touched(a), TouchObject::Touched(b)};
        main.TouchStuff();
        Main::HandPickOver();
        return r;
    }

    Main main;
    std::shared_ptr<rt::Container> root = std::make_shared<rt::Container>();
    std::shared_ptr<rt::Shape> a = Button();
    std::shared_ptr<rt::Shape> b = Button();
};

TEST_F(Pick, BoxDistance) {
    struct Case {
        double x, y, expected;
    } cases[] = {{500, 500, 0}, {550, 500, 0}, {560, 500, 10}, {560, 570, 30}, {400, 400, 100}};
    for (const Case& c : cases) {
        main.mouse = {c.x, c.y};
        EXPECT_DOUBLE_EQ(TouchObject::getBoundsDist(*a), c.expected) << c.x << "," << c.y;
    }
    a->setVisible(false);
    EXPECT_EQ(TouchObject::getBoundsDist(*a), TouchObject::kHiddenDistance);
}

TEST_F(Pick, ATapActivatesTheNearerOfOverlappingButtonsOnTheNextFrame) {
    // Inside B, 10 units outside A: both in reach, B nearer.
    const Answers tap = Frame(560, true, true);
    EXPECT_EQ(tap.a, 0);
    EXPECT_EQ(tap.b, 0) << "a tap first tints the button";
    EXPECT_EQ(b->colorTransform().redMultiplier, 1 - TouchObject::kHoverTintAmount);
    const Answers next = Frame(560);
    EXPECT_EQ(next.a, 0);
    EXPECT_EQ(next.b, -1);
    EXPECT_EQ(b->colorTransform().redMultiplier, 1) << "released buttons look normal again";
}

TEST_F(Pick, WithEqualDistancesTheFirstAskedWins) {
    Frame(530, true);  // inside both
    EXPECT_EQ(Data::buttonclosest, a);
}

TEST_F(Pick, AnOutOfReachButtonAskedFirstDoesNotKeepTheCandidacy) {
    main.mouse = {380, 500};  // 20 from A, 60 from B: neither in reach
    main.PointerDown(main.mouse);
    TouchObject::Touched(a);
    TouchObject::Touched(b);
    EXPECT_EQ(Data::buttoncheck, b);
}

TEST_F(Pick, HoldGrowsAndDraggingOffRestoresWithoutActivating) {
    Frame(560, true);
    const Answers held = Frame(560);
    EXPECT_EQ(held.b, 0);
    EXPECT_EQ(Data::heldbutton, b);
    EXPECT_NEAR(b->scaleX(), 108.0 / 100, 1e-9) << "the larger side grows by 8 units";
    Frame(800);  // dragged far off
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    const Answers released = Frame(800, false, true);
    EXPECT_EQ(released.b, 0);
    EXPECT_EQ(Frame(800).b, 0);
}

TEST_F(Pick, SlidingOntoAButtonActivatesOnlyIfItWonTheFrameBefore) {
    // Slide on and release in one frame: the winner of the frame before was no button in reach.
    Frame(900, true);
    Frame(900);
    EXPECT_EQ(Frame(560, false, true).b, 0);
    EXPECT_EQ(Frame(560).b, 0);
    // Slide on, stay a frame, release.
    Frame(900, true);
    Frame(900);
    Frame(560);
    EXPECT_EQ(Frame(560, false, true).b, -1);
}

TEST_F(Pick, IdlePointerOnPhonesClearsTheWinner) {
    if (!Main::onMobile) GTEST_SKIP() << "a mouse is measured even when idle";
    Frame(560, true, true);
    Frame(560);
    const Answers idle = Frame(560);
    EXPECT_EQ(idle.b, 0);
    EXPECT_FALSE(Data::buttonclosest);
}

// A touch screen's reach grows as the screen shrinks: 25 + 30 × its range, the fraction cut. A tap
// that far from a button's box activates it; one unit farther misses.
TEST(TouchReach, ATouchScreenReachesFartherTheSmallerItIs) {
    struct Case {
        const char* screen;
        int width, height;
        double dpi;
        int reach;
    };
    const Case cases[] = {
        {"6.1-inch phone", 2532, 1170, 460, 55},      // range 1
        {"11-inch tablet", 2388, 1668, 264, 32},      // range 0.25: 32.5, cut
        {"13.4-inch or larger", 2800, 1750, 240, 25}, // range 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ShellOptions options;
        options.width = c.width;
        options.height = c.height;
        options.dpi = c.dpi;
        ShellRun run(rt::makeMemoryStores(), options);
        Main& main = run.main();
        const int reach = kDesktopBuild ? 14 : c.reach;  // a mouse reaches 14 units on any screen
        EXPECT_EQ(main.touchexpand, reach);

        const auto button = Button();
        button->setPosition(500, 500);
        const auto tap = [&](double x) {
            int answer = 0;
            for (int frame = 0; frame < 2; ++frame) {
                main.mouse = {x, 500};
                if (frame == 0) {
                    main.PointerDown(main.mouse);
                    main.PointerUp();
                }
                main.mouseb_prev = main.mouseb;
                answer = TouchObject::Touched(button);
                main.TouchStuff();
                Main::HandPickOver();
            }
            return answer;
        };
        EXPECT_EQ(tap(550 + reach), -1) << "at the edge of the reach";
        EXPECT_EQ(tap(551 + reach), 0) << "one unit beyond";
    }
}

}  // namespace
}  // namespace nf
