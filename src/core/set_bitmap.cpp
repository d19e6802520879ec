// Bitmap caching and flattening of vector content.
#include <algorithm>

#include "core/set.h"
#include "runtime/draw/bitmap.h"
#include "runtime/scene/container.h"

namespace nf {

void Set::CacheAsB(rt::DisplayObject& object, double s) { object.setCacheAsBitmap(true, s); }

std::shared_ptr<rt::Bitmap> Set::ContentsToB(rt::Container& container, double s, bool removechildren,
                                             int extrapixels) {
    const rt::Rect b = container.bounds(&container);
    // A container with nothing drawn still gets a (one pixel) picture, so callers always get one.
    const int w = std::max(1, static_cast<int>(b.width * s + extrapixels));
    const int h = std::max(1, static_cast<int>(b.height * s + extrapixels));
    auto pixels = std::make_shared<rt::BitmapData>(w, h, 0);
    pixels->draw(container, rt::Matrix{s, 0, 0, s, -b.x * s, -b.y * s}, true);
    if (removechildren) container.removeChildren();
    auto picture = std::make_shared<rt::Bitmap>(pixels, true);
    picture->setPosition(b.x, b.y);
    picture->setScale(1 / s);
    container.addChildAt(picture, 0);
    return picture;
}

}  // namespace nf
