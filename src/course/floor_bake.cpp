/*
 * Replaces a floor's vector borders with a picture drawn at double size and shown at half scale,
 * leaving the vector art hidden beneath.
 */
#include "course/floor_bake.h"

#include <cmath>

#include "runtime/draw/bitmap.h"

namespace nf {

namespace {
constexpr double bakeScale = 2;
}

void BakeBorders(rt::Container& mov, rt::DisplayObject& borders, std::shared_ptr<rt::DisplayObject>& slot,
                 bool darken) {
    if (slot) {
        if (rt::Container* parent = slot->parent()) parent->removeChild(*slot);
        slot.reset();
    }
    // The borders are hidden after a bake; the next bake (the next hole's frame) draws them again.
    borders.setVisible(true);
    const rt::Rect b = borders.bounds(&mov);
    if (b.isEmpty()) {
        borders.setVisible(false);
        return;
    }
    // The cut to whole pixels could lose the last partial one, so one is added: a width of 300.4
    // becomes 601 pixels.
    const int w = static_cast<int>(b.width * bakeScale) + 1;
    const int h = static_cast<int>(b.height * bakeScale) + 1;
    auto image = std::make_shared<rt::BitmapData>(w, h, 0);
    // Maps the borders into `mov` space, doubles them, then shifts the top left corner of their
    // bounds to pixel (0, 0). The position and scale set on the bitmap below undo this exactly.
    const rt::Matrix toImage = borders.matrix()
                                   .then(rt::Matrix::scaling(bakeScale, bakeScale))
                                   .then(rt::Matrix::translation(-b.x * bakeScale, -b.y * bakeScale));
    image->draw(borders, toImage, true);
    auto baked = std::make_shared<rt::Bitmap>(image, true);
    baked->setName("baked");
    baked->setPosition(b.x, b.y);
    baked->setScale(1 / bakeScale);
    if (darken) {
        rt::ColorTransform tint;
        tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 1 - 0.8;
        baked->setColorTransform(tint);
    }
    mov.addChild(baked);
    borders.setVisible(false);
    slot = baked;
}

}  // namespace nf
