// The queries that read clips: screen clamping, scale on screen, pixel colour, white shapes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/get.h"
#include "core/shell_state.h"
#include "runtime/draw/shape.h"
#include "runtime/scene/container.h"

namespace nf {
namespace {

std::shared_ptr<rt::Container> MakeClip(double x = 0, double y = 0, double scale = 1) {
    auto c = std::make_shared<rt::Container>();
    c->setPosition(x, y);
    c->setScale(scale);
    return c;
}

TEST(GetClips, KeepOnScreenClampsToTheMarginsInParentSpace) {
    ShellState::screen = {};
    auto parent = MakeClip(100, 50, 2);
    auto clip = MakeClip();
    parent->addChild(clip);
    struct Case {
        double x, y;  // the clip's position in its parent
        double fraction;
        int extrax, extray;
        double keptx, kepty;  // expected, in the parent's coordinates
    };
    // Stage position = 100 + 2 * local. Margins: 1125 * fraction + extra.
    const Case cases[] = {
        {-100, 100, 0.05, 0, 0, (56.25 - 100) / 2, 100},               // left of the margin
        {2000, 100, 0.05, 0, 0, (2436 - 56.25 - 100) / 2, 100},        // right of it
        {300, -40, 0.05, 245, 74, 300, (56.25 + 74 - 50) / 2},         // above, with extras
        {300, 1000, 0.05, 0, 0, 300, (1125 - 56.25 - 50) / 2},         // below
        {300, 200, 0.05, 0, 0, 300, 200},                              // inside: unchanged
        {300, 200, 1.2, 0, 0, (1350 - 100) / 2.0, (1350 - 50) / 2.0},  // no room: lower bound wins
    };
    for (const Case& c : cases) {
        clip->setPosition(c.x, c.y);
        const rt::Point p = Get::KeepOnScreen(*clip, c.fraction, c.extrax, c.extray);
        EXPECT_DOUBLE_EQ(p.x, c.keptx) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(p.y, c.kepty) << c.x << "," << c.y;
    }
}

TEST(GetClips, GlobalScaleUsesTargetScalesOfAncestors) {
    auto top = MakeClip(0, 0, 2);
    auto middle = MakeClip(0, 0, 3);
    auto clip = MakeClip(0, 0, 5);  // its own scale does not count
    top->addChild(middle);
    middle->addChild(clip);
    EXPECT_DOUBLE_EQ(Get::globalScale(*clip), 6);
    middle->setField("sctarg", 0.5);
    EXPECT_DOUBLE_EQ(Get::globalScale(*clip), 1);
    EXPECT_DOUBLE_EQ(Get::globalScale(*top), 1);

    // At most twelve ancestors count.
    auto chain = MakeClip(0, 0, 2);
    std::shared_ptr<rt::Container> leaf = chain;
    for (int i = 0; i < 14; ++i) {
        auto next = MakeClip(0, 0, 2);
        leaf->addChild(next);
        leaf = next;
    }
    EXPECT_DOUBLE_EQ(Get::globalScale(*leaf), 4096);
}

TEST(GetClips, LocalToLocalAndNumberedChildren) {
    auto root = MakeClip();
    auto a = MakeClip(10, 20);
    auto b = MakeClip(100, 0, 2);
    root->addChild(a);
    root->addChild(b);
    const rt::Point p = Get::localToLocal(*a, *b);
    EXPECT_DOUBLE_EQ(p.x, -45);
    EXPECT_DOUBLE_EQ(p.y, 10);

    auto core3 = MakeClip();
    core3->setName("core3");
    root->addChild(core3);
    EXPECT_EQ(Get::instNum(*root, "core", 3), core3);
    EXPECT_EQ(Get::instNum(*root, "core", 4), nullptr);
}

TEST(GetClips, PixelColorSamplesTheDrawing) {
    auto art = std::make_shared<rt::Shape>();
    art->graphics().beginFill(0xFF0000);
    art->graphics().drawRect(0, 0, 10, 10);
    art->graphics().endFill();
    EXPECT_EQ(Get::pixelColor(*art, 5, 5), 0xFF0000);
    EXPECT_EQ(Get::pixelColor(*art, 20, 5), 0x000000);  // the black background
}

TEST(GetClips, WhiteObjects) {
    rt::ColorTransform plain;
    rt::ColorTransform fullWhite;
    fullWhite.redMultiplier = fullWhite.greenMultiplier = fullWhite.blueMultiplier = 0;
    fullWhite.redOffset = fullWhite.greenOffset = fullWhite.blueOffset = 255;
    rt::ColorTransform painted;
    painted.redMultiplier = 0.2;
    painted.redOffset = 200;
    struct Case {
        const char* kind;
        double rotation;
        rt::ColorTransform ct;
        bool white;    // asked for a white shape
        bool inverse;  // asked for a painted shape of a white kind
    };
    const Case cases[] = {
        {"Z_steps1", 33, plain, true, false},
        {"Z_plat1_border", 0, fullWhite, true, false},
        {"Z_long1_border", 0, painted, false, true},
        {"Z_bigball", 10.4, plain, true, false},
        {"Z_bigball", 9.5, plain, true, false},
        {"Z_bigball", 11, plain, false, false},
        {"Z_bigball", 10, painted, false, true},
        {"Z_cube1_border", 180, plain, true, false},
        {"Z_cube1_border", 179.6, plain, true, false},
        {"Z_cube1_border", 90, painted, false, false},
        {"Z_plat1", 0, plain, false, false},
        {"", 0, painted, false, false},
    };
    for (const Case& c : cases) {
        auto clip = MakeClip();
        clip->setClassName(c.kind);
        clip->setRotation(c.rotation);
        clip->setColorTransform(c.ct);
        EXPECT_EQ(Get::CheckIfWhiteObject(4, *clip), c.white) << c.kind << " " << c.rotation;
        EXPECT_EQ(Get::CheckIfWhiteObject(4, *clip, true), c.inverse)
            << c.kind << " " << c.rotation;
    }
    // Registered white on this hole: white whatever its kind and colour, and for either question.
    auto registered = MakeClip();
    registered->setField("whitereg", 4);
    registered->setColorTransform(painted);
    EXPECT_TRUE(Get::CheckIfWhiteObject(4, *registered));
    EXPECT_TRUE(Get::CheckIfWhiteObject(4, *registered, true));
    EXPECT_FALSE(Get::CheckIfWhiteObject(5, *registered));
}

TEST(GetClips, ClosestInArrayPicksTheNearestWithin30) {
    std::vector<std::shared_ptr<rt::Container>> buttons;
    for (double x : {40.0, 12.9, 29.9, 12.2}) buttons.push_back(MakeClip(x, 0));
    buttons.insert(buttons.begin() + 1, nullptr);  // an empty entry is skipped
    const auto byX = [](const std::shared_ptr<rt::Container>& b) { return b->x(); };
    // 12.9 and 12.2 both cut to 12: the first of equals wins.
    EXPECT_EQ(Get::closestInArray(buttons, byX), 2);
    buttons[2]->setX(31);
    buttons[4]->setX(30);
    EXPECT_EQ(Get::closestInArray(buttons, byX), 3);  // 29.9 cuts to 29
    buttons[3]->setX(30.5);
    EXPECT_EQ(Get::closestInArray(buttons, byX), -1);
    EXPECT_EQ(Get::closestInArray(std::vector<std::shared_ptr<rt::Container>>{}, byX), -1);
}

}  // namespace
}  // namespace nf
