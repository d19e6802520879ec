/*
 * Checks how a display object builds its matrix from position, scale and rotation, how it reads
 * them back out of a matrix, and how points pass between local and global space through parents. A
 * matrix {a, b, c, d, tx, ty} takes (x, y) to (a*x + c*y + tx, b*x + d*y + ty), so (a, b) is where
 * the x axis lands and (c, d) the y axis. The later tests alternate reads with changes, because a
 * global matrix is cached when it is read and a stale one shows only on the next read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "runtime/scene/container.h"
#include "runtime/scene/box_leaf.h"

namespace rt {
namespace {

void expectMatrixNear(const Matrix& m, const Matrix& want) {
    EXPECT_NEAR(m.a, want.a, 1e-9);
    EXPECT_NEAR(m.b, want.b, 1e-9);
    EXPECT_NEAR(m.c, want.c, 1e-9);
    EXPECT_NEAR(m.d, want.d, 1e-9);
    EXPECT_NEAR(m.tx, want.tx, 1e-9);
    EXPECT_NEAR(m.ty, want.ty, 1e-9);
}

// The range is open at -180 and closed at 180, so a half turn has one reading: -180 and 540 both
// give 180, while -181 wraps to 179.
TEST(Rotation, ReadsBackWithinPlusMinus180) {
    const struct {
        double set, read;
    } cases[] = {{0, 0}, {90, 90}, {180, 180}, {-180, 180}, {190, -170}, {270, -90},
                 {540, 180}, {-450, -90}, {359.5, -0.5}, {-181, 179}};
    for (const auto& c : cases) {
        DisplayObject o;
        o.setRotation(c.set);
        EXPECT_DOUBLE_EQ(o.rotation(), c.read) << "set " << c.set;
    }
}

// Compared without tolerance: a plain cosine of M_PI / 2 is about 6e-17, not 0, so quarter turns
// must not carry that residue into the matrix.
TEST(Rotation, QuarterTurnsAreExact) {
    DisplayObject o;
    o.setRotation(90);
    EXPECT_EQ(o.matrix(), (Matrix{0, 1, -1, 0, 0, 0}));
    o.setRotation(-90);
    EXPECT_EQ(o.localToGlobal({10, 0}).y, -10);
}

TEST(Transform, ScaleAndRotationComposeIntoTheMatrix) {
    DisplayObject o;
    o.setPosition(5, 7);
    o.setScaleX(2);
    o.setScaleY(3);
    o.setRotation(30);
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    expectMatrixNear(o.matrix(), {2 * c, 2 * s, -3 * s, 3 * c, 5, 7});
}

// The same matrix could be read as a flipped y axis turned by -150, so the sign has to stay on
// scaleX for the rotation to read 30.
TEST(Transform, MirroringKeepsTheNegativeScale) {
    DisplayObject o;
    o.setScaleX(-1);
    o.setRotation(30);
    EXPECT_EQ(o.scaleX(), -1);
    EXPECT_DOUBLE_EQ(o.rotation(), 30);
    EXPECT_LT(o.matrix().determinant(), 0);
}

TEST(Transform, SettingAMatrixRederivesScaleAndRotation) {
    const double c = std::cos(M_PI / 6), s = std::sin(M_PI / 6);
    const struct {
        const char* what;
        Matrix m;
        double scaleX, scaleY, rotation;
    } cases[] = {
        {"identity", {}, 1, 1, 0},
        {"scaled", {2, 0, 0, 3, 0, 0}, 2, 3, 0},
        {"turned 30", {c, s, -s, c, 0, 0}, 1, 1, 30},
        {"half turn", {-1, 0, 0, -1, 0, 0}, 1, 1, 180},
        {"mirrored", {-1, 0, 0, 1, 0, 0}, -1, 1, 0},
        {"mirrored, turned 30", {-c, -s, -s, c, 0, 0}, -1, 1, 30},
    };
    // A negative determinant is read as a negative scaleX; the half turn has determinant 1, so it
    // reads as 180 degrees with both scales positive.
    for (const auto& k : cases) {
        DisplayObject o;
        o.setMatrix(k.m);
        EXPECT_NEAR(o.scaleX(), k.scaleX, 1e-9) << k.what;
        EXPECT_NEAR(o.scaleY(), k.scaleY, 1e-9) << k.what;
        EXPECT_NEAR(o.rotation(), k.rotation, 1e-9) << k.what;
        // Setting rotation or scale to what was read back must leave the matrix as it was.
        o.setRotation(o.rotation() + 360);
        o.setScaleX(o.scaleX());
        expectMatrixNear(o.matrix(), k.m);
    }
}

TEST(Transform, SkewSurvivesChangesOfScaleAndRotation) {
    DisplayObject o;
    o.setMatrix({1, 0, 0.5, 1, 3, 4});  // x axis square, y axis leaning
    o.setScaleX(2);
    expectMatrixNear(o.matrix(), {2, 0, 0.5, 1, 3, 4});
    // Turning away and back must restore the lean of the y axis, which scale and a single angle
    // cannot express; rebuilding from those alone would lose the 0.5.
    o.setRotation(90);
    o.setRotation(0);
    expectMatrixNear(o.matrix(), {2, 0, 0.5, 1, 3, 4});
}

TEST(Spaces, LocalToGlobalAndBackThroughNestedSkewedParents) {
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    auto leaf = std::make_shared<DisplayObject>();
    outer->addChild(inner);
    inner->addChild(leaf);
    outer->setMatrix({1, 0.2, 0.3, 1, 100, 50});
    inner->setRotation(45);
    inner->setScaleX(-2);
    leaf->setPosition(10, -4);

    const Point p{3, 8};
    const Point g = leaf->localToGlobal(p);
    // The innermost matrix applies first: the leaf takes (3, 8) to (13, 4), then inner and outer
    // follow. Any other order gives a different point.
    const Point byHand = outer->matrix().apply(inner->matrix().apply(leaf->matrix().apply(p)));
    EXPECT_NEAR(g.x, byHand.x, 1e-9);
    EXPECT_NEAR(g.y, byHand.y, 1e-9);
    const Point back = leaf->globalToLocal(g);
    EXPECT_NEAR(back.x, p.x, 1e-9);
    EXPECT_NEAR(back.y, p.y, 1e-9);
}

TEST(Spaces, CachedGlobalMatrixFollowsAncestorsAndReparenting) {
    auto a = std::make_shared<Container>();
    auto b = std::make_shared<Container>();
    auto leaf = std::make_shared<DisplayObject>();
    a->addChild(leaf);
    b->setPosition(1000, 0);
    EXPECT_EQ(leaf->localToGlobal({0, 0}).x, 0);
    a->setX(5);  // an ancestor moves after the leaf's matrix was cached
    EXPECT_EQ(leaf->localToGlobal({0, 0}).x, 5);
    // The leaf is still a child of a here; reading 1000 and not 1005 shows that the old parent no
    // longer counts.
    b->addChild(leaf);  // a new parent
    EXPECT_EQ(leaf->localToGlobal({0, 0}).x, 1000);
    b->removeChild(*leaf);
    EXPECT_EQ(leaf->localToGlobal({0, 0}).x, 0);
}

// Cached matrices are dropped per subtree: moves in one tree leave another's caches standing, and a
// subtree dropped once is not walked again, so every order of reads and moves must read right.
TEST(Spaces, CachedMatricesFollowMovesInAnyOrderOfReads) {
    auto top = std::make_shared<Container>();
    auto mid = std::make_shared<Container>();
    auto leaf = std::make_shared<DisplayObject>();
    auto other = std::make_shared<Container>();  // another tree, moving all the time
    top->addChild(mid);
    mid->addChild(leaf);
    // Probes (1, 0) and not the origin, because turning mid about its own origin would leave the
    // leaf's origin where it was.
    const auto leafX = [&] { return leaf->localToGlobal({1, 0}).x; };
    const struct {
        const char* step;
        std::function<void()> change;
        double x;
    } steps[] = {
        {"first read", [] {}, 1},
        {"the other tree moves", [&] { other->setX(50); }, 1},
        {"top moves", [&] { top->setX(10); }, 11},
        {"mid read, then top moves", [&] { mid->localToGlobal({}); top->setX(20); }, 21},
        {"mid and top move unread", [&] { mid->setX(100); top->setScale(2); }, 222},
        {"top read, then mid turns", [&] { top->localToGlobal({}); mid->setRotation(180); }, 218},
        {"mid leaves for the other tree", [&] { other->addChild(mid); }, 149},
        {"the other tree moves again", [&] { other->setX(0); }, 99},
    };
    // The steps build on each other. With top at 20 and scale 2 and mid at 100, the leaf reads 2 *
    // (100 + 1) + 20 = 222; mid's half turn makes it 2 * (100 - 1) + 20 = 218; under the other
    // tree at 50 it is 99 + 50 = 149.
    for (const auto& s : steps) {
        s.change();
        EXPECT_NEAR(leafX(), s.x, 1e-9) << s.step;
    }
}

TEST(Spaces, SingularMatrixInvertsToZero) {
    // The determinant is 0, so dividing by it would give infinities or NaN; the translation of 4,
    // 4 is dropped too.
    EXPECT_EQ((Matrix{0, 0, 0, 1, 4, 4}).inverted(), (Matrix{0, 0, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace rt
