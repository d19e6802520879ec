/*
 * Checks the child list of Container and what depends on it: lookups by name and path, revision
 * counters that climb to the ancestors, and colour transforms that combine down the tree, together
 * with the dynamic fields of a DisplayObject. Small trees are built by hand and changed step by
 * step, with the result compared after a step or a group of steps. Misuse of the list is expected
 * to be traced and to leave the tree as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/scene/box_leaf.h"
#include "runtime/scene/container.h"
#include "runtime/scene/first_by_walk.h"
#include "runtime/scene/trace_capture.h"

namespace rt {
namespace {

std::shared_ptr<DisplayObject> named(const std::string& n) {
    auto o = std::make_shared<DisplayObject>();
    o->setName(n);
    return o;
}

// Joins the names from index 0 upwards with nothing between them, so one-letter names show the
// whole order as a single word.
std::string order(const Container& c) {
    std::string s;
    for (const auto& k : c.children()) s += k->name();
    return s;
}

TEST(ChildList, InsertMoveSwapAndRemove) {
    Container c;
    auto a = named("a"), b = named("b"), d = named("d"), e = named("e");
    c.addChild(a);
    c.addChild(b);
    c.addChildAt(d, 0);
    c.addChildAt(e, 99);  // clamps to the top
    EXPECT_EQ(order(c), "dabe");
    c.addChild(d);  // adding a child again moves it to the top
    EXPECT_EQ(order(c), "abed");
    c.setChildIndex(*d, 0);
    EXPECT_EQ(order(c), "dabe");
    // The index counts with the child already taken out: "dabe" without d is "abe", and index 2
    // there puts d in front of e, giving "abde".
    c.setChildIndex(*d, 2);
    EXPECT_EQ(order(c), "abde");
    // The two trade places and the children between them stay put, so "abde" becomes "ebda".
    c.swapChildren(*a, *e);
    EXPECT_EQ(order(c), "ebda");
    c.swapChildrenAt(0, 3);
    EXPECT_EQ(order(c), "abde");
    // The removed child is handed back to the caller, and its parent link is cleared as well.
    EXPECT_EQ(c.removeChildAt(1), b);
    EXPECT_EQ(b->parent(), nullptr);
    c.removeChild(*a);
    EXPECT_EQ(order(c), "de");
    EXPECT_EQ(c.childIndex(*e), 1);
    c.removeChildren();
    EXPECT_EQ(c.numChildren(), 0);
    EXPECT_EQ(d->parent(), nullptr);
}

TEST(ChildList, AddingAChildOfAnotherParentMovesIt) {
    Container from, to;
    auto a = named("a");
    from.addChild(a);
    // A child has one parent at a time, so addChild itself has to take it out of the old list.
    to.addChild(a);
    EXPECT_EQ(from.numChildren(), 0);
    EXPECT_EQ(a->parent(), &to);
}

TEST(ChildList, MisusesAreTracedAndChangeNothing) {
    testing::TraceCapture traces;
    auto outer = std::make_shared<Container>();
    auto inner = std::make_shared<Container>();
    outer->setName("outer");
    outer->addChild(inner);
    auto stranger = named("stranger");

    inner->addChild(outer);  // would make a cycle
    outer->addChild(outer);
    outer->removeChild(*stranger);
    outer->setChildIndex(*stranger, 0);
    // The sole child has index 0, so both 5 here and 1 in the swap below are outside the list.
    EXPECT_EQ(outer->removeChildAt(5), nullptr);
    outer->swapChildrenAt(0, 1);

    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(outer->numChildren(), 1);
    // One trace for each of the six calls above: two that would make a cycle, two with a stranger
    // and two with a bad index.
    EXPECT_EQ(traces.lines.size(), 6u);
    EXPECT_TRUE(traces.saw("stranger is not a child of outer"));
}

TEST(ChildList, LookupsByNameAndDottedPath) {
    auto root = std::make_shared<Container>();
    auto masked = std::make_shared<Container>();
    auto balldrop = std::make_shared<Container>();
    auto ball = named("ball");
    masked->setName("masked");
    balldrop->setName("balldrop");
    root->addChild(masked);
    masked->addChild(balldrop);
    balldrop->addChild(ball);
    root->addChild(named("leaf"));

    EXPECT_EQ(root->find("masked.balldrop.ball"), ball);
    EXPECT_EQ(root->find("masked"), masked);
    // A name missing halfway ends the search with null, though a "ball" does exist further down.
    EXPECT_EQ(root->find("masked.nothing.ball"), nullptr);
    EXPECT_EQ(root->find("leaf.ball"), nullptr);  // through a leaf
    EXPECT_EQ(root->childAs<Container>("masked"), masked);
    EXPECT_EQ(root->childAs<Container>("leaf"), nullptr);
    EXPECT_TRUE(root->contains(*ball));
    EXPECT_FALSE(balldrop->contains(*masked));
    EXPECT_EQ(&ball->root(), root.get());
    // The ball was found by its old name a moment ago, so this also shows that a rename reaches
    // the parent's lookup and no earlier result lingers.
    ball->setName("");  // renamed away, no longer found
    EXPECT_EQ(root->find("masked.balldrop.ball"), nullptr);
}

TEST(ChildList, LookupsWithoutSharesByNameTypeAndPath) {
    auto root = std::make_shared<Container>();
    auto layer = std::make_shared<Container>();
    auto zone = named("ramp1");
    layer->setName("l4");
    root->addChild(layer);
    layer->addChild(zone);
    root->addChild(named("leaf"));

    // These lookups return plain pointers that don't keep the object alive, so a result is good
    // only while something else owns it.
    EXPECT_EQ(root->childNamed("l4"), layer.get());
    EXPECT_EQ(root->childNamed<Container>("l4"), layer.get());
    EXPECT_EQ(root->childNamed<Container>("leaf"), nullptr);  // there, but not of that type
    EXPECT_EQ(root->childNamed("ramp1"), nullptr);  // a grandchild is not a child
    EXPECT_EQ(root->descendantNamed("l4.ramp1"), zone.get());
    EXPECT_EQ(root->descendantNamed<Container>("l4"), layer.get());
    // The type asked for applies to the last name of the path: the layer is a Container, but the
    // zone at the end is a plain DisplayObject.
    EXPECT_EQ(root->descendantNamed<Container>("l4.ramp1"), nullptr);
    EXPECT_EQ(root->descendantNamed("leaf.ramp1"), nullptr);
    EXPECT_EQ(root->descendantNamed("l4.ramp2"), nullptr);
}

// Whatever happens to the child list, a lookup finds the first child (lowest index) of that name,
// as a walk over the children would.
TEST(ChildList, NameLookupsFollowEveryChange) {
    Container c;
    // Three objects share the name "a", so when the first is moved, removed or renamed, the lookup
    // must fall to the next one in order.
    auto a1 = named("a"), a2 = named("a"), a3 = named("a"), b = named("b"), u = named("");
    const auto firstByWalk = [&](std::string_view name) { return testing::firstByWalk(c, name); };
    // The steps build on one another, so their order matters. After the swap the children are u,
    // a2, b, a1, a3, so "remove the first a" takes out a2. That is the one re-added later, since
    // a1 still has its parent by then.
    const struct {
        const char* step;
        std::function<void()> change;
    } steps[] = {
        {"add a1", [&] { c.addChild(a1); }},
        {"add b", [&] { c.addChild(b); }},
        {"add a2 on top", [&] { c.addChild(a2); }},
        {"add a3 at the bottom", [&] { c.addChildAt(a3, 0); }},
        {"add an unnamed one", [&] { c.addChildAt(u, 1); }},
        {"move a3 to the top", [&] { c.setChildIndex(*a3, 4); }},
        {"swap a2 and a1", [&] { c.swapChildren(*a2, *a1); }},
        {"remove the first a", [&] { c.removeChild(*firstByWalk("a")); }},
        {"rename b to a", [&] { b->setName("a"); }},
        {"rename the first a to b", [&] { firstByWalk("a")->setName("b"); }},
        {"name the unnamed one a", [&] { u->setName("a"); }},
        {"rename every a away", [&] {
             while (DisplayObject* k = firstByWalk("a")) k->setName("c");
         }},
        {"re-add a removed one at the bottom", [&] { c.addChildAt(a1->parent() ? a2 : a1, 0); }},
        {"remove all", [&] { c.removeChildren(); }},
    };
    for (const auto& s : steps) {
        s.change();
        // All four names are compared after each step, including those the step didn't touch, so a
        // change to one name that disturbs the lookup of another is caught at the step that caused
        // it.
        for (const std::string name : {"a", "b", "c", ""}) {
            EXPECT_EQ(c.childNamed(name), firstByWalk(name)) << s.step << ": \"" << name << "\"";
        }
    }
    EXPECT_EQ(order(c), "");
    a1->setName("x");  // renaming an orphan touches no index
    c.addChild(a1);
    EXPECT_EQ(c.childNamed("x"), a1.get());
}

// Enough names that they share slots of the index, removed and renamed in a scrambled order.
TEST(ChildList, ManyNamesStayFoundThroughRemovalsAndRenames) {
    Container c;
    constexpr int kCount = 300;
    for (int i = 0; i < kCount; ++i) c.addChild(named("zone" + std::to_string(i)));
    for (int step = 0; step < kCount; ++step) {
        // 97 and 300 have no common factor, so the products modulo 300 hit each index exactly
        // once: 0, 97, 194, 291, 88 and so on.
        const int i = (step * 97) % kCount;  // every index once, far from the last
        const std::string name = "zone" + std::to_string(i);
        DisplayObject* k = c.childNamed(name);
        ASSERT_NE(k, nullptr) << name;
        // The remainder by 3 settles what happens to a child: 0 is removed, 1 is renamed and 2 is
        // left alone, a hundred of each.
        if (i % 3 == 0) {
            c.removeChild(*k);
        } else if (i % 3 == 1) {
            k->setName("moved" + std::to_string(i));
        }
    }
    for (int i = 0; i < kCount; ++i) {
        const std::string name = "zone" + std::to_string(i), moved = "moved" + std::to_string(i);
        // A null is expected both for removed children and for the old name of renamed ones, so a
        // stale entry for either would fail here.
        EXPECT_EQ(c.childNamed(name) != nullptr, i % 3 == 2) << name;
        EXPECT_EQ(c.childNamed(moved) != nullptr, i % 3 == 1) << moved;
    }
    // Renaming leaves the count alone: 300 less the 100 removed is 200.
    EXPECT_EQ(c.numChildren(), kCount - kCount / 3);
}

TEST(ChildList, ChildrenOutlivingTheirParentHaveNone) {
    auto child = named("c");
    {
        // The parent dies at the end of this scope while the child lives on. Its destructor has to
        // clear the child's parent link, which would otherwise point to freed memory; the child
        // then counts as its own root.
        auto parent = std::make_shared<Container>();
        parent->addChild(child);
    }
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(&child->root(), child.get());
}

TEST(Revision, DrawingChangesReachEveryAncestor) {
    auto top = std::make_shared<Container>();
    auto mid = std::make_shared<Container>();
    auto leaf = testing::box(0, 0, 1, 1);
    top->addChild(mid);
    mid->addChild(leaf);

    struct Step {
        const char* what;
        void (*change)(Container&, testing::BoxLeaf&);
        // True just for a change to what the leaf itself draws. Position, rotation, visibility and
        // alpha affect how its parent shows it, so they raise the revisions of the parents and
        // leave the leaf's alone.
        bool leafChanges;
    };
    const Step steps[] = {
        {"content", [](Container&, testing::BoxLeaf& l) { l.resize({0, 0, 2, 2}); }, true},
        {"leaf moves", [](Container&, testing::BoxLeaf& l) { l.setX(3); }, false},
        {"leaf turns", [](Container&, testing::BoxLeaf& l) { l.setRotation(10); }, false},
        {"leaf hides", [](Container&, testing::BoxLeaf& l) { l.setVisible(false); }, false},
        {"leaf fades", [](Container&, testing::BoxLeaf& l) { l.setAlpha(0.5); }, false},
        {"child added", [](Container& m, testing::BoxLeaf&) { m.addChild(named("x")); }, false},
    };
    for (const auto& s : steps) {
        // Read again before each step, because the steps pile up on the same tree and each must
        // raise the numbers by itself.
        const uint64_t t = top->revision(), m = mid->revision(), l = leaf->revision();
        s.change(*mid, *leaf);
        EXPECT_GT(top->revision(), t) << s.what;
        EXPECT_GT(mid->revision(), m) << s.what;
        EXPECT_EQ(leaf->revision() > l, s.leafChanges) << s.what;
    }
    // The same value again is no change.
    const uint64_t t = top->revision();
    // The table's steps left x at 3 and alpha at 0.5, so both setters here are given the value
    // already held.
    leaf->setX(3);
    leaf->setAlpha(0.5);
    EXPECT_EQ(top->revision(), t);
    // Moving the middle layer changes the top's drawing but not the middle's own.
    const uint64_t m = mid->revision();
    mid->setY(9);
    EXPECT_EQ(mid->revision(), m);
    EXPECT_GT(top->revision(), t);
}

TEST(ColorTransform, EachChannelComposesDownTheTreeOnItsOwn) {
    using Field = double ColorTransform::*;
    // Pointers to members let the same loop body set and read whichever channel the row names.
    const struct {
        const char* channel;
        Field multiplier, offset;
        uint32_t applied;  // 0x80808080 through the composed transform
    } cases[] = {
        {"alpha", &ColorTransform::alphaMultiplier, &ColorTransform::alphaOffset, 0x79808080},
        {"red", &ColorTransform::redMultiplier, &ColorTransform::redOffset, 0x80798080},
        {"green", &ColorTransform::greenMultiplier, &ColorTransform::greenOffset, 0x80807980},
        {"blue", &ColorTransform::blueMultiplier, &ColorTransform::blueOffset, 0x80808079},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        auto layer = std::make_shared<Container>();
        auto leaf = std::make_shared<DisplayObject>();
        layer->addChild(leaf);
        ColorTransform outer;
        outer.*c.multiplier = 0.5;
        outer.*c.offset = 20;
        layer->setColorTransform(outer);
        ColorTransform own;
        own.*c.multiplier = 0.8;
        own.*c.offset = 100;
        leaf->setColorTransform(own);

        // The leaf's own transform comes first, then the layer's: 128 × 0.8 + 100, then × 0.5 + 20.
        const ColorTransform ct = leaf->concatenatedColorTransform();
        // The multipliers give 0.8 × 0.5 = 0.4. The leaf's offset passes through the layer as
        // well, 100 × 0.5 + 20 = 70; composing the other way round would give 20 × 0.8 + 100 =
        // 116.
        EXPECT_DOUBLE_EQ(ct.*c.multiplier, 0.4);
        EXPECT_DOUBLE_EQ(ct.*c.offset, 70);
        // Each channel of the input is 128, and 128 × 0.4 + 70 = 121.2 is stored as 121, or 0x79.
        // The bytes run alpha, red, green, blue from the top.
        EXPECT_EQ(ct.apply(0x80808080), c.applied) << std::hex << ct.apply(0x80808080);
        // The other channels pass through untouched.
        ColorTransform others = ct;
        others.*c.multiplier = 1;
        others.*c.offset = 0;
        EXPECT_TRUE(others.isIdentity());
    }
}

TEST(ColorTransform, AlphaLivesBesideTheTint) {
    auto layer = std::make_shared<Container>();
    auto leaf = std::make_shared<DisplayObject>();
    layer->addChild(leaf);
    ColorTransform tint;
    tint.redMultiplier = 0.5;
    layer->setColorTransform(tint);
    ColorTransform own;
    own.alphaMultiplier = 0.5;
    leaf->setColorTransform(own);
    // Called after the tint is set, so a setAlpha that started from a fresh transform would lose
    // the red multiplier checked below. The leaf sees both alphas, 0.5 × 0.5 = 0.25.
    layer->setAlpha(0.5);
    EXPECT_DOUBLE_EQ(leaf->concatenatedColorTransform().alphaMultiplier, 0.25);
    EXPECT_DOUBLE_EQ(layer->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(layer->colorTransform().redMultiplier, 0.5);
}

TEST(ColorTransform, ApplyClampsEachChannel) {
    ColorTransform ct;
    ct.redOffset = 300;
    ct.greenMultiplier = -1;
    ct.blueOffset = -10;
    // Red is 16 + 300, cut to 255; green is 32 × -1, raised to 0; blue is 48 - 10 = 38, or 0x26.
    // Alpha keeps its 0x80.
    EXPECT_EQ(ct.apply(0x80102030), 0x80FF0026u);
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    EXPECT_FALSE(ct.isIdentity());
}

TEST(Fields, DynamicFieldsOfEveryKind) {
    auto o = std::make_shared<DisplayObject>();
    EXPECT_TRUE(o->field("zoffset").isNull());
    EXPECT_EQ(o->number("zoffset", -1), -1);
    o->setField("zoffset", 0);  // 0 is a value, not absence
    EXPECT_TRUE(o->hasField("zoffset"));
    EXPECT_EQ(o->number("zoffset", -1), 0);
    o->setField("closed", true);
    // In C++ a string literal converts to bool more readily than to std::string, so this also
    // checks that it is kept as a text and not as a flag.
    o->setField("label", "open");
    EXPECT_TRUE(o->field("closed").flag());
    EXPECT_EQ(o->field("label").text(), "open");
    EXPECT_EQ(o->field("label").number(7), 7);  // a text read as a number is the fallback
    {
        // This is the sole owner of the object. Once the scope ends, the field must read as null
        // and not as a pointer to something destroyed.
        auto other = std::make_shared<DisplayObject>();
        o->setField("twin", other);
        EXPECT_EQ(o->field("twin").clip(), other);
    }
    EXPECT_EQ(o->field("twin").clip(), nullptr);  // references don't keep clips alive
    o->removeField("closed");
    EXPECT_FALSE(o->hasField("closed"));
}

}  // namespace
}  // namespace rt
