/*
 * Bakes drawn walls into a picture and checks what the container holds afterwards. Both tests call
 * BakeBorders twice with one slot, because the slot carries the picture from one bake to the next
 * and the second call has to replace or drop it.
 */
#include "course/floor_bake.h"

#include <gtest/gtest.h>

#include "runtime/draw/bitmap.h"
#include "runtime/draw/shape.h"

namespace nf {
namespace {

std::shared_ptr<rt::Shape> Wall(double x, double y, double w, double h) {
    auto wall = std::make_shared<rt::Shape>();
    wall->setName("borders");
    wall->graphics().beginFill(0xFF8040);
    wall->graphics().drawRect(x, y, w, h);
    wall->graphics().endFill();
    return wall;
}

TEST(FloorBake, BakingTwiceReplacesTheImageAndTheFloorCopyIsDarkened) {
    rt::Container mov;
    auto borders = Wall(10, 20, 30, 8);
    mov.addChild(borders);
    std::shared_ptr<rt::DisplayObject> slot;
    BakeBorders(mov, *borders, slot, false);
    // Holding the first picture keeps it alive, so its parent can still be read after the second
    // bake.
    auto first = slot;
    BakeBorders(mov, *borders, slot, true);
    ASSERT_EQ(mov.numChildren(), 2);
    EXPECT_EQ(mov.childAt(1), slot);
    EXPECT_NE(slot, first);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_FALSE(borders->visible());

    // At twice the size, placed where the walls were drawn.
    auto* image = dynamic_cast<rt::Bitmap*>(slot.get());
    ASSERT_NE(image, nullptr);
    // Two pixels per unit plus one: 2 * 30 + 1 = 61 across and 2 * 8 + 1 = 17 down.
    EXPECT_EQ(image->bitmapData()->width(), 61);
    EXPECT_EQ(image->bitmapData()->height(), 17);
    EXPECT_DOUBLE_EQ(slot->x(), 10);
    EXPECT_DOUBLE_EQ(slot->y(), 20);
    EXPECT_DOUBLE_EQ(slot->scaleX(), 0.5);
    // The stored pixel keeps the wall's full colour even in the dark bake; the darkening sits in
    // the slot's colour transform.
    EXPECT_EQ(image->bitmapData()->getPixel32(30, 8), 0xFFFF8040u);
    const uint32_t shown = slot->colorTransform().apply(0xFFFF8040u);
    EXPECT_EQ(shown, 0xFF331A0Du);  // a fifth of each channel left
}

TEST(FloorBake, AHoleWithoutWallsOnAFloorKeepsNoImageOfTheHoleBefore) {
    rt::Container mov;
    auto borders = Wall(0, 0, 10, 10);
    mov.addChild(borders);
    std::shared_ptr<rt::DisplayObject> slot;
    BakeBorders(mov, *borders, slot, false);
    borders->graphics().clear();
    BakeBorders(mov, *borders, slot, false);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(mov.numChildren(), 1);
}

}  // namespace
}  // namespace nf
