#include <gtest/gtest.h>

#include <cmath>

#include "runtime/scene/box_leaf.h"
#include "runtime/scene/container.h"

namespace rt {
namespace {

using testing::box;

void expectRect(const Rect& r, const Rect& want) {
    EXPECT_NEAR(r.x, want.x, 1e-9);
    EXPECT_NEAR(r.y, want.y, 1e-9);
    EXPECT_NEAR(r.width, want.width, 1e-9);
    EXPECT_NEAR(r.height, want.height, 1e-9);
}

TEST(Bounds, UnionOfDescendantsThroughTheirMatrices) {
    auto holder = std::make_shared<Container>();
    auto a = box(0, 0, 10, 10);
    auto b = box(0, 0, 10, 10);
    holder->addChild(a);
    holder->addChild(b);
    b->setPosition(30, 5);
    b->setScaleX(-2);  // mirrored: covers x 10..30
    expectRect(holder->bounds(nullptr), {0, 0, 30, 15});
    holder->setRotation(90);
    expectRect(holder->bounds(), {-15, 0, 15, 30});
    EXPECT_NEAR(holder->width(), 15, 1e-9);
    EXPECT_NEAR(holder->height(), 30, 1e-9);
}

TEST(Bounds, RotatedChildContributesItsTurnedCornersNotItsTurnedBox) {
    // A box turned 45 degrees inside a container turned back by -45: the exact bounds in the
    // outer space are the original square, not the box of a box.
    auto outer = std::make_shared<Container>();
    auto turned = std::make_shared<Container>();
    auto leaf = box(0, 0, 10, 10);
    outer->addChild(turned);
    turned->addChild(leaf);
    leaf->setRotation(45);
    turned->setRotation(-45);
    expectRect(outer->bounds(nullptr), {0, 0, 10, 10});
    const double diag = 10 * std::sqrt(2.0);
    EXPECT_NEAR(turned->bounds(nullptr).width, diag, 1e-9);
}

TEST(Bounds, InAnotherClipsSpace) {
    auto stage = std::make_shared<Container>();
    auto left = std::make_shared<Container>();
    auto right = std::make_shared<Container>();
    auto leaf = box(0, 0, 4, 2);
    stage->addChild(left);
    stage->addChild(right);
    left->addChild(leaf);
    left->setPosition(100, 100);
    leaf->setPosition(10, 0);
    right->setPosition(50, 50);
    right->setScale(2);
    // leaf spans (110..114, 100..102) on the stage; right's space halves and shifts by 50.
    expectRect(leaf->bounds(right.get()), {30, 25, 2, 1});
    expectRect(leaf->bounds(stage.get()), {110, 100, 4, 2});
}

TEST(Bounds, FollowContentChangesAndChildMoves) {
    auto holder = std::make_shared<Container>();
    auto leaf = box(0, 0, 10, 10);
    holder->addChild(leaf);
    EXPECT_NEAR(holder->bounds(nullptr).width, 10, 1e-9);  // now cached
    leaf->resize({0, 0, 20, 10});
    EXPECT_NEAR(holder->bounds(nullptr).width, 20, 1e-9);
    leaf->setX(5);
    EXPECT_NEAR(holder->bounds(nullptr).right(), 25, 1e-9);
    holder->removeChild(*leaf);
    EXPECT_TRUE(holder->bounds(nullptr).isEmpty());
}

TEST(Bounds, SettingWidthAndHeightScales) {
    auto holder = std::make_shared<Container>();
    holder->addChild(box(0, 0, 40, 10));
    holder->setWidth(80);
    holder->setHeight(5);
    EXPECT_NEAR(holder->scaleX(), 2, 1e-9);
    EXPECT_NEAR(holder->scaleY(), 0.5, 1e-9);
    holder->setScaleX(-2);  // a mirrored clip stays mirrored
    holder->setWidth(40);
    EXPECT_NEAR(holder->scaleX(), -1, 1e-9);
    holder->setScaleX(0);  // from nothing, the own size gives the scale
    holder->setWidth(20);
    EXPECT_NEAR(holder->scaleX(), 0.5, 1e-9);
}

TEST(Bounds, MaskIsNotPartOfItsParentsBounds) {
    auto holder = std::make_shared<Container>();
    auto art = box(0, 0, 10, 10);
    auto maskShape = box(0, 0, 100, 100);
    holder->addChild(art);
    holder->addChild(maskShape);
    EXPECT_NEAR(holder->bounds(nullptr).width, 100, 1e-9);
    art->setMask(maskShape);
    EXPECT_NEAR(holder->bounds(nullptr).width, 10, 1e-9);
    art->setMask(nullptr);
    EXPECT_FALSE(maskShape->isMask());
    EXPECT_NEAR(holder->bounds(nullptr).width, 100, 1e-9);
}

TEST(HitTest, PointsInTheRootSpaceOnHiddenScaledTrees) {
    auto floors = std::make_shared<Container>();  // like a hidden copy scaled up for exact tests
    auto zone = std::make_shared<Container>();
    auto leaf = box(-5, -5, 10, 10);
    floors->addChild(zone);
    zone->addChild(leaf);
    floors->setScale(8);
    floors->setVisible(false);
    zone->setPosition(100, 50);
    zone->setRotation(45);
    EXPECT_TRUE(zone->hitTestPoint(800, 400, true));
    // (105, 55) is inside the bounding box of the turned square on the floor but outside the square.
    EXPECT_FALSE(zone->hitTestPoint(105 * 8, 55 * 8, true));
    EXPECT_TRUE(zone->hitTestPoint(105 * 8, 55 * 8, false));
    EXPECT_FALSE(zone->hitTestPoint(120 * 8, 50 * 8, false));
    zone->setX(200);  // the cached matrix must follow
    EXPECT_FALSE(zone->hitTestPoint(800, 400, true));
    EXPECT_TRUE(zone->hitTestPoint(1600, 400, true));
}

// The physics tests the ball's model position against zones of the hidden greens, in the greens'
// own space, whether the greens sit on a stage or not.
TEST(HitTest, PointsInAGivenSpace) {
    auto stage = std::make_shared<Container>();
    auto floors = std::make_shared<Container>();
    auto zone = std::make_shared<Container>();
    floors->addChild(zone);
    zone->addChild(box(-5, -5, 10, 10));
    floors->setScale(8);
    floors->setPosition(1218, 562.5);
    zone->setPosition(100, 50);
    zone->setRotation(45);
    auto elsewhere = std::make_shared<Container>();  // another tree, its root space shared with floors'
    elsewhere->setPosition(1218, 562.5);
    elsewhere->setScale(8);
    const struct {
        const char* where;
        Point p;
        const DisplayObject* space;
        bool exact, box;
    } cases[] = {
        {"centre, model space", {100, 50}, floors.get(), true, true},
        {"in the turned square's box only", {105, 55}, floors.get(), false, true},
        {"off the box", {120, 50}, floors.get(), false, false},
        {"a corner of the square, its own space", {4.9, -4.9}, zone.get(), true, true},
        {"just past it", {5.1, 0}, zone.get(), false, false},
        {"centre, root space", {100 * 8 + 1218, 50 * 8 + 562.5}, stage.get(), true, true},
        {"centre, from another tree", {100, 50}, elsewhere.get(), true, true},
    };
    for (const bool onStage : {false, true}) {
        if (onStage) stage->addChild(floors);
        for (const auto& k : cases) {
            EXPECT_EQ(zone->hitTestPoint(k.p, *k.space, true), k.exact) << k.where << " on stage " << onStage;
            EXPECT_EQ(zone->hitTestPoint(k.p, *k.space, false), k.box) << k.where << " on stage " << onStage;
        }
    }
    elsewhere->setX(0);  // its caches follow its own moves
    EXPECT_FALSE(zone->hitTestPoint({100, 50}, *elsewhere, true));
    zone->setScale(0);  // a zone scaled to nothing holds no point
    EXPECT_FALSE(zone->hitTestPoint({0, 0}, *zone, true));
}

TEST(HitTest, NothingDrawnIsNeverHitNotEvenAtItsOrigin) {
    auto floors = std::make_shared<Container>();
    auto ground = std::make_shared<Container>();  // a floor without ground on this hole
    floors->addChild(ground);
    floors->setScale(8);
    floors->setPosition(1218, 562.5);
    EXPECT_FALSE(ground->hitTestPoint(1218, 562.5, true));
    ground->addChild(std::make_shared<Container>());
    EXPECT_FALSE(ground->hitTestPoint(1218, 562.5, true));
}

TEST(HitTest, MaskLimitsHitsAndIsNotHitItself) {
    auto holder = std::make_shared<Container>();
    auto art = box(0, 0, 10, 10);
    auto maskShape = box(0, 0, 5, 10);
    auto far = box(0, 0, 10, 10);
    far->setX(100);
    holder->addChild(art);
    holder->addChild(maskShape);
    holder->addChild(far);
    art->setMask(maskShape);
    EXPECT_TRUE(holder->hitTestPoint(2, 5, true));
    EXPECT_FALSE(holder->hitTestPoint(7, 5, true));
    far->setMask(maskShape);  // the mask moves to another object
    EXPECT_TRUE(holder->hitTestPoint(7, 5, true));
    EXPECT_FALSE(holder->hitTestPoint(102, 5, true));  // far is masked by a shape elsewhere
    EXPECT_EQ(art->mask(), nullptr);
}

TEST(HitTest, MasksInsideTheirOwnMaskedTreeDontRecurse) {
    auto holder = std::make_shared<Container>();
    auto art = box(0, 0, 10, 10);
    holder->addChild(art);
    holder->addChild(box(50, 0, 10, 10));
    art->setMask(holder);  // masked by its own parent: hits as if unmasked
    EXPECT_TRUE(art->hitTestPoint(5, 5, true));
    EXPECT_FALSE(art->hitTestPoint(55, 5, true));

    auto a = box(0, 0, 10, 10);
    auto b = box(5, 0, 10, 10);
    a->setMask(b);
    b->setMask(a);  // each masks the other
    EXPECT_TRUE(a->hitTestPoint(7, 5, true));
    EXPECT_FALSE(a->hitTestPoint(2, 5, true));

    auto c = std::make_shared<Container>();
    auto d = std::make_shared<Container>();
    c->addChild(box(0, 0, 10, 10));
    d->addChild(box(5, 0, 10, 10));
    auto part = box(0, 0, 10, 10);
    d->addChild(part);
    c->setMask(d);     // c is masked by d
    part->setMask(c);  // and a part of d is masked by c
    EXPECT_TRUE(c->hitTestPoint(7, 5, true));
    EXPECT_FALSE(c->hitTestPoint(20, 5, true));
}

TEST(HitTest, DestroyedMaskOrMaskedObjectLeavesNoDanglingLink) {
    auto art = box(0, 0, 10, 10);
    {
        auto m = box(0, 0, 1, 1);
        art->setMask(m);
    }
    EXPECT_TRUE(art->hitTestPoint(5, 5, true));
    auto m = box(0, 0, 1, 1);
    {
        auto masked = box(0, 0, 10, 10);
        masked->setMask(m);
        EXPECT_TRUE(m->isMask());
    }
    EXPECT_FALSE(m->isMask());
}

TEST(HitTest, ObjectsOverlapByRootSpaceBoxes) {
    auto root = std::make_shared<Container>();
    auto a = box(0, 0, 10, 10);
    auto b = box(0, 0, 10, 10);
    root->addChild(a);
    root->addChild(b);
    b->setPosition(9, 9);
    EXPECT_TRUE(a->hitTestObject(*b));
    b->setPosition(11, 0);
    EXPECT_FALSE(a->hitTestObject(*b));
}

}  // namespace
}  // namespace rt
