// Colour transforms: which keep the opacity, the fade, and the hover tint's memory.
#include "core/tint.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/data.h"
#include "runtime/scene/display_object.h"

namespace nf {
namespace {

// col blends toward the colour: at 0.25 the multipliers are 1 - 0.25 = 0.75 and the red offset is
// 255 · 0.25 = 63.75. tint only multiplies: green 0x33 is 51, so 51 / 255 · 0.5 = 0.1. offset only
// adds: 0x10 · 2 = 32.
TEST(Tint, EachOperationsTransform) {
    struct Case {
        const char* name;
        void (*apply)(rt::DisplayObject&);
        rt::ColorTransform expected;  // multipliers r g b a, offsets r g b a
    };
    const Case cases[] = {
        {"col", [](rt::DisplayObject& o) { Tint::col(o, 0xFF8000, 0.25); }, {0.75, 0.75, 0.75, 0.5, 63.75, 32, 0, 0}},
        {"tint", [](rt::DisplayObject& o) { Tint::tint(o, 0xFF3300, 0.5); }, {0.5, 0.1, 0, 1, 0, 0, 0, 0}},
        {"offset", [](rt::DisplayObject& o) { Tint::offset(o, 0x102030, 2); }, {1, 1, 1, 1, 32, 64, 96, 0}},
        {"advanced", [](rt::DisplayObject& o) { Tint::advanced(o, 0.1, 0.2, 0.3, 10, 20, 30); },
         {0.1, 0.2, 0.3, 1, 10, 20, 30, 0}},
        {"resetTint", [](rt::DisplayObject& o) { Tint::resetTint(o); }, {1, 1, 1, 0.5, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        rt::DisplayObject clip;
        // A grey offset left over from before shows that each operation replaces the old colour
        // offsets instead of adding to them.
        Tint::offset(clip, 0x808080);
        clip.setAlpha(0.5);  // half transparent: only col and resetTint keep it
        c.apply(clip);
        const rt::ColorTransform& ct = clip.colorTransform();
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ct.redMultiplier, c.expected.redMultiplier, 1e-9);
        EXPECT_NEAR(ct.greenMultiplier, c.expected.greenMultiplier, 1e-9);
        EXPECT_NEAR(ct.blueMultiplier, c.expected.blueMultiplier, 1e-9);
        EXPECT_NEAR(ct.alphaMultiplier, c.expected.alphaMultiplier, 1e-9);
        EXPECT_NEAR(ct.redOffset, c.expected.redOffset, 1e-9);
        EXPECT_NEAR(ct.greenOffset, c.expected.greenOffset, 1e-9);
        EXPECT_NEAR(ct.blueOffset, c.expected.blueOffset, 1e-9);
    }
}

// A clip with no colfade field starts from 1. Each call takes off 0.04 and uses the rest as the
// colour's strength, so the first shows 0.96 and the 25th reaches 0.
TEST(Tint, ColFadeRunsDownInTwentyFiveSteps) {
    rt::DisplayObject clip;
    Tint::colFade(clip, 0xFFFFFF);
    EXPECT_NEAR(clip.colorTransform().redOffset, 255 * 0.96, 1e-9);
    for (int i = 1; i < 25; ++i) Tint::colFade(clip, 0xFFFFFF);
    EXPECT_NEAR(clip.number("colfade"), 0, 1e-12);
    EXPECT_NEAR(clip.colorTransform().redMultiplier, 1, 1e-9);
    // Set to exactly 0 because 25 subtractions may leave a tiny remainder, and the next check
    // needs a fade that has stopped.
    clip.setField("colfade", 0.0);
    Tint::offset(clip, 0x112233);  // a stopped fade leaves the transform alone
    Tint::colFade(clip, 0xFFFFFF);
    EXPECT_EQ(clip.colorTransform().redOffset, 0x11);
    clip.setField("colfade", 1);  // restarted
    // The third argument is the step: 1 - 0.5 leaves strength 0.5, hence a multiplier of 0.5.
    Tint::colFade(clip, 0x000000, 0.5);
    EXPECT_DOUBLE_EQ(clip.colorTransform().redMultiplier, 0.5);
}

TEST(Tint, NewTintOfTheHoveredButtonIsWhatTheHoverRestores) {
    auto button = std::make_shared<rt::DisplayObject>();
    Data::tintedbutton = button;
    Data::oldbuttontint = {};
    Tint::col(*button, 0xFFFFCC, 0.4, true);  // the hover tint itself passes
    EXPECT_TRUE(Data::oldbuttontint.isIdentity());
    // Without the flag, a col on the hovered button also stores the result as the tint to restore.
    // Below, a red col on another object must leave that blue in place.
    Tint::col(*button, 0x0000FF, 1);
    EXPECT_EQ(Data::oldbuttontint, button->colorTransform());
    rt::DisplayObject other;
    Tint::col(other, 0xFF0000, 1);
    EXPECT_EQ(Data::oldbuttontint.blueOffset, 255);
    // Both are shared globals, so they are cleared for the tests that follow.
    Data::tintedbutton.reset();
    Data::oldbuttontint = {};
}

TEST(Tint, CopyTakesTheWholeTransform) {
    rt::DisplayObject source, target;
    Tint::advanced(source, 0.5, 0.6, 0.7, 1, 2, 3);
    // Set after advanced, which puts the opacity back to 1.
    source.setAlpha(0.3);
    Tint::copy(target, source);
    EXPECT_EQ(target.colorTransform(), source.colorTransform());
}

}  // namespace
}  // namespace nf
